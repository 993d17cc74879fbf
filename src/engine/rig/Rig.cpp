/*
 * Plays animations on the rig's own clock, raises their events and completions, and works out
 * poses for drawing and for bone lookups. Tracks store when they began, so a pose can be computed
 * for a given moment without stepping, and a rig nobody listens to needs no turn in the tick.
 * Changes to tracks or listeners are followed by `RefreshBusy`, which signs the rig up for
 * `Advance` or takes it off.
 */
#include "engine/rig/Rig.h"

#include "engine/rig/Rigs.h"

namespace {

/// Forgives rounding, so that an animation of half a second takes exactly thirty ticks.
constexpr double kTolerance = 1e-4;

}  // namespace

TrackEntry::TrackEntry(Rig& rig, int track) : rig(rig), track(track), id(rig.tracks[size_t(track)].id) {}

RigTrack* TrackEntry::Track() const {
    return rig && rig->tracks[size_t(track)].id == id ? &rig->tracks[size_t(track)] : nullptr;
}

TrackEntry TrackEntry::OnComplete(Callback<> callback) const {
    // On an entry that has been replaced the callback is dropped without an error.
    if (RigTrack* playing = Track()) {
        playing->onComplete = std::move(callback);
        rig->RefreshBusy();
    }
    return *this;
}

TrackEntry TrackEntry::SetMix(float seconds) const {
    if (RigTrack* playing = Track()) playing->mix = seconds;
    return *this;
}

Rig::Rig(std::string_view name, int order) : data(RigData::Load(name)), skin(&data.GetSkin({})) {
    this->order = order;
}

TrackEntry Rig::Loop(Animation animation, int track) {
    return Play(animation, track, true);
}

TrackEntry Rig::PlayOnce(Animation animation, int track) {
    return Play(animation, track, false);
}

TrackEntry Rig::Play(Animation animation, int track, bool loop) {
    // `at` throws for a track outside 0 to 3; a negative number turns into a huge index and throws
    // too.
    tracks.at(size_t(track)).Begin({&data.GetClip(animation), Now(), loop}, data.mix);
    RefreshBusy();
    return {*this, track};
}

void Rig::QueueEmpty(int track, float mix, float delay) {
    RigTrack& playing = tracks.at(size_t(track));
    // Counted from the entry's start, not from this call: with a start at 10 and a delay of 0.5 it
    // is due at 10.5, even if queued at 10.4.
    playing.queuedEmpty = {playing.current.start + delay, mix};
    RefreshBusy();
}

void Rig::ClearTracks() {
    // Resets everything but the id, which moves on so that old `TrackEntry` handles no longer
    // match.
    for (RigTrack& track : tracks) track = {.id = track.id + 1};
    RefreshBusy();
}

Animation Rig::Current(int track) const {
    const RigData::Clip* clip = tracks.at(size_t(track)).current.clip;
    return clip ? Animation(clip->name) : Animation();
}

bool Rig::Has(Animation animation) const {
    return data.FindClip(animation) != nullptr;
}

float Rig::Length(Animation animation) const {
    return data.GetClip(animation).length;
}

bool Rig::HasEvent(std::string_view event) const {
    return std::ranges::any_of(data.clips, [&](const RigData::Clip& clip) {
        return std::ranges::count(clip.events, event, &RigData::Event::name) > 0;
    });
}

void Rig::SetSkin(std::string_view name) {
    skin = &data.GetSkin(name);
}

bool Rig::HasSkin(std::string_view name) const {
    return data.HasSkin(name);
}

void Rig::SetTimeScale(float scale) {
    // Banks the time so far at the old pace. After 2 seconds at scale 1, one more at scale 2 gives
    // 4; without this the new scale would apply to all three and give 6.
    Rebase();
    timeScale = scale;
}

void Rig::SetClock(Clock newClock) {
    // `Now` must still read the old clock here, while `since` below must come from the new one.
    base = Now();
    clock = newClock;
    since = Time::Now(clock);
}

void Rig::OnEvent(Callback<std::string_view> newListener) {
    listener = std::move(newListener);
    RefreshBusy();
}

void Rig::SetFill(Color newFill, float phase) {
    fill = newFill;
    fillPhase = phase;
}

void Rig::OnActiveChanged() {
    // Comes before `running` changes: switching off banks the time up to now, and switching on
    // moves `since` forward so that the pause is not counted.
    Rebase();
    running = Object().ActiveInHierarchy();
    RefreshBusy();
}

void Rig::OnDestroy() {
    // With the tracks empty nothing is expected any more, which also takes the rig off the busy
    // list.
    ClearTracks();
}

double Rig::Now() const {
    return running ? base + (Time::Now(clock) - since) * timeScale : base;
}

void Rig::Rebase() {
    base = Now();
    since = Time::Now(clock);
}

void Rig::RefreshBusy() {
    const bool expects = std::ranges::any_of(tracks, [this](const RigTrack& track) {
        return track.queuedEmpty ||
               (!track.Finished() && (track.onComplete || (listener && !track.current.clip->events.empty())));
    });
    // Remembers when listening began, so that `AdvanceTrack` can tell what fell due before.
    if (!std::exchange(expecting, expects)) expectingSince = Now();
    const bool wanted = running && expecting;
    // Going on only when the state flips keeps additions and removals paired.
    if (std::exchange(busy, wanted) == wanted) return;
    busy ? Rigs::Get().busy.Add(*this) : Rigs::Get().busy.Remove(*this);
}

void Rig::Advance() {
    for (RigTrack& track : tracks) {
        // Runs before the fade, so an event due at the same moment is still raised before the
        // entry is replaced.
        AdvanceTrack(track);
        if (const auto fade = track.queuedEmpty; fade && Now() + kTolerance >= fade->start)
            track.Begin({.start = Now()}, fade->mix);
    }
    RefreshBusy();
}

void Rig::AdvanceTrack(RigTrack& track) {
    // Any handler may replace the entry or switch the object off.
    for (const int id = track.id; running && track.id == id && !track.Finished();) {
        const RigData::Clip& clip = *track.current.clip;
        // Time within the present round: for a clip of 1 second begun at 0, with 2 rounds done, it
        // is 0.5 at 2.5.
        const double elapsed = Now() + kTolerance - track.current.start - double(track.rounds) * clip.length;
        const bool isEvent = track.nextEvent < clip.events.size();
        // Just the next event is looked at, so a clip's events must be in order of time. After the
        // last one, the round's end is what comes next.
        const double overdue = elapsed - (isEvent ? clip.events[track.nextEvent].time : clip.length);
        if (overdue < 0) return;
        // What passed while nobody listened is not made up for.
        const bool recent = overdue <= Now() - expectingSince + 2 * kTolerance;
        // With listening begun at 5.0 and the time now 5.1, an event 0.3 seconds overdue is passed
        // over in silence, but the index still moves on.
        if (isEvent) {
            const std::string& name = clip.events[track.nextEvent++].name;
            if (recent) listener(name);
        } else {
            // The counters change before the call, because the handler may begin a new entry in
            // this very track. A single play's completion is called however late, whereas a loop's
            // missed rounds are skipped.
            ++track.rounds;
            track.nextEvent = 0;
            if (recent || !track.current.loop) track.onComplete();
        }
    }
}

const Pose& Rig::PoseAt(double time) const {
    // One buffer serves all rigs, so the returned reference holds good only until the next call,
    // on whichever rig. Reusing it also spares an allocation for each pose.
    static Pose pose;
    // Every pose starts from the drawing itself; the tracks are then applied in order, so higher
    // ones work on the result of lower ones.
    pose.channels = data.asDrawn;
    for (const RigTrack& track : tracks) track.Apply(data, time, pose.channels);
    data.PlaceBones(pose);
    return pose;
}

Vec2 Rig::BonePosition(std::string_view bone) const {
    return BoneWorld(bone).origin;
}

Affine Rig::BoneWorld(std::string_view bone) const {
    return BoneWorld(data.BoneIndex(bone));
}

Affine Rig::BoneWorld(int bone) const {
    Affine placed = PoseAt(Now()).bones[size_t(bone)];
    // Bones are placed in drawing pixels: 250 of them are 2.5 units in the world, while a canvas
    // uses them unchanged.
    if (!OnCanvas()) placed.origin = placed.origin / kPixelsPerUnit;
    return Object().World() * placed;
}

void Rig::Draw(const DrawContext& context) const {
    // Steps back to the moment the frame shows: a lag of 0.5 with a tick of 0.02 seconds at scale
    // 2 is 0.02 seconds of rig time.
    const Pose& pose = PoseAt(Now() - context.lag * Time::Delta(clock) * timeScale);
    const Affine toScreen = context.PixelsToScreen();
    const bool asOne = fadesAsOne && color.a > 0;
    if (asOne) context.list.SetOpacity(color.a);
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
        const float piece = pose.channels[data.Channel(slot, kPiece)];
        if (piece == RigData::kNoPiece) continue;
        const Affine placed = toScreen * data.SlotPlacement(pose, slot);
        // When the whole is faded through the list's opacity, the tint's alpha is left out here,
        // or it would count twice.
        const float alpha = (asOne ? 1 : color.a) * pose.channels[data.Channel(slot, kAlpha)];
        const Picture picture = skin->pictures[size_t(piece)], silhouette = skin->silhouettes[size_t(piece)];
        context.list.Add(picture, placed, color.WithAlpha(alpha));
        // The fill goes directly over its own piece, before the next slot, so pieces in front
        // still cover it.
        if (fillPhase <= 0) continue;
        // A drawing without silhouettes can only be brightened towards the fill.
        context.list.Add(silhouette ? silhouette : picture, placed, fill.WithAlpha(alpha * fillPhase),
                         silhouette ? Blend::Alpha : Blend::Additive);
    }
    // Put back so that what is drawn after this rig does not inherit its fading.
    context.list.SetOpacity(1);
}
