// The lucky wheel: a free spin now and then, and while that cools down one more for a video.
#pragma once

#include <array>

#include "meta/rewards/SpinGiftPopUp.h"

/// Switching it on opens it. The motion of wheel and pointer is defined in SpinPopUpWheel.cpp.
class SpinPopUp : public Popup {
public:
    static constexpr int kSegments = 8;
    static constexpr int kSegmentDegrees = 360 / kSegments;
    /// The wheel stops from 12 degrees before a segment's angle to 29 after it. Its art is turned back by
    /// the middle of these, so that the pointer is then always on that segment.
    static constexpr float kArtTurn = -8.5f;

    static inline bool show = false;  ///< The map is to open the window by itself.
    static inline Ref<SpinPopUp> Instance;

    Ref<SpinGiftPopUp> popUpGift;
    Ref<Image> button, fogButton;
    Picture orange, black, blue;  ///< The button's faces: free, spinning and cooling down.
    Ref<Text> text;
    Ref<GameObject> fontSpin, fontSpinning, fontCooldown;  ///< The captions of those three looks.
    Ref<GameObject> iconButton;                            ///< The video sign.
    Ref<GameObject> fogFull;       ///< Covers the button once the cooldown's video has been used.
    Ref<GameObject> spin, kim;     ///< The wheel and its pointer.
    Ref<GameObject> notification;  ///< The badge on the map's button.
    std::array<Ref<Image>, kSegments> icons;
    std::array<Ref<Text>, kSegments> texts;
    std::array<Picture, 4> sprites;  ///< By `SpinGift::Species`.

    /// Degrees a second. Speeding up and braking take three times this angle, which must fit in five turns.
    float maxSpeed = 540;
    float accelerate = 1.6f;  ///< How fast a peg pushes the pointer, over the wheel's own speed.
    float speedBack = 240;    ///< Degrees a second.
    float maxRotate = 24;

    /// As the map opens: lights the badge when the free spin is ready, and may set `show`.
    void Notification();
    void Spin();
    void Exit() { StartRoutine(Dismiss(kDip, Fading::AtOnce)); }

private:
    enum class Look { Free, Spinning, Cooldown };
    enum class WheelPhase { Stopped = 0, Accelerating = 1, Braking = 2, Cruising = 3 };
    enum class PegPhase { Strike = 1, Release = 2 };
    enum class PointerPhase { Still, Pushed, Returning };

    void Start() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void FixedUpdate() override;

    /// Sets `show` by chance.
    static void ShowPopup();
    void TimeCheck();
    Routine Cooldown(int get);
    void SetLook(Look look) const;
    void SpinForVideo();
    void Action();
    void SetGift();

    void ResetSpin();
    void StartWheel();
    void AnimSpin();
    void CheckSpin();
    void AnimKim();

    std::vector<int> percents;  // The weights, summed up to each segment.
    bool start = false;         // From the start of a spin until its result box closes.
    bool normal = false;        // The free spin is cooling down.
    int gift = 0;               // The segment that is being spun to.
    RoutineHandle routine;      // The countdown.

    WheelPhase speedCheck = WheelPhase::Stopped;
    PegPhase spinCheck = PegPhase::Strike;
    PointerPhase kimCheck = PointerPhase::Still;
    float speedSpin = 0;
    // Degrees: where the wheel is, meets its next peg, begins to brake and stops; and the pointer.
    float origin = 0, target = 0, end = 0, finish = 0, kimZ = 0;
};
