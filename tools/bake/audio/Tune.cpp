/*
 * Bakes a tune by running three outside programs in a row, passing data between them through
 * scratch files next to the result. The loop's length comes from the notes in the MIDI file, not
 * from the recording, which runs on while the last notes and the reverb die away. That surplus is
 * folded over the start. A failure at any step throws, and the scratch files are removed on the
 * way out.
 */
#include "Tune.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include "Fault.h"
#include "Midi.h"
#include "Sound.h"

namespace fs = std::filesystem;

namespace {

constexpr double kLoudness = -18;  // decibels

/// A file beside the result that lasts for one bake.
struct Scratch {
    fs::path path;

    Scratch(fs::path result, const char* extension) : path(result.replace_extension(extension)) {}
    // A copy would delete the file while the other still needed it.
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        // The overload with an error code does not throw when removal fails, which matters in a
        // destructor that may run during another exception.
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    std::string Read() const {
        std::ostringstream bytes;
        // A file that cannot be opened reads as empty, and both callers check for that.
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }
};

std::string Quoted(const fs::path& path) {
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    // Everything else is literal to the shell within single quotes.
    return "'" + std::regex_replace(path.string(), std::regex("'"), "'\\''") + "'";
}

struct Outcome {
    bool succeeded = false;
    std::string output;

    void Require(std::string_view program) const {
        if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", program, output));
    }
};

Outcome Run(const std::string& command) {
    Outcome outcome;
    // NOLINTNEXTLINE(bugprone-command-processor): running the programs is the job, and paths are quoted.
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        // Reads to the end before pclose, so the program is not cut off while still writing. If
        // popen fails, the outcome stays unsuccessful with no output.
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
        outcome.succeeded = pclose(pipe) == 0;
    }
    return outcome;
}

/// abc2midi carries on after a mistake, and a bar or a voice of the wrong length is only a warning to it.
void Transcribe(const fs::path& abc, const fs::path& midi) {
    const Outcome outcome = Run(fmt::format("abc2midi {} -o {}", Quoted(abc), Quoted(midi)));
    const std::regex complaint(R"((?:Error|Warning) in line(?:-char)? (\d+)\S* : (.*))");
    if (std::smatch match; std::regex_search(outcome.output, match, complaint)) {
        throw Fault(abc, std::stoul(match[1]), match.str(2));
    }
    outcome.Require("abc2midi");
}

double LoopSeconds(const fs::path& abc, const std::string& midi) {
    const MidiTiming timing = midi.empty() ? MidiTiming{} : ReadMidiTiming(midi);
    if (timing.quarters == 0) throw Fault(abc, 1, "the tune has no notes");
    // The length is one multiplication, which holds only for a steady tempo: 16 quarters at 0.5
    // seconds make 8 seconds.
    if (timing.tempos.size() != 1) throw Fault(abc, 1, "a tune keeps one tempo");
    return timing.quarters * timing.tempos.front();
}

Sound Perform(const fs::path& midi, const fs::path& soundFont, const Scratch& raw) {
    Run(fmt::format(
            "fluidsynth -niq -r {} -T raw -O float -o synth.reverb.room-size=0.6 "
            "-o synth.reverb.damp=0.3 -o synth.reverb.width=0.8 -o synth.reverb.level=0.7 -F {} {} {}",
            kSampleRate, Quoted(raw.path), Quoted(soundFont), Quoted(midi)))
        .Require("fluidsynth");
    const std::string bytes = raw.Read();
    // The raw file has no header, only interleaved stereo floats, so its size alone gives the
    // number of samples.
    Sound sound{.channels = 2, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    if (sound.samples.empty()) throw std::runtime_error("fluidsynth played nothing");
    std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    return sound;
}

}  // namespace

void BakeTune(const fs::path& abc, const fs::path& soundFont, const fs::path& ogg) {
    const Scratch midi(ogg, ".mid"), raw(ogg, ".raw"), wav(ogg, ".wav");
    Transcribe(abc, midi.path);
    const size_t frames = FramesIn(LoopSeconds(abc, midi.Read()));
    Sound sound = Perform(midi.path, soundFont, raw);
    sound.TrimTail();
    sound.FoldIntoLoop(frames);
    // The window is the whole loop, so this sets the average loudness of the tune and not that of
    // its loudest moment.
    sound.Master(kLoudness, frames);
    sound.WriteWav(wav.path);
    Run(fmt::format("sox -R {} -C 4 --comment '' {}", Quoted(wav.path), Quoted(ogg))).Require("sox");
}
