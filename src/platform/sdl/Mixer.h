// Plays the game's sound through SDL_mixer. Effects are loaded when first played; a tune is streamed.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "platform/sdl/Limiter.h"
#include "platform/sdl/Sdl.h"

/// One tune plays at a time: a new one replaces the old.
class Mixer : public AudioOutput {
public:
    ~Mixer() override;

    /// Opens the sound device and starts the sounds that were asked for before. Without a device the mixer
    /// stays silent, and says so in the log.
    void Open();
    /// Holds all sound while the game is in the background.
    void SetSuspended(bool on);

    void Play(Group group, AudioClip clip, float volume, bool loop) override;
    void Stop(Group group) override;
    void SetPaused(Group group, bool paused) override;
    void SetVolume(Group group, float volume) override;

private:
    static constexpr int kChannels = 32;
    static constexpr int kTuneChannel = kChannels;

    struct Voice {
        Group group = 0;
        AudioClip clip;  // Empty once stopped.
        float volume = 0;
        bool loop = false, paused = false;
        uint64_t age = 0;  // Lower is older.
    };

    void Start(int channel);
    /// Throws `InputError`.
    Mix_Chunk& Effect(AudioClip clip);
    /// Once the loaded effects have outgrown their budget, drops those that no channel is playing.
    void DropIdleEffects();
    /// Brings a channel in line with its voice.
    void Apply(int channel);
    template <class Change>
    void ChangeGroup(Group group, Change change);
    /// A free channel, or else that of the oldest sound that does not loop.
    int ChooseChannel() const;

    Limiter limiter;  // Used by the sound thread alone.
    std::optional<SdlSubsystem> audio;
    std::map<const std::string*, SdlPointer<Mix_Chunk, Mix_FreeChunk>> effects;  // By the clip's one name.
    SdlPointer<Mix_Music, Mix_FreeMusic> tune;
    std::array<Voice, kChannels + 1> voices;
    uint64_t played = 0;
    bool suspended = false;
};
