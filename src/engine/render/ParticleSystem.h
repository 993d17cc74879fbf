// A spray of small pictures. Pure decoration: it never touches the random numbers of play.
#pragma once

#include "engine/render/Renderer.h"

/// A value drawn anew for each particle.
struct Spread {
    float min = 0, max = min;
};

/// Lengths are world units, also on a canvas (where one is 100 canvas units).
struct ParticleStyle {
    Picture picture;
    float rate = 0;      ///< Particles a second while playing.
    int burst = 0;       ///< Particles at the start of `Play`.
    float duration = 0;  ///< Seconds of emitting; 0 goes on until `Stop`.
    Spread life{1};
    Spread speed{1};
    Spread direction{0, 360};
    Spread size{1};     ///< Times the picture's own.
    Spread spin;        ///< Degrees a second.
    float endSize = 1;  ///< Times the size at birth. Particles also fade out as they end.
    Vec2 area;          ///< They are born anywhere in a box of this size around the object.
    Vec2 gravity;
    float drag = 0;
    bool followsObject = false;  ///< Otherwise they stay behind when the object moves.
    bool playOnEnable = true;
    Blend blend = Blend::Alpha;
    Clock clock = Clock::Game;
};

class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleStyle style, int order = 0);

    Color startColor = kWhite;  ///< Of the particles born from now on.

    void Play();
    /// The living particles finish their lives.
    void Stop();
    int Count() const { return int(particles.size()); }

    Rect PixelBounds() const override;
    void Draw(const DrawContext& context) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin;
        Color color;
    };

    void OnEnable() override;
    void OnBecameVisible() override { SetAsleep(false); }
    void Update() override;
    void Emit();
    bool Carried() const { return style.followsObject || OnCanvas(); }

    const ParticleStyle style;
    std::vector<Particle> particles;
    bool playing = false;
    float played = 0, owed = 0;
};
