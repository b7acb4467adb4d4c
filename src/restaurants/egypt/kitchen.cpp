/*
 * Builds the visible side of the Egyptian kitchen. buildKitchen lays the backdrop, dustbin and
 * storage plates, then calls one builder per food group, which adds stations and hangs pictures,
 * films and particles on them. The cooking animations are bound to station events such as Started
 * and Cooked, so they follow the cooking without being driven from here. Whether a station is open
 * is asked while building, through hasSlot or owns. Depth numbers, compared among the children of
 * one parent, settle what covers what.
 */
#include "restaurants/egypt/description.h"

#include "restaurants/looks/food.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::egypt {
namespace {

using namespace act;

// The shadow, the standing jug and the spare jugs share this anchor, so equal positions put them
// exactly over one another and a tilt turns each about the same point.
constexpr Vec2 kJugGrip{0.35f, 0.75f};
constexpr float kJugTilt = 70;

// touchArea is in the kitchen's coordinates, because the slot is a station of its own; the other
// points are relative to the oven picture. The values are filled in by position and share one
// type, so a changed field order would compile and silently swap points.
struct OvenMouth {
    Vec2 touchArea, fire, lock, light, simit, hawawshi;
};

Action glow(float /*seconds*/) {
    return loop(
        {fadeIn(vary(0.2f, 0.1f)), delay(vary(0.1f, 0.1f)), fadeTo(vary(0.2f, 0.1f), static_cast<int>(vary(100, 50)))});
}

// The slot supplies the events, while food, lock, fire and light hang on the oven. Their depths of
// 11 to 14 must stay between the oven's part 2 at 10 and its part 3 at 15, which cover them from
// behind and in front.
void addOvenSlot(Kitchen& kitchen, Node* oven, int index, const OvenMouth& at) {
    // Only indexes 0 and 1 fit: they give identities 11 and 12, and 13 is already kStrawberryBowl.
    Station* slot =
        kitchen.addStation(kOvenSlot + index, "EGT1COvenTouch.png", {.at = at.touchArea}, hasSlot(kOven, index));
    if (!slot->isOpen())
        addSprite(oven, "EGT1COvenLock.png", at.lock, 12);

    // The food starts at scale 0, so it stays unseen until this grows it to 0.9, with BackOut
    // overshooting a little first. The fire and light wait 0.1 seconds to match.
    const auto slideIn = [](int, float) { return ease(Ease::BackOut, scaleTo(0.1f, 0.9f)); };
    showFood(slot, {.pieces = {addFood(oven, "EGT1CSimitINOven%d.png", 0, {.at = at.simit, .depth = 11, .scale = 0})},
                    .dish = kSimit,
                    .motion = slideIn});
    showFood(slot,
             {.pieces = {addFood(oven, "EGT1CHawawshiINOven%d.png", 0, {.at = at.hawawshi, .depth = 11, .scale = 0})},
              .dish = kHawawshi,
              .motion = slideIn});

    constexpr Timing kOnceInside{0, 0.1f};
    emit(slot, {.from = Event::Started, .after = kOnceInside}, addParticles(oven, "EGT1COvenFire.plist", at.fire, 14));
    animate(slot, {.from = Event::Started, .until = Event::Cooked, .after = kOnceInside},
            addSprite(oven, "EGT1COvenLight.png", {.at = at.light, .depth = 14, .opacity = 0}), glow);
}

void addSimitTray(Kitchen& kitchen) {
    const Stack simitRaw = addStack(kitchen, kSimitTray, "EGT1CSimitRaw%d.png", 4,
                                    {.at = {191, 111}, .depth = 7, .anchor = kFoot}, owns(kRawSimit));
    simitRaw[4]->setDepth(-1);
    // The handler runs after this function has returned, so it keeps its own copy of the stack. A
    // tap is ignored while the tray's own 0.2-second bump is running, so that bumps don't pile up
    // on its scale.
    simitRaw.station->on(Event::Tapped, [simitRaw] {
        if (simitRaw.station->hasActions())
            return;
        constexpr Vec2 kSwell{1.05f, 1.05f};
        simitRaw.station->run(bump(kSwell, 0.2f));
        runInTurn({simitRaw[2], simitRaw[1]}, 0.1f, later(0.1f, together({bump(kSwell), hop(0.2f, 10)})));
    });
}

void CreateCommonOven(Kitchen& kitchen) {
    const Sprites ovenParts = addSpriteStack(&kitchen, "EGT1COvenPart%d.png", 3, {.at = {168, 287}, .depth = 5});
    ovenParts[2]->setDepth(10);
    ovenParts[3]->setDepth(15);
    ovenParts[3]->setPosition({120, 53});
    Sprite* oven = ovenParts[0];
    addOvenSlot(kitchen, oven, 0, {{215, 251}, {228, 39}, {180, 50}, {189, 44}, {180, 53}, {179, 51}});
    addOvenSlot(kitchen, oven, 1, {{98, 251}, {117, 35}, {68, 50}, {75, 43}, {70, 53}, {71, 52}});

    addSimitTray(kitchen);
    const Stack hawawshiRaw = addStack(kitchen, kHawawshiTray, "EGT1CHawawshiRaw%d.png", 3,
                                       {.at = {67, 117}, .depth = 7, .anchor = kFoot}, owns(kRawHawawshi));
    hawawshiRaw[3]->setDepth(-1);
    hawawshiRaw.place(3, 3, {61, 27});

    kitchen.addStationTo(oven, kStrawberryBowl, "EGT1CStrawberryTopping.png", {.at = {81, 133}, .depth = 13},
                         owns(kStrawberries));
    kitchen.addStationTo(oven, kCeleryBowl, "EGT1CCeleryTopping.png", {.at = {195, 131}, .depth = 13}, owns(kCelery));
}

/// A jug that is out of sight until it pours.
Sprite* addSpareJug(Node* parent, Vec2 at, int depth, float rotation) {
    const Sprites layers =
        addSpriteStack(parent, "EGT1CCoffeeJug%d.png", 2,
                       {.at = at, .depth = depth, .anchor = kJugGrip, .rotation = rotation, .hidden = true});
    layers[2]->setDepth(5);
    // Layer 0 carries the other layers, so callers need only move, turn or show this one.
    return layers[0];
}

/// Returns the jug's stop at the cup.
PourLook::Stop addCup(Kitchen& kitchen, int index, Vec2 at) {
    const Stack layers = addStack(kitchen, kCoffeeCup + index, "EGT1CCoffeeCup%d.png", 3,
                                  {.at = at, .depth = 95, .anchor = kFoot}, hasSlot(kCoffeeMachine, index));
    layers[3]->setDepth(5);
    Station* cup = layers.station;
    Sprite* coffee = layers[2];
    coffee->setPosition({46, 46});
    coffee->setScale(0.5f);
    coffee->hide();
    // The coffee rises 11 points and doubles in size over six tenths of the given time, which is 3
    // seconds when seconds is 5.
    animate(cup, {.from = Event::Started, .after = {0.2f}}, coffee, [](float seconds) {
        return together({scaleTo(0.6f * seconds, 1), moveTo(0.6f * seconds, {46, 57})});
    });

    Sprite* jug = addSpareJug(cup, {5, 152}, 0, 60);
    // The jug waits for 0.2 of the time and glides for 0.5, so at 5 seconds it moves from second 1
    // to second 3.5.
    animate(cup, kWhileCooking, jug, [](float seconds) {
        return later(0.2f * seconds, glide(0.5f * seconds, {16, 128}, kJugTilt));
    });
    Sprite* stream = addSprite(jug, "EGT1CCoffeeLiquid.png",
                               {.at = {73, 94}, .depth = 2, .anchor = {0.15f, 0.95f}, .scale = 0, .rotation = -60});
    // The last step spans the jug's glide, from 0.2 to 0.7 of the time, and shortens the stream to
    // 0.7 of its height while the jug sinks from 152 to 128.
    animate(cup, kWhileCooking, stream, [](float seconds) {
        return sequence({scaleTo(0.15f * seconds, 1), delay(0.05f * seconds), scaleTo(0.5f * seconds, 1, 0.7f)});
    });
    return {.glass = cup, .at = at + Vec2{-43, 152}, .standIn = jug};
}

void CreateCoffee(Kitchen& kitchen) {
    constexpr Vec2 kStand{34, 98};
    const bool open = hasSlot(kCoffeeMachine);
    addSprite(&kitchen, "EGT1CCoffeeJugShadow.png", {.at = kStand, .depth = 94, .anchor = kJugGrip, .hidden = !open});
    const Stack coffeeJug =
        addStack(kitchen, kCoffeeJug, "EGT1CCoffeeJug%d.png", 2, {.at = kStand, .depth = 95, .anchor = kJugGrip}, open);
    coffeeJug[2]->setDepth(5);
    // Starts exactly where the standing jug is, so it can take over without a jump. Depth 98
    // carries it in front of the cups at 95.
    Sprite* pouringJug = addSpareJug(&kitchen, kStand, 98, 0);
    showPour(coffeeJug.station, {.mover = pouringJug,
                                 .resting = coffeeJug.station,
                                 .tilt = kJugTilt,
                                 .liftsAtOnce = true,
                                 .stops = {addCup(kitchen, 0, {156, 10}), addCup(kitchen, 1, {261, 10})}});
}

void addRotiStove(Kitchen& kitchen, int index, Vec2 at, Vec2 lockAt, Vec2 rotiAt) {
    constexpr const char* kPictures = "EGT1CRotiStove%d_%d.png";
    Station* stove = kitchen.addStation(kRotiStove + index, format(kPictures, index, 0),
                                        {.at = at, .depth = 85, .anchor = kFoot}, hasSlot(kRotiMaker, index));
    addCentred(stove, format(kPictures, index, 1), 5);
    // The lock is a child of the stove and would vanish along with a hidden one, so a closed stove
    // has to be shown.
    if (!stove->isOpen()) {
        stove->show();
        addSprite(stove, "EGT1CRotiStoveLock.png", lockAt, 10);
    }

    showFood(stove, {.pieces = {addFood(stove, "EGT1CRotiINStove%d.png", 0, {.at = rotiAt, .depth = 2, .scale = 0})},
                     .motion = [](int, float) { return scaleTo(0.1f, 1); }});
    emit(stove, kWhileCooking, addParticles(stove, "EGT1CRotiStoveFire.plist", {70, 116}, 3));
    showSmoke(stove, {.at = {68, 113},
                      .depth = 3,
                      .white = "EGT1CRotiStoveSteam.plist",
                      .whiteDuring = {.from = Event::Started, .until = Event::Cooked, .after = {0.3f, 0.1f}}});
}

Action bubbleUp(float earliest) {
    return loop({delay(vary(earliest, 0.4f)), scaleTo(vary(0.05f, 0.1f), vary(1, 0.2f)), delay(vary(0.4f, 0.2f)),
                 scaleTo(vary(0.1f, 0.1f), 0), delay(vary(0.2f, 0.4f))});
}

void addFulPot(Kitchen& kitchen) {
    constexpr Vec2 kGarnish[] = {{75, 108}, {56, 84}, {103, 97}, {129, 99}};
    constexpr Vec2 kFulBubbles[] = {{50, 108},  {70, 105}, {93, 106}, {111, 91}, {91, 77},  {62, 73}, {40, 83},
                                    {37, 97},   {65, 91},  {88, 90},  {62, 113}, {109, 78}, {83, 68}, {84, 94},
                                    {109, 101}, {85, 112}, {40, 83},  {62, 81},  {54, 98},  {80, 82}};
    constexpr const char* kFoodPictures = "EGT1CRotiToppingFood%d.png";

    Station* fulPot = addStack(kitchen, kFulPot, "EGT1CRotiTopping%d.png", 2,
                               {.at = {654, 18}, .depth = 91, .anchor = kFoot}, owns(kBeans), 5)
                          .station;
    addCentred(fulPot, format(kFoodPictures, 0));
    // Picture 0 is the centred food, so the garnish counts from 1: the four points use pictures 1
    // to 4, and a fifth would need a picture 5.
    for (int layer = 1; Vec2 at : kGarnish)
        addSprite(fulPot, format(kFoodPictures, layer++), at, 3);
    // Even indexes wait from 0.1 and odd ones from 0.4, which keeps the bubbles from rising
    // together. Depth 2 leaves them under the garnish at 3.
    for (int index = 0; Vec2 at : kFulBubbles)
        addSprite(fulPot, "EGT1CRotiToppingFoodAction.png", {.at = at, .depth = 2, .scale = 0})
            ->run(bubbleUp(index++ % 2 ? 0.4f : 0.1f));
    fulPot->add<ParticleSystem>({.at = {80, 60}, .depth = 4}, "EGT1CRotiToppingSteam.plist");
}

void createRoti(Kitchen& kitchen) {
    addRotiStove(kitchen, 0, {336, 7}, {67, 144}, {70, 132});
    addRotiStove(kitchen, 1, {474, 11}, {68, 140}, {72, 132});
    addStack(kitchen, kRotiTray, "EGT1CRotiRaw%d.png", 4, {.at = {421, -6}, .depth = 95, .anchor = kFoot},
             owns(kRawRoti));
    addFulPot(kitchen);
}

void addHamamStove(Kitchen& kitchen, int index, Vec2 baseAt, Vec2 at, float scale) {
    const bool open = hasSlot(kFryer, index);
    // The base consists of kitchen sprites outside the station, so it must be hidden separately
    // when the slot isn't open.
    addSpriteStack(&kitchen, "EGT1CStoveBase%d.png", 2, {.at = baseAt, .depth = 8, .hidden = !open});
    const Stack layers = addStack(kitchen, kHamamStove + index, "EGT1CHamamStove%d.png", 1,
                                  {.at = at, .depth = 10, .scale = scale}, open, kInFrontOfFood);
    Station* stove = layers.station;

    addFilm(stove, "EGT1CStoveOil%d.png", 1, 30, 0.1f, {.at = {67, 57}, .depth = 1});
    reveal(stove, kWhileFull, addFilm(stove, "EGT1CStoveOilUP%d.png", 0, 30, 0.1f, {.at = {72, 56}, .depth = 8}));
    showFood(stove,
             {.pieces = {addFood(stove, "EGT1CHamamStoveFood%d.png", 0, {.at = {67, 15}, .depth = 1, .anchor = kFoot})},
              .motion = [](int, float) { return tremble(0.5f); }});
    // Depth -1 counts within layers[1], so the smoke is drawn behind that picture.
    showSmoke(
        stove,
        {.at = {74, 49}, .depth = -1, .white = "EGT1CChikenAdd.plist", .whiteDuring = kWhileFull, .parent = layers[1]});
    stove->on(Event::Cooked, [stove] {
        stove->run(sequence({scaleTo(0.1f, 1.05f, 1), scaleTo(0.1f, 0.95f, 1.05f), scaleTo(0.1f, 1)}));
    });
}

void createHamamMashi(Kitchen& kitchen) {
    addHamamStove(kitchen, 0, {909, 179}, {915, 190}, 1.05f);
    addHamamStove(kitchen, 1, {867, 308}, {872, 320}, 1);
    addStack(kitchen, kHamamTray, "EGT1CHamamMashiRaw%d.png", 1, {.at = {916, 0}, .depth = 1, .anchor = kFoot},
             owns(kRawHamam));
}

// A higher index stands further up the screen, smaller and further back: the depths are 50, 49 and
// 48.
void addOmaliBowl(Kitchen& kitchen, int index, Vec2 at, float scale) {
    const Stack layers = addStack(kitchen, kOmaliBowl + index, "EGT1COmaliBowl%d.png", 2,
                                  {.at = at, .depth = 50 - index, .anchor = kFoot, .scale = scale},
                                  hasSlot(kOmaliMachine, index), kInFrontOfFood);
    layers[2]->setDepth(-1);
    Station* bowl = layers.station;
    bowl->setTouchAreas({addSprite(bowl, "EGT1COmaliTouch.png", {.at = {53, 76}, .depth = -5, .hidden = true})});
    animate(bowl, kWhileFull,
            addSprite(bowl, "EGT1COmaliBowlFood.png", {.at = {55, 63}, .depth = 2, .scale = 0.8f, .hidden = true}),
            [](float seconds) {
                return together({moveTo(seconds, {53, 72}), scaleTo(seconds, 1)});
            });
}

void createOmali(Kitchen& kitchen) {
    addStack(kitchen, kOmaliPot, "EGT1COmaliPot%d.png", 3, {.at = {1060, 0}, .depth = 1, .anchor = kFoot},
             hasSlot(kOmaliMachine));
    // Three bowls are the limit: indexes 0 to 2 give identities 23 to 25, and 26 is kCoffeeJug.
    addOmaliBowl(kitchen, 0, {1083, 128}, 1);
    addOmaliBowl(kitchen, 1, {1045, 200}, 0.96f);
    addOmaliBowl(kitchen, 2, {1007, 271}, 0.92f);
}

// The depths leave gaps for the stations. EGT1CBG2 at 80 lies over the oven at 5, the hamam stoves
// at 10 and the omali bowls at 50, while the roti stoves at 85 and the coffee cups at 95 stand in
// front of it.
void addBackdrop(Kitchen& kitchen) {
    addSprite(&kitchen, "EGT1CBGRawStand.png", {.at = {982, -1}, .anchor = kFoot});
    addSprite(&kitchen, "EGT1CBG1.png", {.at = {kScreenCentre.x, 0}, .depth = 2, .anchor = kFoot});
    addSprite(&kitchen, "EGT1CBG2.png", {.at = {507, 0}, .depth = 80, .anchor = kFoot});
    addSprite(&kitchen, "EGT1CBG3.png", {.at = {0, 0}, .depth = 90, .anchor = {0, 0}});
    addCentred(addSprite(&kitchen, "EGT1CSendDecor0.png", {813, 40}, 92), "EGT1CSendDecor1.png");
    addSprite(&kitchen, "EGT1CSend1.png", {808, 44}, 92);
    addSprite(&kitchen, "EGT1CSend2.png", {651, 43}, 92);
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addBackdrop(kitchen);
    install(kitchen,
            Dustbin{"EGT1CDustbin.png", {.at = {632, 97}, .depth = 2, .anchor = kFoot}, "EGT1CDustbinTop.png"});
    install(kitchen, StoragePlates{.picture = "EGT1CStorage.png",
                                   .at = {{{367, 263}, {508, 263}, {648, 263}}},
                                   .dishAt = {0, 25},
                                   .unlockName = "StoragePlate_Egypt_T1"});
    CreateCommonOven(kitchen);
    CreateCoffee(kitchen);
    createRoti(kitchen);
    createHamamMashi(kitchen);
    createOmali(kitchen);
}

} // namespace quillan::egypt
