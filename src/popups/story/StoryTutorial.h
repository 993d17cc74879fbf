// Plays a story, whose pages turn by themselves or at a tap.
#pragma once

#include <vector>

#include "engine/ui/Image.h"

/// Switching it on starts it; each story plays once in a scene.
class StoryTutorial : public Component {
public:
    /// The story ends on the map. Otherwise it is the intro, which gives way to the level under it.
    bool nextScene = true;
    float delay = 4.5f;     ///< Seconds that a page is shown.
    float cooldown = 0.5f;  ///< Seconds after a turn in which taps are ignored.
    Ref<Image> fill;        ///< The black behind the pages.
    Ref<Image> curtain;     ///< The black over them, from which each fades in.
    std::vector<Ref<GameObject>> pages;

    void Skip();

private:
    void OnEnable() override;
    void AnimStart();
    void CheckAnim();
    void ShowPage(size_t index) const;
    Routine TurnAfter(Wait wait);
    Routine GiveWayToLevel();

    int status = 0;  // 0 is one blank frame, 1 to 4 are the pages, and 5 is the end.
    RoutineHandle pageRoutine;
    double tapsFrom = 0;
    bool start = false, end = false;
};
