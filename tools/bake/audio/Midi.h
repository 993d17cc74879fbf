// As much of a MIDI file as the bake needs: how long it plays.
#pragma once

#include <string_view>
#include <vector>

struct MidiTiming {
    std::vector<double> tempos;  ///< Seconds to the quarter note, at each change.
    double quarters = 0;         ///< 0 when it holds no notes.
};

MidiTiming ReadMidiTiming(std::string_view bytes);
