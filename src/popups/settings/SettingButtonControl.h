// The volume controls of the settings and pause panels.
#pragma once

#include <array>

#include "core/progress/DataPlayer.h"
#include "engine/ui/Slider.h"

class SettingButtonControl : public Component {
public:
    /// One for each step; those below the volume are on.
    using Marks = std::array<Ref<GameObject>, DataPlayer::kLoudestStep>;

    Ref<Slider> sliderSound, sliderMusic;
    Marks iconSound, iconMusic;

    void IncreaseSoundVolume() { SetSound(DataPlayer::sound + 1); }
    void ReduceSoundVolume() { SetSound(DataPlayer::sound - 1); }
    void SliderSoundVolume() { SetSound(StepOf(*sliderSound)); }
    void IncreaseMusicVolume() { SetMusic(DataPlayer::music + 1); }
    void ReduceMusicVolume() { SetMusic(DataPlayer::music - 1); }
    void SliderMusicVolume() { SetMusic(StepOf(*sliderMusic)); }

private:
    void OnEnable() override;
    static int StepOf(const Slider& slider);
    void SetSound(int step) const;
    void SetMusic(int step) const;
    void SetIconSound() const;
    void SetIconMusic() const;
};
