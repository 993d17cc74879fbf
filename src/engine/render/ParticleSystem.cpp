/*
 * Runs a set of short-lived particles rolled from a style. Play wakes the system; Update then
 * moves, removes and emits particles, in that order, and Draw places them by age and velocity.
 * Carried decides whether positions are kept in the object's frame or the world's, and Emit and
 * Draw must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"

namespace {

/// The last share of its life, over which a particle fades.
constexpr float kFadingShare = 0.4f;

float Roll(Spread spread) {
    return Random::Decor().Range(spread.min, spread.max);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style, int order) : style(style) {
    this->order = order;
    particles.reserve(size_t(style.burst) + size_t(style.rate * style.life.max) + 2);
}

void ParticleSystem::Play() {
    playing = true;
    played = owed = 0;
    SetAsleep(false);
}

void ParticleSystem::Stop() {
    playing = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    particles.clear();
    playing = false;
    if (style.playOnEnable) Play();
}

void ParticleSystem::Update() {
    const float delta = Time::Delta(style.clock);
    if (delta == 0) return;
    for (Particle& particle : particles) {
        // Dividing by the drag term slows a particle without turning it back, however long the
        // step: a drag of 10 and a delta of 0.1 halve the speed.
        particle.velocity = (particle.velocity + style.gravity * delta) / (1 + style.drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    const bool fresh = playing && played == 0;
    if (playing) {
        // A burst of 10 and a rate of 30 with a delta of 0.02 owe 10.6: ten are emitted now, and
        // 0.6 carries over to the next update.
        owed += style.rate * delta + (fresh ? float(style.burst) : 0);
        for (; owed >= 1; --owed) Emit();
        played += delta;
        playing = style.rate > 0 && (style.duration == 0 || played < style.duration);
    }
    // An endless spray that nobody sees waits for the camera.
    const bool unseen = playing && style.duration == 0 && !fresh && !Visible() && !OnCanvas();
    if (unseen) particles.clear();
    if (unseen || (!playing && particles.empty())) SetAsleep(true);
}

void ParticleSystem::Emit() {
    const Vec2 offset = style.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Vec2 velocity = Vec2{1, 0}.Rotated(Roll(style.direction)) * Roll(style.speed);
    const float spin = Roll(style.spin);
    const Affine frame = Carried() ? Affine{} : Object().World();
    particles.push_back({frame * offset, frame.Direction(velocity), 0, Roll(style.life), Roll(style.size),
                         spin == 0 ? 0 : Roll({0, 360}), spin, startColor});
}

Rect ParticleSystem::PixelBounds() const {
    const float life = style.life.max;
    // Drag is left out, and the flight is added on every side because the direction is not looked
    // at. Speed 2, life 3 and gravity 1 give 6 + 4.5 = 10.5 units.
    const float flight = std::abs(style.speed.max) * life + style.gravity.Length() * life * life / 2;
    const float body =
        style.picture ? style.picture->bounds.Size().Length() * style.size.max * std::max(1.f, style.endSize)
                      : 0;
    return Rect::Around({}, style.area * kPixelsPerUnit).Grown(flight * kPixelsPerUnit + body);
}

void ParticleSystem::Draw(const DrawContext& context) const {
    const Affine toScreen =
        Carried() ? context.PixelsToScreen() * Affine::From({}, 0, {kPixelsPerUnit, kPixelsPerUnit})
                  : context.worldToScreen;
    // Update moved the particles by velocity times delta, so going back along the velocity finds
    // the earlier place without storing it.
    const float behind = context.lag * Time::Delta(style.clock);
    for (const Particle& particle : particles) {
        const float spent = particle.age / particle.life;
        const float scale = particle.size * Lerp(1.f, style.endSize, spent) / kPixelsPerUnit;
        const Affine placed =
            Affine::From(particle.position - particle.velocity * behind, particle.angle, {scale, scale});
        // At 0.8 of its life a particle keeps 0.2 / 0.4, or half, of its alpha; up to 0.6 the
        // clamp holds the factor at 1.
        const Color tint = particle.color * color;
        context.list.Add(style.picture, toScreen * placed,
                         tint.WithAlpha(tint.a * Clamp01((1 - spent) / kFadingShare)), style.blend);
    }
}
