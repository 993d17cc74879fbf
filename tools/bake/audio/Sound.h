// Samples in memory, and the finishing steps that effects and tunes share.
#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

inline constexpr int kSampleRate = 44100;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

struct Sound {
    size_t channels = 1;
    std::vector<float> samples;  ///< Interleaved.

    size_t Frames() const { return samples.size() / channels; }

    /// Cuts it to that length and lays what rang on beyond over the start, where a looping player will be.
    void FoldIntoLoop(size_t frames);
    /// Drops the inaudible end of a dying sound.
    void TrimTail();
    /// Brings its loudest stretch of `window` frames to that loudness, ducking any peak that would clip.
    void Master(double decibels, size_t window);
    /// As 16-bit PCM.
    void WriteWav(const std::filesystem::path& file) const;
};
