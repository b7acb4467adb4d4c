/*
 * Builds the visible kitchen: scenery, station sprites, and the animations that follow cooking.
 * buildKitchen runs the create functions one after another; they add stations, open or locked
 * according to the slots and ingredients owned, and attach listeners and phase animations to
 * events such as Started and Burnt. The code here reacts to cooking and does not time it. The
 * scene tree keeps the sprites, and the listeners hold plain pointers to them.
 */
#include "restaurants/france/description.h"

#include <cmath>
#include <numbers>

#include "core/game_actions.h"
#include "engine/progress_timer.h"
#include "restaurants/looks/covers.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::france {
namespace {

using namespace act;

// The flame leans to one side, then returns to upright and full scale, so repeated swings do not
// drift. The anchor low in the picture makes it turn near its foot. The lean is fixed when the
// loop is built, because the helper takes plain floats.
void addCandle(Kitchen& kitchen) {
    const auto lean = [](float angle, float scale) {
        return together({rotateTo(vary(0.1f, 0.1f), angle), scaleTo(vary(0.1f, 0.1f), scale)});
    };
    Sprite* roses = addSprite(&kitchen, "FRT1PBGRose.png", {265, 287}, 5);
    addSprite(roses, "FRT1PBGFlame.png", {.at = {43, 78}, .anchor = {0.58, 0.3}})
        ->run(loop({lean(vary(-4, 8), vary(0.93f, 0.03f)), lean(0, 1)}));
}

// The glows take the ball's own flip, so that the whole lamp is mirrored, and depth -1 puts them
// behind the ball.
void addLamp(Kitchen& kitchen, Vec2 at, bool flipX) {
    Sprite* lamp = addSprite(&kitchen, "FRT1PLightDecorBall.png", {.at = at, .depth = 4, .flipX = flipX});
    const auto addGlow = [=](const char* picture, float dimmest) {
        addSprite(lamp, picture, {.at = lamp->centre(), .depth = -1, .flipX = flipX})
            ->run(flicker(static_cast<int>(vary(dimmest, 20)), 0.1f, 0.05f));
    };
    addGlow("FRT1PLightDecorRays.png", 200);
    addGlow("FRT1PLightDecorTower.png", 180);
}

/// The glass under the pot's tap stands for all that are filling. Returns what to do when one of them starts.
Station::Listener addPouringGlass(Station* pot) {
    // Start of the liquid relative to its clipping shape. Shape and liquid use the same picture,
    // so here just the overlapping part shows, and at {0, 0} the liquid fills the shape exactly.
    constexpr Vec2 kEmpty{11, -38};
    Sprite* glass = addSprite(pot, format("FRT1PActionGlass%d.png", 0), {.at = {16, 24}});
    addCentred(glass, format("FRT1PActionGlass%d.png", 2), 5);
    const std::string liquidPicture = format("FRT1PActionGlass%d.png", 1);
    Sprite* liquid =
        addSprite(glass->add<ClippingNode>({.at = {36, 55}}, liquidPicture), liquidPicture, {.hidden = true});
    ParticleSystem* stream = addParticles(glass, "FRT1PJuicePour.plist", {39, 65});
    stream->setRotation(-10);
    Sprite* tap = addSprite(pot, "FRT1PAbsinthePotTapOff.png", {26, 68}, kInFrontOfFood);

    const Action shutTap = call([=] {
        tap->setTexture("FRT1PAbsinthePotTapOff.png");
        stream->stop();
    });
    return [=](const Cooking& drink) {
        tap->setTexture("FRT1PAbsinthePotTapOn.png");
        stream->restart();
        // Both glasses call this listener, the second shortly after the first. Stopping the
        // running sequence also drops its pending shutTap, so the tap closes for the glass that
        // started last and not in the middle of its filling. For a drink of 4 seconds that is 0.2
        // + 0.95 * 4 = 4 seconds after its start.
        liquid->stopActions();
        liquid->run(
            sequence({place(kEmpty), delay(0.2f), show(), moveTo(0.95f * drink.seconds, {0, 0}), hide(), shutTap}));
    };
}

void createAbsinthe(Kitchen& kitchen) {
    const bool open = hasSlot(kDrinkMachine);
    Station* pot = addStack(kitchen, kDrinkPot, "FRT1PAbsinthePot%d.png", 1,
                            {.at = {131, 291}, .depth = 5, .anchor = kFoot}, open, kInFrontOfFood)
                       .station;
    // No higher than the pot, behind which the first customer stands.
    addTouchArea(pot, {114, 372}, {0.85, 2.1});
    addSprite(pot, format("FRT1PJuiceINPot%d.png", 0), {.at = {39, 101}});
    for (Sprite* ice : addLayers(pot, "FRT1PJuiceINPot%d.png", 1, 3, {.at = {39, 101}}))
        ice->run(tremble(1.2f, 0.3f));
    const Station::Listener pour = addPouringGlass(pot);
    addSprite(&kitchen, "FRT1PAbsinthePotDecor.png", {.at = {89, 273}, .depth = 5, .hidden = !open});

    constexpr Placement kGlasses[] = {{.at = {181, 276}, .depth = 6, .anchor = kFoot},
                                      {.at = {204, 318}, .depth = 5, .anchor = kFoot}};
    for (int index = 0; const Placement& placement : kGlasses) {
        Station* glass =
            addStack(kitchen, kGlass + index, "AbsintheGlass%d.png", 4, placement, hasSlot(kDrinkMachine, index))
                .station;
        glass->hide();
        glass->on(Event::Started, pour);
        // The pop has to begin by setting scale zero, because the previous round left the glass at
        // one. BackOut carries it slightly past full size before it settles.
        animate(glass, kWhileReady, glass, [](float) {
            return sequence({scaleTo(0, 0), ease(Ease::BackOut, scaleTo(0.05f, 1))});
        });
        ++index;
    }
}

void addFryer(Kitchen& kitchen, int index, Vec2 at) {
    constexpr Vec2 kSurface{70, 80};
    Station* fryer = addStack(kitchen, kFryer + index, "FRT1PFryer%d.png", 1, {.at = at, .depth = 6},
                              hasSlot(kDeepFryer, index), kInFrontOfFood)
                         .station;
    addSprite(fryer, "FRT1PFryerOil0.png", {.at = {66, 83}});
    fryer->add<ParticleSystem>({.at = kSurface}, "FRT1PFryerOilBubbleIdle.plist");

    spitAtFirst(fryer, 0.5f, addParticles(fryer, "FRT1PFryerOilBubbleAdd.plist", kSurface, 3));
    // White smoke runs from Started to Burnt, not to Cooked, so it goes on while finished food
    // waits in the oil.
    showSmoke(
        fryer,
        {.at = kSurface, .depth = 5, .whiteDuring = {.from = Event::Started, .until = Event::Burnt, .after = {0.05f}}});
    showFood(fryer,
             {.pieces = {addFood(fryer, "FRT1PFoodINFryer%d.png", 0)}, .motion = [](int, float) { return simmer(1); }});
}

void createDuckConfit(Kitchen& kitchen) {
    addFryer(kitchen, 0, {65, 174});
    addFryer(kitchen, 1, {189, 174});
    addTray(kitchen, {kDuckTray, kDuckMeat, "FRT1PDuckConfitRaw%d.png", 4, {44, 72}, 10});
    addTray(kitchen, {kFriesTray, kFries, "FRT1PFrechFries%d.png", 5, {169, 52}, 10});
}

void addMaker(Kitchen& kitchen, int index, Vec2 at) {
    constexpr Vec2 snailPositions[] = {{36, 127}, {80, 132}, {59, 110}, {30, 98}, {94, 106}, {63, 85}};
    Station* maker =
        kitchen.addStation(kMaker + index, "FRT1PStove.png", {.at = at, .depth = 87}, hasSlot(kEscargotsMaker, index));
    emit(maker, kWhileBurnt, addParticles(maker, kBlackSmoke, {65, 95}, 5));

    const std::vector<Food*> snails = addFoodPieces(maker, "FRT1PFoodONStove%d_%d.png", std::size(snailPositions));
    for (int piece = 0; Food * snail : snails) {
        const Vec2 hollow = snailPositions[piece++];
        snail->setPosition(hollow);
        // Burning can catch a snail in mid-hop, and stopping its actions alone would leave it
        // hanging there, so it is put back in its hollow. Both values are captured by copy, since
        // the loop variables are gone when the event comes.
        maker->on(Event::Burnt, [snail, hollow] {
            snail->stopActions();
            snail->setPosition(hollow);
        });
    }
    showFood(maker,
             {.pieces = snails, .motion = [](int, float) { return forever(hop(vary(0.3f, 0.1f), vary(5, 2))); }});
}

// Depth 87 keeps makers and trays in front of the picture that buildKitchen adds at 85, which
// would otherwise cover them.
void createEscargots(Kitchen& kitchen) {
    addMaker(kitchen, 0, {569, 91});
    addMaker(kitchen, 1, {440, 91});
    addTray(kitchen, {kEscargotTray, kRawEscargots, "FRT1PEscargotEaw%d.png", 6, {696, 106}, 87});
    addTray(kitchen, {kPasteBowl, kGreenPaste, "FRT1PGreenChutney%d.png", 1, {283, 104}, 87});
}

struct DeckLayout {
    // Touch area and food are points in the kitchen, while the light is relative to the oven door,
    // whose child it becomes.
    Vec2 touchArea, light, food;
    int plateDepth, foodDepth;
};

void addOvenDoor(Kitchen& kitchen, Station* deck, int index, Vec2 lightAt) {
    const std::string shut = format("FRT1POvenDoor%d_0.png", index);
    Sprite* door = addSprite(&kitchen, deck->isOpen() ? format("FRT1POvenDoor%d_1.png", index) : shut, {814, 180}, 9);
    addCentred(door, format("FRT1POvenDoorLock%d.png", index))->setVisible(!deck->isOpen());

    // Ends at Cooked and not when the deck is emptied, so the door is open while finished food
    // waits or burns.
    constexpr Phase kWhileShut{.from = Event::Started, .until = Event::Cooked, .after = {0, 0.15f}};
    showDoor(deck, kWhileShut, door, shut, "oven door open close_korea food truck.mp3");
    animate(deck, kWhileShut, addSprite(door, "FRT1PovenLight.png", {.at = lightAt, .depth = -1, .opacity = 0}),
            [](float) { return flicker(150, 0.15f, 0.1f); });
}

Station* addOvenDeck(Kitchen& kitchen, int index, const DeckLayout& at) {
    Station* deck =
        kitchen.addStation(kOvenDeck + index, "CHT1GrillTouch.png", {.at = at.touchArea}, hasSlot(kOven, index));
    // The stretch widens the touch area. Plate, food and door are children of the kitchen for that
    // reason: as children of the deck they would be stretched as well.
    deck->setScale(1.8f, 1);
    addOvenDoor(kitchen, deck, index, at.light);
    reveal(deck, kWhileFull, addSprite(&kitchen, "FRT1PFoodPlateINOven.png", at.food, at.plateDepth));
    showFood(deck, {{addFood(&kitchen, "FRT1PFoodINOven%d.png", 0, {.at = at.food, .depth = at.foodDepth})}});
    return deck;
}

/// Once round the ring of dough, clockwise from the far side.
std::vector<Vec2> coneSpline() {
    // Ten degrees a step. The loop includes step 36, so there are 37 points and the last closes
    // the ring on the first. Step 0 gives (833, 121), the far side, and step 9 gives (862, 101),
    // the right. The smaller vertical radius makes the ring look flat on the plate.
    constexpr int kSteps = 36;
    std::vector<Vec2> points;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kSteps;
        points.push_back({833 + 29 * std::sin(angle), 101 + 20 * std::cos(angle)});
    }
    return points;
}

/// The piping cone, at rest and at work, and the ring that it pipes.
struct Piping {
    // Its visibility doubles as a state: hidden means that piping is under way or that the raw
    // dough is not owned.
    Sprite* restingCone;
    ProgressTimer* ring;
    Sprite* cone;
    Sprite* dough;
};

// Tilt of the working cone in degrees. The dough below it is turned equally far the other way, so
// it stands upright once the cone has tilted.
constexpr float kConeTilt = 232;

// The sprites run on separate clocks whose times have to match. The cone glides for 0.2 seconds,
// follows the spline from 0.2 to 0.8 while ring, sound and dough run alongside, and is back at
// 0.88. The resting cone reappears after 1 second; until then the visibility check turns further
// calls away, so two pipings cannot overlap.
void DonutRawAction(const Piping& piping) {
    const auto [restingCone, ring, cone, dough] = piping;
    if (!restingCone->isVisible())
        return;
    restingCone->hide();
    restingCone->run(later(1, show()));
    ring->setPercentage(0);
    ring->run(
        later(0.2f, together({progressFromTo(0.6f, 0, 100), SoundAction("oven recipe cone_france paris.mp3", 0.6f)})));
    dough->run(sequence({delay(0.2f), show(), delay(0.6f), hide()}));
    // The last leg returns to the resting place and to angle 0, because the next call glides from
    // wherever the cone was left.
    cone->run(sequence({show(), glide(0.2f, {835, 119}, kConeTilt), splineThrough(0.6f, coneSpline(), 1),
                        together({moveTo(0.08f, restingCone->position()), rotateTo(0.08f, 0)}), hide()}));
}

Piping addDough(Kitchen& kitchen) {
    constexpr Vec2 kConeRest{907, 64};
    const bool open = owns(kRawDough);
    Sprite* resting = addSprite(&kitchen, "FRT1PDonutRawCone0.png", {.at = kConeRest, .depth = 5, .hidden = !open});
    addSprite(resting, format("FRT1PDonutRawCone%d.png", 1), {31, 25}, -1);
    Station* plate = kitchen.addStation(kDoughPlate, "FRT1PDonutRawPlate.png", {.at = {831, 47}, .depth = 6}, open);
    auto* ring = kitchen.add<ProgressTimer>({.at = {833, 52}, .depth = 6}, "FRT1PDonutRawRound.png",
                                            ProgressTimer::Fill::Clockwise);
    // Without the raw dough the ring starts empty and stays so, since the hidden resting cone
    // makes DonutRawAction return at once.
    ring->setPercentage(open ? 100 : 0);
    plate->on(Event::Tapped, [ring, resting] {
        TapEffect(ring, 1, 1);
        TapEffect(resting, 1, 1);
    });

    Sprite* cone = addSprite(&kitchen, "FRT1PDonutRawCone0.png", {.at = kConeRest, .depth = 9, .hidden = true});
    return {resting, ring, cone,
            addSprite(cone, "FRT1PActionConeLiquid.png",
                      {.at = {4.3, 56}, .depth = -1, .rotation = -kConeTilt, .hidden = true})};
}

void createDonut(Kitchen& kitchen) {
    const std::vector<Station*> decks{addOvenDeck(kitchen, 0, {{813, 159}, {89, 24}, {800, 172}, 5, 5}),
                                      addOvenDeck(kitchen, 1, {{817, 213}, {94, 77}, {810, 223}, 6, 7})};
    addSprite(&kitchen, "FRT1POvenUp0.png", {820, 226}, 5);
    addSprite(&kitchen, "FRT1POvenUp1.png", {820, 226}, 7);

    const Piping piping = addDough(kitchen);
    for (Station* deck : decks)
        deck->on(Event::Started, [decks, piping] {
            // A new ring is piped when the deck that starts leaves none free; otherwise the ring
            // on the plate stays as it is. The listener holds its own copy of the list, because
            // the local one ends with this function.
            if (!firstFree(decks))
                DonutRawAction(piping);
        });
    addTray(kitchen, {kChocolateBowl, kChocolate, "FRT1PChocolateCream%d.png", 2, {757, 312}, 9});
    addTray(kitchen, {kStrawberryBowl, kStrawberry, "FRT1PStrawberryCream%d.png", 2, {848, 306}, 9});
}

void createMacrons(Kitchen& kitchen) {
    addTray(kitchen, {kRoundPlate, kRoundShells, "FRT1PRoundMacrons%d.png", 4, {1003, 180}, 10});
    addTray(kitchen, {kHeartPlate, kHeartShells, "FRT1PHeartMacrons%d.png", 4, {1083, 180}, 10});
}

// A cup's placement is relative to the machine, its parent. Both cups get the same touch area
// node, so a tap does not single one out.
void addCup(Kitchen& kitchen, Station* machine, int index, const Placement& placement, const Node* touchArea) {
    Station* cup = kitchen.addStationTo(machine, kCup + index, format("FRT1PCupINMachine%d.png", 0), placement,
                                        hasSlot(kCoffeeMachine, index));
    addCentred(cup, format("FRT1PCupINMachine%d.png", 1), 5);
    cup->setTouchAreas({touchArea});
    cup->bar().setAnchor({0.8, 0.2}); // it hangs to the left

    emit(cup, kWhileCooking, addParticles(cup, "FRT1PCoffeePour.plist", {51, 59}, 2));
    // This phase has no end, so the coffee stays in the cup after brewing. It rises for the whole
    // time but reaches full size after 60 percent of it: with 5 seconds, after 3.
    animate(cup, {.from = Event::Started, .after = {0, 0.1f}},
            addSprite(cup, "FRT1PCoffeeINCup.png", {.at = {49, 33}, .scale = 0.8f, .hidden = true}), [](float seconds) {
                return together({moveTo(seconds, {49, 46}), scaleTo(0.6f * seconds, 1)});
            });
    Sprite* light = addCentred(machine, format("FRT1PCoffeeMachineLight%d.png", index), 11);
    animate(cup, kWhileCooking, light, [](float) { return hide(); });
}

// The machine is built first because cups and cookies are attached to it. Cups open with the
// machine's slots, cookies with their ingredient.
void createCoffee(Kitchen& kitchen) {
    const bool open = hasSlot(kCoffeeMachine);
    addSprite(&kitchen, "FRT1PCoffeeCupDecor.png", {.at = {1068, 276}, .depth = 16, .hidden = !open});
    Station* machine =
        addStack(kitchen, kBrewer, "FRT1PCoffeeMachine%d.png", 1, {.at = {998, 325}, .depth = 15}, open, kInFrontOfFood)
            .station;
    const Node* touchArea = addTouchArea(machine, {1006, 323}, {1.55, 2.1});
    addCup(kitchen, machine, 0, {.at = {94, 65}, .depth = 2}, touchArea);
    addCup(kitchen, machine, 1, {.at = {53, 94}, .depth = 1}, touchArea);

    Station* cookies = kitchen.addStationTo(machine, kCookiePlate, format("FRT1PCookies%d.png", 0),
                                            {.at = {117, 155}, .depth = 11}, owns(kCookies));
    addLayers(cookies, "FRT1PCookies%d.png", 1, 2);
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "FRT1PBG1.png", kScreenCentre, 2);
    // Has to precede the lookup of the dustbin's station below, which adds another layer to it.
    install(kitchen,
            Dustbin{"FRT1PBGDustbin.png", {.at = {647, 149}, .depth = 2, .anchor = kFoot}, "FRT1PBGDustbin1.png"});
    addCentred(&kitchen.station(kDustbin), "FRT1PBGDustbin2.png", 2);
    addSprite(&kitchen, "FRT1PBGDustbinUp.png", {639, 244}, 2);
    addCandle(kitchen);
    addLamp(kitchen, {1081, 448}, false);
    addLamp(kitchen, {54, 448}, true);
    addSprite(&kitchen, "FRT1PBG2.png", {490, 80}, 85);
    install(kitchen, StoragePlates{.picture = "FRT1PBGStorage.png",
                                   .at = {{{384, 264}, {512, 264}, {641, 264}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_France_T1"});
    createAbsinthe(kitchen);
    createDuckConfit(kitchen);
    createEscargots(kitchen);
    createDonut(kitchen);
    createMacrons(kitchen);
    createCoffee(kitchen);
}

} // namespace quillan::france
