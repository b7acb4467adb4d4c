/*
 * Emits, ages and draws particles. restart() clears the state and schedules update(), which drops
 * expired particles, emits those that have come due and, once emission is over and none are left,
 * unschedules itself and may remove the node. A particle stores only its starting values and its
 * age, from which draw() works out place, size and colour.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

namespace quillan {
namespace {

/// Gives each emitter a different stream, so that neighbours do not puff in step.
std::uint64_t emittersMade = 0;

Color mix(Color from, Color to, float t) {
    const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(std::lerp(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view name, Start start)
    : random_(++emittersMade), removesWhenDone_(start == Start::RemoveWhenDone) {
    const ParticleStyle* style = assets().particles(name);
    // An unknown name gives an emitter that emits nothing and finishes at its first update, so
    // RemoveWhenDone still removes it.
    style_ = style ? *style : ParticleStyle{.count = 0, .duration = 0};
    if (start != Start::Stopped)
        restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    age_ = 0;
    // Starting with one owed makes the first particle appear at the first update instead of after
    // a full interval.
    owed_ = 1;
    emitting_ = true;
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // Ageing comes before emission, so a new particle is first drawn at age 0.
    std::erase_if(particles_, [seconds](Particle& particle) { return (particle.age += seconds) >= particle.life; });
    if (emitting_) {
        const bool endless = style_.duration < 0;
        const float spell = endless ? style_.life.mean : std::min(style_.life.mean, style_.duration);
        // With a count of 20, a mean life of 1 s and a frame of 0.05 s, 20 * 0.05 / 1 = 1 particle
        // falls due. With a duration of 0 the spell is 0, the factor is 1 and all 20 come in one
        // frame.
        owed_ += static_cast<float>(style_.count) * (spell > seconds ? seconds / spell : 1);
        // The debt is paid down even when the emitter is full, so it cannot pile up and burst out
        // later.
        for (; owed_ >= 1; --owed_)
            if (particleCount() < style_.count)
                emit();
        age_ += seconds;
        emitting_ = endless || age_ < style_.duration;
    }
    if (emitting_ || !particles_.empty())
        return;
    unscheduleUpdate();
    if (removesWhenDone_)
        remove();
}

// Life is kept at 0.01 s or more because draw() divides by it. An area of 30 gives origins from
// -30 to 30.
void ParticleSystem::emit() {
    const float angle = pick(style_.angle) * kRadiansPerDegree;
    particles_.push_back({.emitterAtBirth = leavesTrail_ ? worldPosition() : Vec2{},
                          .origin = {pick({0, style_.area.x}), pick({0, style_.area.y})},
                          .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(style_.speed),
                          .age = 0,
                          .life = std::max(pick(style_.life), 0.01f),
                          .spin = pick(style_.spin),
                          .startSize = std::max(pick(style_.startSize), 0.0f),
                          .endSize = std::max(pick(style_.endSize), 0.0f)});
}

void ParticleSystem::draw(Canvas& canvas, const Brush& brush) const {
    if (!style_.picture)
        return;
    const Size size = style_.picture->size;
    for (const Particle& particle : particles_) {
        Affine emitter = brush.transform;
        if (leavesTrail_) {
            // Only the translation is that of the birth; the emitter's present rotation and scale
            // still apply.
            emitter.tx = particle.emitterAtBirth.x;
            emitter.ty = particle.emitterAtBirth.y;
        }
        const float age = particle.age;
        const float spent = age / particle.life;
        // Constant acceleration in closed form: a speed of 50 up and a gravity of 100 down bring
        // the particle back to its origin after 1 s.
        const Vec2 position = particle.origin + particle.velocity * age + style_.gravity * (age * age / 2);
        // Sizes are widths in points, so 16 points from a picture 32 wide is a scale of 0.5.
        const float scale = std::lerp(particle.startSize, particle.endSize, spent) / size.width;
        canvas.drawPicture(*style_.picture, {{}, size},
                           {emitter * Affine::of(position, {scale, scale}, particle.spin * age, size.centre()),
                            mix(style_.startColor, style_.endColor, spent).faded(brush.tint.a), style_.additive});
    }
}

} // namespace quillan
