/*
 * Turns keyed animation into numbers and those numbers into placements. A clip writes its
 * timelines' values into a row of channels, `PlaceBones` builds the bone transforms from that row,
 * and `SlotPlacement` reads those transforms, so the three steps must run in that order. A clip
 * touches only the channels it has timelines for, so the caller fills the row beforehand. Rigs and
 * skins are made on first request and kept in maps, whose entries stay put when others are added.
 */
#include "engine/rig/RigData.h"

#include "engine/assets/Assets.h"
#include "engine/base/InputError.h"
#include "engine/rig/RigReader.h"

namespace {

float Curved(Timeline::Curve curve, float t) {
    switch (curve) {
        case Timeline::Curve::Smooth: return t * t * (3 - 2 * t);
        case Timeline::Curve::Linear: return t;
        case Timeline::Curve::In: return t * t;
        case Timeline::Curve::Out: return t * (2 - t);
        case Timeline::Curve::Step: break;
    }
    return 0;
}

}  // namespace

// `keys` must not be empty and must be sorted by time. Outside the keys the nearest value holds.
// Where two keys share a time the later one wins, which also keeps the divisor above zero. Linear
// keys (0, 10) and (2, 20) at time 0.5 give t = 0.25 and so 12.5.
float Timeline::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Curved(next->curve, (time - last.time) / (next->time - last.time)));
}

void RigData::Clip::Apply(float time, Channels& channels) const {
    for (const Timeline& timeline : timelines) channels[timeline.channel] = timeline.At(time);
}

const RigData& RigData::Load(std::string_view name) {
    static std::map<std::string, RigData, std::less<>> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    return loaded.emplace(name, ReadRig(Assets::Data("rigs/" + std::string(name)))).first->second;
}

const RigData::Clip* RigData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const RigData::Clip& RigData::GetClip(std::string_view name) const {
    if (const Clip* clip = FindClip(name)) return *clip;
    throw InputError(file, "there is no animation \"" + std::string(name) + "\"");
}

int RigData::BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) throw InputError(file, "there is no bone \"" + std::string(name) + "\"");
    return int(found - bones.begin());
}

bool RigData::HasSkin(std::string_view name) const {
    return skins.contains(name) ||
           (!pieces.empty() && Picture::Exists(pieces.front() + '@' + std::string(name)));
}

const RigData::Skin& RigData::GetSkin(std::string_view name) const {
    if (const auto found = skins.find(name); found != skins.end()) return found->second;
    const std::string ending = name.empty() ? "" : '@' + std::string(name);
    // Both lists run parallel to `pieces`, because a slot's piece channel is an index into them. A
    // missing silhouette therefore still takes up an entry.
    Skin skin;
    for (const std::string& piece : pieces) {
        const std::string silhouette = piece + "#fill" + ending;
        skin.pictures.emplace_back(piece + ending);
        skin.silhouettes.push_back(Picture::Exists(silhouette) ? Picture(silhouette) : Picture());
    }
    return skins.emplace(name, std::move(skin)).first->second;
}

void RigData::PlaceBones(Pose& pose) const {
    pose.bones.resize(bones.size());
    // A parent must stand before its children in `bones`, since its finished transform is used
    // here.
    for (size_t i = 0; i < bones.size(); ++i) {
        const float* channel = &pose.channels[Channel(i, kRotation)];
        const int parent = bones[i].parent;
        // Every `at` is measured in the drawing, not from the parent: a parent at (10, 0) and a
        // child at (10, 5) make a joint of (0, 5).
        const Vec2 joint = bones[i].at - (parent < 0 ? Vec2{} : bones[size_t(parent)].at);
        const Affine local = Affine::From(joint + Vec2{channel[kMoveX], channel[kMoveY]}, channel[kRotation],
                                          {channel[kScaleX], channel[kScaleY]});
        pose.bones[i] = parent < 0 ? local : pose.bones[size_t(parent)] * local;
    }
}

Affine RigData::SlotPlacement(const Pose& pose, size_t slot) const {
    const auto bone = size_t(slots[slot].bone);
    return pose.bones[bone] * Affine::From(slots[slot].offset - bones[bone].at);
}
