/*
 * Builds a `RigData` from a file's nodes in one pass, each stage leaning on the ones before it.
 * Bones come first, because the channel number of a slot depends on how many bones there are.
 * Slots follow, then clips, which look up both by name and may add further pieces. The bounds come
 * last, since measuring them makes the first skin from the list of pieces as it then stands. A
 * fault at any stage is reported through the node where it was found.
 */
#include "engine/rig/RigReader.h"

namespace {

constexpr float kDefaultMix = 0.08f;

/// The file's y points down.
Vec2 Upright(Vec2 point) {
    return {point.x, -point.y};
}

// Searches only what has been read so far. A bone's parent and the animation that another is like
// must therefore come earlier in the file, which rules out cycles and gives `PlaceBones` its
// parents first.
template <class Named>
size_t IndexOf(const std::vector<Named>& list, const std::string& name, const char* what,
               const DataNode& where) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) where.Fail(std::string("there is no ") + what + " \"" + name + "\"");
    return size_t(found - list.begin());
}

Timeline::Curve ReadCurve(const DataNode& node) {
    // The names stand in the order of `Timeline::Curve`, as the index found is cast straight to
    // it: "in" is at 2, which is `In`. Change both together.
    constexpr std::array kNames{"smooth", "linear", "in", "out", "step"};
    const auto found = std::ranges::find(kNames, node.As<std::string>());
    if (found == kNames.end()) node.Fail("a key is reached by smooth, linear, in, out or step");
    return Timeline::Curve(found - kNames.begin());
}

// The constructor does all the reading and leaves the result in `rig`, for `ReadRig` to move out.
class RigReader {
public:
    explicit RigReader(const DataNode& file) : art(file["art"].As<std::string>()) {
        file.AllowOnly({"art", "mix", "bones", "slots", "animations"});
        rig.file = file.File();
        rig.mix = file.Get("mix", kDefaultMix);
        // Bone 0 is always this root at the origin. It alone has no parent; a bone that names none
        // is put under it.
        AddBone({"root", -1, {}});
        if (file.Has("bones")) {
            for (const DataNode& bone : file["bones"].Items()) ReadBone(bone);
        }
        for (const DataNode& slot : file["slots"].Items()) ReadSlot(slot);
        if (file.Has("animations")) {
            for (const auto& [name, clip] : file["animations"].Members()) ReadClip(name, clip);
        }
        MeasureBounds();
    }

    RigData rig;

private:
    /// One of the numbers in a key: the channel that it sets, and its sign there.
    struct Column {
        size_t channel;
        float sign = 1;
    };

    void AddBone(RigData::Bone bone) {
        rig.bones.push_back(std::move(bone));
        // One value for each `BoneChannel`, in that order: no turn, no move, full scale. `asDrawn`
        // has to grow in step with `bones` for `Channel` to find the right place.
        rig.asDrawn.insert(rig.asDrawn.end(), {0, 0, 0, 1, 1});
    }

    void ReadBone(const DataNode& node) {
        node.AllowOnly({"name", "parent", "at"});
        const size_t parent =
            IndexOf(rig.bones, node.Get<std::string>("parent", "root"), "earlier bone", node);
        AddBone({node["name"].As<std::string>(), int(parent), Upright(node.Get("at", Vec2{}))});
    }

    void ReadSlot(const DataNode& node) {
        node.AllowOnly({"name", "bone", "picture", "alpha", "offset"});
        const auto name = node["name"].As<std::string>();
        // Bone and picture both default to the slot's own name, so a slot named like its bone and
        // picture needs neither field.
        rig.slots.push_back({name, int(IndexOf(rig.bones, node.Get("bone", name), "bone", node)),
                             Upright(node.Get("offset", Vec2{}))});
        // Alpha, then piece, as in `SlotChannel`.
        rig.asDrawn.insert(rig.asDrawn.end(),
                           {node.Get("alpha", 1.f), Piece(node.Get("picture", name), node)});
    }

    // Gives the picture's index in `pieces`, as a float because it is stored in a channel. A name
    // without a slash is looked for under `art`: with "hero" as art, "arm" becomes "hero/arm". A
    // picture used again gets its first index back, and an empty name means that nothing is drawn.
    float Piece(const std::string& name, const DataNode& where) {
        if (name.empty()) return RigData::kNoPiece;
        const std::string picture = name.find('/') == name.npos ? art + '/' + name : name;
        if (!Picture::Exists(picture)) where.Fail("there is no picture \"" + picture + "\"");
        const auto index = size_t(std::ranges::find(rig.pieces, picture) - rig.pieces.begin());
        if (index == rig.pieces.size()) rig.pieces.push_back(picture);
        return float(index);
    }

    void ReadClip(const std::string& name, const DataNode& node) {
        node.AllowOnly({"like", "length", "events", "rotate", "move", "scale", "alpha", "picture"});
        // `Basis` returns a copy and finishes before the new clip is added, so an animation cannot
        // be like itself.
        RigData::Clip& clip = rig.clips.emplace_back(Basis(node));
        clip.name = name;
        // Playback divides by the length when it loops, so zero is refused too.
        if (clip.length <= 0) node["length"].Fail("an animation must take some time");
        for (const auto& [kind, entries] : node.Members()) {
            if (kind == "events") {
                // Events replace the inherited ones as a whole, while keys replace them channel by
                // channel.
                clip.events.clear();
                for (const DataNode& event : entries.Items()) ReadEvent(event, clip);
            } else if (kind != "length" && kind != "like") {
                for (const auto& [target, keys] : entries.Members())
                    ReadKeys(keys, Columns(kind, target, keys), kind == "picture", clip);
            }
        }
        // Stable, so that events at the same time stay in the file's order.
        std::ranges::stable_sort(clip.events, {}, &RigData::Event::time);
    }

    /// What an animation starts from: nothing, or the earlier one that it is like.
    RigData::Clip Basis(const DataNode& node) const {
        if (!node.Has("like")) return {.length = node["length"].As<float>()};
        if (node.Has("length")) node["length"].Fail("an animation is as long as the one that it is like");
        return rig.clips[IndexOf(rig.clips, node["like"].As<std::string>(), "earlier animation", node)];
    }

    static void ReadEvent(const DataNode& node, RigData::Clip& clip) {
        const std::vector<DataNode> fields = node.Items();
        if (fields.size() != 2) node.Fail("an event is [time, name]");
        clip.events.push_back({fields[0].As<float>(), fields[1].As<std::string>()});
        if (clip.events.back().time > clip.length) node.Fail("this event comes after the animation's end");
    }

    // The columns follow the order of the values in a key. Flipping y also reverses the sense of
    // rotation, hence the sign on both: a move key [0.5, 3, 4] sets x to 3 and y to -4.
    std::vector<Column> Columns(const std::string& kind, const std::string& target,
                                const DataNode& where) const {
        if (kind == "alpha" || kind == "picture") {
            return {
                {rig.Channel(IndexOf(rig.slots, target, "slot", where), kind == "alpha" ? kAlpha : kPiece)}};
        }
        const size_t bone = IndexOf(rig.bones, target, "bone", where);
        if (kind == "rotate") return {{rig.Channel(bone, kRotation), -1}};
        if (kind == "move") return {{rig.Channel(bone, kMoveX)}, {rig.Channel(bone, kMoveY), -1}};
        return {{rig.Channel(bone, kScaleX)}, {rig.Channel(bone, kScaleY)}};
    }

    void ReadKeys(const DataNode& keys, const std::vector<Column>& columns, bool pieces,
                  RigData::Clip& clip) {
        // Goes over the keys once for each column, as every channel has a timeline of its own.
        for (size_t column = 0; column < columns.size(); ++column) {
            Timeline timeline{columns[column].channel};
            // Until its first key, a slot keeps the piece that it is drawn with.
            if (pieces) timeline.keys.push_back({-1, rig.asDrawn[timeline.channel], Timeline::Curve::Step});
            for (const DataNode& key : keys.Items()) {
                const std::vector<DataNode> fields = key.Items();
                // A key is its time, one value per column and perhaps a curve, so a move key has
                // three fields, or four with a curve.
                const bool curved = fields.size() == columns.size() + 2;
                if (!curved && fields.size() != columns.size() + 1)
                    key.Fail("this key has the wrong number of values");
                const auto time = fields[0].As<float>();
                // Equal times are allowed and make a sudden jump; `Timeline::At` relies on the
                // order.
                if (!timeline.keys.empty() && time < timeline.keys.back().time)
                    key.Fail("keys must be in the order of time");
                if (pieces) {
                    timeline.keys.push_back(
                        {time, Piece(fields[1].As<std::string>(), key), Timeline::Curve::Step});
                } else {
                    timeline.keys.push_back({time, fields[column + 1].As<float>() * columns[column].sign,
                                             curved ? ReadCurve(fields.back()) : Timeline::Curve::Smooth});
                }
            }
            // `Timeline::At` reads a first key without checking that there is one.
            if (timeline.keys.empty()) keys.Fail("there are no keys here");
            // Keeps one timeline to a channel: keys given here take the place of those copied from
            // the animation that this one is like.
            std::erase_if(clip.timelines,
                          [&](const Timeline& old) { return old.channel == timeline.channel; });
            clip.timelines.push_back(std::move(timeline));
        }
    }

    void MeasureBounds() {
        constexpr int kSamples = 8;
        constexpr float kMargin = 20;  // For hats of other skins, and for poses between the samples.
        Include({rig.asDrawn});
        for (const RigData::Clip& clip : rig.clips) {
            // Both ends are sampled, which makes nine poses; a clip of 2 seconds is measured every
            // 0.25.
            for (int i = 0; i <= kSamples; ++i) {
                // Each sample starts from the drawn pose, because a clip leaves channels without
                // keys as they are.
                Pose pose{rig.asDrawn};
                clip.Apply(clip.length * float(i) / kSamples, pose.channels);
                Include(std::move(pose));
            }
        }
        rig.bounds = rig.bounds.Grown(kMargin);
    }

    void Include(Pose pose) {
        rig.PlaceBones(pose);
        for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
            const float piece = pose.channels[rig.Channel(slot, kPiece)];
            // An exact comparison works because piece keys are all steps, so the channel never
            // holds a value between two indices.
            if (piece == RigData::kNoPiece) continue;
            const Rect drawn =
                rig.SlotPlacement(pose, slot) * rig.GetSkin({}).pictures[size_t(piece)]->bounds;
            rig.bounds = rig.bounds.Including(drawn.min).Including(drawn.max);
        }
    }

    const std::string art;
};

}  // namespace

RigData ReadRig(const DataNode& file) {
    return std::move(RigReader(file).rig);
}
