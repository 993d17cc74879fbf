// Plays the game's sounds and music at the volumes that the player has set.
#pragma once

#include <vector>

#include "core/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

class SoundManager : public Component, public SoundClips {
public:
    static inline Ref<SoundManager> instance;

    Ref<AudioSource> audioSound, audioMusic;

    /// Apply the steps in `DataPlayer`.
    void SetSound();
    void SetMusic();

    /// `ShowPopup` and `HidePopup` come a moment later, and a newer one of the two replaces a waiting one.
    void PlayOneShot(AudioClip audioClip);
    void PlayOneShot(AudioSource& audioSource, AudioClip audioClip) const;
    /// Cuts the one-shots that are still sounding.
    void StopSound() const { audioSound->Stop(); }

    /// Puts a level object's own source under the effects volume and the level's pause.
    void AddAudioSource(AudioSource& source);
    void PauseSoundEffect();
    void UnPauseSoundEffect();
    /// Stops the registered sources and forgets them.
    void ResetList();

    /// A tune that is playing, or still fading out, is not replaced.
    void PlayMusic(AudioClip audioClip);
    void StopMusic();

private:
    void Awake() override;
    void Start() override;
    /// The registered sources that still exist.
    const std::vector<Ref<AudioSource>>& Sources();
    Routine PlayShortly(AudioClip audioClip) const;
    Tween FadeMusic(float volume) const;

    std::vector<Ref<AudioSource>> listSoundEffect;
    float valueMusic = 0;
    RoutineHandle pendingPopupClip;
};

// These do nothing when there is no sound manager.

/// `PlaySound(&SoundManager::PlayerJump)`.
void PlaySound(SoundClip clip);
void PlaySound(AudioSource& source, SoundClip clip);
void PlayMusic(SoundClip clip);
void StopMusic();
void StopSound();
/// Stops the music and the looped effects of a level that is ending.
void StopLevelSound();
