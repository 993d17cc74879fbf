// A rig file as loaded: shared by every rig of that name. Lengths are drawing pixels, with y up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

/// Everything that can be animated, as one row of numbers: the channels of each bone, then of each slot.
using Channels = std::vector<float>;
enum BoneChannel { kRotation, kMoveX, kMoveY, kScaleX, kScaleY, kBoneChannels };
enum SlotChannel { kAlpha, kPiece, kSlotChannels };

/// The keys of one channel.
struct Timeline {
    enum class Curve { Smooth, Linear, In, Out, Step };
    struct Key {
        float time, value;
        Curve curve;  ///< How it is reached from the key before.
    };

    float At(float time) const;

    size_t channel;
    std::vector<Key> keys;
};

struct Pose {
    Channels channels;
    std::vector<Affine> bones;  ///< From around each joint to the rig.
};

struct RigData {
    static constexpr float kNoPiece = -1;

    struct Bone {
        std::string name;
        int parent;
        Vec2 at;
    };
    struct Slot {
        std::string name;
        int bone;
        Vec2 offset;
    };
    struct Event {
        float time;
        std::string name;
    };
    struct Clip {
        void Apply(float time, Channels& channels) const;

        std::string name;
        float length;
        std::vector<Event> events;
        std::vector<Timeline> timelines;
    };
    /// A picture for each piece, and its silhouette if the drawing has them.
    struct Skin {
        std::vector<Picture> pictures, silhouettes;
    };

    /// Read once and kept for the process. Throws `InputError`, as the lookups do for an unknown name.
    static const RigData& Load(std::string_view name);

    const Clip* FindClip(std::string_view name) const;
    const Clip& GetClip(std::string_view name) const;
    int BoneIndex(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    /// The empty name is the drawing's first skin.
    const Skin& GetSkin(std::string_view name) const;

    size_t Channel(size_t bone, BoneChannel channel) const { return bone * kBoneChannels + channel; }
    size_t Channel(size_t slot, SlotChannel channel) const {
        return bones.size() * kBoneChannels + slot * kSlotChannels + channel;
    }
    /// Fills in the pose's bones from its channels.
    void PlaceBones(Pose& pose) const;
    /// From the drawing to the rig, for the piece in that slot.
    Affine SlotPlacement(const Pose& pose, size_t slot) const;

    std::string file;
    float mix = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> pieces;  ///< Full picture names.
    std::vector<Clip> clips;
    Channels asDrawn;
    Rect bounds;  ///< Around every pose.

private:
    mutable std::map<std::string, Skin, std::less<>> skins;
};
