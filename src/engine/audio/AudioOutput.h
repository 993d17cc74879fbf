// Where sound goes. The platform provides it through `Outside`; without one the game is silent.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

class AudioOutput {
public:
    /// Names the sounds that are stopped, paused and turned up together. Any number will do.
    using Group = uint64_t;

    virtual ~AudioOutput() = default;

    /// Adds a sound to the group. A volume is from 0 to 1.
    virtual void Play(Group group, AudioClip clip, float volume, bool loop) = 0;
    virtual void Stop(Group group) = 0;
    virtual void SetPaused(Group group, bool paused) = 0;
    virtual void SetVolume(Group group, float volume) = 0;
};
