/*
 * Offers several ways to show a vessel filling, each tied to the station's phases: liquid that
 * rises behind a stencil, contents that grow, and contents that spring up. Another helper treats a
 * group of cups as one, for looks that they share.
 */
#include "restaurants/looks/filling.h"

namespace quillan {

using namespace act;

Sprite* showRise(Station* glass, const RiseLook& look) {
    Node* inside = glass->add<ClippingNode>({.at = look.at, .depth = look.depth}, look.picture);
    Sprite* liquid = addSprite(inside, look.picture, {.at = look.emptyOffset, .hidden = true});
    animate(glass, {.from = Event::Started, .after = look.after}, liquid, [lasting = look.lasting](float seconds) {
        return moveTo(lasting.of(seconds), {0, 0});
    });
    return liquid;
}

void showFilling(Station* cup, Node* contents, Vec2 empty) {
    contents->setScale(empty.x, empty.y);
    animate(cup, kWhileFull, contents, [](float seconds) { return scaleTo(seconds, 1); });
}

void springUpWhenFilled(Station* cup, Node* contents, Timing after) {
    contents->hide();
    animate(cup, {.from = Event::Started, .after = after}, contents, [](float) {
        // The contents start flat, shoot up a little too tall or wide and then settle with a bump.
        return sequence({scaleTo(0, 1, 0), scaleTo(0.1f, 1.1f, 0.9f), bump({0.9, 1.1})});
    });
    reveal(cup, kWhileReady, contents);
}

void hopWhenReady(Station* cup, float seconds) {
    cup->on(Event::Cooked, [cup, seconds] { cup->run(ease(Ease::BackOut, hop(seconds, 10))); });
}

void whileAnyFills(const std::vector<Station*>& cups, Station::Listener begin, std::function<void()> end) {
    // The listeners are copied to every cup, so the count is shared between the copies. If two
    // cups overlap it goes 1, 2, 1, 0: `begin` runs at the first 1 and `end` at the 0.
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

} // namespace quillan
