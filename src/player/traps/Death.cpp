/*
 * The creature first slides in from its restart point at half speed, then switches the game to
 * play and chases at full speed. FixedUpdate drives both phases through `pos`, with `move` telling
 * them apart. ResetTransform goes back to the slide, while CheckPoint only stores where that will
 * begin.
 */
#include "player/traps/Death.h"

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "core/level/UIController.h"
#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kLongestStep = 5;

float Lead() {
    return GameController::instance->distanceEndless;
}

}  // namespace

void Death::Awake() {
    instance = this;
    // `instance` is set before this return, so the creature can be found even without a sound
    // manager.
    if (!SoundManager::instance) return;
    if (!audioSource->Clip()) audioSource->SetClip(SoundManager::instance->DeathEndlessMove);
    SoundManager::instance->AddAudioSource(*audioSource);
}

void Death::Start() {
    Shake();
    for (const GameObject* child : Object().Children()) {
        if (Rig* part = child->Get<Rig>()) {
            part->SetSkin(NameOf(CurrentTheme()));
            sklanm.emplace_back(part);
        }
    }
    CheckStatus(State::idle);
}

void Death::GetStartCheckPoint(Vec2 get) {
    defaultPos = get;
    ReadySlide();
}

void Death::CheckPoint(Vec2 get) {
    defaultPos = get;
    // Lets it kill again after this checkpoint, without moving it.
    check = false;
}

void Death::ResetTransform() {
    move = check = false;
    ReadySlide();
    Shake();
}

void Death::ReadySlide() {
    pos = defaultPos;
    SetPosition(pos);
    // The slide covers a third of the lead: from 100 with a lead of 30 it ends at 110.
    target = pos.x + Lead() / 3;
}

// Idle runs the looping rigs with the source's own clip; win and lose pause that clip and play a
// sound of their own.
void Death::CheckStatus(State get) {
    if (get == State::idle) {
        audioSource->Play();
    } else {
        audioSource->Pause();
        PlaySound(get == State::win ? &SoundManager::DeathEndlessWin : &SoundManager::DeathEndlessLose);
    }
    for (const Ref<Rig>& part : sklanm)
        part->Loop(get == State::idle ? idle : get == State::win ? win : lose);
}

void Death::Shake() {
    // A longer lead shakes later and harder: 30 gives a delay of 3 and a strength of 7.5.
    Invoke(Lead() / 10, {this, [this] { StartShake(); }});
}

void Death::StartShake() const {
    GameController::instance->ShakeMore(Lead() * 0.25f);
}

void Death::FixedUpdate() {
    // Equality is reached because the slide below ends exactly on `target`. The chase itself
    // begins a tick later.
    if (!move && pos.x == target) {
        GameController::instance->SwitchUnlessEnded(GameController::State::play);
        GameController::instance->uiController->ResetSpeed();
        move = true;
    } else if (!move) {
        pos.x = MoveTowards(pos.x, target, speed / 2 * Time::kStep);
    } else if (GameController::Playing()) {
        // The cap of 5 limits its own step but not the catching up: at 150, with the view's point
        // at 200 and a lead of 30, it jumps to 170.
        pos.x = std::max(pos.x + std::min(kLongestStep, speed * Time::kStep),
                         targetTransform->Position().x - Lead());
    }
    SetPosition(pos);
}

void Death::OnTriggerEnter(Collider& other) {
    // The exchange stands last, so `check` is used up only by a touch that really kills.
    if (other.HasTag(DataString::Sensor) && !Hero().dead && !std::exchange(check, true)) Hero().DeadFull();
}
