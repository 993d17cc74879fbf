// As much of a MIDI file as the bake and its tests need: how long it plays, and what.
#pragma once

#include <string_view>
#include <vector>

struct MidiTiming {
    std::vector<double> tempos;  ///< Seconds to the quarter note, at each change.
    double quarters = 0;         ///< 0 when it holds no notes.
};

MidiTiming ReadMidiTiming(std::string_view bytes);

struct MidiNote {
    int track = 0, channel = 0, program = 0, pitch = 0;
    int start = 0, end = 0;  ///< In ticks.
};

struct MidiNotes {
    int ticksPerQuarter = 0;
    std::vector<MidiNote> notes;  ///< By track, then by their ends.
};

MidiNotes ReadMidiNotes(std::string_view bytes);
