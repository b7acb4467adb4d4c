/*
 * Builds the actions that make kitchen sprites move. Most functions only return an action;
 * `runInTurn` also starts it. The endless ones gather steps and hand them to `loop`, several by
 * way of `loopThrough` or `nudges`. Step times are drawn by `vary` while the steps are being
 * built, so sprites that get their action from separate calls do not move in unison.
 */
#include "restaurants/looks/motions.h"

#include "engine/random.h"

namespace quillan {

using namespace act;

namespace {

template <class Value>
Action loopThrough(std::initializer_list<Value> values, float seconds, float spread, auto makeStep) {
    std::vector<Action> steps;
    for (const Value& value : values)
        steps.push_back(makeStep(vary(seconds, spread), value));
    return loop(std::move(steps));
}

// Three pairs of a move and its opposite: a reach of {2, 2} goes 2 aslant and back, 2 up and back,
// 2 to the right and back. The sum is zero, so a loop of them does not drift.
std::vector<Action> nudges(Vec2 reach, float seconds, float spread) {
    const auto nudge = [=](float x, float y) { return moveBy(vary(seconds, spread), {x * reach.x, y * reach.y}); };
    return {ease(Ease::BackIn, nudge(1, 1)),  nudge(-1, -1), nudge(0, 1), nudge(0, -1),
            ease(Ease::BackOut, nudge(1, 0)), nudge(-1, 0)};
}

} // namespace

float vary(float least, float spread) {
    return least + spread * randomUnit();
}

Action later(float seconds, const Action& action) {
    return sequence({delay(seconds), action});
}

void runInTurn(const Sprites& sprites, float gap, const Action& action) {
    float wait = 0;
    for (Sprite* sprite : sprites) {
        if (!sprite->hasActions())
            sprite->run(later(wait, action));
        // The wait also grows past a sprite that is busy, so the others keep their turns: with a
        // gap of 0.1 the third starts at 0.2 either way.
        wait += gap;
    }
}

// Both scales are absolute, so a node that had another scale before ends at 1.
Action bump(Vec2 scale, float secondsEachWay) {
    return sequence({scaleTo(secondsEachWay, scale.x, scale.y), scaleTo(secondsEachWay, 1)});
}

Action glide(float seconds, Vec2 to, float angle) {
    return together({moveTo(seconds, to), rotateTo(seconds, angle)});
}

Action playFilm(const char* pattern, int first, int last, float seconds) {
    std::vector<std::string> pictures = frames(pattern, first, last);
    // Read before the list is moved away below. Five frames in 0.5 seconds get 0.1 each.
    const float secondsPerFrame = seconds / static_cast<float>(pictures.size());
    return act::animate(std::move(pictures), secondsPerFrame);
}

Action wobble(std::initializer_list<Vec2> scales, float seconds, float spread) {
    return loopThrough(scales, seconds, spread, [](float time, Vec2 scale) { return scaleTo(time, scale.x, scale.y); });
}

Action jitter(std::initializer_list<Vec2> moves, float seconds, float spread) {
    return loopThrough(moves, seconds, spread, moveBy);
}

// The turns are relative, as are the moves of `jitter`: unless they add up to zero, the node ends
// each round somewhere else.
Action rock(std::initializer_list<float> turns, float seconds, float spread) {
    return loopThrough(turns, seconds, spread, rotateBy);
}

Action flicker(int opacity, float seconds, float spread) {
    return loopThrough({opacity, 255}, seconds, spread, fadeTo);
}

Action film(const char* pattern, int last) {
    return forever(act::animate(frames(pattern, 0, last), 0.1f));
}

Action tremble(float points, float seconds, float spread) {
    return loop(nudges({points, points}, seconds, spread));
}

Action stirFry(Vec2 reach) {
    std::vector<Action> steps = nudges(reach, 0.1f, 0.1f);
    // Five angles for six moves: the fifth brings the sprite upright, and the sixth move has no
    // turn. With more than six angles `step` would run past the end.
    for (auto step = steps.begin(); float angle : {-1.5f, 1.5f, 1.5f, -1.5f, 0.0f}) {
        *step = together({*step, rotateTo(vary(0.1f, 0.1f), angle)});
        ++step;
    }
    return loop(std::move(steps));
}

Action simmer(float reach) {
    const auto nudge = [](Vec2 by) { return moveBy(vary(0.1f, 0.1f), by); };
    return loop({ease(Ease::BackIn, nudge({reach, 0})), nudge({-reach, 0}), ease(Ease::BackOut, nudge({0, reach})),
                 nudge({0, -reach})});
}

Action jiggle(float degrees) {
    const auto nudge = [](Vec2 by) { return moveBy(vary(0.1f, 0.1f), by); };
    const auto tip = [&](Vec2 by, float turn) { return together({nudge(by), rotateBy(vary(0.1f, 0.1f), turn)}); };
    return loop({ease(Ease::BackIn, nudge({2, 2})), tip({-2, -2}, -degrees), nudge({0, 2}), tip({0, -2}, degrees),
                 ease(Ease::BackOut, nudge({2, 0})), nudge({-2, 0})});
}

Action teeter(float degrees, float seconds) {
    const auto step = [=](float way) { return rotateBy(vary(seconds, seconds), way * degrees); };
    return loop({ease(Ease::BackIn, step(1)), step(-1), step(1), step(-1)});
}

Action sizzle(float seconds) {
    return teeter(3, seconds);
}

Action heave(float first, float second) {
    const auto step = [](float scale) { return scaleTo(vary(0.1f, 0.1f), scale); };
    return loop({ease(Ease::BackIn, step(first)), step(1), ease(Ease::BackOut, step(second)), step(1)});
}

} // namespace quillan
