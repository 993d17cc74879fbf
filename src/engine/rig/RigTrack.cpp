/*
 * Plays a clip on a track and blends it over what it replaced. An entry without a clip writes
 * nothing, so the lower tracks show through, and fading in or out is a blend with such an entry.
 */
#include "engine/rig/RigTrack.h"

void RigTrack::Playing::Apply(double now, Channels& channels) const {
    if (!clip) return;
    const double elapsed = std::max(0.0, now - start);
    clip->Apply(float(loop ? std::fmod(elapsed, clip->length) : std::min<double>(elapsed, clip->length)),
                channels);
}

void RigTrack::Begin(Playing next, float mixSeconds) {
    // An entry that was never seen is not blended out of.
    const Playing shown = current.clip && current.start == next.start ? previous : current;
    *this = {.current = next, .previous = shown, .mix = shown.clip ? mixSeconds : 0, .id = id + 1};
}

void RigTrack::Apply(const RigData& data, double now, Channels& channels) const {
    const float weight = mix > 0 ? Clamp01(float(now - current.start) / mix) : 1;
    if (weight == 1) return current.Apply(now, channels);

    static Channels before;
    before = channels;
    previous.Apply(now, before);
    current.Apply(now, channels);
    for (size_t bone = 0; bone < data.bones.size(); ++bone) {
        const size_t rotation = data.Channel(bone, kRotation);
        // Turns the short way: from 350 to 10 degrees, 350 becomes -10, and halfway is 0 instead
        // of 180.
        before[rotation] = channels[rotation] + std::remainder(before[rotation] - channels[rotation], 360.f);
    }
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
        // A piece is an index and cannot be blended, so the new one shows at once.
        before[data.Channel(slot, kPiece)] = channels[data.Channel(slot, kPiece)];
    }
    for (size_t i = 0; i < channels.size(); ++i) channels[i] = Lerp(before[i], channels[i], weight);
}
