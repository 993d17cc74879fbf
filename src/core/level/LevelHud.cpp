/*
 * Shows the level's counters and animates their changes. Gold, and the first ammunition and lives,
 * are read from DataPlayer, while later counts come in as arguments. The hearts keep their own
 * count, because the icon to animate depends on the old number as well as the new. ShowCounters
 * sets the starting state, including the targets that collected coins and stars fly to.
 */
#include "core/level/LevelHud.h"

#include <fmt/format.h>

#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kHeartBurst = 5;
constexpr int kHurrySeconds = 10;

/// A heart that changes again must not go on with its last change.
void Settle(Image& icon, Color color) {
    // Two calls, because fades run on the image and scaling runs on its object.
    Tweens::Kill(icon);
    Tweens::Kill(icon.Object());
    icon.Object().SetLocalScale(1);
    icon.color = color;
}

// Grows, waits for `hold`, then shrinks back to 1. A star takes 0.2 seconds for each part, 0.6 in
// all.
void Pulse(GameObject& icon, float scale, float seconds, float hold = 0) {
    Tweens::Scale(icon, scale, seconds).OnComplete({&icon, [&icon, seconds, hold] {
                                                        Tweens::Scale(icon, 1, seconds).SetDelay(hold);
                                                    }});
}

}  // namespace

void LevelHud::ShowCounters() {
    ShowGold();
    bumerangText->text = std::to_string(DataPlayer::bumerang);
    InfoAlive(DataPlayer::alive);
    ResetHeart();
    coinTarget = goldTween;
    starTarget = listStarIcon[0]->Object();
}

void LevelHud::InfoAlive(int get) {
    aliveText->text = fmt::format("{:02}", get);
}

// Going from 3 to 2 loses icon 2, and from 1 to 2 regains icon 1; only for 2 does the old count
// tell which it is. One icon changes in a call, so the count should move by one at a time. A
// repeated 2 touches no icon.
void LevelHud::InfoHeart(int get) {
    if (get == 0 || get == 1 || (get == 2 && heart == 3)) {
        LoseHeart(*listHeartIcon[size_t(get)]);
    } else if (get == 3 || (get == 2 && heart == 1)) {
        RegainHeart(*listHeartIcon[size_t(get - 1)]);
    }
    heart = get;
}

// The icon ends invisible at five times its size; Settle brings it back to 1 at its next change.
void LevelHud::LoseHeart(Image& icon) {
    Settle(icon, kWhite);
    Tweens::Scale(icon.Object(), kHeartBurst, 0.5f);
    Tweens::Fade(icon, 0, 0.5f);
}

void LevelHud::RegainHeart(Image& icon) {
    Settle(icon, kWhite.WithAlpha(0));
    Tweens::Fade(icon, 1, 0.3f);
    Pulse(icon.Object(), kHeartBurst, 0.3f);
}

void LevelHud::DeadHeart() {
    for (int i = 0; i < heart; ++i) Settle(*listHeartIcon[size_t(i)], kWhite.WithAlpha(0));
    heart = 0;
}

void LevelHud::ResetHeart() {
    heart = kHearts;
    for (const Ref<Image>& icon : listHeartIcon) Settle(*icon, kWhite);
}

void LevelHud::addBumerang(int get) {
    bumerangTween->SetLocalScale(1);
    Pulse(*bumerangTween, 1.1f, 0.1f);
    bumerangText->text = std::to_string(get);
}

void LevelHud::ShowGold() {
    goldText->text = std::to_string(DataPlayer::coin);
}

void LevelHud::WiggleGold() {
    goldTween->SetLocalRotation(0);
    Tweens::Rotate(*goldTween, -15, 0.2f).OnComplete({this, [this] { Tweens::Rotate(*goldTween, 0, 0.1f); }});
}

void LevelHud::LightStar(int index) {
    Image& icon = *listStarIcon[size_t(index)];
    icon.picture = starTrue;
    icon.color = kWhite;
    Pulse(icon.Object(), 1.5f, 0.2f, 0.2f);
    // After the last star the target stays where it is.
    if (index + 1 < kStars) starTarget = listStarIcon[size_t(index + 1)]->Object();
}

void LevelHud::ShowSeconds(int seconds) {
    countdownText->text = fmt::format("{:03}", seconds);
    if (seconds <= kHurrySeconds) StartRoutine(FlashSeconds());
}

// Two ticks and two tints of 0.3 seconds, so calls a second apart do not overlap. The text keeps
// the second colour.
Routine LevelHud::FlashSeconds() {
    PlaySound(&SoundManager::Clock);
    co_await Tweens::Tint(*countdownText, colorCountdown1, 0.3f);
    PlaySound(&SoundManager::Clock);
    Tweens::Tint(*countdownText, colorCountdown2, 0.3f);
}
