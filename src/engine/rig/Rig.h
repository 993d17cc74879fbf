// Plays and draws a skeletal animation from assets/rigs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/rig/RigTrack.h"

/// An animation's name in its rig.
using Animation = std::string_view;

class Rig;

/// One playing of an animation. `co_await` it to go on at the moment it completes. An entry that is replaced
/// or cleared raises no further event and never completes.
class TrackEntry {
public:
    /// Called at the end of the animation; for a loop, at the end of every round.
    TrackEntry OnComplete(Callback<> callback) const;
    /// Seconds of blending in, in place of the rig's own.
    TrackEntry SetMix(float seconds) const;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { OnComplete(Wait::UntilCalled(frame)); }
    void await_resume() const {}

private:
    friend class Rig;
    TrackEntry(Rig& rig, int track);
    /// Null once it has been replaced.
    RigTrack* Track() const;

    Ref<Rig> rig;
    int track, id;
};

/// `SetEnabled` switches only the drawing: time, events and completions run while the object is active.
/// `color` is the tint. An unknown animation, skin or bone throws `InputError`.
class Rig : public Renderer {
public:
    /// `name` is the file's path under assets/rigs, without the ending.
    explicit Rig(std::string_view name, int order = 0);

    /// When translucent, its pieces do not show through each other. That costs the frame two draw calls.
    bool fadesAsOne = false;

    /// Both start anew, also if that animation is playing. One played once holds its last pose.
    TrackEntry Loop(Animation animation, int track = 0);
    TrackEntry PlayOnce(Animation animation, int track = 0);
    /// Queues the track's fading out over `mix` seconds, `delay` seconds after its present entry began.
    void QueueEmpty(int track, float mix, float delay);
    /// Clears every track, which leaves the rig as it is drawn.
    void ClearTracks();
    /// Empty when the track is.
    Animation Current(int track = 0) const;
    bool Has(Animation animation) const;
    float Length(Animation animation) const;
    /// Whether any of its animations raises that event.
    bool HasEvent(std::string_view event) const;

    void SetSkin(std::string_view skin);
    bool HasSkin(std::string_view skin) const;
    void SetTimeScale(float scale);
    void SetClock(Clock clock);
    /// Hears the named events of every track.
    void OnEvent(Callback<std::string_view> listener);
    /// Floods the drawing with a colour: `phase` 0 not at all, 1 wholly.
    void SetFill(Color fill, float phase);

    /// Where the bone's joint is in the world, in the present pose.
    Vec2 BonePosition(std::string_view bone) const;
    /// From the bone's coordinates (units around its joint) to the world.
    Affine BoneWorld(std::string_view bone) const;

    Rect PixelBounds() const override { return data.bounds; }
    void Draw(const DrawContext& context) const override;

private:
    friend class BoneFollower;
    friend class TrackEntry;
    friend struct Rigs;
    static constexpr size_t kTracks = 4;

    void OnActiveChanged() override;
    void OnAttach() override { OnActiveChanged(); }
    void OnDestroy() override;

    /// The rig's own time, which stands still while the object is off.
    double Now() const;
    /// Call before changing how that time runs.
    void Rebase();
    TrackEntry Play(Animation animation, int track, bool loop);
    /// Raises the events and completions that have come due.
    void Advance();
    void AdvanceTrack(RigTrack& track);
    /// Only a rig that has something to raise takes a turn in the tick.
    void RefreshBusy();
    const Pose& PoseAt(double time) const;
    Affine BoneWorld(int bone) const;

    const RigData& data;
    const RigData::Skin* skin;
    std::array<RigTrack, kTracks> tracks;
    Callback<std::string_view> listener;
    Color fill;
    float fillPhase = 0, timeScale = 1;
    Clock clock = Clock::Game;
    double base = 0, since = 0;
    double expectingSince = 0;
    bool expecting = false;  // Something that is to come has a listener.
    bool running = false, busy = false;
};
