/*
 * Keeps what a component plays in two groups at the output, its own clip in one and its one-shots
 * in the other, so restarting the clip leaves the one-shots sounding. Volume, pausing and Stop go
 * through Tell, which skips a group that `state` or `firedOneShots` says nothing was started in.
 * The output is looked up at each call, and without one the state still changes as usual.
 */
#include "engine/audio/AudioSource.h"

#include "engine/outside/Outside.h"

template <class... Args>
void AudioSource::Tell(void (AudioOutput::*operation)(AudioOutput::Group, Args...), Args... args) const {
    AudioOutput* output = Outside::Find<AudioOutput>();
    if (!output) return;
    if (state != State::Stopped) (output->*operation)(OwnGroup(), args...);
    if (firedOneShots) (output->*operation)(OneShotGroup(), args...);
}

void AudioSource::SetClip(AudioClip clip) {
    if (clip != ownClip) StopOwnClip();
    ownClip = clip;
}

void AudioSource::Play() {
    if (!CanPlay(ownClip)) return;
    StopOwnClip();
    state = State::Playing;
    if (auto* output = Outside::Find<AudioOutput>()) output->Play(OwnGroup(), ownClip, Loudness(), loop);
}

void AudioSource::PlayOneShot(AudioClip clip) {
    if (!CanPlay(clip)) return;
    firedOneShots = true;
    if (auto* output = Outside::Find<AudioOutput>()) output->Play(OneShotGroup(), clip, Loudness(), false);
}

void AudioSource::Stop() {
    // Must come before the two resets: Tell reads both, and would reach neither group once they
    // are cleared.
    Tell(&AudioOutput::Stop);
    state = State::Stopped;
    firedOneShots = false;
}

void AudioSource::Pause() {
    Tell(&AudioOutput::SetPaused, true);
    // A stopped clip stays stopped, so UnPause cannot mark it as playing.
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::UnPause() {
    Tell(&AudioOutput::SetPaused, false);
    if (state == State::Paused) state = State::Playing;
}

void AudioSource::SetVolume(float volume) {
    level = Clamp01(volume);
    Tell(&AudioOutput::SetVolume, Loudness());
}

void AudioSource::SetMuted(bool muted) {
    silenced = muted;
    Tell(&AudioOutput::SetVolume, Loudness());
}

bool AudioSource::CanPlay(AudioClip clip) const {
    // Not `Live`: a component that wakes before this one may already want a sound.
    return clip && Enabled() && Object().ActiveInHierarchy();
}

void AudioSource::StopOwnClip() {
    if (auto* output = Outside::Find<AudioOutput>(); output && state != State::Stopped)
        output->Stop(OwnGroup());
    state = State::Stopped;
}
