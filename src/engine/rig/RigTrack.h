// What plays on one track of a rig: the present entry, and the one that it is blending out of.
#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "engine/rig/RigData.h"

/// Times are the rig's own.
struct RigTrack {
    struct Playing {
        void Apply(double now, Channels& channels) const;

        const RigData::Clip* clip = nullptr;
        double start = 0;
        bool loop = false;
    };
    struct Fade {
        double start;
        float mix;
    };

    /// Replaces the entry; one without a clip fades the track out.
    void Begin(Playing next, float mixSeconds);
    /// Lays the track over the lower ones.
    void Apply(const RigData& data, double now, Channels& channels) const;
    bool Finished() const { return !current.clip || (!current.loop && rounds > 0); }

    Playing current, previous;
    float mix = 0;
    int id = 0;      ///< Changes with the entry.
    int rounds = 0;  ///< Completions that have been raised.
    size_t nextEvent = 0;
    Callback<> onComplete;
    std::optional<Fade> queuedEmpty;
};
