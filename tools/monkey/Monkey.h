// A player with too many fingers and no sense, who still gets about: it taps, drags, runs and follows routes.
#pragma once

#include <deque>

#include "monkey/Inspector.h"

/// One for each launch of the game.
class Monkey {
public:
    Monkey(Driver& driver, Random& dice, Findings& findings);

    /// Plays for about that many ticks, or until the game quits. Throws `GameFault`, which tells the last
    /// deeds.
    void Play(int ticks);

private:
    void Act();
    /// Plays the level that has just been built by its route, to the end or to somewhere on the way.
    void FollowRoute();
    void Steer();
    void TapButtons(int fingers);
    void MakeMischief();
    void Swipe();
    void MoveStrayFinger();
    void JumpClock();
    void SendPushMessage();

    /// Stops early at a level whose route it will follow.
    void Wait(int ticks);
    Vec2 AnyPixel();
    const Driver::ReachableButton& Choose(const std::vector<Driver::ReachableButton>& buttons);
    void Note(const std::string& deed);

    Driver& driver;
    Random& dice;
    Coverage& coverage;
    Inspector inspector;
    std::deque<std::string> deeds;
    int64_t end = 0;
    bool eager = true;  // It makes for the newest level, and does not rummage in the menus.
    bool routeIsDue = false, strayFingerDown = false;
};
