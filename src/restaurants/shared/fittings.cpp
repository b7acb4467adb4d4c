/*
 * Builds layered stations and hangs effects on them. The builders return a station with its
 * layers, and the show functions register handlers on the station's events, so that smoke, lids
 * and liquids follow its cooking without further calls. Lid, liquid and splash times are worked
 * out from the cooking time of the moment. The motions at the end are endless actions for a caller
 * to run.
 */
#include "restaurants/shared/fittings.h"

#include "engine/audio.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {

using namespace act;

namespace {

constexpr float kHopGap = 0.02f;

Sprites stackOn(Sprite* base, const char* pattern, int last, int layerDepth) {
    Sprites layers{base};
    // `last` is the highest number, not a count: 3 gives four layers, and 0 gives the base alone.
    for (int layer = 1; layer <= last; ++layer)
        layers.push_back(addCentred(base, format(pattern, layer), layerDepth));
    return layers;
}

Action takePose(float seconds, Vec2 at, float angle, float scale) {
    return together({moveTo(seconds, at), rotateTo(seconds, angle), scaleTo(seconds, scale)});
}

} // namespace

Sprites addSpriteStack(Node* parent, const char* pattern, int last, const Placement& placement, int layerDepth) {
    const Sprites layers = stackOn(addSprite(parent, format(pattern, 0), placement), pattern, last, layerDepth);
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

Stack addTray(Kitchen& kitchen, const Tray& tray) {
    return addStack(kitchen, tray.identity, tray.pattern, tray.lastLayer, {.at = tray.at, .depth = tray.depth},
                    owns(tray.item));
}

Node* addTouchArea(Station* station, Vec2 at, Vec2 scale, float rotation) {
    // The box is a child of the station's parent, so `at` is measured there and not from the
    // station.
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

void hopWhenTapped(Station* tray, HopLook look) {
    tray->on(Event::Tapped, [tray, look = std::move(look)] {
        if (tray->hasActions())
            return;
        const Action swell = bump({1.1, 1.1});
        // The tray's own action is the lock that drops further taps, so a tray that does not swell
        // runs a delay instead: with a pause of 0.05 it ignores taps for 0.25 seconds.
        tray->run(sequence({look.traySwells ? swell : delay(0.2f), delay(look.pause)}));
        runInTurn(look.swelling, 0, swell);
        for (float wait = 0; Sprite * piece : look.pieces) {
            if (piece)
                piece->run(later(wait, hop(0.1f, 10)));
            // A null piece still adds its gap, so the third piece starts at 0.04 seconds either
            // way.
            wait += kHopGap;
        }
    });
}

void showSmoke(Station* slot, const SmokeLook& look) {
    Node* parent = look.parent ? look.parent : slot;
    emit(slot, look.whiteDuring, addParticles(parent, look.white, look.at, look.depth));
    emit(slot, kWhileBurnt, addParticles(parent, look.black, look.at, look.depth));
}

void showLid(Station* slot, Node* lid, const LidLook& look) {
    lid->hide();
    // The shut position and angle are copied when showLid is called, so the lid has to be in place
    // by then. Its scale is not copied: it shuts at 1.
    const auto shut = [lid, look, at = lid->position(), angle = lid->rotation()](const Cooking& cooking) {
        // Cancels an opening still under way, whose final hide would otherwise take the lid away
        // during the new cooking.
        lid->stopActions();
        lid->setPosition(look.openAt);
        lid->setRotation(look.openAngle);
        lid->setScale(look.openScale);
        lid->setVisible(look.waitsInView);
        // With shutsAfter {0.5, 1} and 8 seconds of cooking, the lid waits 0.5 * 8 + 1 = 5
        // seconds.
        lid->run(sequence({delay(look.shutsAfter.of(cooking.seconds)), show(),
                           takePose(look.shutsIn.of(cooking.seconds), at, angle, 1)}));
    };
    const auto open = [lid, look] {
        audio().playEffect(look.openSound);
        lid->stopActions();
        lid->run(sequence({takePose(look.opensIn, look.openAt, look.openAngle, look.openScale), hide()}));
    };
    during(slot, {Event::Started, Event::Cooked, look.dish}, shut, open);
}

Sprite* showRise(Station* glass, const RiseLook& look) {
    // The stencil stays put while the liquid moves inside it, so only the part that has risen into
    // the outline shows. At {0, 0} the two coincide.
    Node* inside = glass->add<ClippingNode>({.at = look.at, .depth = look.depth}, look.picture);
    Sprite* liquid = addSprite(inside, look.picture, {.at = look.emptyOffset, .hidden = true});
    animate(glass, {.from = Event::Started, .after = look.after}, liquid, [lasting = look.lasting](float seconds) {
        return moveTo(lasting.of(seconds), {0, 0});
    });
    return liquid;
}

void showSplash(Station* slot, Node* splash) {
    slot->on(Event::Started, [splash](const Cooking& cooking) {
        // The last fade left it at 0, so it is made opaque before each new one.
        splash->setOpacity(255);
        splash->run(fadeOut(0.5f * cooking.seconds));
    });
}

Action film(const char* pattern, int last) {
    return forever(act::animate(frames(pattern, 0, last), 0.1f));
}

void filmFood(Station* slot, int dish, Food* food, const char* rawPattern, const char* cookedPattern, int last) {
    slot->on(Event::Started, [=](const Cooking& cooking) {
        if (cooking.dish != dish)
            return;
        food->run(film(rawPattern, last));
        food->cookedLayer()->run(film(cookedPattern, last));
    });
}

Action simmer(float reach) {
    const auto nudge = [](Vec2 by) { return moveBy(vary(0.1f, 0.1f), by); };
    // The four nudges add up to zero, so the food does not drift however often the loop repeats.
    return loop({ease(Ease::BackIn, nudge({reach, 0})), nudge({-reach, 0}), ease(Ease::BackOut, nudge({0, reach})),
                 nudge({0, -reach})});
}

Action sizzle(float seconds) {
    const auto turn = [seconds](float degrees) { return rotateBy(vary(seconds, seconds), degrees); };
    // Two turns each way cancel out, which brings the food back to its starting angle every round.
    return loop({ease(Ease::BackIn, turn(3)), turn(-3), turn(3), turn(-3)});
}

} // namespace quillan
