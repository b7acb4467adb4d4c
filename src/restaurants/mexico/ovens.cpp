/*
 * Builds the baking side of the Guadalajara kitchen: fire ovens with a shelf each, an electric
 * oven with a basket of buns, and the raw bakes, garnishes and fillings around them. Each helper
 * adds a station and then ties pictures, particles and sounds to its cooking events, so everything
 * that moves later is driven by those events. Unlocks are read through hasSlot and owns while
 * building, and decide what is open, hidden or capped.
 */
#include "restaurants/mexico/ovens.h"

#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"

namespace quillan::mexico {
namespace {

using namespace act;

// Door, shelf, fire and bakes are all in kitchen coordinates, because the bakes and the fire are
// added to the kitchen and not to the oven. The mirrored flag flips only the paste pictures.
struct FireOvenLayout {
    Vec2 door, shelf, fire, jericalla;
    std::array<Vec2, 2> pastes;
    bool mirrored = false;
};

// A row's index is also its slot in kFireOvenMachine, its offset from kFireOven and kOvenShelf,
// and the number in its picture names, so the rows cannot be reordered on their own.
constexpr FireOvenLayout kFireOvens[] = {
    {{500, 39}, {507, 133}, {501, 74}, {499, 50}, {{{485, 44}, {520, 43}}}},
    {{332, 47}, {365, 133}, {372, 33}, {347, 58}, {{{331, 56}, {352, 47}}}},
    {{666, 48}, {643, 133}, {622, 41}, {660, 57}, {{{668, 55}, {649, 46}}}, true},
};

void showBaking(Station* oven, int dish, std::vector<Food*> pieces) {
    showFood(oven, {.pieces = std::move(pieces), .dish = dish, .brownsFrom = {0.2f}, .brownsUntil = {0.9f}});
}

void addFireOven(Kitchen& kitchen, int index) {
    const FireOvenLayout& at = kFireOvens[index];
    // Depths build the oven from back to front: bakes at 75, flames at 76, the shared oven picture
    // at 78 and this door at 79.
    Station* oven = kitchen.addStation(kFireOven + index, format("MXT1GFireOven%d.png", index),
                                       {.at = at.door, .depth = 79}, hasSlot(kFireOvenMachine, index));
    // Shown even when the slot is locked; the cap added below then covers it.
    oven->show();
    // The random times and opacities are drawn once, when the loop is built, so each oven flickers
    // to a rhythm of its own.
    addCentred(oven, format("MXT1GFireOvenLight%d.png", index), -3)
        ->run(loop({fadeTo(vary(0.5f, 0.3f), static_cast<int>(vary(150, 30))), delay(vary(0.2f, 0.2f)),
                    fadeIn(vary(0.5f, 0.3f))}));
    addCentred(oven, format("MXT1GFireOvenCap%d.png", index), -1)->setVisible(!oven->isOpen());

    const auto addPaste = [&](Vec2 point) {
        return addFood(&kitchen, "MXT1GPasteINOven%d.png", 0, {.at = point, .depth = 75, .flipX = at.mirrored});
    };
    // Each dish gets its own showBaking call, so one oven can show either a single jericalla or a
    // pair of pastes.
    showBaking(oven, kJericalla,
               {addFood(&kitchen, "MXT1GJericallaINOven%d.png", 0, {.at = at.jericalla, .depth = 75})});
    showBaking(oven, kPaste, {addPaste(at.pastes[0]), addPaste(at.pastes[1])});
    emit(oven, kWhileFull, addParticles(&kitchen, format("MXT1GOvenFire%d.plist", index), at.fire, 76));
}

void addOvenShelf(Kitchen& kitchen, int index) {
    Station* shelf = kitchen.addStation(kOvenShelf + index, "MXT1GFireOvenStorage.png",
                                        {.at = kFireOvens[index].shelf, .depth = 85}, hasSlot(kFireOvenMachine, index));
    const auto showStored = [shelf](int dish, const char* picture, Vec2 at) {
        Sprite* bake = addSprite(shelf, picture, {.at = at, .anchor = kFoot, .hidden = true});
        // Flat at first and anchored at its foot, the bake springs up from the shelf to full
        // height when its dish is cooked.
        bake->setScale(1, 0);
        animate(shelf, {.from = Event::Cooked, .dish = dish}, bake,
                [](float) { return ease(Ease::BackOut, scaleTo(0.08f, 1)); });
    };
    showStored(kJericalla, "MXT1GJericallaINOven1.png", {62, 22});
    showStored(kPaste, "MXT1GFireOvenStoragePaste.png", {62, 20});
}

void addRawBakes(Kitchen& kitchen) {
    const bool hasMixture = owns(kMixture);
    addSprite(&kitchen, "MXT1GJericallRawBase.png", {.at = {793, 48}, .depth = 75, .hidden = !hasMixture});
    Station* mixture = kitchen.addStation(kMixtureCups, "MXT1GJericallRaw.png",
                                          {.at = {847, 24}, .depth = 88, .anchor = kFoot}, hasMixture);
    Sprite* second = addSprite(&kitchen, "MXT1GJericallRaw.png",
                               {.at = {779, 24}, .depth = 88, .anchor = kFoot, .hidden = !hasMixture});
    // The second cup is a plain picture and not a station. Listing it as a touch area lets a tap
    // on either cup reach the mixture.
    mixture->setTouchAreas({mixture, second});
    mixture->on(Event::Tapped, [=] { runInTurn({mixture, second}, 0.08f, bump({0.9, 1.1})); });

    addSprite(&kitchen, "MXT1GPasteRawBase.png", {.at = {210, 48}, .depth = 75, .hidden = !owns(kRawPaste)});
    const Stack pastes = addTray(kitchen, {kPasteTray, kRawPaste, "MXT1GPasteRaw%d.png", 4, {207, 40}, 88});
    pastes.place(1, 4, {60, 52});
    pastes.station->on(Event::Tapped, [pastes] {
        runInTurn({pastes[4], pastes[3], pastes[2], pastes[1]}, 0.08f, hop(0.15f, 10));
    });
}

void addGarnishes(Kitchen& kitchen) {
    const Stack berries = addStack(kitchen, kStrawberryBowl, "MXT1GStrawberry%d.png", 6,
                                   {.at = {806, 87}, .depth = 83, .anchor = kFoot}, owns(kStrawberry));
    berries.place(1, 1, {97, 73});
    berries.place(2, 2, {91, 71});
    berries.place(3, 3, {95, 74});
    berries.place(5, 5, {139, 35});
    berries.place(6, 6, {104, 42});
    // These two strawberries are loose scenery outside the stack, hidden along with it until
    // strawberries are owned.
    for (int index = 0; Vec2 at : {Vec2{768, 116}, {744, 105}})
        addSprite(&kitchen, format("MXT1GStrawberryExtra%d.png", index++),
                  {.at = at, .depth = 83, .hidden = !owns(kStrawberry)});

    const Stack celery = addStack(kitchen, kCeleryBoard, "MXT1GCeleryTopping%d.png", 4,
                                  {.at = {192, 89}, .depth = 84, .anchor = kFoot}, owns(kCelery));
    celery.place(3, 3, {127, 16});
    celery.place(4, 4, {78, 34});
}

void addElectricOven(Kitchen& kitchen) {
    constexpr Vec2 kAt{960, 73};
    // There is one electric oven however many slots its machine has; the further slots open more
    // buns in the basket.
    const bool open = hasSlot(kElectricOvenMachine);
    addSprite(&kitchen, "MXT1GOvenWire.png", {885, 38}, 75);
    addSprite(&kitchen, "MXT1GElectricOvenLock.png", {.at = kAt, .depth = 75, .hidden = open});
    Station* oven = kitchen.addStation(kElectricOven, "MXT1GElectricOven.png", {.at = kAt, .depth = 75}, open);

    const std::vector<Food*> buns = addFoodPieces(oven, "MXT1GBunINOven%d_%d.png", 2, {.at = {71, 69}});
    // Both pieces are created at {71, 69}, so the second is moved by {8, -20} to keep it from
    // lying exactly over the first.
    buns[1]->setPosition({79, 49});
    showBaking(oven, kBun, buns);

    Sprite* door = addSprite(oven, "MXT1GDoorOpen.png", {81, 52});
    swapPicture(oven, kWhileCooking, door, "MXT1GDoorClose.png");
    // The same sound serves both swings: the door shuts at Started and opens again at Cooked.
    for (Event swing : {Event::Started, Event::Cooked})
        playOn(oven, swing, "oven door_maxico guadalajara.mp3");
    emit(oven, kWhileCooking, addParticles(door, "MXT1GOvenSteam.plist", door->centre(), -1));
    animate(oven, kWhileCooking,
            addSprite(door, "MXT1GOvenLight.png", {.at = door->centre(), .depth = -1, .hidden = true}), [](float) {
                return loop({fadeTo(vary(0.2f, 0.3f), static_cast<int>(vary(150, 30))), fadeIn(vary(0.3f, 0.1f))});
            });
}

/// Each shelf is one bun in the basket, and is there only while the bun is. The basket keeps the taps on it from the
/// oven behind, with or without a bun.
void addBunBasket(Kitchen& kitchen) {
    constexpr Vec2 kAt{973, 132};
    // The basket is drawn in two halves, at depths 76 + 2 * 0 = 76 and 76 + 2 * 1 = 78, so the
    // buns at 77 sit inside it.
    for (int side : {0, 1})
        addSprite(&kitchen, format("MXT1GBucket%d.png", side),
                  {.at = kAt, .depth = 76 + 2 * side, .hidden = !hasSlot(kElectricOvenMachine)});
    std::vector<Station*> buns;
    for (int index : {0, 1, 2}) {
        Station* bun = kitchen.addStation(kBunShelf + index, format("MXT1GBunStorage%d.png", index),
                                          {.at = kAt, .depth = 77}, hasSlot(kElectricOvenMachine, index));
        reveal(bun, kWhileReady, bun);
        buns.push_back(bun);
    }
    // All three buns claim the first one's region, locked ones included, but not before the first
    // slot is open, as the basket is hidden until then.
    if (buns.front()->isOpen())
        for (Station* bun : buns)
            bun->claimRegion(buns.front());
}

} // namespace

void createCommonFireOven(Kitchen& kitchen) {
    addSprite(&kitchen, "MXT1GBGOvenUP.png",
              {.at = {501, 0}, .depth = 78, .anchor = kFoot, .hidden = !hasSlot(kFireOvenMachine)});
    for (int index = 0; index < std::ssize(kFireOvens); ++index) {
        addFireOven(kitchen, index);
        addOvenShelf(kitchen, index);
    }
    addRawBakes(kitchen);
    addGarnishes(kitchen);
}

void createTortaAhogada(Kitchen& kitchen) {
    addElectricOven(kitchen);
    addBunBasket(kitchen);

    const Stack meat = addTray(kitchen, {kMeatBowl, kMeat, "MXT1GMeatTopping%d.png", 2, {937, 218}, 20});
    meat.place(1, 1, {66, 48});
    meat.place(2, 2, {71, 21});
    const Stack onions = addTray(kitchen, {kOnionBowl, kOnion, "MXT1GOnionTopping%d.png", 3, {899, 306}, 19});
    onions.place(1, 1, {64, 80});
    onions.place(2, 2, {89, 38});
    onions.place(3, 3, {42, 39});
}

} // namespace quillan::mexico
