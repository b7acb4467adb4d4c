/*
 * Builds the sprites, particle systems and actions that kitchens are dressed with. Wobble, jitter,
 * rock and flicker share one loop builder, which asks vary for the length of each step. The node
 * helpers add children to the parent they are given and take its middle where no other place is
 * named. This code holds no state of its own.
 */
#include "restaurants/shared/scenery.h"

#include "engine/random.h"
#include "play/station_unlocks.h"

namespace quillan {
namespace {

template <class Value>
Action loopThrough(std::initializer_list<Value> values, float seconds, float spread, auto makeStep) {
    std::vector<Action> steps;
    // Each step's length is drawn once, while the list is built, so the loop repeats the same
    // uneven rhythm on every round.
    for (const Value& value : values)
        steps.push_back(makeStep(vary(seconds, spread), value));
    return act::loop(std::move(steps));
}

} // namespace

Sprite* addCentred(Node* parent, std::string_view picture, int depth) {
    return addSprite(parent, picture, parent->centre(), depth);
}

Sprites addLayers(Node* parent, const char* pattern, int first, int last, Placement placement) {
    placement.at = placement.at.value_or(parent->centre());
    Sprites layers;
    for (const std::string& picture : act::frames(pattern, first, last))
        layers.push_back(addSprite(parent, picture, placement));
    return layers;
}

Sprite* addFilm(Node* parent, const char* pattern, int first, int last, float secondsPerFrame,
                const Placement& placement) {
    // Asking for first to first gives exactly one layer, so front has a sprite to return.
    Sprite* film = addLayers(parent, pattern, first, first, placement).front();
    film->run(act::forever(act::animate(act::frames(pattern, first, last), secondsPerFrame)));
    return film;
}

ParticleSystem* addParticles(Node* parent, std::string_view name, Vec2 at, int depth) {
    return parent->add<ParticleSystem>({.at = at, .depth = depth}, name, ParticleSystem::Start::Stopped);
}

void sparkleOnce(Node* station, const std::string& name) {
    if (isAvailUnlockParticleFor(name))
        addBurst(station, "unlockParticle.plist", station->centre(), 10);
}

float vary(float least, float spread) {
    return least + spread * randomUnit();
}

Action wobble(std::initializer_list<Vec2> scales, float seconds, float spread) {
    return loopThrough(scales, seconds, spread,
                       [](float time, Vec2 scale) { return act::scaleTo(time, scale.x, scale.y); });
}

// The moves are relative, so they should add up to zero; otherwise the sprite drifts further on
// every round.
Action jitter(std::initializer_list<Vec2> moves, float seconds, float spread) {
    return loopThrough(moves, seconds, spread, act::moveBy);
}

Action rock(std::initializer_list<float> turns, float seconds, float spread) {
    return loopThrough(turns, seconds, spread, act::rotateBy);
}

Action flicker(int opacity, float seconds, float spread) {
    return loopThrough({opacity, 255}, seconds, spread, act::fadeTo);
}

Action bump(Vec2 scale, float secondsEachWay) {
    return act::sequence({act::scaleTo(secondsEachWay, scale.x, scale.y), act::scaleTo(secondsEachWay, 1)});
}

Action later(float seconds, const Action& action) {
    return act::sequence({act::delay(seconds), action});
}

void runInTurn(const Sprites& sprites, float gap, const Action& action) {
    float wait = 0;
    for (Sprite* sprite : sprites) {
        if (!sprite->hasActions())
            sprite->run(later(wait, action));
        // A busy sprite still uses up its turn: with a gap of 0.2 and the second of three busy,
        // the first starts at 0 and the third at 0.4.
        wait += gap;
    }
}

} // namespace quillan
