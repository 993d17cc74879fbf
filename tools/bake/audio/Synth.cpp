/*
 * Builds an effect by mixing the strokes of each layer into one mono buffer, then adds the room,
 * filters the whole, settles its length and masters it. Each stroke runs oscillator, drive, mouth,
 * filters and envelope sample by sample, and is evened out before the layer's gain applies. A
 * single random generator, seeded from the recipe's name, passes through all layers in turn.
 * Adding, removing or reordering a draw therefore changes everything random that comes after it.
 */
#include "Synth.h"

#include <array>
#include <numbers>
#include <numeric>

#include "Filter.h"
#include "Oscillator.h"

namespace {

constexpr double kStandardLoudness = -15;  // decibels
constexpr double kEarWindow = 0.1;  // Anything shorter than this many seconds sounds quieter than it is.

double At(const Sweep& sweep, double progress) {
    if (sweep.size() < 2) return sweep.empty() ? 0 : sweep.front();
    // Glides by ratio, so equal times cover equal musical intervals: halfway from 400 to 1600 is
    // 800. `progress` must stay below 1, or `index + 1` would run past the end.
    const double place = progress * (sweep.size() - 1);
    const auto index = static_cast<size_t>(place);
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - index);
}

double Swing(const Wobble& wobble, double time) {
    return wobble.depth * std::sin(2 * std::numbers::pi * wobble.hertz * time);
}

double Envelope(const Layer& layer, double time) {
    if (time < layer.attack) return std::pow(time / layer.attack, 1.5);
    // The part of the decay still to come; it exceeds 1 during the hold, and `min` caps it there.
    // With length 1, attack 0.1 and hold 0.4, the fall starts at 0.5, and at 0.75 half is left,
    // giving 0.5^2.5 or 0.18.
    const double left = (layer.length - time) / (layer.length - layer.attack - layer.hold);
    return std::pow(std::min(left, 1.0), 2.5);
}

/// The three resonances of a throat and mouth, which turn a buzz into a cry.
class Mouth {
public:
    explicit Mouth(const Layer& layer) {
        // Rows follow the order of "aeiou", in hertz. Each vowel adds one point to each of the
        // three sweeps, so "ai" glides the first resonance from 800 to 310.
        constexpr double kFormants[][3] = {
            {800, 1250, 2700}, {520, 1850, 2600}, {310, 2250, 3000}, {500, 850, 2600}, {330, 720, 2400}};
        for (char vowel : layer.vowels) {
            const auto& formants = kFormants[std::string_view("aeiou").find(vowel)];
            for (size_t i = 0; i < sweeps.size(); ++i) sweeps[i].push_back(formants[i] * layer.throat);
        }
    }

    double Step(double in, double progress) {
        constexpr double kGains[] = {1, 0.9, 0.5}, kResonance = 6;
        double out = 0;
        for (size_t i = 0; i < filters.size(); ++i) {
            filters[i].Tune(At(sweeps[i], progress), kResonance);
            out += kGains[i] * filters[i].Step(in).band;
        }
        return out;
    }

private:
    std::array<Sweep, 3> sweeps;
    std::array<Filter, 3> filters;
};

/// Gives every stroke the same strength, so that a layer's gain means the same whatever its wave and filters.
void Even(std::vector<float>& stroke) {
    const size_t window = FramesIn(0.02);
    // The tiny floor keeps a silent stroke from being divided by zero.
    double sum = 0, most = 1e-20;
    for (size_t i = 0; i < stroke.size(); ++i) {
        sum += std::pow(stroke[i], 2) - (i >= window ? std::pow(stroke[i - window], 2) : 0);
        most = std::max(most, sum);
    }
    // Brings the loudest 20 ms to an RMS of 1. A shorter stroke is measured as if silence filled
    // the rest of the window.
    for (float& sample : stroke) sample /= std::sqrt(most / window);
}

std::vector<float> Stroke(const Layer& layer, double transpose, std::mt19937& random) {
    constexpr double kRoughHertz = 120, kRoughGain = 22;  // Leaves a wander of about one unit.
    Oscillator oscillator(layer.wave, random);
    Mouth mouth(layer);
    // Filters remember past samples, so they live as long as the stroke and are only retuned
    // inside the loop.
    Filter low, band, high, wander(kRoughHertz);
    std::vector<float> stroke(FramesIn(layer.length));
    for (size_t i = 0; i < stroke.size(); ++i) {
        const double progress = static_cast<double>(i) / stroke.size(), time = progress * layer.length;
        const auto swept = [&](Filter& filter, const Sweep& sweep) -> Filter& {
            filter.Tune(At(sweep, progress), layer.resonance);
            return filter;
        };
        // In semitones, so 12 doubles the pitch. The wander draws a random number even when
        // `rough` is 0.
        const double bend =
            Swing(layer.vibrato, time) + layer.rough * kRoughGain * wander.Step(Uniform(random)).low;
        double value =
            oscillator.Step(At(layer.pitch, progress) * transpose * std::exp2(bend / 12), progress);
        if (layer.drive > 0) value = std::tanh(value * layer.drive);
        if (!layer.vowels.empty()) value = mouth.Step(value, progress);
        if (!layer.lowpass.empty()) value = swept(low, layer.lowpass).Step(value).low;
        if (!layer.bandpass.empty()) value = swept(band, layer.bandpass).Step(value).band;
        if (!layer.highpass.empty()) value = swept(high, layer.highpass).Step(value).high;
        // The envelope comes after the filters, so their ringing fades out with the stroke.
        stroke[i] = value * Envelope(layer, time) * (1 + Swing(layer.tremolo, time));
    }
    Even(stroke);
    return stroke;
}

void AddLayer(std::vector<float>& mix, const Layer& layer, std::mt19937& random) {
    double gain = layer.gain;
    for (size_t n = 0; n < layer.strokes.size(); ++n, gain *= layer.fade) {
        const double detune = std::exp2(layer.scatter * Uniform(random) / 12);
        // The first stroke stays on time, which also keeps its position from going below zero.
        // Others shift by at most 0.4 of the spacing, so they cannot change places: the second
        // comes by 1.4, the third no sooner than 1.6.
        const double stagger = layer.scatter > 0 && n > 0 ? 0.4 * Uniform(random) : 0;
        const size_t first = FramesIn(layer.start + (n + stagger) * layer.every);
        const std::vector<float> stroke = Stroke(layer, layer.strokes[n] * detune, random);
        mix.resize(std::max(mix.size(), first + stroke.size()));
        for (size_t i = 0; i < stroke.size(); ++i) mix[first + i] += gain * stroke[i];
    }
}

/// Four delay lines that feed one another. A larger room is both wetter and longer.
void AddRoom(std::vector<float>& mix, double room) {
    constexpr std::array<size_t, 4> kDelays = {1123, 1481, 1867, 2311};
    constexpr double kWallHertz = 5000;
    const double seconds = 0.3 + 1.5 * room;
    mix.resize(mix.size() + FramesIn(seconds));
    std::array<std::vector<double>, kDelays.size()> lines;
    std::array<Filter, kDelays.size()> walls;
    std::array<double, kDelays.size()> feedback, echoes;
    for (size_t n = 0; n < lines.size(); ++n) {
        lines[n].resize(kDelays[n]);
        walls[n] = Filter(kWallHertz);
        // Chosen so that each line, whatever its length, falls by 60 dB in `seconds`; a room of
        // 0.5 takes 1.05 seconds.
        feedback[n] = std::pow(0.001, kDelays[n] / (seconds * kSampleRate));
    }
    for (size_t i = 0; i < mix.size(); ++i) {
        for (size_t n = 0; n < lines.size(); ++n) {
            // The slot still holds what was written one full delay ago. All four are read before
            // any is overwritten below.
            echoes[n] = feedback[n] * walls[n].Step(lines[n][i % kDelays[n]]).low;
        }
        const double shared = std::accumulate(echoes.begin(), echoes.end(), 0.0) / 2;
        // Taking half the sum from each echo mixes the lines without adding energy: 1, 0, 0, 0
        // becomes 0.5, -0.5, -0.5, -0.5, whose squares still add up to 1. The dry sample must go
        // in before the next line adds the echo to it.
        for (size_t n = 0; n < lines.size(); ++n) lines[n][i % kDelays[n]] = mix[i] + echoes[n] - shared;
        mix[i] += 0.6 * room * shared;
    }
}

/// Takes off what no loudspeaker plays, and the hiss that tires the ear.
void KeepAudibleBand(std::vector<float>& mix) {
    Filter rumble(35), hiss(12000);
    // Room for the filters to ring out after the last sample.
    mix.resize(mix.size() + FramesIn(0.05));
    for (float& sample : mix) sample = hiss.Step(rumble.Step(sample).high).low;
}

}  // namespace

Sound Synthesise(const Recipe& recipe) {
    std::seed_seq seed(recipe.name.begin(), recipe.name.end());
    std::mt19937 random(seed);
    Sound sound;
    for (const Layer& layer : recipe.layers) AddLayer(sound.samples, layer, random);
    if (recipe.room > 0) AddRoom(sound.samples, recipe.room);
    KeepAudibleBand(sound.samples);
    // A loop is folded and not trimmed, since the fade that trimming adds would be heard at the
    // seam.
    if (recipe.loop > 0) {
        sound.FoldIntoLoop(FramesIn(recipe.loop));
    } else {
        sound.TrimTail();
    }
    sound.Master(kStandardLoudness + recipe.level, FramesIn(kEarWindow));
    return sound;
}
