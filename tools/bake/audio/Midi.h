// As much of a MIDI file as the bake needs: how long each voice plays.
#pragma once

#include <string_view>
#include <vector>

struct MidiTiming {
    std::vector<double> tempos;   ///< Seconds to the quarter note, at each change.
    std::vector<long> trackEnds;  ///< In quarter notes, of the tracks that hold notes.
};

MidiTiming ReadMidiTiming(std::string_view bytes);
