// The show, from the drop to the looping effects.
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "popups/effects/Flourish.h"
#include "popups/result/PopupWin.h"
#include "services/ads/AdsGameManager.h"

namespace {

// Added for each counting step, and for each second left.
constexpr int kCoinsPerStep = 10;
constexpr float kStarFromScale = 10;
constexpr std::array<SoundClip, LevelHud::kStars> kStarSounds{
    &SoundManager::StarWin1, &SoundManager::StarWin2, &SoundManager::StarWin3};

}  // namespace

void PopupWin::OnEnable() {
    timeText->text = std::to_string(time);
    tabTime->SetActive(GameController::countdown);
    StartRoutine(Show());
    PlaySound(&SoundManager::WinSound);
}

// A boss level skips the stars and the coins, so totalGold stays 0 there.
Routine PopupWin::Show() {
    co_await Arrive();
    if (BossLevel()) {
        fontSkeleton->SetActive(true);
    } else {
        co_await ShowStar();
        co_await ShowGoldWin();
    }
    co_await ShowButtonWin();
}

Routine PopupWin::ShowStar() {
    for (size_t i = 0; i < size_t(star); ++i) {
        // Scaled up before it is switched on, so the star appears huge and shrinks onto its place;
        // delayStar thus also spaces the stars out.
        co_await Flourish::Scale(*starIcon[i], kStarFromScale, delayStar);
        starIcon[i]->SetActive(true);
        co_await Flourish::Scale(*starIcon[i], 1, speedStar);
        PlaySound(kStarSounds[i]);
        font[i]->SetActive(false);
    }
}

Routine PopupWin::ShowGoldWin() {
    co_await Number();
    if (time > 0) co_await Time();
}

Routine PopupWin::Number() {
    // No gold means no step, which also keeps the division by gold from zero.
    while (totalGold < gold) {
        CountTen();
        const int wholeSeconds = kCoinsPerStep / gold;
        co_await Wait::Seconds(float(wholeSeconds));
    }
}

Routine PopupWin::Time() {
    co_await Flourish::Swell(*tabTime, 1.2f, 0.2f);
    // 3 seconds left show 2, 1, 0 and add 30 coins.
    for (int left = time - 1; left >= 0; --left) {
        timeText->text = std::to_string(left);
        CountTen();
        co_await Wait::Seconds(time == 1 ? 1 : 0);
    }
}

void PopupWin::CountTen() {
    totalGold += kCoinsPerStep;
    text->text = std::to_string(totalGold);
    PlaySound(&SoundManager::CoinWin);
}

Routine PopupWin::ShowButtonWin() {
    co_await Flourish::Swell(text->Object(), 1.5f, speedButton);
    for (const auto& button : listButton) StartRoutine(Flourish::PopIn(*button, 0, speedButton));
    // The pop-ins run side by side and are not awaited, so this wait holds the effects back
    // instead.
    co_await Wait::RealSeconds(speedButton);
    // Fog here means that a way out was pressed while the buttons popped in: TakeNoMorePresses
    // raised it, and effects started now would come after OffEffect.
    if (!fog->ActiveSelf()) OnEffectFull();
}

void PopupWin::OnEffectFull() {
    // The fireworks are a routine of their holder, so that hiding it ends them.
    BossLevel() ? firework->StartRoutine(EffectBoss()) : StartRoutine(OfferDoubling());
}

Routine PopupWin::OfferDoubling() {
    // With no gold there is nothing to double, so the spent button appears even when ads are
    // there.
    const bool offered = AdsGameManager::Instance && gold > 0;
    OnEffectStar();
    co_await Flourish::PopIn(offered ? *videoOn : *videoOff, 0, 0.2f);
    if (offered) co_await EffectX2();
}

Routine PopupWin::EffectX2() const {
    return Flourish::Wiggle(*videoOn);
}

void PopupWin::OnEffectStar() {
    // This also runs after the gift box, so an old loop is stopped before a new one begins.
    coroutine.Stop();
    // The loop takes its turn modulo star, so zero stars must not start it.
    if (star > 0) coroutine = StartRoutine(EffectStars());
}

// Stopping the loop leaves the glows lit, so they are put out here. A PulseStar already running is
// a routine of its own and is not stopped.
void PopupWin::OffEffect() {
    coroutine.Stop();
    for (const auto& glow : effectStar) glow->SetActive(false);
}

Routine PopupWin::EffectStars() {
    for (size_t i = 0; i < size_t(star); ++i) effectStar[i]->SetActive(true);
    for (size_t turn = 0;; turn = (turn + 1) % size_t(star)) {
        co_await Wait::Seconds(1);
        // Not awaited, so the pulse does not lengthen the one-second beat. With 3 stars the turns
        // run 0, 1, 2, 0.
        StartRoutine(PulseStar(turn));
    }
}

Routine PopupWin::PulseStar(size_t index) {
    constexpr float kDegrees = 15;
    GameObject& icon = *starIcon[index];
    par[index]->Play();
    StartRoutine(Flourish::Swell(icon, 1.1f, 0.2f));
    // Swings 15 degrees in 0.1 s, 30 across in 0.2 s and 15 back in 0.1 s, so the speed stays at
    // 150 degrees a second.
    co_await Flourish::Rotate(icon, kDegrees, 0.1f);
    co_await Flourish::Rotate(icon, -kDegrees, 0.2f);
    Flourish::Rotate(icon, 0, 0.1f);
}

Routine PopupWin::EffectBoss() {
    // The opening salvo is awaited, so the single bursts follow it and do not mix with it.
    co_await firework->Salvo(count);
    while (true) {
        firework->Burst();
        co_await Wait::Seconds(1);
    }
}
