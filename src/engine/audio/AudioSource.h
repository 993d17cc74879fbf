// Plays clips at one volume: its own clip, which can loop and pause, and any number of one-shots.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Switching it or its object off stops everything that it plays.
class AudioSource : public Component {
public:
    bool loop = false;

    AudioClip Clip() const;
    /// A change of clip stops the old one.
    void SetClip(AudioClip clip);
    /// From the start.
    void Play();
    void PlayOneShot(AudioClip clip);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    /// Its own clip has been started, and neither paused nor stopped.
    bool Playing() const;

    float Volume() const;
    void SetVolume(float volume);
    bool Muted() const;
    void SetMuted(bool muted);
};
