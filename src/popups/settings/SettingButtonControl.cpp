/*
 * Sets the sound and music volumes in whole steps. Buttons and sliders end in SetSound or
 * SetMusic, which store an accepted step through Change, relight the marks and tell the
 * SoundManager if there is one; a refused step ends there.
 */
#include "popups/settings/SettingButtonControl.h"

#include "core/sound/SoundManager.h"

namespace {

/// False when the step is out of range, or the volume has it already.
bool Change(int& volume, DataPlayer::Species species, int step) {
    if (step < 0 || step > DataPlayer::kLoudestStep || step == volume) return false;
    volume = step;
    DataPlayer::Set(species);
    return true;
}

void Light(const SettingButtonControl::Marks& marks, int step) {
    // Step 2 lights the first two marks, step 0 none.
    for (const auto& mark : marks) mark->SetActive(step-- > 0);
}

}  // namespace

void SettingButtonControl::OnEnable() {
    SetIconSound();
    SetIconMusic();
}

int SettingButtonControl::StepOf(const Slider& slider) {
    return int(std::lrint(slider.Value() * DataPlayer::kLoudestStep));  // A half goes to the even step.
}

void SettingButtonControl::SetSound(int step) const {
    // A slider moved within one step asks for the same value again, and stops here without another
    // save.
    if (!Change(DataPlayer::sound, DataPlayer::Species::sound, step)) return;
    SetIconSound();
    if (SoundManager::instance) SoundManager::instance->SetSound();
}

void SettingButtonControl::SetMusic(int step) const {
    if (!Change(DataPlayer::music, DataPlayer::Species::music, step)) return;
    SetIconMusic();
    if (SoundManager::instance) SoundManager::instance->SetMusic();
}

void SettingButtonControl::SetIconSound() const {
    Light(iconSound, DataPlayer::sound);
}

void SettingButtonControl::SetIconMusic() const {
    Light(iconMusic, DataPlayer::music);
}
