#pragma once

#include "engine/node.h"
#include "engine/random.h"

namespace quillan {

/// A value that each particle draws for itself: `mean` give or take `spread`.
struct Varied {
    float mean = 0;
    float spread = 0;
};

struct ParticleStyle {
    static constexpr float kEndless = -1;

    const Picture* picture = nullptr;
    /// How many are alive at once; an emitter with a duration gives this many in all if that is faster.
    int count = 20;
    /// Seconds of emitting: 0 is one burst.
    float duration = kEndless;
    Varied life{1};
    /// Degrees, counter-clockwise from the right.
    Varied angle{90};
    Varied speed{50};
    /// Degrees per second.
    Varied spin;
    /// Widths in points, at birth and at death.
    Varied startSize{16};
    Varied endSize{16};
    /// Half the extent of the area in which they are born.
    Vec2 area;
    Vec2 gravity;
    Color startColor;
    Color endColor{255, 255, 255, 0};
    bool additive = false;
};

/// Emits particles from its position. They are only looks, and draw no numbers from the game's generator.
class ParticleSystem : public Node {
public:
    enum class Start { Emitting, Stopped, RemoveWhenDone };

    explicit ParticleSystem(std::string_view name, Start start = Start::Emitting);

    /// Clears the particles and emits afresh.
    void restart();
    /// Emits no more; the living particles play out.
    void stop() { emitting_ = false; }
    /// Particles stay where they were born while the emitter moves on.
    void leaveTrail() { leavesTrail_ = true; }
    /// This emitter's own copy, to tune.
    ParticleStyle& style() { return style_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    struct Particle {
        Vec2 emitterAtBirth;
        Vec2 origin;
        Vec2 velocity;
        float age, life, spin, startSize, endSize;
    };

    void update(float seconds) override;
    void emit();
    float pick(Varied value) { return value.mean + value.spread * (2 * random_.unit() - 1); }

    ParticleStyle style_;
    std::vector<Particle> particles_;
    Random random_;
    float age_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool leavesTrail_ = false;
    bool removesWhenDone_;
};

} // namespace quillan
