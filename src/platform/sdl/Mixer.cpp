/*
 * Keeps a voice for each channel as the record of what should sound, and brings SDL_mixer in line
 * with it. Play fills a voice and starts its channel; calls for a group edit the voices and apply
 * them one by one. Voices are kept without a device too, which is how sounds asked for before Open
 * can start there. The finished mix goes through the limiter on the sound thread.
 */
#include "platform/sdl/Mixer.h"

#include <utility>

#include <fmt/format.h>
#include <algorithm>
#include "engine/base/InputError.h"
#include "engine/base/Log.h"

namespace {

constexpr int kSampleRate = 44100, kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: a jump is heard as it is seen.
constexpr int kForEver = -1;
/// About nine seconds of sound, which is more than a stretch of play keeps using.
constexpr size_t kEffectsBudget = 3 << 20;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64.
int ToMixer(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

// The samples are floats because Open asks for that format and allows no change. A buffer of 1024
// stereo frames comes as 8192 bytes, hence 2048 samples.
void Limit(void* limiter, Uint8* mix, int bytes) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), size_t(bytes) / sizeof(float)});
}

}  // namespace

Mixer::~Mixer() {
    if (!audio) return;
    // The callback holds a pointer to the limiter, so it goes first. The tune and the effects must
    // be freed before the device is closed.
    Mix_SetPostMix(nullptr, nullptr);
    tune.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::Open() {
    try {
        audio.emplace(SDL_INIT_AUDIO, "start sound");
        // Floats add up without clipping. A device that wants another format gets the finished mix converted.
        SdlCheck(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0,
                 "open a sound device");
    } catch (const std::runtime_error& error) {
        audio.reset();
        return Log::Warning(fmt::format("{}; playing without sound", error.what()));
    }
    // SDL_mixer marks a paused channel with the tick count: a pause in SDL's first ms would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, &limiter);
    for (int channel = 0; channel <= kTuneChannel; ++channel) Start(channel);
}

void Mixer::SetSuspended(bool on) {
    if (std::exchange(suspended, on) == on) return;
    for (int channel = 0; channel <= kTuneChannel; ++channel) Apply(channel);
}

template <class Change>
void Mixer::ChangeGroup(Group group, Change change) {
    for (int channel = 0; channel <= kTuneChannel; ++channel) {
        if (!voices[channel].clip || voices[channel].group != group) continue;
        change(voices[channel]);
        // If the change emptied the voice, this stops the channel.
        Apply(channel);
    }
}

void Mixer::Play(Group group, AudioClip clip, float volume, bool loop) {
    const int channel = clip.IsMusic() ? kTuneChannel : ChooseChannel();
    voices[channel] = {.group = group, .clip = clip, .volume = volume, .loop = loop, .age = ++played};
    Start(channel);
}

void Mixer::Stop(Group group) {
    ChangeGroup(group, [](Voice& voice) { voice = {}; });
}

void Mixer::SetPaused(Group group, bool paused) {
    ChangeGroup(group, [&](Voice& voice) { voice.paused = paused; });
}

void Mixer::SetVolume(Group group, float volume) {
    ChangeGroup(group, [&](Voice& voice) { voice.volume = volume; });
}

void Mixer::Start(int channel) {
    const Voice& voice = voices[channel];
    if (!audio || !voice.clip) return;
    const int repeats = voice.loop ? kForEver : 0;
    // Before the first sample is mixed, so that a muted sound makes no click.
    Apply(channel);
    if (channel == kTuneChannel) {
        tune.reset(Mix_LoadMUS(voice.clip.File().c_str()));
        if (!tune) throw InputError(voice.clip.File(), Mix_GetError());
        Mix_PlayMusic(tune.get(), repeats);
    } else {
        Mix_PlayChannel(channel, &Effect(voice.clip), repeats);
    }
    // Starting a channel clears its pause, so a held voice has to be paused once more.
    if (voice.paused || suspended) Apply(channel);
}

Mix_Chunk& Mixer::Effect(AudioClip clip) {
    if (const auto loaded = effects.find(&clip.Name()); loaded != effects.end()) return *loaded->second;
    // Done before loading, so the new effect is neither counted nor dropped before it has played.
    DropIdleEffects();
    Mix_Chunk* effect = Mix_LoadWAV(clip.File().c_str());
    if (!effect) throw InputError(clip.File(), Mix_GetError());
    effects[&clip.Name()].reset(effect);
    return *effect;
}

// Over the budget, every idle effect goes, not just enough of them to fit again.
void Mixer::DropIdleEffects() {
    size_t bytes = 0;
    for (const auto& [name, effect] : effects) bytes += effect->alen;
    if (bytes <= kEffectsBudget) return;
    std::erase_if(effects, [](const auto& loaded) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel still names its last chunk after that has ended, so the chunk alone does
            // not show that it is in use.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == loaded.second.get()) return false;
        }
        return true;
    });
}

void Mixer::Apply(int channel) {
    if (!audio) return;
    const Voice& voice = voices[channel];
    const bool held = voice.paused || suspended;
    if (channel == kTuneChannel) {
        if (!voice.clip) return tune.reset();
        Mix_VolumeMusic(ToMixer(voice.volume));
        (held ? Mix_PauseMusic : Mix_ResumeMusic)();
    } else if (voice.clip) {
        Mix_Volume(channel, ToMixer(voice.volume));
        (held ? Mix_Pause : Mix_Resume)(channel);
    } else {
        Mix_HaltChannel(channel);
    }
}

int Mixer::ChooseChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A paused channel still counts as playing, so a paused sound keeps its place.
        if (!voices[channel].clip || (audio && !Mix_Playing(channel))) return channel;
    }
    // False sorts before true, so loops are the last to give way. Of a loop aged 3 and single
    // sounds aged 7 and 9, the one aged 7 is replaced.
    const auto worth = [](const Voice& voice) { return std::pair(voice.loop, voice.age); };
    return int(std::ranges::min_element(voices.begin(), voices.begin() + kChannels, {}, worth) -
               voices.begin());
}
