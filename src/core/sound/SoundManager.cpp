/*
 * Holds the one sound manager, which outlives scene changes, and turns the player's volume steps
 * into source volumes. Effects go out as one-shots on audioSound or on a caller's source, while a
 * single tune at a time runs on audioMusic and fades. Level objects register looping sources in
 * listSoundEffect, so that volume, pause and level end reach them too. The free functions at the
 * end look the clip up in the manager by member pointer.
 */
#include "core/sound/SoundManager.h"

#include "core/kit/YielderScript.h"
#include "core/progress/DataPlayer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kSoundStepsToFull = DataPlayer::kLoudestStep;
/// The music never gets louder than a third of the effects.
constexpr float kMusicStepsToFull = 15;
constexpr float kMusicStepsFadedPerSecond = 10;
constexpr float kPopupClipDelay = 0.05f;
constexpr float kFirstVolumeDelay = 1;

}  // namespace

void SoundManager::Awake() {
    instance = this;
    Object().KeepAcrossScenes();
}

void SoundManager::Start() {
    Invoke(kFirstVolumeDelay, {this, &SoundManager::SetSound});
}

void SoundManager::SetSound() {
    const float volume = float(DataPlayer::sound) / kSoundStepsToFull;
    audioSound->SetVolume(volume);
    for (const auto& source : Sources()) source->SetVolume(volume);
}

void SoundManager::SetMusic() {
    valueMusic = float(DataPlayer::music);
    audioMusic->SetVolume(valueMusic / kMusicStepsToFull);
}

void SoundManager::PlayOneShot(AudioClip audioClip) {
    if (audioClip != ShowPopup && audioClip != HidePopup) return PlayOneShot(*audioSound, audioClip);
    // Stopping the waiting routine first means that a HidePopup 0.02 s after a ShowPopup is the
    // only one of the two to be heard.
    pendingPopupClip.Stop();
    pendingPopupClip = StartRoutine(PlayShortly(audioClip));
}

void SoundManager::PlayOneShot(AudioSource& audioSource, AudioClip audioClip) const {
    if (audioClip) audioSource.PlayOneShot(audioClip);
}

Routine SoundManager::PlayShortly(AudioClip audioClip) const {
    co_await YielderScript::GetTime(kPopupClipDelay);
    // The two-argument overload plays at once; the other one would send a popup clip back into the
    // delay.
    PlayOneShot(*audioSound, audioClip);
}

void SoundManager::AddAudioSource(AudioSource& source) {
    // A source that registers between two calls of SetSound starts at the current effects volume.
    source.SetVolume(audioSound->Volume());
    // Enemies register again at every revival, and once is enough.
    if (std::ranges::count(Sources(), Ref(source)) == 0) listSoundEffect.emplace_back(source);
}

void SoundManager::PauseSoundEffect() {
    for (const auto& source : Sources()) source->Pause();
}

void SoundManager::UnPauseSoundEffect() {
    for (const auto& source : Sources()) source->UnPause();
}

void SoundManager::ResetList() {
    for (const auto& source : Sources()) source->Stop();
    listSoundEffect.clear();
}

const std::vector<Ref<AudioSource>>& SoundManager::Sources() {
    // The manager outlives the scenes that own these sources, so references that have become null
    // are dropped before each use. The result is the member itself: do not register a source while
    // looping over it.
    std::erase(listSoundEffect, nullptr);
    return listSoundEffect;
}

void SoundManager::PlayMusic(AudioClip audioClip) {
    // Comes first because it refreshes valueMusic, on which the fade's target and length depend.
    SetMusic();
    // Only an empty slot takes a tune, so StopMusic has to remove the clip before another can
    // start.
    if (audioClip && !audioMusic->Clip()) {
        audioMusic->SetClip(audioClip);
        audioMusic->Play();
    }
    if (valueMusic > 0) FadeMusic(valueMusic / kMusicStepsToFull);
}

void SoundManager::StopMusic() {
    const Callback<> removeClip{this, [this] { audioMusic->SetClip({}); }};
    if (valueMusic > 0) {
        FadeMusic(0).OnComplete(removeClip);
    } else {
        // At step 0 a fade would last 0 seconds, so the clip goes at once.
        removeClip();
    }
}

Tween SoundManager::FadeMusic(float volume) const {
    // The length follows the music step: at step 5 a full fade takes 5 / 10 = 0.5 s.
    return Tweens::Value(*this, audioMusic->Volume(), volume, valueMusic / kMusicStepsFadedPerSecond,
                         {audioMusic.Get(), &AudioSource::SetVolume});
}

void PlaySound(SoundClip clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayOneShot(sound->*clip);
}

void PlaySound(AudioSource& source, SoundClip clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayOneShot(source, sound->*clip);
}

void PlayMusic(SoundClip clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayMusic(sound->*clip);
}

void StopMusic() {
    if (SoundManager::instance) SoundManager::instance->StopMusic();
}

void StopSound() {
    if (SoundManager::instance) SoundManager::instance->StopSound();
}

void StopLevelSound() {
    StopMusic();
    if (SoundManager::instance) SoundManager::instance->ResetList();
}
