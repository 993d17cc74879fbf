// Nobody listens to a build, so these measure the baked files as the game's mixer decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <numeric>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

constexpr int kRate = 44100;
constexpr size_t kTenth = kRate / 10;

double Decibels(double power) {
    // The small term keeps the logarithm finite: pure silence gives -120 dB.
    return 10 * std::log10(power + 1e-12);
}

struct Clip {
    std::string name;
    std::vector<float> samples;  ///< The left channel.
    float peak = 0;

    double Seconds() const { return static_cast<double>(samples.size()) / kRate; }

    /// The mean power of each stretch of that many samples.
    std::vector<double> Powers(size_t stretch) const {
        // The count is rounded up, and the last stretch is divided by its full length even when it
        // is cut short, so it reads too quiet. Ten samples in stretches of 4 give three powers,
        // the last from 2 samples divided by 4. Callers therefore leave the last one out where
        // that matters.
        std::vector<double> powers((samples.size() + stretch - 1) / stretch);
        for (size_t i = 0; i < samples.size(); ++i) powers[i / stretch] += samples[i] * samples[i] / stretch;
        return powers;
    }

    /// How sharply the wave bends at a sample, going round the loop.
    float Kink(long at) const {
        // Adding the size before the remainder lets an index just below zero wrap round: -1 is the
        // last sample.
        const auto sample = [&](long i) { return samples[(i + samples.size()) % samples.size()]; };
        // This is the second difference: 0 on a straight line, 1 for the samples 0, 0.5, 0.
        return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
    }
};

class BakedSound : public testing::Test {
protected:
    void SetUp() override {
        // The dummy driver has to be chosen before the audio is opened; with it the tests run on a
        // machine that has no sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static Clip Load(const fs::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) throw std::runtime_error(file.string() + ": " + Mix_GetError());
        Clip clip{.name = file.stem().string()};
        // Mix_LoadWAV converts to the format opened in SetUp, stereo floats, which is what makes
        // this cast right. Another format there would need another reading here.
        const auto* stereo = reinterpret_cast<const float*>(chunk->abuf);
        for (size_t i = 0; i < chunk->alen / sizeof(float); ++i) {
            if (i % 2 == 0) clip.samples.push_back(stereo[i]);
            // The peak covers both channels, although only the left one is kept.
            clip.peak = std::max(clip.peak, std::abs(stereo[i]));
        }
        Mix_FreeChunk(chunk);
        return clip;
    }

    static std::vector<Clip> LoadAll(const char* folder, const char* extension) {
        std::vector<Clip> clips;
        for (const auto& entry : fs::directory_iterator(fs::path(BAKED_SOUND_DIR) / folder)) {
            if (entry.path().extension() == extension) clips.push_back(Load(entry.path()));
        }
        // Without this an empty folder would pass, as the tests' loops would have nothing to
        // check.
        EXPECT_FALSE(clips.empty());
        return clips;
    }
};

void ExpectSeamless(const Clip& clip) {
    constexpr long kNear = 200;
    float usual = 0;
    // Kink(0) and Kink(-1) are the two bends that reach across the seam. The usual bend is taken
    // from samples 2 to 199 on one side and -3 to -200 on the other, so the seam is not measured
    // against itself.
    for (long i = 2; i < kNear; ++i) usual = std::max({usual, clip.Kink(i), clip.Kink(-1 - i)});
    EXPECT_LE(std::max(clip.Kink(0), clip.Kink(-1)), 3 * usual) << "a click at the seam";

    // Only what is folded over from the end sounds in the first instant, before any note has risen.
    const std::vector<double> instants = clip.Powers(kRate / 1000);
    EXPECT_GT(Decibels(instants.front()), -52) << "a gap after the seam";
    // The last stretch may be cut short and so read too quiet; the one before it is whole.
    EXPECT_GT(Decibels(instants[instants.size() - 2]), -52) << "a gap before the seam";
}

/// Compares the outlines of their first seconds in loudness, so another pitch or other noise is no disguise.
void ExpectAllDifferent(const std::vector<Clip>& clips) {
    std::vector<std::vector<double>> outlines;
    for (const Clip& clip : clips) {
        std::vector<double> outline = clip.Powers(kRate / 500);
        // 2000 stretches of 88 samples are about 4 seconds. Shorter clips are filled up with
        // silence so that all outlines have the same length.
        outline.resize(2000);
        const double total = std::accumulate(outline.begin(), outline.end(), 0.0);
        // Dividing by the total and taking the root gives each outline length 1. The product of
        // two outlines is then 1 for the same shape at any volume, and smaller the more they
        // differ.
        for (double& share : outline) share = std::sqrt(share / total);
        for (size_t other = 0; other < outlines.size(); ++other) {
            EXPECT_LT(std::inner_product(outline.begin(), outline.end(), outlines[other].begin(), 0.0), 0.998)
                << clip.name << " is much like " << clips[other].name;
        }
        outlines.push_back(std::move(outline));
    }
}

TEST_F(BakedSound, EffectsArePromptCleanAudibleAndEachTheirOwn) {
    const std::vector<Clip> effects = LoadAll("sounds", ".wav");
    for (const Clip& clip : effects) {
        SCOPED_TRACE(clip.name);
        const std::vector<double> powers = clip.Powers(kTenth);
        const double loudest = Decibels(std::ranges::max(powers));
        EXPECT_THAT(clip.Seconds(), AllOf(Ge(0.02), Le(4)));
        EXPECT_LT(clip.peak, 0.9);
        EXPECT_THAT(loudest, AllOf(Ge(-33), Le(-8)));
        EXPECT_GT(Decibels(powers.front()), loudest - 30) << "heard too late";
        // These two are held to the seam check, as loops are; the other effects must start and end
        // close to zero instead.
        if (clip.name == "DeathEndlessMove" || clip.name == "stormPharaohMove") {
            ExpectSeamless(clip);
        } else {
            EXPECT_LT(std::abs(clip.samples.front()) + std::abs(clip.samples.back()), 0.005) << "a click";
        }
    }
    ExpectAllDifferent(effects);
}

TEST_F(BakedSound, TunesAreLongMatchedSeamlessAndEachTheirOwn) {
    const std::vector<Clip> tunes = LoadAll("music", ".ogg");
    std::vector<double> levels;
    for (const Clip& clip : tunes) {
        SCOPED_TRACE(clip.name);
        // One stretch as long as the clip gives the mean power of the whole tune.
        levels.push_back(Decibels(clip.Powers(clip.samples.size()).front()));
        EXPECT_GE(clip.Seconds(), 40);
        EXPECT_THAT(clip.peak, AllOf(Ge(0.3), Le(0.95)));
        std::vector<double> seconds = clip.Powers(kRate);
        // The last second is usually incomplete and would look like a drop in loudness.
        seconds.pop_back();
        EXPECT_GT(Decibels(std::ranges::min(seconds)), levels.back() - 10) << "it falls silent";
        ExpectSeamless(clip);
    }
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2.5);
    ExpectAllDifferent(tunes);
}

TEST_F(BakedSound, ALoopLastsExactlyItsBars) {
    const Clip forest = Load(fs::path(BAKED_SOUND_DIR) / "music/BackgroundForest.ogg");
    // 32 bars of 4 beats at 132 beats a minute last 58.18 seconds. A millisecond of tolerance is
    // about 44 samples, so padding added by the encoding would show.
    EXPECT_NEAR(forest.Seconds(), 32 * 4 * 60.0 / 132, 0.001);
}

}  // namespace
