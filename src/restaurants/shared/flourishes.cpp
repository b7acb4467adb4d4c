/*
 * Builds groups of sprites and ties small animations to what kitchen stations do. The sprite
 * builders create their nodes at once. The functions that take a cup, plate or oven mostly
 * register listeners, so their movement follows later, when the station's events or phases arrive.
 * `jiggle` and `playFilm` return an action for the caller to run.
 */
#include "restaurants/shared/flourishes.h"

#include "engine/audio.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {

Sprites addPieces(Node* parent, std::string_view picture, std::initializer_list<Vec2> points, Placement placement) {
    Sprites pieces;
    for (Vec2 point : points) {
        // `placement` is this function's own copy, so only the position differs between pieces and
        // the caller's value is untouched.
        placement.at = point;
        pieces.push_back(addSprite(parent, picture, placement));
    }
    return pieces;
}

Stack addStackFromOne(Kitchen& kitchen, int identity, const char* pattern, int last, const Placement& placement,
                      bool open) {
    Station* station = kitchen.addStation(identity, format(pattern, 1), placement, open);
    Sprites layers = addLayers(station, pattern, 2, last);
    // Puts null at index 0 and the station at index 1, so that a layer's index equals its picture
    // number: with `last` 4 the list is null, station, 2, 3, 4.
    layers.insert(layers.begin(), {nullptr, station});
    return {station, layers};
}

void drawTicksBehindChef(Kitchen& kitchen, std::initializer_list<int> identities) {
    constexpr int kBehindChef = 16;
    for (int identity : {kDustbin, kFirstStoragePlate, kFirstStoragePlate + 1, kFirstStoragePlate + 2})
        kitchen.station(identity).tickMark()->setDepth(kBehindChef);
    for (int identity : identities)
        kitchen.station(identity).tickMark()->setDepth(kBehindChef);
}

void hopInTurn(Station* plate, Sprites pieces, float wait) {
    plate->on(Event::Used,
              [pieces = std::move(pieces), wait] { runInTurn(pieces, 0.05f, later(wait, act::hop(0.2f, 5))); });
}

void hopWhenReady(Station* cup, float seconds) {
    cup->on(Event::Cooked, [cup, seconds] { cup->run(act::ease(Ease::BackOut, act::hop(seconds, 10))); });
}

void showFilling(Station* cup, Node* contents, Vec2 empty) {
    contents->setScale(empty.x, empty.y);
    animate(cup, kWhileFull, contents, [](float seconds) { return act::scaleTo(seconds, 1); });
}

void whileAnyFills(const std::vector<Station*>& cups, Station::Listener begin, std::function<void()> end) {
    // Both lambdas are copied for each cup, so they share one count on the heap. With two cups the
    // starts take it to 1 and 2, and only the first calls `begin`; the ends take it to 1 and 0,
    // and only the last calls `end`.
    const auto filling = std::make_shared<int>(0);
    const Station::Listener started = [=](const Cooking& drink) {
        if (++*filling == 1)
            begin(drink);
    };
    const auto full = [=] {
        if (--*filling == 0)
            end();
    };
    for (Station* cup : cups)
        during(cup, kWhileCooking, started, full);
}

void springUpWhenFilled(Station* cup, Node* contents, Timing after) {
    using namespace act;
    contents->hide();
    animate(cup, {.from = Event::Started, .after = after}, contents, [](float) {
        return sequence({scaleTo(0, 1, 0), scaleTo(0.1f, 1.1f, 0.9f), bump({0.9, 1.1})});
    });
    reveal(cup, kWhileReady, contents);
}

void showDoor(Station* oven, Phase phase, Sprite* door, std::string shut, const char* sound) {
    const auto swing = [sound] { audio().playEffect(sound); };
    swapPicture(oven, phase, door, std::move(shut));
    during(
        oven, phase, [swing](const Cooking&) { swing(); }, swing);
}

Action jiggle(float degrees) {
    using namespace act;
    const auto nudge = [](Vec2 by) { return moveBy(vary(0.1f, 0.1f), by); };
    const auto tip = [&](Vec2 by, float turn) { return together({nudge(by), rotateBy(vary(0.1f, 0.1f), turn)}); };
    // The six steps add up to no movement: x is 2-2+0+0+2-2, y is 2-2+2-2+0+0, and the two turns
    // cancel. A changed step must keep these sums at zero, or the food drifts further with each
    // loop.
    return loop({ease(Ease::BackIn, nudge({2, 2})), tip({-2, -2}, -degrees), nudge({0, 2}), tip({0, -2}, degrees),
                 ease(Ease::BackOut, nudge({2, 0})), nudge({-2, 0})});
}

Action playFilm(const char* pattern, int first, int last, float seconds) {
    std::vector<std::string> pictures = act::frames(pattern, first, last);
    // Has to be worked out before the list is moved away on the next line. Five pictures in one
    // second get 0.2 seconds each.
    const float secondsPerFrame = seconds / static_cast<float>(pictures.size());
    return act::animate(std::move(pictures), secondsPerFrame);
}

} // namespace quillan
