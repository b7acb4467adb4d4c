/*
 * Builds the frying side of the Berlin kitchen: three karahis with their raw food and topping
 * trays, and the fryer with its dough tray and glazing plates. The stations are created with a
 * flag for whether the player has them, and their pictures follow cooking events through hooks
 * such as reveal, emit and showFood. Motions are given as shares of the cooking time, so they
 * stretch with it. The rules of cooking are not here but in description.cpp, and several timings
 * have to match between the two.
 */
#include "restaurants/berlin/description.h"

#include <cmath>

#include "hud/level_boosters.h"
#include "restaurants/berlin/trays.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"

namespace quillan::berlin {
namespace {

using namespace act;

// The karahis

/// Raw food drops in with a jump, and pales as it sinks.
Action sink(float cookSeconds, float jumpShare, float height) {
    // With 10 seconds of cooking and a jumpShare of 0.1, the hop takes 1 second and the fades 1
    // and 2, so sinking ends after 4. Keep that end ahead of brownsFrom: schnitzels sink until 0.4
    // and brown from 0.6, meatballs until 0.5 and from 0.7.
    return sequence(
        {hop(jumpShare * cookSeconds, height), fadeTo(0.1f * cookSeconds, 200), fadeTo(0.2f * cookSeconds, 120)});
}

void showSchnitzel(Station* karahi) {
    showFood(
        karahi,
        {.pieces = {addFood(karahi, "GET1MeatInStoveBowl%d.png", 1, {.at = {70, 50}, .depth = 5})},
         .dish = kSchnitzel,
         .brownsFrom = {0.6f},
         .brownsUntil = {0.8f},
         .motion = [](int, float t) {
             // The offsets cancel out on both axes, so the shaking does not make the meat drift.
             return together({sink(t, 0.1f, 3), jitter({{-0.5, -0.5}, {0.5, 0.5}, {0.5, 0.5}, {-0.5, -0.5}}, 0.2f, 0)});
         }});
}

void showMeatballs(Station* karahi) {
    FoodLook look{.dish = kKlopse, .brownsFrom = {0.7f}, .brownsUntil = {0.9f}};
    for (Vec2 offset : {Vec2{10, 13}, {-10, -2}, {30, -2}})
        look.pieces.push_back(
            addFood(karahi, "GET1ManchurianInStove%d.png", 1, {.at = karahi->centre() + offset, .depth = 5}));
    look.motion = [](int piece, float t) {
        // The first ball rocks against the other two, so the three do not move as one block.
        const float turn = piece == 0 ? 20 : -20;
        return together({sink(t, 0.2f, 10), rock({turn, -turn}, 1, 0)});
    };
    showFood(karahi, look);
}

// Both foods are prepared on every karahi, and the dish in each look selects which one shows.
// Stack indices follow the picture numbers, so bowl[2] is GET1StoveBowl2.png.
void addKarahi(Kitchen& kitchen, int index, Vec2 at) {
    const Stack bowl = addStackFromOne(kitchen, kKarahi + index, "GET1StoveBowl%d.png", 3,
                                       {.at = at, .depth = 52, .anchor = kFoot}, hasSlot(kKarahis, index));
    Station* karahi = bowl.station;
    // Lies above the food at depth 5, the oil bubbles at 6 and the steam at 8, so the contents
    // appear to be inside the bowl.
    bowl[3]->setDepth(10);
    reveal(karahi, kWhileFull, bowl[2]);
    swapPicture(karahi, {.from = Event::Started, .dish = kKlopse}, bowl[2], "GET1StoveBowl4.png");
    emit(karahi, kWhileFull, addParticles(karahi, "MeatOilBubbleIdle.plist", karahi->centre(), 6));
    emit(karahi, kWhileCooking, addParticles(karahi, "BunSteamAdd.plist", karahi->centre(), 8));
    showSchnitzel(karahi);
    showMeatballs(karahi);
}

void addRawTrays(Kitchen& kitchen) {
    const Stack meat = addStackFromOne(kitchen, kRawMeat, "GET1MeatRaw%d.png", 5,
                                       {.at = {88, 1}, .depth = 52, .anchor = kFoot}, owns(kMeatItem));
    // firstAfter delays each piece's hop equally, so the pieces start 0.2 seconds after the tap
    // and still go one after another.
    joltWhenTapped(meat.station,
                   {.widensTo = 1.08f, .secondsEachWay = 0.3f, .pieces = meat.range(3, 5), .firstAfter = 0.2f});

    const Stack balls = addStackFromOne(kitchen, kMeatballs, "GET1ManchurianRaw%d.png", 7,
                                        {.at = {670, 67}, .depth = 52}, owns(kMeatballItem));
    balls[2]->setDepth(-1);
    // Listed from the highest picture number down, which is the order in which the balls jump.
    joltWhenTapped(balls.station, {.pieces = {balls[6], balls[5], balls[4], balls[3]}});
}

void addToppingTrays(Kitchen& kitchen) {
    const Stack cabbage = addStackFromOne(kitchen, kCabbage, "GET1MeatLemon%d.png", 5, {.at = {71, 165}, .depth = 51},
                                          owns(kCabbageItem));
    // The stack is captured by value, because the handler runs long after this function has
    // returned.
    cabbage.station->on(Event::Tapped, [cabbage] {
        for (Sprite* layer : cabbage.range(2, 5))
            layer->run(bump({1, 1.1}));
        // This layer also tilts by 5 degrees and back, which returns it to its starting angle.
        cabbage[4]->run(sequence({rotateBy(0.2f, -5), rotateBy(0.2f, 5)}));
    });

    const Stack potatoes =
        addStackFromOne(kitchen, kPotatoes, "GET1Potato%d.png", 5, {.at = {177, 183}, .depth = 15}, owns(kPotatoItem));
    joltWhenTapped(potatoes.station, {.pieces = potatoes.range(2, 4), .firstAfter = 0.1f, .height = 5});

    const Stack sauce = addStackFromOne(kitchen, kCapersSauce, "GET1WhiteChutney%d.png", 4,
                                        {.at = {236, 236}, .depth = 14}, owns(kCapersItem));
    sauce[4]->setDepth(-1);
}

// Berliners

constexpr const char* kFriedBerliner = "GET1BunInStove2.png";

/// A Berliner flies from its basket into the glaze, and is lifted out on the rack.
void showGlazing(Kitchen& kitchen, Station* berliner, Sprite* bowl, Sprite* rack) {
    // The steps take 0.2 + 0.15 + 0.1 + 0.1 + 0.1 + 0.15 = 0.8 seconds, the handOver of the fryer
    // in description.cpp; without cooking time v cuts this to 0.08. The flying bun is a throwaway
    // sprite that removes itself at the end.
    berliner->on(Event::Loading, [&kitchen, bowl, rack](const Cooking& load) {
        const float v = isNoCookingTime ? 0.1f : 1;
        // The sequence runs on the bun, so the rack is started through a call that does not wait.
        // The bun's next move covers the same 11 units in the same time, which keeps the two
        // together. Down 11 and up 11 leaves the rack where it was.
        const auto moveRack = [rack, v](float by) { return call([=] { rack->run(moveBy(0.1f * v, {0, by})); }); };
        // The basket is a child of the fryer, so its place has to be converted into the kitchen's
        // space, in which the bowl's position is given.
        const Vec2 from = kitchen.toLocal(load.source->worldPosition());
        addSprite(&kitchen, kFriedBerliner, {.at = from, .depth = 60, .scale = 0.8f})
            ->run(sequence({together({moveTo(0.2f * v, bowl->position() + Vec2{20, -40}), scaleTo(0.2f * v, 1)}),
                            moveBy(0.15f * v, {-8, 15}), moveRack(-11),
                            together({moveBy(0.1f * v, {0, -11}), scaleTo(0.1f * v, 1.1f, 1)}),
                            together({moveTo(0.1f * v, bowl->position() + Vec2{4, 12}), scaleTo(0.1f * v, 1, 0.9f)}),
                            moveRack(11), together({moveBy(0.1f * v, {0, 11}), scaleTo(0.1f * v, 1)}), delay(0.15f * v),
                            removeSelf()}));
    });
}

void addBerlinerPlate(Kitchen& kitchen, int index, Vec2 at) {
    const bool open = hasSlot(kBunLiquid, index);
    Sprite* bowl = addSprite(&kitchen, "GET1BunLiquid1.png", {.at = at, .depth = 56, .hidden = !open});
    const Sprites layers = addLayers(bowl, "GET1BunLiquid%d.png", 2, 4, {.depth = 1});
    layers.front()->setDepth(-1);
    Sprite* rack = layers.back();
    addSprite(rack, "GET1BunLiquidPlate.png", rack->centre() + Vec2{0, 20});

    Station* berliner = kitchen.addStationTo(bowl, kBerlinerPlate + index, kFriedBerliner,
                                             {.at = bowl->centre() + Vec2{5, 25}, .depth = 2}, open);
    // The station is its own picture of the finished bun, and stays out of sight until one is
    // ready.
    reveal(berliner, kWhileReady, berliner);
    showGlazing(kitchen, berliner, bowl, rack);
}

// The basket draws just its children; its own picture still supplies the size for the touch test.
// That test widens the box by 20 on each side, so a basket 60 wide takes touches up to 50 from its
// middle.
Station* addBasket(Kitchen& kitchen, Sprite* fryer, int index, Vec2 at, Vec2 oil) {
    constexpr float kTouchMargin = 20;
    Station* basket = kitchen.addStationTo(fryer, kBasket + index, "GET1BunInStoveNew.png",
                                           {.at = at, .depth = 3, .scale = 0.8f}, hasSlot(kFryer, index));
    basket->drawOnlyChildren();
    basket->setTouchTest([basket](Vec2 point) {
        const Vec2 off = point - basket->worldPosition();
        return std::abs(off.x) <= basket->width() / 2 + kTouchMargin &&
               std::abs(off.y) <= basket->height() / 2 + kTouchMargin;
    });

    Food* dough = addFood(basket, "GET1BunInStove%d.png", 1);
    // Browning ends at {1, 0.15f}, the same pair as ready in installBerliners, so the colour and
    // the state change together.
    showFood(basket,
             {.pieces = {dough}, .brownsFrom = {0.4f, 0.15f}, .brownsUntil = {1, 0.15f}, .motion = [](int, float t) {
                  return hop(0.1f * t, 3);
              }});
    // With 10 seconds of cooking the oil waits 1 second, fades in over 1.5, holds for 1 and fades
    // out over 1.5, and so is gone at half time.
    animate(basket, kWhileFull, addSprite(dough, "GET1BunWithOil.png", {.at = {31, 8}, .opacity = 0}), [](float t) {
        return sequence({delay(0.1f * t), fadeIn(0.15f * t), delay(0.1f * t), fadeOut(0.15f * t)});
    });

    fryer->add<ParticleSystem>({.at = oil, .depth = 2}, "MeatOilBubbleIdle.plist");
    emit(basket, {.from = Event::Started, .until = Event::Cooked, .after = {0.1f}},
         addParticles(fryer, "GET1BunOilAddBubble.plist", oil, 5));
    emit(basket, {.from = Event::Started, .until = Event::Cooked, .after = {0.1f, 0.15f}},
         addParticles(fryer, "BunSteamAdd.plist", oil, 5));
    return basket;
}

void addFryer(Kitchen& kitchen) {
    const bool single = !hasSlot(kFryer, 1);
    const char* pattern = single ? "GET1BunStoveSingle%d.png" : "GET1BunStoveDouble%d.png";
    Sprite* fryer = addSprite(&kitchen, format(pattern, 1), {.at = {897, 51}, .depth = 56, .hidden = !hasSlot(kFryer)});
    addLayers(fryer, pattern, 2, 3);
    // Index 2 is picture 6, since these layers begin at 4. They lie in front of the baskets at
    // depth 3 and the bubbles and steam at 5.
    addLayers(fryer, pattern, 4, 8, {.depth = 7})[2]->setDepth(8);
    if (single) {
        // The single fryer has its basket in the middle, so the bar moves here from the {836, 75}
        // in kStations, which suits the double one.
        addBasket(kitchen, fryer, 0, {120, 50}, {119, 46})->bar().setPosition({898, 71});
        // Parked instead of left out, because installBerliners names kBasket + 1 in either case.
        addBasket(kitchen, fryer, 1, kParked, kParked);
    } else {
        addBasket(kitchen, fryer, 0, {63, 47}, {65, 43});
        addBasket(kitchen, fryer, 1, {192, 47}, {190, 43});
        sparkleOnce(fryer, "BunFryer_BerlinT1");
    }
}

void addDoughTray(Kitchen& kitchen) {
    const auto layer = [](int number) { return format("GET1BunRaw%d.png", number); };
    Station* tray = kitchen.addStation(kDoughTray, layer(1), {.at = {1080, 52}, .depth = 52}, owns(kDoughItem));
    // The pattern yields GET1BunRaw21.png, GET1BunRaw31.png and GET1BunRaw41.png. The lumps jump
    // in reverse, the last one added going first.
    const Sprites lumps = addLayers(tray, "GET1BunRaw%d1.png", 2, 4);
    addCentred(tray, layer(5));
    tray->on(Event::Tapped, [lumps] { runInTurn({lumps.rbegin(), lumps.rend()}, 0.05f, bump({0.85, 1.15}, 0.2f)); });
}

} // namespace

void createCommonStove(Kitchen& kitchen) {
    // Middle, left, right, matching the karahi rows of kStations. An entry's place here is its
    // slot index, so reordering them would change which burner a purchase opens.
    constexpr struct {
        Vec2 stove, karahi;
    } kBurners[] = {{{378, 104}, {372, 93}}, {{248, 80}, {241, 69}}, {{505, 77}, {498, 67}}};
    // The stoves all go in before the karahis, since both use depth 52 and the bowls belong on
    // top.
    for (int index = 0; const auto& at : kBurners)
        addSprite(&kitchen, "GET1StoveCommon.png",
                  {.at = at.stove, .depth = 52, .hidden = !hasSlot(kKarahis, index++)});
    for (int index = 0; const auto& at : kBurners)
        addKarahi(kitchen, index++, at.karahi);
    addSprite(&kitchen, "GET1NamePlate.png", {378, 47}, 55);
    addRawTrays(kitchen);
    addToppingTrays(kitchen);
}

void createBun(Kitchen& kitchen) {
    addDoughTray(kitchen);
    addFryer(kitchen);
    addBerlinerPlate(kitchen, 0, {829, 146});
    addBerlinerPlate(kitchen, 1, {940, 146});
}

} // namespace quillan::berlin
