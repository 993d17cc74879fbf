// Where a port would attach a leaderboard and a social network. The game has neither.
#pragma once

#include "core/flow/Singleton.h"

class LeaderboardManager : public Component {
public:
    static constexpr std::string_view KEY_IS_LOGIN_LEADER_BOARD = "KEY_IS_LOGIN_LEADER_BOARD";
    static inline Ref<LeaderboardManager> Instance;

    bool isLoginWhenStart = true;

private:
    void Awake() override { Instance = this; }
};

class MyFacebook : public Singleton<MyFacebook> {
public:
    void InitInAwake() override {}
};
