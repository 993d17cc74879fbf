// How a sound effect is made. docs/assets.md describes every key.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle, Bell, Glass, Metal, Wood };

/// Frequencies, evenly spread over a stroke and glided through. Empty when not in use.
using Sweep = std::vector<double>;

struct Wobble {
    double hertz = 0, depth = 0;
};

/// One sound, struck once or several times.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    double start = 0, length = 0, attack = 0.002, hold = 0;

    Sweep pitch;
    Wobble vibrato, tremolo;
    double rough = 0;

    std::string vowels;
    double throat = 1;
    double drive = 0;
    Sweep lowpass, bandpass, highpass;
    double resonance = 1;

    std::vector<double> strokes{1};  ///< What each stroke multiplies the pitch by.
    double every = 0, fade = 1, scatter = 0;
};

struct Recipe {
    std::string name;
    double level = 0, room = 0, loop = 0;
    std::vector<Layer> layers;
};

/// Throws `Fault`.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);
