/*
 * Builds endless motions for food out of short moves, in rounds that leave it as it was: the
 * relative moves and turns add up to nothing, and the scaling ends on 1. Both sideways motions
 * draw on one list of six moves, into which stirFry works its turns.
 */
#include "restaurants/shared/tremors.h"

namespace quillan {

using namespace act;

namespace {

std::vector<Action> nudges(Vec2 reach, float seconds, float spread) {
    const auto nudge = [=](float x, float y) { return moveBy(vary(seconds, spread), {x * reach.x, y * reach.y}); };
    return {ease(Ease::BackIn, nudge(1, 1)),  nudge(-1, -1), nudge(0, 1), nudge(0, -1),
            ease(Ease::BackOut, nudge(1, 0)), nudge(-1, 0)};
}

} // namespace

Action tremble(float points, float seconds, float spread) {
    return loop(nudges({points, points}, seconds, spread));
}

Action stirFry(Vec2 reach) {
    std::vector<Action> steps = nudges(reach, 0.1f, 0.1f);
    // Five angles for six moves: the fifth has brought the piece level again, so the sixth move
    // goes without a turn. The angles are absolute, so the second 1.5 holds the tilt.
    for (auto step = steps.begin(); float angle : {-1.5f, 1.5f, 1.5f, -1.5f, 0.0f}) {
        *step = together({*step, rotateTo(vary(0.1f, 0.1f), angle)});
        ++step;
    }
    return loop(std::move(steps));
}

void spitAtFirst(Station* pan, float share, ParticleSystem* bubbles) {
    emit(pan, kWhileCooking, bubbles);
    pan->on(Event::Started,
            [=](const Cooking& cooking) { bubbles->after(share * cooking.seconds, [bubbles] { bubbles->stop(); }); });
}

Action teeter(float degrees) {
    const auto step = [degrees](float way) { return rotateBy(vary(0.1f, 0.1f), way * degrees); };
    return loop({ease(Ease::BackIn, step(1)), step(-1), step(1), step(-1)});
}

Action heave(float first, float second) {
    const auto step = [](float scale) { return scaleTo(vary(0.1f, 0.1f), scale); };
    return loop({ease(Ease::BackIn, step(first)), step(1), ease(Ease::BackOut, step(second)), step(1)});
}

} // namespace quillan
