// Nobody listens to a build, so this reads each tune's notes against its key and the chords that its melody
// names.

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Midi.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDrums = 9;  // The tenth channel.

std::string Read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The pitch classes of a key such as "G", "Eb" or "F#m"; a minor key has its raised seventh too.
std::set<int> Scale(const std::string& key) {
    static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    std::smatch parts;
    if (!std::regex_match(key, parts, std::regex("([A-G])([b#]?)(m?)"))) {
        ADD_FAILURE() << "a key of no known mode: " << key;
        return {};
    }
    const int root = kLetters.at(parts.str(1)[0]) + (parts[2] == "#") - (parts[2] == "b");
    const bool minor = parts[3] == "m";
    std::vector<int> steps =
        minor ? std::vector{0, 2, 3, 5, 7, 8, 10, 11} : std::vector{0, 2, 4, 5, 7, 9, 11};
    std::set<int> classes;
    for (const int step : steps) classes.insert((root + step + 12) % 12);
    return classes;
}

struct Tune {
    std::string name;
    std::set<int> scale;
    MidiNotes midi;
    int chordProgram = -1;

    /// Plays every chord as a block on each step of the bar, so that the whole chord sounds under every note.
    static Tune Read(const fs::path& abc) {
        const std::string text = ::Read(abc);
        std::smatch key, program;
        EXPECT_TRUE(std::regex_search(text, key, std::regex("\\nK:\\s*(\\S+)")));
        EXPECT_TRUE(std::regex_search(text, program, std::regex("%%MIDI chordprog (\\d+)")));
        const fs::path scratch = fs::temp_directory_path() / fmt::format("bramblehop-tune-{}", getpid());
        std::ofstream(scratch.string() + ".abc") << std::regex_replace(
            text, std::regex("%%MIDI gchord \\S+"), "%%MIDI gchord " + std::string(20, 'c'));
        const std::string command =
            fmt::format("abc2midi '{0}.abc' -o '{0}.mid' > /dev/null 2>&1", scratch.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Tune tune{abc.stem().string(), Scale(key.str(1)), ReadMidiNotes(::Read(scratch.string() + ".mid")),
                  std::stoi(program.str(1))};
        fs::remove(scratch.string() + ".abc");
        fs::remove(scratch.string() + ".mid");
        return tune;
    }

    std::set<int> ChordAt(int tick) const {
        std::set<int> classes;
        for (const MidiNote& note : midi.notes) {
            if (note.program == chordProgram && note.start <= tick && tick < note.end)
                classes.insert(note.pitch % 12);
        }
        return classes;
    }

    /// abc2midi starts a note a tick after its beat.
    bool OnABeat(const MidiNote& note) const { return note.start % midi.ticksPerQuarter <= 2; }

    /// Each tune's own lines: the melody, the second voice, the bass.
    std::map<int, std::vector<MidiNote>> Voices() const {
        std::map<int, std::vector<MidiNote>> voices;
        for (const MidiNote& note : midi.notes) {
            if (note.program != chordProgram && note.channel != kDrums) voices[note.track].push_back(note);
        }
        return voices;
    }
};

TEST(Tunes, KeepToTheirKeyAndLandOnTheirChords) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(MUSIC_DIR)))
        if (entry.path().extension() == ".abc") files.push_back(entry.path());
    EXPECT_EQ(files.size(), 10u);

    for (const fs::path& file : files) {
        const Tune tune = Tune::Read(file);
        const auto voices = tune.Voices();
        EXPECT_EQ(voices.size(), 3u) << tune.name;
        for (const auto& [track, notes] : voices) {
            SCOPED_TRACE(fmt::format("{}, track {}", tune.name, track));
            int fitting = 0, beats = 0, chordTones = 0;
            for (const MidiNote& note : notes) {
                const std::set<int> chord = tune.ChordAt(note.start);
                const bool inChord = chord.contains(note.pitch % 12);
                // A note outside the key is a chord's own, as the sharp third of a dominant is.
                fitting += inChord || tune.scale.contains(note.pitch % 12);
                if (!tune.OnABeat(note) || chord.empty()) continue;
                ++beats;
                chordTones += inChord;
            }
            EXPECT_GE(fitting, 0.9 * double(notes.size())) << "notes outside the key and its chords";
            EXPECT_GE(chordTones, 0.8 * beats) << "notes on the beat that are not in its chord";
        }
    }
}

}  // namespace
