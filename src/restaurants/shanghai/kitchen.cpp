/*
 * Builds what the player sees of the Shanghai truck: it adds the stations under their identities,
 * opens them according to the upgrades or ingredients owned, and ties food, flames and steam to
 * the stations' events. buildKitchen runs the backdrop first and then one function per area:
 * stove, duck, tea, dumplings, grill. Many animations are handed the cooking seconds when their
 * event comes and take shares of them, so they keep pace with faster or slower cooking. Depths tie
 * the areas together, and equal depths are drawn in the order of adding.
 */
#include "restaurants/shanghai/description.h"

#include "engine/progress_timer.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shanghai/backdrop.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::shanghai {
namespace {

using namespace act;

// In degrees. Both the jug that travels and the one drawn over the cup use it, so that their
// angles match when one gives way to the other.
constexpr float kJugTilt = 70;

/// Of a raw piece when its tray is tapped.
Action pop() {
    return bump({1.1, 1.1}, 0.08f);
}

/// How long the kababs and the calamari keep still for one tap.
constexpr float kTrayPause = 0.4f;

// The grill

Action swellOnGrill(int /*piece*/, float /*seconds*/) {
    return heave(1.05f, 1.06f);
}

// One look holds the pieces of a single dish, one for each point, so they brown and move together.
// addGrillSlot calls this once per dish, as a slot can hold any of the three.
void showGrilling(Station* slot, int dish, const char* pattern, std::initializer_list<Vec2> points, float brownAt) {
    FoodLook look{.dish = dish, .brownsFrom = {0.1f}, .brownsUntil = {brownAt}, .motion = swellOnGrill};
    for (Vec2 point : points)
        look.pieces.push_back(addFood(slot, pattern, 0, {.at = point}));
    showFood(slot, look);
}

// Integer division pairs the side slots: (index + 1) / 2 gives 0, 1, 1, 2, 2 for indexes 0 to 4,
// so slots 1 and 2 open together and so do 3 and 4.
void addGrillSlot(Kitchen& kitchen, int index, const Placement& place, Vec2 touchAt) {
    // The first upgrade opens the middle slot, and each further one a slot on either side.
    Station* slot = kitchen.addStation(kGrillSlot + index, format("CHT1SGrill%d.png", index), place,
                                       hasSlot(kGrill, (index + 1) / 2));
    slot->setTouchAreas({slot, addSprite(&kitchen, "CHT1GrillTouch.png", {.at = touchAt, .depth = 5, .hidden = true})});

    Sprite* embers = addSprite(slot, format("CHT1SGrillAction%d.png", index), {.at = slot->centre(), .opacity = 0});
    animate(slot, kWhileFull, embers, [](float) { return flicker(0, 0.05f, 0.05f); });
    emit(slot, kWhileFull, addParticles(slot, "CHT1SGrillFire.plist", {slot->width() / 2, 10}, 10));
    showGrilling(slot, kOysters, "CHT1SOystersOnGrill%d.png", {{56, 49}, {26, 25}, {75, 25}}, 0.7f);
    showGrilling(slot, kCalamari, "CHT1SCalamariOnGrill%d.png", {{55, 25}}, 0.8f);
    showGrilling(slot, kKabab, "CHT1SKababOnGrill%d.png", {{55, 30}}, 0.8f);
}

void createCommonGrill(Kitchen& kitchen) {
    addGrillSlot(kitchen, 0, {.at = {491, 110}, .depth = 79}, {490, 113});
    addGrillSlot(kitchen, 1, {.at = {366, 108}, .depth = 79}, {362, 113});
    addGrillSlot(kitchen, 2, {.at = {622, 108}, .depth = 79}, {623, 113});
    addGrillSlot(kitchen, 3, {.at = {276, 43}, .depth = 85}, {273, 42});
    addGrillSlot(kitchen, 4, {.at = {709, 43}, .depth = 85}, {710, 42});
    // The cap shows until the first pair of side slots opens. Before that its picture depends on
    // whether the grill has its first slot.
    addSprite(&kitchen, hasSlot(kGrill) ? "CHT1SStoveCap1.png" : "CHT1SStoveCap0.png",
              {.at = {491, 0}, .depth = 79, .anchor = kFoot, .hidden = hasSlot(kGrill, 1)});
    if (hasSlot(kGrill, 2)) {
        addSprite(&kitchen, "CHT1SGrillBase1.png", {276, 43}, 78);
        addSprite(&kitchen, "CHT1SGrillBase2.png", {709, 43}, 78);
    }

    const Stack oysters = addTray(kitchen, {kOysterTray, kRawOysters, "CHT1SOystersRaw%d.png", 6, {488, 43}, 90});
    pulseWhenTapped(
        oysters.station,
        {.pieces = {oysters[6], oysters[5], oysters[4], oysters[3], oysters[2], oysters[1]}, .motion = pop()});
    hopWhenTapped(oysters.station, {.pause = 0.5f});
    const Stack calamari = addTray(kitchen, {kCalamariTray, kRawCalamari, "CHT1SCalamariRaw%d.png", 4, {595, 36}, 85});
    pulseWhenTapped(calamari.station,
                    {.pieces = {calamari[4], calamari[3], calamari[2]}, .motion = pop(), .pause = kTrayPause});
    const Stack kabab = addTray(kitchen, {kKababTray, kRawKabab, "CHT1SKababRaw%d.png", 6, {383, 36}, 85});
    pulseWhenTapped(kabab.station,
                    {.pieces = {kabab[6], kabab[5], kabab[4], kabab[3]}, .motion = pop(), .pause = kTrayPause});
}

// The boiling stove

/// The water runs along the pipe, falls, and fills the basin.
void addWaterWorks(Kitchen& kitchen) {
    // The timings chain: part 0 starts at 2 seconds and is full at 3; part 1 starts at 2.8, just
    // before that, and is full at 2.8 + 2.5 = 5.3, which is when the basin's water begins. Change
    // one and the others have to follow.
    const auto addWater = [&](int part, ProgressTimer::Fill fill, Vec2 at) {
        return kitchen.add<ProgressTimer>({.at = at, .depth = 70}, format("CHT1SWaterPart%d.png", part), fill);
    };
    addSprite(&kitchen, "CHT1SWaterPipeBack.png", {1103, 304}, 70);
    addWater(0, ProgressTimer::Fill::FromRight, {1117, 375})->run(later(2, progressTo(1, 100)));
    addWater(1, ProgressTimer::Fill::FromTop, {1083, 313})->run(later(2.8f, progressTo(2.5f, 100)));
    // Same depth as the water, so it must be added after it to cover it.
    addSprite(&kitchen, "CHT1SWaterPipeUp.png", {1103, 304}, 70);

    addSprite(&kitchen, "CHT1SBoilStoveBlackPart.png", {1050, 230}, 72);
    Sprite* basin = addSprite(&kitchen, "CHT1SBoilStoveBack.png", {970, 178}, 72);
    const char* pattern = "CHT1S_StoveBase_WaterFrameAnimation_%d.png";
    Sprite* water = addSprite(basin, "CHT1S_StoveBase_WaterFrameAnimation_0.png", {155, 92}, 20);
    // Frames 0 to 30 fill the basin once, in 31 times 0.08 = 2.48 seconds, and then the call
    // starts frames 31 to 60 as an endless loop.
    water->run(sequence({delay(5.3f), act::animate(frames(pattern, 0, 30), 0.08f),
                         call([=] { water->run(forever(act::animate(frames(pattern, 31, 60), 0.1f))); })}));
    addCentred(basin, "CHT1SBoilStoveUp.png", 20);
    addSprite(&kitchen, "CHT1SBoilStoveUp2.png", {970, 178}, 80);
}

Action dropIntoBowl(float cookSeconds) {
    return moveBy(0.05f * cookSeconds, {0, -10});
}

void showXiaolongbao(Station* bowl) {
    constexpr Vec2 kPoints[] = {{51, 36}, {33, 33}, {66, 31}};
    for (int piece = 0; Vec2 at : kPoints)
        animate(bowl, {.from = Event::Started, .dish = kXiaolongbao},
                addSprite(bowl, format("CHT1SMomoINBowl%d.png", piece++), {.at = at, .anchor = kFoot, .hidden = true}),
                dropIntoBowl);
    animate(bowl, {.from = Event::Started, .dish = kXiaolongbao, .after = {0.2f}},
            addSprite(bowl, "CHT1SMomoINBowlSteamed.png", {.at = {50, 44}, .opacity = 0}),
            [](float seconds) { return fadeIn(0.8f * seconds); });
    // The burnt picture fades in by the burning time, not the cooking time, so the lambda ignores
    // its argument and asks the station when it runs.
    animate(bowl, {Event::Burning, Event::Saved, kXiaolongbao},
            addSprite(bowl, "CHT1SMomoINBowlBurn.png", {.at = {50, 44}, .opacity = 0}),
            [bowl](float) { return fadeIn(bowl->cooking().burnSeconds); });
}

/// It swings shut over the food and stays so until the chef comes.
void showBowlLid(Station* bowl, Sprite* lid) {
    constexpr float kOpenAngle = 50;
    lid->setAnchor({1, 0.6f});
    lid->setPosition({100, 51});
    lid->setRotation(kOpenAngle);
    lid->hide();
    // With a 10 second cook the lid appears, still open, at 1.5 seconds and is shut at 2.
    const auto shut = [lid](const Cooking& cooking) {
        lid->run(sequence({delay(0.15f * cooking.seconds), show(), rotateTo(0.05f * cooking.seconds, 0)}));
    };
    // Opening takes fixed times and doesn't depend on the cooking seconds. It must end at
    // kOpenAngle again, since shut shows the lid without setting its angle first.
    during(bowl, kWhileFull, shut, [lid] { lid->run(sequence({rotateTo(0.05f, kOpenAngle), delay(0.02f), hide()})); });
}

// std::min makes the slot numbers 0, 1, 2, 2. Depths run from 78 down to 75, which keeps the bowls
// between the basin at 72 and the stove's front at 80.
void addBoilingBowl(Kitchen& kitchen, int index, Vec2 at) {
    // The third upgrade opens the last two bowls together.
    const Stack layers = addStack(kitchen, kBoilingBowl + index, "CHT1SBoilingBowl%d.png", 3,
                                  {.at = at, .depth = 78 - index}, hasSlot(kBoilingStove, std::min(index, 2)), 15);
    Station* bowl = layers.station;
    layers.place(1, 1, {bowl->width() / 2, 27});
    showBowlLid(bowl, layers[3]);
    showXiaolongbao(bowl);
    showFood(bowl, {.pieces = {addFood(bowl, "CHT1SCrabINBowl%d.png", 0, {.at = {50, 55}})},
                    .dish = kCrab,
                    .brownsFrom = {0.2f},
                    .brownsUntil = {0.8f},
                    .motion = [](int, float seconds) { return dropIntoBowl(seconds); }});
    animate(bowl, kWhileCooking, bowl, [](float seconds) {
        return later(0.04f * seconds, bump({1.1, 1.1}, 0.05f * seconds));
    });
    emit(bowl, {.from = Event::Started, .until = Event::Burnt, .after = {0.2f}},
         addParticles(bowl, "AUT1MSteam.plist", bowl->centre() - Vec2{0, 10}, 16));
}

void addRawCrab(Kitchen& kitchen) {
    constexpr int kDepth = 84;
    addSprite(&kitchen, "CHT1SRawBase0.png", {1022, 46}, kDepth);
    addSprite(&kitchen, "CHT1SRawBase3.png", {998, 4}, kDepth);
    addSprite(&kitchen, "CHT1SRawBase1.png", {1022, 46}, kDepth);
    const Stack crabs = addTray(kitchen, {kCrabCrate, kRawCrab, "CHT1SCrabRaw%d.png", 4, {1073, 45}, kDepth});
    crabs.place(1, 1, {70, 82});
    crabs.place(2, 2, {84, 56});
    crabs.place(4, 4, {98, 45});
    // The top crab isn't a layer of the tray, so it needs an ownership test of its own. Depth 85
    // keeps it in front of base 2, which is added last at 84 to cover the tray.
    Sprite* top =
        addSprite(&kitchen, "CHT1SCrabRawTop.png", {.at = {1091, 53}, .depth = 85, .hidden = !owns(kRawCrab)});
    addSprite(&kitchen, "CHT1SRawBase2.png", {1022, 46}, kDepth);

    pulseWhenTapped(crabs.station, {.pieces = {top}, .motion = hop(0.1f, 15), .wait = 0.12f});
    hopWhenTapped(crabs.station, {.pause = 0.5f});
}

void addRawXiaolongbao(Kitchen& kitchen) {
    constexpr Vec2 kAt{959, 7};
    constexpr Placement kPiece{.at = {77, 90}, .anchor = kFoot};
    const bool open = owns(kRawXiaolongbao);
    // The basket has two rows: the back one is plain sprites behind the station, the front one
    // belongs to it. Both go by the same open flag, as the back row isn't part of the station.
    Sprite* back =
        addSprite(&kitchen, format("XiaolongbaoRawBack%d.png", 0), {.at = kAt, .depth = 84, .hidden = !open});
    const Sprites backRow = addLayers(back, "XiaolongbaoRawBack%d.png", 1, 4, kPiece);

    Station* basket =
        kitchen.addStation(kXiaolongbaoBasket, format("XiaolongbaoRaw%d.png", 0), {.at = kAt, .depth = 85}, open);
    // Index 0 is picture 1, so frontRow[4] is picture 5, the top layer that the pulse leaves out.
    // The nullptr in the list takes a turn without moving anything, which makes the beat.
    const Sprites frontRow =
        addLayers(basket, "XiaolongbaoRaw%d.png", 1, 5, {.at = kPiece.at, .depth = -1, .anchor = kFoot});
    // The back row, a beat, and the front row, all but the top layer of each.
    pulseWhenTapped(basket, {.pieces = {backRow[0], backRow[1], backRow[2], nullptr, frontRow[0], frontRow[1],
                                        frontRow[2], frontRow[3]},
                             .motion = pop(),
                             .gap = 0.05f,
                             .wait = 0.05f,
                             .pause = 0.6f});
}

void createBoilingStove(Kitchen& kitchen) {
    addWaterWorks(kitchen);
    for (int index = 0; Vec2 at : {Vec2{928, 158}, {1033, 162}, {999, 224}, {898, 221}})
        addBoilingBowl(kitchen, index++, at);
    addRawCrab(kitchen);
    addRawXiaolongbao(kitchen);
    addTray(kitchen, {kLemonDish, kLemon, "CHT1SLemonTopping%d.png", 2, {782, 204}, 10});
    kitchen.addStation(kSauceBowl, "CHT1SBrownSauceTopping.png", {.at = {864, 100}, .depth = 15}, owns(kBrownSauce));
}

// The duck oven

void addDuckOven(Kitchen& kitchen) {
    constexpr struct {
        Vec2 duck, rod;
    } kRods[] = {{{147, 105}, {127, 69}}, {{107, 105}, {87, 63}}, {{71, 105}, {48, 67}}};

    const Stack layers =
        addStack(kitchen, kDuckOven, "CHT1SDuckOven%d.png", 2, {.at = {104, 65}, .depth = 75}, hasSlot(kOven), 5);
    // Inside the oven, depth runs from the ducks at 4 to 2, through the rods at 6, the light at 7
    // and the fire at 8, to this front layer at 10.
    layers[2]->setDepth(10);
    Station* oven = layers.station;
    // The oven stays in view even when hasSlot(kOven) is false, as part of the scenery.
    oven->show();

    FoodLook ducks{.brownsUntil = {0.8f}, .motion = [](int, float) { return teeter(2); }};
    // One duck hangs for each open slot, and the loop ends at the first closed one. addDuckBowl
    // makes the same test, so two open slots give two ducks and two bowls.
    for (int index = 0; index < std::ssize(kRods) && hasSlot(kOven, index); ++index) {
        const auto& at = kRods[index];
        ducks.pieces.push_back(
            addFood(oven, "CHT1SDuckINOven%d.png", 0, {.at = at.duck, .depth = 4 - index, .anchor = {0.5, 1}}));
        ducks.pieces.back()->show();
        addSprite(oven, "CHT1SDuckRod.png", at.rod, 6);
    }
    showFood(oven, ducks);
    emit(oven, kUntilBurnt, addParticles(oven, "CHT1SHangingDuckFire.plist", {oven->width() / 2, -40}, 8));
    animate(oven, kUntilBurnt, addSprite(oven, "CHT1SDuckOvenLight.png", {.at = {97, 54}, .depth = 7, .opacity = 0}),
            [](float) {
                return loop({fadeIn(vary(0.5f, 0.5f)), fadeOut(vary(0.5f, 0.5f))});
            });
}

// Depths 73, 72 and 71 fit between the base's back at 70 and its top at 74.
void addDuckBowl(Kitchen& kitchen, int index, Vec2 at) {
    Station* bowl = addStack(kitchen, kDuckBowl + index, "CHT1SDuckSpaceBowl%d.png", 1, {.at = at, .depth = 73 - index},
                             hasSlot(kOven, index), kInFrontOfFood)
                        .station;
    const Sprites slices =
        addLayers(bowl, "CHT1SDuckMeatINBowl%d.png", 0, 3, {.at = {63, 26}, .depth = 5, .anchor = {0.7, 0.3}});
    // Slices start with no height and pop up on Loading, 0.1 seconds apart: 0, 0.1, 0.2. The
    // lambda must capture wait by value, as it goes on changing and is gone when the event comes.
    for (float wait = 0; Sprite * slice : slices) {
        slice->setScale(1, 0);
        animate(bowl, {Event::Loading}, slice, [wait](float) { return later(wait, bump({1.1, 1.1})); });
        wait += 0.1f;
    }
}

void createHangingDuck(Kitchen& kitchen) {
    addDuckOven(kitchen);
    addSprite(&kitchen, "CHT1SDuckSpaceBaseBack.png", {123, 158}, 70);
    for (int index = 0; Vec2 at : {Vec2{179, 182}, {111, 181}, {43, 181}})
        addDuckBowl(kitchen, index++, at);
    addSprite(&kitchen, "CHT1SDuckSpaceBaseTop.png", {123, 158}, 74);
}

// Dumplings and tea

void addSteamer(Kitchen& kitchen, int identity, int dough, const char* pattern, Vec2 at, Vec2 dumplingAt) {
    Station* steamer =
        kitchen.addStation(identity, format(pattern, 0), {.at = at, .depth = 10, .anchor = kFoot}, owns(dough));
    // The dumpling stays at scale 0 for 80% of the time and grows in the last 20%: with 10 seconds
    // it starts at 8 and is full size at 10. BackOut overshoots a little before it settles.
    animate(steamer, kWhileFull,
            addSprite(steamer, format(pattern, 1), {.at = dumplingAt, .anchor = kFoot, .scale = 0}),
            [](float seconds) { return later(0.8f * seconds, ease(Ease::BackOut, scaleTo(0.2f * seconds, 1))); });
}

void createAnimalDumling(Kitchen& kitchen) {
    addSteamer(kitchen, kPigSteamer, kPigDough, "CHT1SPigDumpling%d.png", {799, 298}, {50, 8});
    addSteamer(kitchen, kDuckSteamer, kDuckDough, "CHT1SDuckDumpling%d.png", {900, 298}, {50, 8});
    addSteamer(kitchen, kPandaSteamer, kPandaDough, "CHT1SPandaDumpling%d.png", {1001, 298}, {56, 8});
}

/// The jug as it hangs over a cup, with the tea in it, its stream and its last drop.
Sprite* addPouringJug(Station* cup) {
    constexpr Vec2 kSpout{101, 116};
    const Sprites parts = addSpriteStack(cup, "CHT1SJugForAction%d.png", 4,
                                         {.at = {-39, 110}, .depth = 5, .rotation = kJugTilt, .hidden = true});
    // Turning the parts back by the tilt makes them upright again, 70 - 70 = 0, so the tea falls
    // straight down from a tilted jug.
    for (int level : {1, 2, 3})
        parts[level]->setRotation(-kJugTilt);
    for (Sprite* tea : {parts[2], parts[3]}) {
        tea->setPosition(kSpout);
        tea->setAnchor({0.5, 1});
        tea->setScale(0);
    }
    // The stream grows until 0.2 of the pour and goes at 0.7, exactly when the last drop below
    // appears; for a 2 second pour that is at 1.4 seconds.
    animate(cup, kWhileCooking, parts[2], [](float pour) {
        return sequence({scaleTo(0.2f * pour, 1), delay(0.5f * pour), hide()});
    });
    animate(cup, kWhileCooking, parts[3], [](float pour) {
        return sequence({delay(0.7f * pour), scaleTo(0, 1), scaleTo(0.01f * pour, 1, 0)});
    });
    return parts[0];
}

/// Returns the jug's stop at the cup.
PourLook::Stop addTeaCup(Kitchen& kitchen, int index, Vec2 at, Vec2 pouredFrom) {
    const Stack cup = addStack(kitchen, kTeaCup + index, "CHT1STeaCupPart%d.png", 3, {.at = at, .depth = 10 - index},
                               hasSlot(kTeaPot, index));
    cup[3]->setDepth(kInFrontOfFood);
    Sprite* tea = cup[2];
    tea->setPosition({32, 45});
    tea->setScale(0.6f);
    tea->hide();
    animate(cup.station, {.from = Event::Started, .after = {0.5f}}, tea, [](float pour) {
        return together({scaleTo(0.4f * pour, 1), moveTo(0.4f * pour, {30, 54})});
    });
    return {.glass = cup.station, .at = pouredFrom, .standIn = addPouringJug(cup.station)};
}

void createYellowTea(Kitchen& kitchen) {
    constexpr Vec2 kStand{103, 357};
    const bool open = hasSlot(kTeaPot);
    Station* jug = addStack(kitchen, kTeaJug, "CHT1STeaJugPart%d.png", 9, {.at = kStand, .depth = 5}, open).station;

    Sprites decor;
    for (int index = 0; Vec2 at : {Vec2{143, 333}, {55, 283}, {36, 269}, {113, 270}})
        decor.push_back(
            addSprite(&kitchen, format("CHT1STeaJugDecor%d.png", index++), {.at = at, .depth = 6, .hidden = !open}));
    decor.front()->setDepth(4);
    // decor is captured by value because the handler outlives this function.
    jug->on(Event::Tapped, [decor] { runInTurn(decor, 0.1f, squash()); });

    // Stops follow the cups' order. A pouring point lies about 74 left of its cup and 72 above, as
    // 196 - 123 = 73 and 328 - 256 = 72, so moving a cup means moving its point too.
    showPour(
        jug,
        {
            .mover = addSpriteStack(&kitchen, "CHT1SMoveJugPart%d.png", 2, {.at = kStand, .depth = 7, .hidden = true})
                         .front(),
            .resting = jug,
            .tilt = kJugTilt,
            .liftsAtOnce = true,
            .stops = {addTeaCup(kitchen, 0, {196, 256}, {123, 328}), addTeaCup(kitchen, 1, {216, 299}, {142, 371}),
                      addTeaCup(kitchen, 2, {237, 339}, {163, 411})},
        });
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    buildBackdrop(kitchen);
    install(kitchen, StoragePlates{.picture = "CHT1SBGStorage.png",
                                   .at = {{{368, 268}, {507, 268}, {645, 268}}},
                                   .unlockName = "StoragePlate_China_T1"});
    createBoilingStove(kitchen);
    createHangingDuck(kitchen);
    createYellowTea(kitchen);
    createAnimalDumling(kitchen);
    createCommonGrill(kitchen);
}

} // namespace quillan::shanghai
