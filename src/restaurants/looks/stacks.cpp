/*
 * Builds sprites whose further layers are children of the first, and gives trays and plates their
 * answers to a tap or a use. The stack builders keep a layer's index equal to the number in its
 * picture's name, which callers of `range` and `place` rely on. The tap looks use the tray's own
 * actions as a lock: while it has one, another tap starts nothing here.
 */
#include "restaurants/looks/stacks.h"

#include "restaurants/looks/motions.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {

using namespace act;

namespace {

constexpr float kHopGap = 0.02f;

Sprites stackOn(Sprite* base, const char* pattern, int last, int layerDepth) {
    Sprites layers{base};
    for (int layer = 1; layer <= last; ++layer)
        layers.push_back(addCentred(base, format(pattern, layer), layerDepth));
    return layers;
}

} // namespace

Sprites addSpriteStack(Node* parent, const char* pattern, int last, const Placement& placement, int layerDepth) {
    const Sprites layers = stackOn(addSprite(parent, format(pattern, 0), placement), pattern, last, layerDepth);
    // The further layers were added without the placement, so its flip is passed on here.
    for (Sprite* layer : layers)
        layer->setFlipX(placement.flipX);
    return layers;
}

void Stack::place(int first, int last, Vec2 at) const {
    for (Sprite* layer : range(first, last))
        layer->setPosition(at);
}

Stack addStack(Kitchen& kitchen, int identity, const char* pattern, int last, const Placement& placement, bool open,
               int layerDepth) {
    Station* station = kitchen.addStation(identity, format(pattern, 0), placement, open);
    return {station, stackOn(station, pattern, last, layerDepth)};
}

Stack addStackFromOne(Kitchen& kitchen, int identity, const char* pattern, int last, const Placement& placement,
                      bool open) {
    Station* station = kitchen.addStation(identity, format(pattern, 1), placement, open);
    Sprites layers = addLayers(station, pattern, 2, last);
    // The null fills index 0, so that layer 2 is found at index 2. A range for `place` must start
    // at 1 on such a stack, as it does not check for null.
    layers.insert(layers.begin(), {nullptr, station});
    return {station, layers};
}

Stack addTray(Kitchen& kitchen, const Tray& tray) {
    return addStack(kitchen, tray.identity, tray.pattern, tray.lastLayer, {.at = tray.at, .depth = tray.depth},
                    owns(tray.item));
}

Node* addTouchArea(Station* station, Vec2 at, Vec2 scale, float rotation) {
    Node* area = addSprite(station->parent(), "CHT1GrillTouch.png", {.at = at, .rotation = rotation, .hidden = true});
    area->setScale(scale.x, scale.y);
    station->setTouchAreas({area});
    return area;
}

Stack addTray(Kitchen& kitchen, const Tray& tray, const TouchArea& area) {
    Stack stack = addTray(kitchen, tray);
    addTouchArea(stack.station, area.at, area.scale, area.rotation);
    return stack;
}

void drawTicksBehindChef(Kitchen& kitchen, std::initializer_list<int> identities) {
    constexpr int kBehindChef = 16;
    for (int identity : {kDustbin, kFirstStoragePlate, kFirstStoragePlate + 1, kFirstStoragePlate + 2})
        kitchen.station(identity).tickMark()->setDepth(kBehindChef);
    for (int identity : identities)
        kitchen.station(identity).tickMark()->setDepth(kBehindChef);
}

void hopWhenTapped(Station* tray, HopLook look) {
    tray->on(Event::Tapped, [tray, look = std::move(look)] {
        if (tray->hasActions())
            return;
        const Action swell = bump({1.1, 1.1});
        // A tray that does not swell waits for as long as a swell takes, 0.1 seconds each way.
        // With the default pause it is busy for 0.25 seconds in both cases.
        tray->run(sequence({look.traySwells ? swell : delay(0.2f), delay(look.pause)}));
        // With no gap they swell together. Unlike the pieces below, none of them may be null.
        runInTurn(look.swelling, 0, swell);
        for (float wait = 0; Sprite * piece : look.pieces) {
            if (piece)
                piece->run(later(wait, hop(0.1f, 10)));
            wait += kHopGap;
        }
    });
}

void pulseWhenTapped(Station* tray, PulseLook look) {
    tray->on(Event::Tapped, [tray, look = std::move(look)] {
        if (tray->hasActions())
            return;
        // The delay shows nothing: it keeps the tray busy, so that taps during the pause are
        // turned away above.
        if (look.pause > 0)
            tray->run(delay(look.pause));
        for (float wait = look.wait; Sprite * piece : look.pieces) {
            if (piece)
                piece->run(later(wait, look.motion));
            wait += look.gap;
        }
    });
}

void hopInTurn(Station* plate, Sprites pieces, float wait) {
    // The two waits add up: with a `wait` of 0.2 the third piece starts at 0.3. A piece still
    // moving from an earlier use is passed over.
    plate->on(Event::Used, [pieces = std::move(pieces), wait] { runInTurn(pieces, 0.05f, later(wait, hop(0.2f, 5))); });
}

} // namespace quillan
