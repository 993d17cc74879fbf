/*
 * Finishes sound in memory and writes it out. The length is settled first, by FoldIntoLoop,
 * TrimTail or both, and Master follows, because it measures the samples as they will be heard.
 * Master scales to the loudness asked for and then limits, so its result stays under kCeiling, and
 * WriteWav relies on samples within -1 to 1.
 */
#include "Sound.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Filter.h"

namespace {

constexpr float kCeiling = 0.79f;  // -2 dB: room for what Vorbis and resampling add to a peak.

float Peak(const float* begin, const float* end) {
    float peak = 0;
    for (; begin != end; ++begin) peak = std::max(peak, std::abs(*begin));
    return peak;
}

/// In decibels, weighted as the ear does: rumble counts for less, treble for more.
double Loudness(const Sound& sound, size_t window) {
    constexpr double kRumble = 80, kTreble = 1500, kTrebleLift = 0.58;
    std::vector<double> power(sound.Frames());
    for (size_t channel = 0; channel < sound.channels; ++channel) {
        Filter rumble(kRumble), treble(kTreble);
        for (size_t frame = 0; frame < power.size(); ++frame) {
            const double body = rumble.Step(sound.samples[frame * sound.channels + channel]).high;
            const double heard = body + kTrebleLift * (body - treble.Step(body).low);
            power[frame] += heard * heard;
        }
    }
    double sum = 0, loudest = 0;
    for (size_t frame = 0; frame < power.size(); ++frame) {
        // A running sum over the last `window` frames: each step adds the newest and drops the one
        // that has just left.
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // The divisor is always the full window, so a sound shorter than that counts as quieter: half
    // a window of steady tone measures 3 dB less.
    return 10 * std::log10(loudest / (window * sound.channels));
}

/// Ramps the volume down ahead of each peak and up after it. The ramps wrap round, so a loop keeps its seam.
void Limit(Sound& sound) {
    constexpr float kAttack = 1 / (0.005f * kSampleRate), kRelease = 1 / (0.08f * kSampleRate);
    const size_t count = sound.Frames();
    std::vector<float> gain(count);
    for (size_t frame = 0; frame < count; ++frame) {
        const float* first = &sound.samples[frame * sound.channels];
        // 1 while the frame is under the ceiling, otherwise just what brings it down: a peak of
        // 1.58 gets 0.5.
        gain[frame] = kCeiling / std::max(kCeiling, Peak(first, first + sound.channels));
    }
    const auto ramp = [](auto begin, auto end, float step) {
        float previous = 1;
        // The first lap starts from full volume; the second starts from where the first ended,
        // which carries a ramp across the seam. Gains are only ever lowered, so no peak gets back
        // above the ceiling.
        for (int lap = 0; lap < 2; ++lap) {
            for (auto it = begin; it != end; ++it) previous = *it = std::min(*it, previous + step);
        }
    };
    ramp(gain.begin(), gain.end(), kRelease);
    ramp(gain.rbegin(), gain.rend(), kAttack);
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= gain[i / sound.channels];
}

}  // namespace

void Sound::FoldIntoLoop(size_t frames) {
    const size_t size = frames * channels;
    // A tail longer than the loop wraps as often as it needs to. `size` is a whole number of
    // frames, so channels stay apart; it must not be 0 if there are samples.
    for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Sound::TrimTail() {
    const float inaudible = Peak(samples.data(), samples.data() + samples.size()) / 500;
    // The limit is 54 dB below the peak. In pure silence nothing is less than 0, so nothing is
    // dropped.
    while (Frames() > 1 && Peak(&samples.back() + 1 - channels, &samples.back() + 1) < inaudible) {
        samples.resize(samples.size() - channels);
    }
    const size_t fade = std::min(samples.size(), FramesIn(0.005) * channels);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Sound::Master(double decibels, size_t window) {
    // Limiting takes some loudness away; the second round gives most of it back.
    for (int round = 0; round < 2; ++round) {
        const auto gain = static_cast<float>(std::pow(10, (decibels - Loudness(*this, window)) / 20));
        for (float& sample : samples) sample *= gain;
        Limit(*this);
    }
}

void Sound::WriteWav(const std::filesystem::path& file) const {
    constexpr size_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36, kPcm = 1;
    std::string bytes;
    const auto put = [&](uint64_t value, size_t size) {
        // Lowest byte first, as WAV wants. Negative samples keep their two's complement form: -1
        // becomes FF FF.
        for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    put(kHeaderBytes + samples.size() * kSampleBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(channels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * channels * kSampleBytes, 4);
    put(channels * kSampleBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(samples.size() * kSampleBytes, 4);
    for (float sample : samples) put(std::lround(sample * INT16_MAX), kSampleBytes);

    std::ofstream out(file, std::ios::binary);
    // Flushed before the test, so that a full disk shows up here and not unnoticed on closing.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}
