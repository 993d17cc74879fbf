/*
 * Plays sources through the real SDL mixer and asks SDL_mixer what is sounding. The driver is
 * chosen by an environment variable that has to be set before mixer.Open, so a test may replace
 * the silent one that the fixture sets. Effects sound on channels and the tune as music, which is
 * why they are counted apart. One test has the mix written to a file and looks at the samples
 * themselves.
 */
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/base/InputError.h"
#include "engine/outside/Outside.h"
#include "platform/sdl/Mixer.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/Process.h"

namespace {

/// Sources on the real mixer, which plays to a device that discards the sound.
class AudioTest : public EngineTest {
protected:
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    AudioSource& AddLoop(AudioClip clip) {
        auto& source = Root().AddChild("source").Add<AudioSource>();
        // Looping keeps the sound going, so a later count does not depend on the clip's length.
        source.loop = true;
        source.SetClip(clip);
        source.Play();
        return source;
    }
    // Mix_Playing counts paused channels too, so these are taken off. The music below needs its
    // second condition for the same reason.
    static int Sounding() { return Mix_Playing(-1) - Mix_Paused(-1); }
    static bool TuneSounding() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    // Outside takes ownership of the mixer, and the fixture keeps a reference to it.
    Mixer& mixer = Outside::Provide<AudioOutput>(std::make_unique<Mixer>());
    const AudioClip effect{"WinSound"}, tune{"BackgroundHome"};
};

TEST_F(AudioTest, EachSourceControlsOnlyItsOwnSounds) {
    mixer.Open();
    AudioSource &first = AddLoop(effect), &second = AddLoop(effect);
    first.Play();
    EXPECT_EQ(Sounding(), 2) << "playing again restarts";

    first.SetVolume(0.5f);
    second.SetMuted(true);
    // A volume of -1 asks without changing anything. The sources sit on channels 0 and 1, so half
    // the volume on one and silence on the other show that neither touched its neighbour.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), 0);

    first.Pause();
    EXPECT_FALSE(first.Playing());
    EXPECT_EQ(Sounding(), 1);
    first.UnPause();
    EXPECT_TRUE(first.Playing());
    EXPECT_EQ(Sounding(), 2);

    first.PlayOneShot(effect);
    // Switching the source off silences its loop and its one-shot. The two calls after it must
    // start nothing, so the one sound left is the second source, which is muted but still playing.
    first.SetActive(false);
    first.PlayOneShot(effect);
    first.UnPause();
    EXPECT_FALSE(first.Playing());
    EXPECT_EQ(Sounding(), 1);
    second.SetClip({});
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(AudioTest, ComingBackFromTheBackgroundLeavesPausedSoundsPaused) {
    AudioSource& music = AddLoop(tune);
    mixer.Open();
    EXPECT_TRUE(TuneSounding()) << "asked for before the device opened";
    // One effect is paused by its source and one plays on. After the return a count of 2 would
    // mean that the paused one had been woken as well.
    AddLoop(effect).Pause();
    AddLoop(effect);

    mixer.SetSuspended(true);
    EXPECT_EQ(Sounding(), 0);
    EXPECT_FALSE(TuneSounding());
    mixer.SetSuspended(false);
    EXPECT_EQ(Sounding(), 1);
    EXPECT_TRUE(TuneSounding());
    music.Stop();
    EXPECT_FALSE(TuneSounding());
}

TEST_F(AudioTest, AFloodOfOneShotsDoesNotCutALoop) {
    mixer.Open();
    AddLoop(effect);
    auto& noisy = Root().AddChild("noisy").Add<AudioSource>();
    for (int i = 0; i < 100; ++i) noisy.PlayOneShot(effect);
    // Stops the one-shots that are left, so the single remaining sound must be the loop.
    noisy.Stop();
    EXPECT_EQ(Sounding(), 1);
}

TEST_F(AudioTest, WhatReachesTheDeviceIsLoudButNeverClips) {
    const TemporaryFolder folder;
    const std::filesystem::path recording = folder.Path() / "mix.raw";
    // The disk driver writes the raw mix to a file instead of playing it. Both variables must be
    // set before the mixer opens.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // Eight copies of one sound are asked for before the device opens, so they add up to far more
    // than a single one.
    for (int i = 0; i < 8; ++i) AddLoop(effect);
    mixer.Open();
    constexpr size_t kSamples = 44100;
    ASSERT_TRUE(Eventually([&] { return file_size(recording) >= kSamples * sizeof(float); }));

    std::vector<float> samples(kSamples);
    std::memcpy(samples.data(), ReadFile(recording).data(), kSamples * sizeof(float));
    for (float& sample : samples) sample = std::abs(sample);
    // The peak has to reach the limiter's ceiling, which shows that the mix is loud, and must not
    // pass it.
    EXPECT_NEAR(std::ranges::max(samples), Limiter::kCeiling, 0.001f);
    // Plain clipping would press many samples flat against the top. Fewer than 441 of the 44100
    // may lie above 0.96.
    const auto flattened = std::ranges::count_if(samples, [](float sample) { return sample > 0.96f; });
    EXPECT_LT(flattened, kSamples / 100);
}

TEST_F(AudioTest, MakingRoomForEffectsCutsNoneThatIsPlayingOrPaused) {
    mixer.Open();
    AddLoop(effect);
    AudioSource& paused = AddLoop(AudioClip("PlayerJump"));
    paused.Pause();
    auto& noisy = Root().AddChild("noisy").Add<AudioSource>();
    // Goes through every wave file in the folder, so many clips are loaded one after another. Each
    // is stopped at once, which leaves the loop and the paused sound as the two that must survive.
    for (const auto& file : std::filesystem::directory_iterator(effect.File().parent_path())) {
        if (file.path().extension() != ".wav") continue;
        noisy.PlayOneShot(AudioClip(file.path().stem().string()));
        noisy.Stop();
    }
    paused.UnPause();
    EXPECT_EQ(Sounding(), 2);
}

TEST_F(AudioTest, WithoutADeviceSourcesWorkInSilence) {
    // Names a driver that does not exist, so no device can open. Sources still report that they
    // play, while a clip without a file remains an error.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    mixer.Open();
    EXPECT_TRUE(AddLoop(tune).Playing());
    EXPECT_TRUE(AddLoop(effect).Playing());
    EXPECT_THROW(AudioClip("NoSuchClip"), InputError);
}

}  // namespace
