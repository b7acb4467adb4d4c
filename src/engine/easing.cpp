/*
 * Turns linear progress into eased progress. The helpers hold the "in" curves, and out and inOut
 * mirror whichever curve they are passed, so a new family needs just one formula. Progress at or
 * beyond either end is settled before a curve is chosen.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace quillan {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;

// Each family is given by its "in" curve; "out" and "in-out" are its reflections.

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float back(float t) {
    constexpr float overshoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it is about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float bounce(float t) {
    struct Arc {
        float end, middle, lift;
    };
    constexpr Arc arcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    // Time runs backwards over parabolic arcs. At t = 0.5, x is 1.375, which falls in the second
    // arc and gives 1 - (0.015625 + 0.75), about 0.234. As x is at most 2.75, an arc is found for
    // every t from 0 to 1.
    const float x = (1 - t) * 2.75f;
    for (const Arc& arc : arcs)
        if (x < arc.end)
            return 1 - ((x - arc.middle) * (x - arc.middle) + arc.lift);
    return 0;
}

float elastic(float t) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

float out(auto curve, float t) {
    return 1 - curve(1 - t);
}

float inOut(auto curve, float t) {
    // Two half-size copies: with a square curve, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

float eased(Ease curve, float t, float rate) {
    // Makes both ends exact, which the formulas alone do not: elastic at 0 is about -0.0005.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (curve) {
    case Ease::InOut:
        return inOut([rate](float x) { return std::pow(x, rate); }, t);
    case Ease::SineIn:
        return sine(t);
    case Ease::SineOut:
        return out(sine, t);
    case Ease::SineInOut:
        return inOut(sine, t);
    case Ease::BackIn:
        return back(t);
    case Ease::BackOut:
        return out(back, t);
    case Ease::BounceIn:
        return bounce(t);
    case Ease::BounceOut:
        return out(bounce, t);
    case Ease::BounceInOut:
        return inOut(bounce, t);
    case Ease::ElasticOut:
        return out(elastic, t);
    case Ease::ElasticInOut:
        return inOut(elastic, t);
    }
    return t;
}

} // namespace quillan
