#include "Midi.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace {

// Status bytes, and the kinds of event in their upper half.
constexpr uint32_t kMeta = 0xff, kTempo = 0x51;
constexpr uint32_t kNoteOff = 0x8, kNoteOn = 0x9, kProgram = 0xc, kPressure = 0xd;

struct Reader {
    std::string_view rest;

    std::string_view Take(size_t count) {
        if (count > rest.size()) throw std::runtime_error("the MIDI file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    uint32_t Fixed(size_t count) {
        uint32_t value = 0;
        for (unsigned char byte : Take(count)) value = value << 8 | byte;
        return value;
    }

    uint32_t Variable() {
        uint32_t value = 0, byte = 0;
        do {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    Reader Chunk() {
        Take(4);
        return {Take(Fixed(4))};
    }
};

/// abc2midi writes every event's status byte and no system messages, so neither case is handled.
void ReadTrack(Reader track, double ticksPerQuarter, MidiTiming& timing) {
    uint32_t ticks = 0;
    bool hasNotes = false;
    while (!track.rest.empty()) {
        ticks += track.Variable();
        const uint32_t status = track.Fixed(1), kind = status >> 4;
        if (status == kMeta) {
            const uint32_t type = track.Fixed(1);
            Reader data{track.Take(track.Variable())};
            if (type == kTempo) timing.tempos.push_back(data.Fixed(3) / 1e6);
        } else {
            hasNotes |= kind == kNoteOn;
            track.Take(kind == kProgram || kind == kPressure ? 1 : 2);
        }
    }
    // A track ends a few ticks after its last bar line, so its end is rounded to an eighth note.
    if (hasNotes) timing.quarters = std::round(2 * ticks / ticksPerQuarter) / 2;
}

/// What note-on and note-off events make of a track, with the program of each note's channel.
void ReadNotes(Reader track, int index, std::vector<MidiNote>& notes) {
    std::map<std::pair<uint32_t, uint32_t>, int> sounding;  // By channel and pitch, since when.
    std::array<int, 16> programs{};
    int ticks = 0;
    while (!track.rest.empty()) {
        ticks += int(track.Variable());
        const uint32_t status = track.Fixed(1), kind = status >> 4, channel = status & 0xf;
        if (status == kMeta) {
            track.Fixed(1);
            track.Take(track.Variable());
        } else if (kind == kProgram) {
            programs[channel] = int(track.Fixed(1));
        } else if (kind == kPressure) {
            track.Take(1);
        } else if (kind == kNoteOn || kind == kNoteOff) {
            const uint32_t pitch = track.Fixed(1), velocity = track.Fixed(1);
            const auto key = std::pair(channel, pitch);
            if (kind == kNoteOn && velocity > 0) {
                sounding.emplace(key, ticks);
            } else if (const auto began = sounding.find(key); began != sounding.end()) {
                notes.push_back({index, int(channel), programs[channel], int(pitch), began->second, ticks});
                sounding.erase(began);
            }
        } else {
            track.Take(2);
        }
    }
}

/// Hands each track to `read`, with its number and the file's ticks to the quarter note.
template <class Read>
void ForEachTrack(std::string_view bytes, Read read) {
    Reader file{bytes};
    Reader header = file.Chunk();
    header.Take(2);
    const uint32_t tracks = header.Fixed(2), ticksPerQuarter = header.Fixed(2);
    for (uint32_t index = 0; index < tracks; ++index) read(file.Chunk(), int(index), int(ticksPerQuarter));
}

}  // namespace

MidiNotes ReadMidiNotes(std::string_view bytes) {
    MidiNotes result;
    ForEachTrack(bytes, [&](Reader track, int index, int ticksPerQuarter) {
        result.ticksPerQuarter = ticksPerQuarter;
        ReadNotes(track, index, result.notes);
    });
    return result;
}

MidiTiming ReadMidiTiming(std::string_view bytes) {
    MidiTiming timing;
    ForEachTrack(bytes, [&](Reader track, int /*index*/, int ticksPerQuarter) {
        ReadTrack(track, ticksPerQuarter, timing);
    });
    return timing;
}
