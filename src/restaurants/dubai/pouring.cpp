/*
 * Builds the qahwa jug and the khurma pot, each with three cups, and animates the pouring. Cups
 * start hidden and appear when full. Whenever a cup of a group starts to fill, whileAnyFills sets
 * off that group's start animation, and the end animation puts jug or spoon back afterwards. Jug
 * and Spoon hold plain pointers to sprites of the kitchen and are copied into the handlers, so the
 * sprites have to outlast them. The first cup of each group also answers for taps on the jug or
 * the pot.
 */
#include "restaurants/dubai/description.h"

#include <memory>
#include <utility>

#include "catalogue/recipes.h"
#include "core/game_actions.h"
#include "records/running.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"

namespace quillan::dubai {
namespace {

using namespace act;

/// The jug and the spoon keep their pace when the booster or a walk-through hurries the cups.
float pourTime(int dish) {
    // Asked for again at each start and end rather than stored, so the animation follows the
    // running country and truck.
    return getActivityPatience(RunningCountry, RunningTruck, dish, true, false);
}

void restart(Node* node, const Action& action) {
    // Without this, a glide that is still under way would go on pulling against the new one. It
    // ends every action on the node, which is why the boiling film runs on the spoon's parent and
    // not on the spoon.
    node->stopActions();
    node->run(action);
}

/// A cup is seen, and takes taps, once it is full. One that is taken in place of another stays in view while it fills.
void showWhenFull(Station* cup) {
    cup->hide();
    // Both handlers below need the same flag after this function has returned, so they share
    // ownership of it.
    const auto standsIn = std::make_shared<bool>(false);
    cup->on(Event::Cooked, [cup] { cup->show(); });
    cup->on(Event::Used, [standsIn] { *standsIn = true; });
    // Reads the flag and clears it in one step. Used followed by Taken keeps the cup visible once;
    // the next Taken without a Used finds false and hides it. Used therefore has to arrive before
    // Taken.
    cup->on(Event::Taken, [cup, standsIn] { cup->setVisible(std::exchange(*standsIn, false)); });
}

// The placement is a copy, so setting its anchor leaves the caller's untouched. Layer 2 is the
// drink and is what rises as the cup fills; the whole stack is returned so that a caller can add
// to that layer.
Stack addCup(Kitchen& kitchen, int identity, const char* pattern, int last, Placement placement, bool open) {
    placement.anchor = kFoot;
    const Stack cup = addStackFromOne(kitchen, identity, pattern, last, placement, open);
    showWhenFull(cup.station);
    showFilling(cup.station, cup[2], {0, 0});
    hopWhenReady(cup.station, 0.15f);
    return cup;
}

// Qahwa

constexpr Vec2 kJugStand{1030, 3};

// The cup here is a prop and not a station: it takes no orders, and its being visible marks that a
// pour is going on.
struct Jug {
    Sprite* jug;
    Sprite* stream;
    /// The one under the spout.
    Sprite* cup;
    Sprite* coffee;

    // All times are shares of t. With t at 10, the jug tilts from 0 to 2, the stream opens from 2
    // to 3, the sound starts at 2.5 and the coffee rises from 2 to 8.
    void QhawaJugActionStart() const {
        const float t = pourTime(kQahwa);
        cup->show();
        // The jug is put on its stand first, since a new pour may begin before the last return
        // glide has finished.
        restart(jug, sequence({place(kJugStand), glide(0.2f * t, {1046, 39}, -39)}));
        restart(coffee, later(0.2f * t, scaleTo(0.6f * t, 1)));
        // Anchored at its top corner, the stream grows downwards from the spout.
        stream->setAnchor({1, 1});
        stream->setPosition({1019, 147});
        stream->setScale(0);
        restart(stream, together({later(0.2f * t, scaleTo(0.1f * t, 1)),
                                  later(0.25f * t, SoundAction("sevaiya  pour_uae dubai truck_UAT1.mp3", t))}));
    }

    void QhawaJugActionEnd() const {
        const float t = pourTime(kQahwa);
        cup->hide();
        restart(jug, later(0.1f * t, glide(0.1f * t, kJugStand, 0)));
        // Flattens the coffee at once, in no time and in height only, so that the next pour starts
        // from an empty cup.
        restart(coffee, scaleTo(0, 1, 0));
        // The anchor moves to the opposite corner and the position with it, so the stream now
        // shrinks down towards the cup instead of back up to the spout.
        stream->setAnchor({0, 0});
        stream->setPosition({993, 67});
        restart(stream, scaleTo(0.05f, 0));
    }
};

Jug addJug(Kitchen& kitchen) {
    const bool hidden = !hasSlot(kQahwaPot);
    for (const char* base : {"UAT1_QhawaBase.png", "UAT1_QhawaBaseOrange.png"})
        addSprite(&kitchen, base, {.at = {1080, 0}, .depth = 55, .anchor = kFoot, .hidden = hidden});
    Sprite* jug =
        addSprite(&kitchen, "UAT1_QhawaJug.png", {.at = kJugStand, .depth = 55, .anchor = {0, 0}, .hidden = hidden});
    addCentred(jug, "UAT1_QhawaJugLiquid.png", -1)->add<ParticleSystem>({.at = {65, 49}}, "UAQhawaJug.plist");
    sparkleOnce(jug, "QhawaJug_Dubai_T1");

    Sprite* cup =
        addSprite(&kitchen, "UAT1_QhawaOrange1.png", {.at = {1001, 11}, .depth = 60, .anchor = kFoot, .hidden = true});
    // Layer 2 is the coffee, the first of the two added. Its height starts at 0, ready for the
    // first pour.
    Sprite* coffee = addLayers(cup, "UAT1_QhawaOrange%d.png", 2, 3).front();
    coffee->setScale(1, 0);
    return {jug, addSprite(&kitchen, "UAT1_QhawaJugPour.png", {.depth = 61, .scale = 0}), cup, coffee};
}

// Sheer khurma

constexpr Vec2 kSpoonRest{38, 39};

struct Spoon {
    Sprite* spoon;
    Sprite* liquid;

    // With t at 10, the spoon dips to {28, -11} by 1, is back at rest by 2, lifts by 4 and tips by
    // 6. The liquid grows during the tipping, from 4 to 6, and the sound starts at 4.5.
    void ShirkhurmaSpoonActionStart() const {
        const float t = pourTime(kKhurma);
        spoon->setPosition(kSpoonRest);
        spoon->setRotation(10);
        restart(spoon, sequence({glide(0.1f * t, kSpoonRest - Vec2{10, 50}, 30), glide(0.1f * t, kSpoonRest, 0),
                                 moveTo(0.2f * t, {32, 81}), rotateTo(0.2f * t, 30)}));
        // The end animation pushes the liquid 25 to the side, so without this reset it would drift
        // further with each pour. It hangs from its top edge, hence the height added to reach the
        // lower end.
        liquid->setPosition({58, -45 + liquid->height()});
        liquid->setScale(0);
        restart(liquid, together({later(0.4f * t, scaleTo(0.2f * t, 1)),
                                  later(0.45f * t, SoundAction("juice pour_uae dubai truck_UAT1.mp3", t))}));
    }

    void ShirkhurmaSpoonActionEnd() const {
        const float t = pourTime(kKhurma);
        // Waits until the liquid has dwindled, which takes the same 0.2 of t, before the spoon
        // goes back.
        restart(spoon, later(0.2f * t, glide(0.1f * t, kSpoonRest, 0)));
        restart(liquid, together({scaleTo(0.2f * t, 0), moveBy(0.1f * t, {25, 0})}));
    }
};

/// The boiling surface between the pot's two halves, with the spoon in it.
Spoon addBoil(Kitchen& kitchen, bool hidden) {
    Sprite* boil = addFilm(&kitchen, "UST1ShirKhurmaFrame%d.png", 1, 32, 0.1f,
                           {.at = {51, 364}, .depth = 11, .anchor = kFoot, .hidden = hidden});
    boil->add<ParticleSystem>({.at = {42, 13}, .scale = 0.8f}, "SteamFrenchFries.plist");
    // A child of the boiling surface, so kSpoonRest and the other spoon points are measured within
    // that sprite.
    Sprite* spoon = addSprite(boil, "UAT1ShirkhurmSpoon.png", {.at = kSpoonRest, .depth = 11, .anchor = {0.6, 0.4}});
    sparkleOnce(spoon, "ShirkhurmaSpoon_Dubai_T1");
    return {spoon, addSprite(spoon, "UAT1ShirkhurmSpoonLiquid.png", {.anchor = {0, 1}, .scale = 0, .rotation = -30})};
}

void addKhurmaToppings(Kitchen& kitchen) {
    // One owned topping is enough to show the plate; each topping then opens on its own. The top
    // piece at depth 11 covers the nuts at 5 and lies under the saffron at 12.
    Sprite* plate = addSprite(&kitchen, "UAT1ShirKhurmaToppingPlate.png",
                              {.at = {267, 302}, .depth = 11, .hidden = !owns(kDryFruitItem) && !owns(kSaffronItem)});
    kitchen.addStationTo(plate, kDryFruits, "UAT1ShirKhurmaToppingPlateKaju.png", {.at = {79, 104}, .depth = 5},
                         owns(kDryFruitItem));
    kitchen.addStationTo(plate, kSaffron, "UAT1ShirKhurmaToppingPlateSafron.png", {.at = {64, 46}, .depth = 12},
                         owns(kSaffronItem));
    addCentred(plate, "UAT1ShirKhurmaToppingPlateTop.png", 11);
}

} // namespace

void createQhawa(Kitchen& kitchen) {
    const Jug jug = addJug(kitchen);
    std::vector<Station*> cups;
    for (int index = 0; Vec2 at : {Vec2{955, 48}, {857, 44}, {909, 10}}) {
        cups.push_back(addCup(kitchen, kQahwaCup + index, "UAT1_QhawaOrange%d.png", 3, {.at = at, .depth = 57},
                              hasSlot(kQahwaPot, index))
                           .station);
        ++index;
    }
    // One jug serves three cups, so the animation is tied to the group and not to a single cup.
    whileAnyFills(
        cups, [jug](const Cooking&) { jug.QhawaJugActionStart(); }, [jug] { jug.QhawaJugActionEnd(); });
    // While it is not pouring, the jug stands for the first cup.
    cups.front()->setTouchTest([first = cups.front(), jug](Vec2 point) {
        // A hidden cup must not take taps, so visibility is checked along with the hit. The jug
        // counts only while its prop cup is hidden, that is, between pours.
        return (first->isVisible() && first->isHit(point)) || (!jug.cup->isVisible() && jug.jug->isHit(point));
    });
}

void createShirkhurma(Kitchen& kitchen) {
    const bool hidden = !hasSlot(kKhurmaBowl);
    const auto addPot = [&](int half) {
        return addSprite(&kitchen, format("UAT1ShirkhurmMatka%d.png", half),
                         {.at = {52, 321}, .depth = 11, .anchor = kFoot, .hidden = hidden});
    };
    addSprite(&kitchen, "UAT1ShirkhurmaBase.png", {.at = {77, 219}, .depth = 10, .anchor = kFoot});
    addSprite(&kitchen, "UAT1ShirkhurmBurner.png", {.at = {54, 298}, .depth = 11, .anchor = kFoot, .hidden = hidden});
    // The two halves and the surface share depth 11, so the order in which they are added puts the
    // surface and spoon between them.
    Sprite* pot = addPot(1);
    const Spoon spoon = addBoil(kitchen, hidden);
    addPot(3);

    std::vector<Station*> cups;
    for (int index = 0; Vec2 at : {Vec2{146, 300}, {105, 266}, {30, 267}}) {
        const Stack cup = addCup(kitchen, kKhurmaCup + index, "UAT1ShirkhurmCup%d.png", 4, {.at = at, .depth = 12},
                                 hasSlot(kKhurmaBowl, index));
        cup[2]->add<ParticleSystem>({.at = {50, 30}}, "TeaCupSteam.plist");
        cups.push_back(cup.station);
        ++index;
    }
    whileAnyFills(
        cups, [spoon](const Cooking&) { spoon.ShirkhurmaSpoonActionStart(); },
        [spoon] { spoon.ShirkhurmaSpoonActionEnd(); });
    // The pot stands for the first cup.
    cups.front()->setTouchTest([first = cups.front(), pot](Vec2 point) {
        // Unlike the jug, the pot takes taps during a pour as well.
        return (first->isVisible() && first->isHit(point)) || pot->isHit(point);
    });
    addKhurmaToppings(kitchen);
}

} // namespace quillan::dubai
