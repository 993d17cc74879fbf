// A fixture for boss fights in a plain arena.
#pragma once

#include "bosses/Boss.h"
#include "support/LevelTest.h"

class BossTest : public LevelTest {
protected:
    static constexpr float kLeftWall = 1, kRightWall = 25, kFloor = 1, kBossX = 15.5f;

    /// The boss rests until a skill is forced, unless `keys` give him another cooldown.
    template <class T = Boss>
    T& Fight(std::string_view kind, std::string_view keys = "cooldown = 600") {
        constexpr std::string_view kArena = R"(
#........................#
#....S.........B.........#
##########################
)";
        Play(Wave(kArena, fmt::format("B = {{ kind = '{}', {} }}", kind, keys), "mode = 'BOSS'"));
        Step(2);
        opponent = Find<Boss>();
        return Find<T>();
    }

    void PlaceHero(float x, float height = 0) { Do(fmt::format("place {} {}", x, kFloor + height)); }
    /// Stands the hero there with nothing able to hurt him, and starts the skill.
    void Rehearse(int skill, float heroX) {
        Hero().col->SetEnabled(false);
        Force(skill, heroX);
    }
    void Force(int skill, float heroX) {
        PlaceHero(heroX);
        ClearLog();
        opponent->Attack(skill);
    }
    /// Ticks until the condition holds.
    int Until(const std::function<bool()>& condition) {
        const auto start = Time::Tick();
        EXPECT_TRUE(StepUntil(condition, 30 * kSecond)) << "playing " << Playing();
        return int(Time::Tick() - start);
    }
    int UntilPlaying(Animation animation) {
        return Until([&] { return Playing() == animation; });
    }
    int UntilRest() {
        return Until([&] { return opponent->GetStatus() == Boss::Status::Idle; });
    }
    template <class T>
    int UntilOut(size_t count) {
        return Until([&] { return FindActive<T>().size() == count; });
    }
    template <class T>
    static std::vector<float> XsOf() {
        std::vector<float> xs;
        for (const T* thing : FindActive<T>()) xs.push_back(thing->Position().x);
        return xs;
    }

    Animation Playing() const { return opponent->sklanm->Current(); }
    Vec2 BossAt() const { return opponent->Position(); }
    bool FacesRight() const { return opponent->Object().LocalScale().x < 0; }
    static float TicksFor(float distance, float speed) { return distance / speed * kSecond; }

    Ref<Boss> opponent;
};
