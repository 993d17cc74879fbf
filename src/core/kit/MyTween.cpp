/*
 * Chains two scale tweens, the second started when the first completes. Both are kept in one
 * shared handle, which is tested before a new bounce may begin.
 */
#include "core/kit/MyTween.h"

#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kSwell = 0.2f;
constexpr float kSecondsEachWay = 0.1f;

/// The guard is the running tween itself, so it lets go when the bouncing object is destroyed.
Tween bounce;

}  // namespace

void MyTween::AninButtonClickScaleUpToDown(GameObject& object, MyTweenCompleted callBack) {
    const bool isClick = !bounce;
    if (!isClick) return;
    PlaySound(&SoundManager::ButtonClick);
    const float rest = object.LocalScale().x;
    const auto shrink = [&object, rest, callBack] {
        bounce = Tweens::Scale(object, rest, kSecondsEachWay).OnComplete({&object, [callBack] {
                                                                              // Released before the callback runs, so the callback
                                                                              // can itself start another bounce.
                                                                              bounce = {};
                                                                              callBack();
                                                                          }});
    };
    // From a rest scale of 1 the object grows to 1.2 and returns to 1.
    bounce = Tweens::Scale(object, rest + kSwell, kSecondsEachWay).OnComplete({&object, shrink});
}
