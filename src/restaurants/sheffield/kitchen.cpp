/*
 * Puts up the scenery and the stations of the kitchen and hangs their animations on them, while
 * cooking and toppings are installed by description.cpp. buildKitchen lays the backgrounds and
 * then calls one function for each corner of the kitchen. What the player lacks is hidden or
 * passed on as closed, by hasSlot for machines and owns for ingredients. Timed motions are
 * functions given a number of seconds, and mostly take shares of it, so the parts of one animation
 * keep step however long the cooking lasts.
 */
#include "restaurants/sheffield/description.h"

#include "engine/random.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::sheffield {
namespace {

using namespace act;

// Bangers and mash

void addPan(Kitchen& kitchen, int index, const Placement& place) {
    // The index picks both the station and the machine slot that opens it, so pan 1 is kPan + 1
    // and needs slot 1 of the frying pan.
    Station* pan =
        addStack(kitchen, kPan + index, "ENT1SBangerPan%d.png", 1, place, hasSlot(kFryingPan, index), 8).station;
    const std::vector<Food*> bangers =
        addFoodPieces(pan, "ENT1SBangerInPan%d_%d.png", 2, {.at = {119, 55}, .depth = 4});
    // Both bangers are made at the same point, so the second has to be moved, 26 to the left and 4
    // down, to lie beside the first.
    bangers[1]->setPosition({93, 51});
    showFood(pan, {.pieces = bangers, .brownsUntil = {0.7f}, .motion = [](int, float) { return teeter(2); }});
    animate(pan, kWhileFull, addSprite(pan, "ENT1SSuryupBangerPan0.png", {.at = {105, 54}, .depth = 3, .hidden = true}),
            [](float) { return film("ENT1SSuryupBangerPan%d.png", 16); });
}

void createBangerAndMash(Kitchen& kitchen) {
    addSprite(&kitchen, "ENT1SBangerPanStove.png", {.at = {798, 272}, .depth = 5, .hidden = !hasSlot(kFryingPan)});
    addPan(kitchen, 0, {.at = {802, 247}, .depth = 6});
    // This pan stands higher on the screen and so further back: it is drawn a step behind the
    // first and at 0.95 of its size.
    addPan(kitchen, 1, {.at = {781, 332}, .depth = 5, .scale = 0.95f});

    // The sausages and the mash share this base, so it goes only when the player owns neither.
    addSprite(&kitchen, "ENT1SBMRawBase.png",
              {.at = {833, 154}, .depth = 6, .hidden = !owns(kSausage) && !owns(kPotatoes)});
    Station* tray =
        kitchen.addStation(kBangerTray, "ENT1SBangerRaw.png", {.at = {789, 164}, .depth = 6}, owns(kSausage));
    // The station's row in the description turns squashing off, and the tray answers a tap with
    // this instead: wider and flatter for a tenth of a second, then a bump.
    tray->on(Event::Tapped, [tray] { tray->run(sequence({scaleTo(0.1f, 1.05f, 0.9f), bump({0.98, 1.05}, 0.08f)})); });
    kitchen.addStation(kMashBowl, "ENT1SMashRaw.png", {.at = {881, 160}, .depth = 6}, owns(kPotatoes));
}

// Burritos

void createBurrito(Kitchen& kitchen) {
    addSprite(&kitchen, "ENT1SGreenBase.png", {1018, 239}, 4);
    addSprite(&kitchen, "ENT1SBurritoTavaStove.png", {.at = {1018, 239}, .depth = 3, .hidden = !hasSlot(kTavaStove)});
    // The index counts along with the points, so the order of the points settles which tava is
    // which: the second is kTava + 1, at 1098.
    for (int index = 0; Vec2 at : {Vec2{993, 181}, {1098, 181}}) {
        Station* tava = kitchen.addStation(kTava + index, "ENT1SBurritoTava.png", {.at = at, .depth = 50},
                                           hasSlot(kTavaStove, index));
        showFood(tava,
                 {.pieces = {addFood(tava, "ENT1SRotiOnTava%d.png", 0, {.at = {54, 67}})}, .brownsUntil = {0.8f}});
        ++index;
    }
    addTray(kitchen, {kTortillaPile, kTortilla, "ENT1RotiRaw%d.png", 1, {1066, 66}, 1});
    const Stack filling = addTray(kitchen, {kFillingBowl, kFilling, "ENT1BurritoTopping%d.png", 2, {924, 44}, 1});
    filling.place(1, 1, {57, 43});
    filling.place(2, 2, {74, 71});
}

// The cake

/// The knife goes in, the wedge leans out, and it is plated and dressed.
void createCake(Kitchen& kitchen) {
    const Stack layers = addTray(kitchen, {kCakeStand, kWholeCake, "ENT1SCakeBase%d.png", 4, {124, 140}, 5});
    Station* cake = layers.station;
    // This layer appears at 0.6 of the cutting, just as the knife and the wedge below hide
    // themselves. Change one of these times and the others have to follow.
    reveal(cake, {.from = Event::Started, .after = {0.6f}}, layers[3]);

    // The parts belong to the kitchen and not to the cake's station, so their places are points on
    // the screen. Each has its own anchor, the point that stays put while it turns or grows.
    const auto addPart = [&](int part, Vec2 at, Vec2 anchor, float scale = 1) {
        return addSprite(&kitchen, format("ENT1SCakeActionPart%d.png", part),
                         {.at = at, .depth = 30, .anchor = anchor, .scale = scale, .hidden = true});
    };
    animate(cake, kWhileFull, addPart(0, {73, 171}, {0.5, 0.5}), [](float seconds) {
        return sequence({moveTo(0.6f * seconds, {90, 141}), hide()});
    });
    // The wedge waits 0.2 of the time and leans for 0.4, so it is gone at 0.6, together with the
    // knife. In a cut of 2 seconds it leans from 0.4 to 1.2.
    animate(cake, kWhileFull, addPart(1, {119, 143}, {0.8, 0.3}), [](float seconds) {
        const float leaning = 0.4f * seconds;
        return sequence({delay(0.2f * seconds), glide(leaning, {125, 143}, 10), hide()});
    });
    // Both dressings start at 0.8 of their size and grow for 0.35 of the time. The first runs from
    // 0.6 to 0.95 and the second from 0.65 to 1, so the last one is full size just as the cake is
    // done.
    const Motion grow = [](float seconds) { return scaleTo(0.35f * seconds, 1); };
    animate(cake, {.from = Event::Started, .after = {0.6f}}, addPart(2, {115, 147}, {0.25, 0.45}, 0.8f), grow);
    animate(cake, {.from = Event::Started, .after = {0.65f}}, addPart(3, {110, 146}, {0.15, 0.45}, 0.8f), grow);
}

// Waffles

void addWaffleIron(Kitchen& kitchen, int index, Vec2 at) {
    Station* iron = kitchen.addStation(kWaffleIron + index, format("ENT1SWaffleMachine%d.png", 0),
                                       {.at = at, .depth = 6}, hasSlot(kWaffleMaker, index));
    // The waffle spreads from half size to full in the first 0.2 of the time, and only then starts
    // to brown. The iron changes its picture at that same 0.2, so the three values belong
    // together.
    showFood(iron, {.pieces = {addFood(iron, "ENT1SWaffleINMachine%d.png", 0, {.scale = 0.5f})},
                    .brownsFrom = {0.2f},
                    .brownsUntil = {0.9f},
                    .motion = [](int, float seconds) { return scaleTo(0.2f * seconds, 1); }});
    swapPicture(iron, {.from = Event::Started, .until = Event::Cooked, .after = {0.2f}},
                addCentred(iron, "ENT1SWaffleMachine1.png", 5), "ENT1SWaffleMachine2.png");
    playOn(iron, Event::Cooked, "waffle release_sheffield england.mp3");
}

void createWaffle(Kitchen& kitchen) {
    addSprite(&kitchen, "ENT1SWaffleMachineBase.png", {.at = {190, 310}, .depth = 5, .hidden = !hasSlot(kWaffleMaker)});
    addWaffleIron(kitchen, 0, {248, 327});
    addWaffleIron(kitchen, 1, {128, 327});
    addCentred(kitchen.addStation(kDoughBowl, "ENT1SWaffleRaw.png", {.at = {86, 228}, .depth = 6}, owns(kWaffleDough)),
               "ENT1SWaffleSpoon.png");
    addTray(kitchen, {kStrawberryBowl, kStrawberrySyrup, "ENT1SStrawberryTopping%d.png", 1, {184, 245}, 6});
    addTray(kitchen, {kChocolateBowl, kChocolateSyrup, "ENT1SChocolateTopping%d.png", 1, {247, 206}, 6});
}

// The deep fryer

struct BasketLayout {
    Vec2 at;
    /// On the fryer.
    Vec2 roast, splash;
    // A piece is made for each point, so one helping of fish cakes shows three in the basket where
    // a roast shows one.
    std::array<Vec2, 3> fishCakes;
};

// The row number is the basket's index, which also picks its station, its machine slot and its
// pictures. The order is middle, left, right, as in the station rows of the description, so
// sorting these by place would send the food to the wrong basket.
constexpr BasketLayout kBaskets[] = {
    {{496, 48}, {202, 54}, {201, 54}, {{{218, 74}, {180, 60}, {216, 43}}}},
    {{376, 48}, {83, 54}, {81, 54}, {{{100, 74}, {58, 60}, {96, 43}}}},
    {{624, 48}, {324, 54}, {326, 54}, {{{338, 74}, {300, 60}, {334, 43}}}},
};

Action bobInOil(int /*piece*/, float seconds) {
    // The trembling never ends, so as a step of the sequence it would keep the next one from
    // starting. Launched on the piece from a call, it runs on by itself while the piece grows from
    // 0.8 to full size.
    return sequence({callOn([](Node& piece) { piece.run(tremble(2)); }), scaleTo(0.4f * seconds, 1)});
}

// Called once for each dish that a basket can hold. The dish in the look tells the roast's pieces
// from the fish cakes', as both sets hang on the fryer for the same station.
void showFrying(Station* basket, Node* fryer, int dish, const char* pattern, std::span<const Vec2> points) {
    FoodLook look{.dish = dish, .brownsFrom = {0.2f}, .brownsUntil = {0.9f}, .motion = bobInOil};
    for (Vec2 point : points)
        look.pieces.push_back(addFood(fryer, pattern, 0, {.at = point, .depth = 5, .scale = 0.8f}));
    showFood(basket, look);
}

/// The station only takes the taps: all that is seen of a basket is part of the fryer.
void addBasket(Kitchen& kitchen, Sprite* fryer, int index) {
    const BasketLayout& layout = kBaskets[index];
    const bool open = hasSlot(kDeepFryer, index);
    // Depth -5 puts the station's own picture beneath the background, which starts at 1.
    Station* basket =
        kitchen.addStation(kBasket + index, format("ENT1SFryer%d.png", index), {.at = layout.at, .depth = -5}, open);
    // Cap and top are opposites: a basket not yet bought shows its cap, an open one its top, and
    // never both.
    addCentred(fryer, format("ENT1SFryerCap%d.png", index), 16)->setVisible(!open);
    addCentred(fryer, format("ENT1SFryerTop%d.png", index), 17)->setVisible(open);

    Sprite* foam =
        addSprite(fryer, format("ENT1SFryerOilUP%d.png", index), {.at = fryer->centre(), .depth = 10, .opacity = 0});
    showSplash(basket, foam);
    emit(basket, kWhileCooking, addParticles(fryer, "ENT1SFryerOilAdd.plist", layout.splash, 8));
    showFrying(basket, fryer, kRoast, "ENT1SRoastInFryer%d.png", {&layout.roast, 1});
    showFrying(basket, fryer, kFishCakes, "ENT1SFishcakeINFryer%d.png", layout.fishCakes);
}

/// How long the roasts and the fish cakes keep still for one tap.
constexpr float kTrayLock = 0.6f;

void createCommonFryer(Kitchen& kitchen) {
    Sprite* fryer = addSpriteStack(&kitchen, "ENT1SFryerPart%d.png", 1, {.at = {496, 66}, .depth = 90}, 15).front();
    addSprite(fryer, "ENT1SFryerOil0.png", {198, 57})->run(film("ENT1SFryerOil%d.png", 30));
    // A row added to kBaskets would make another basket here, but kBasket + 3 is already
    // kBunBasket, so the identities would have to move first.
    for (int index = 0; index < std::ssize(kBaskets); ++index)
        addBasket(kitchen, fryer, index);

    // The number after the pattern is that of the last layer, not a count: 3 gives layers 0 to 3.
    // Layer 0 is left out of the pulse below and keeps still, while the fish cakes move with all
    // of theirs.
    const Stack roasts = addTray(kitchen, {kRoastTray, kRawRoast, "ENT1SRoastRaw%d.png", 3, {826, 48}, 85});
    pulseWhenTapped(roasts.station,
                    {.pieces = {roasts[3], roasts[2], roasts[1]}, .motion = bump({0.9, 0.9}), .pause = kTrayLock});
    const Stack fishCakes =
        addTray(kitchen, {kFishCakeTray, kRawFishCakes, "ENT1SFishcakeRaw%d.png", 2, {180, 51}, 85});
    pulseWhenTapped(
        fishCakes.station,
        {.pieces = {fishCakes[2], fishCakes[1], fishCakes[0]}, .motion = bump({0.9, 0.9}), .pause = kTrayLock});
    addSprite(&kitchen, "ENT1SGreenChutneyBase.png", {.at = {260, 60}, .depth = 85, .hidden = !owns(kGreenChutney)});
    kitchen.addStation(kChutneyBowl, "ENT1SGreenChutney.png", {.at = {260, 85}, .depth = 85}, owns(kGreenChutney));
    const Stack buns = addTray(kitchen, {kBunBasket, kBread, "ENT1SBunRaw%d.png", 2, {739, 75}, 85});
    pulseWhenTapped(buns.station, {.pieces = buns.layers});
}

// Milkshakes

void ShakerAction(Node& shaker) {
    // An even chance of 2 percent wider or 2 percent taller, so the shaking has no pattern to it.
    shaker.run(bump(randomBelow(2) == 0 ? Vec2{1.02, 1} : Vec2{1, 1.02}, 0.05f));
}

void addShaker(Kitchen& kitchen) {
    constexpr struct {
        const char* picture;
        Vec2 landing;
        float rotation;
    } kStrawberries[] = {
        {"ENT1SShakerStrawBerry0.png", {38, 77}, 275},
        {"ENT1SShakerStrawBerry0.png", {51, 78}, 315},
        {"ENT1SShakerStrawBerry0.png", {40, 70}, 0},
        {"ENT1SShakerStrawBerry1.png", {54, 64}, 0},
    };
    // Each strawberry starts 15 above its landing point and falls straight down.
    constexpr Vec2 kDrop{0, 15};

    const Stack parts = addStack(kitchen, kShaker, "ENT1SShakerPart%d.png", 3,
                                 {.at = {1032, 311}, .depth = 50, .anchor = kFoot}, hasSlot(kMilkshakeMaker));
    Station* shaker = parts.station;
    // The strawberries are added to the shaker later on, and these two parts must still cover
    // them. Part 2 stays hidden until its film starts.
    parts[2]->setDepth(kInFrontOfFood);
    parts[3]->setDepth(kInFrontOfFood);
    parts[2]->hide();
    addSprite(shaker, "ENT1SShakerWire.png", {109, -20}, -1);

    // The landing point is copied into the motion because the table is local to this function, and
    // the motion is called later, when cooking starts.
    for (const auto& [picture, landing, rotation] : kStrawberries)
        animate(shaker, kWhileCooking,
                addSprite(shaker, picture, {.at = landing + kDrop, .rotation = rotation, .hidden = true}),
                [to = landing](float seconds) { return moveTo(0.1f * seconds, to); });
    // The strawberries land after 0.1 of the time, so they are in before this film begins at 0.15.
    // The mixer's sound in the description starts at 0.15 as well.
    animate(shaker, {.from = Event::Started, .until = Event::Cooked, .after = {0.15f}}, parts[2],
            [](float) { return film("ENT1SShakeFrame%d.png", 2); });
    // The bump is started through a call so that each round draws a new direction; placed in the
    // loop itself, it would be drawn once and repeated.
    animate(shaker, kWhileCooking, shaker, [](float) { return loop({callOn(ShakerAction), delay(0.1f)}); });
}

/// Only its mat is there until the shake is done, and then the glass springs up full.
void addGlass(Kitchen& kitchen, int index, Vec2 at) {
    const bool open = hasSlot(kMilkshakeMaker, index);
    addSprite(&kitchen, "ENT1SMilkGalssBase.png", {.at = at, .depth = 54, .anchor = kFoot, .hidden = !open});
    Station* glass = addStack(kitchen, kGlass + index, "ENT1SMilkShakeGalss%d.png", 3,
                              {.at = at, .depth = 55, .anchor = kFoot}, open)
                         .station;
    // The delay follows the stagger of the filler: none for glass 0, and 0.05 seconds for glass 1.
    springUpWhenFilled(glass, glass, {1, kGlassGap * index});
}

void createMilkShake(Kitchen& kitchen) {
    addShaker(kitchen);
    addGlass(kitchen, 0, {930, 305});
    addGlass(kitchen, 1, {959, 242});
    const Stack pudding = addTray(kitchen, {kPuddingBowl, kPudding, "ENT1SMilkShakeTopping%d.png", 1, {1054, 286}, 55});
    // With its anchor at the foot, the topping is placed by the middle of its lower edge, which
    // the next line sets on the middle of the station's.
    pudding[1]->setAnchor(kFoot);
    pudding.place(1, 1, {pudding.station->width() / 2, 0});
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    constexpr Vec2 kBottom{kScreenCentre.x, 0};
    addSprite(&kitchen, "ENT1SBG1.png", {.at = kBottom, .depth = 1, .anchor = kFoot});
    install(kitchen, Dustbin{"ENT1SDustbin.png", {.at = {633, 132}, .depth = 1, .anchor = kFoot}});
    addSprite(&kitchen, "ENT1SBG2.png", {.at = kBottom, .depth = 2, .anchor = kFoot});
    // Depth 80 draws this layer over the pans, the cake and the shakes, which lie between 3 and
    // 55. The fryer and its trays, from 85 up, stand in front of it.
    addSprite(&kitchen, "ENT1SBG3.png", {.at = kBottom, .depth = 80, .anchor = kFoot});
    addSprite(&kitchen, "ENT1SBGLight.png", {.at = {1129, 716}, .depth = 90, .anchor = {0.85, 1}});
    // The same lamp mirrored: the flip turns the picture over, and the anchor goes from 0.85 to
    // 0.15 to match.
    addSprite(&kitchen, "ENT1SBGLight.png", {.at = {9, 716}, .depth = 90, .anchor = {0.15, 1}, .flipX = true});
    install(kitchen, StoragePlates{.picture = "ENT1SBGStorage.png",
                                   .at = {{{395, 277}, {514, 277}, {634, 277}}},
                                   .dishAt = {0, 25},
                                   .unlockName = "StoragePlate_England_T1"});
    createBangerAndMash(kitchen);
    createBurrito(kitchen);
    createCake(kitchen);
    createWaffle(kitchen);
    createCommonFryer(kitchen);
    createMilkShake(kitchen);
}

} // namespace quillan::sheffield
