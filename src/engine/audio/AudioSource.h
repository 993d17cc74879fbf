// Plays clips at one volume: its own clip, which can loop and pause, and any number of one-shots.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

/// Switching it or its object off stops everything that it plays.
class AudioSource : public Component {
public:
    bool loop = false;

    AudioClip Clip() const { return ownClip; }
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
    bool Playing() const { return state == State::Playing; }

    float Volume() const { return level; }
    void SetVolume(float volume);
    bool Muted() const { return silenced; }
    void SetMuted(bool muted);

private:
    enum class State { Stopped, Playing, Paused };

    void OnDisable() override { Stop(); }

    AudioOutput::Group OwnGroup() const { return Serial() * 2; }
    AudioOutput::Group OneShotGroup() const { return Serial() * 2 + 1; }
    float Loudness() const { return silenced ? 0 : level; }
    bool CanPlay(AudioClip clip) const;
    void StopOwnClip();
    /// Tells the output about both groups, if there is anything in them.
    template <class... Args>
    void Tell(void (AudioOutput::*operation)(AudioOutput::Group, Args...), Args... args) const;

    AudioClip ownClip;
    State state = State::Stopped;
    float level = 1;
    bool silenced = false, firedOneShots = false;
};
