/*
 * Builds the scene of one restaurant. buildKitchen lays the scenery, then the create functions add
 * the stations of each machine together with the trays or bowls beside them. Nothing here runs the
 * cooking: pictures, particles and motions are tied to phases of a station, such as from Started
 * to Cooked, and play when the station gets there. Repeated stations take the first identity from
 * the header plus an index, and the same index asks hasSlot whether they are open. Many parts hang
 * on the kitchen and not on a station, so their depths have to be read across functions.
 */
#include "restaurants/vietnam/description.h"

#include "engine/random.h"
#include "restaurants/looks/covers.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/padlocks.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::vietnam {
namespace {

using namespace act;

// The anchor is the corner a lantern hangs from, upper left for the left group and upper right for
// the right one. The random times and angles are drawn once, while the loop is being built, so a
// lantern repeats its own swing but falls out of step with its neighbours.
void addLanterns(Kitchen& kitchen, const char* pattern, Vec2 anchor, std::initializer_list<Vec2> points) {
    const auto swing = [](float angle) { return ease(Ease::SineOut, rotateTo(vary(0.6f, 0.1f), angle)); };
    for (int number = 0; Vec2 at : points)
        addSprite(&kitchen, format(pattern, number++), {.at = at, .depth = 4, .anchor = anchor})
            ->run(loop({swing(-vary(3, 2)), swing(0), swing(-vary(3, 2)), swing(0), delay(vary(0.9f, 0.1f))}));
}

void addWater(Sprite* jug, bool mirrored) {
    constexpr Vec2 kAt{56, 56};
    addSprite(jug, "VIT1HWaterFrame0.png", {.at = kAt, .flipX = mirrored})
        ->run(act::animate(frames("VIT1HWaterFrame%d.png", 0, 15), 0.1f));
    // The first water frame serves as the stencil, so the particles show only inside the outline
    // of the water.
    jug->add<ClippingNode>({.at = kAt}, "VIT1HWaterFrame0.png")
        ->add<ParticleSystem>({.scale = mirrored ? 0.8f : 1}, "VIT1HCoffeeWater.plist");
}

/// The filter that sits on a cup during its pour. Returns the jug that is held over it.
Sprite* addFilter(Station* cup) {
    // The layers start transparent and fade in early in the pour. If the phase hands over 10
    // seconds, a layer waits 0.6 and fades in over 0.3, so the filter is in place after 0.9.
    const Sprites filter = addSpriteStack(cup, "VIT1HCupTop%d.png", 1, {.at = {21, 74}, .depth = 11}, 10);
    for (Sprite* layer : filter) {
        layer->setOpacity(0);
        animate(cup, {Event::Loading, Event::Cooked}, layer,
                [](float seconds) { return later(0.06f * seconds, fadeIn(0.03f * seconds)); });
    }
    emit(cup, kWhileCooking, addParticles(filter[0], "VIT1HCoffeePourSmoke.plist", {29, 43}, 2));

    Sprite* jug = addSpriteStack(filter[0], "VIT1HWaterJug%d.png", 3, {.at = {72, 107}, .rotation = 300, .flipX = true},
                                 kInFrontOfFood)
                      .front();
    addWater(jug, true);
    // The stream is a child of the tilted jug, so its own turn has to undo the jug's: 300 - 310
    // leaves it 10 degrees off upright.
    animate(cup, kWhileCooking,
            addSprite(jug, "VIT1HWaterPourFrame0.png", {.at = {-5, 67}, .rotation = -310, .hidden = true}),
            [](float) { return film("VIT1HWaterPourFrame%d.png", 3); });
    return jug;
}

// Only indexes 0 and 1 fit: kCup is 11, so the second cup is 12, and 13 is already kPan.
PourLook::Stop addCup(Kitchen& kitchen, int index, Vec2 at) {
    Station* cup = addStack(kitchen, kCup + index, "VIT1HCoffeeCup%d.png", 1, {.at = at, .depth = 6, .anchor = kFoot},
                            hasSlot(kCoffeeMachine, index), kInFrontOfFood)
                       .station;
    // The coffee starts 15 below its resting place and rises during the pour. With 10 seconds it
    // begins at 2 and is up at 7. The drip film below starts at 1, so drops fall before any level
    // shows.
    showRise(cup, {.picture = "VIT1HBlackCoffeeINCup.png",
                   .at = {32, 49},
                   .emptyOffset = {5, -15},
                   .after = {0.2f},
                   .lasting = {0.5f}});
    animate(cup, {.from = Event::Started, .until = Event::Cooked, .after = {0.1f}},
            addSprite(cup, "VIT1HCoffeePourFrame0.png", {.at = {35, 49}, .hidden = true}),
            [](float) { return film("VIT1HCoffeePourFrame%d.png", 2); });
    // The stop is given in kitchen coordinates, above the cup. Cup 0 at {158, 295} brings the jug
    // to {182, 444}.
    return {.glass = cup, .at = at + Vec2{24, 149}, .standIn = addFilter(cup)};
}

/// The jug turns its spout to the cups for as long as it is away.
void WaterJugActionStart(Node* jug) {
    jug->setScale(-1, 1);
}

// The jug is turned back only after its way home, otherwise it would flip in mid-air.
void WaterJugActionEnd(Node* jug, float returnSeconds) {
    jug->after(returnSeconds, [jug] { jug->setScale(1); });
}

void createCoffee(Kitchen& kitchen) {
    Station* jug = addStack(kitchen, kWaterJug, "VIT1HWaterJug%d.png", 3, {.at = {89, 356}, .depth = 5},
                            hasSlot(kCoffeeMachine), kInFrontOfFood)
                       .station;
    addWater(jug, false);

    // The cups are created inside the braces, which run from left to right, so cup 0 is added
    // before cup 1.
    const PourLook pour{
        .mover = jug, .tilt = 325, .stops = {addCup(kitchen, 0, {158, 295}), addCup(kitchen, 1, {129, 237})}};
    showPour(jug, pour);
    jug->on(Event::Loading, [jug] { WaterJugActionStart(jug); });
    // The return time is copied into the handler because pour is a local that ends with this
    // function, while the event comes later.
    jug->on(Event::Emptied, [jug, back = pour.returnSeconds] { WaterJugActionEnd(jug, back); });

    // An ingredient bowl depends on owning the ingredient, not on a slot of a machine.
    kitchen.addStation(kEggBowl, "VIT1HEggMixture.png", {.at = {40, 230}, .depth = 5, .anchor = kFoot},
                       owns(kEggMixture));
}

// Flames are children of the kitchen, placed one depth below their pan or karahi. They don't
// follow the station's own open state, so callers hide them when the slot is not there.
void addFlame(Kitchen& kitchen, const Placement& placement) {
    addFilm(&kitchen, "VIT1HStoveFlame%d.png", 0, 30, 0.1f, placement);
}

/// Steam once the lid is on, and black smoke from burnt food.
SmokeLook steamUnderLid(Vec2 at, int depth, Timing after, int dish = 0) {
    // The dish stays 0 where a station cooks a single dish. The pan passes kSnails, because fish
    // is fried in it without the lid.
    return {.at = at, .depth = depth, .white = kLidSteam, .whiteDuring = {Event::Started, Event::Cooked, dish, after}};
}

// The lid waits 0.1 seconds and shuts in 0.07. The steam in addPan starts after the sum, 0.17, so
// these numbers have to change together.
void showSnails(Station* pan, Sprite* lid) {
    lid->setAnchor({0.83, 0.68});
    lid->setPosition({105, 81});
    showLid(pan, lid,
            {.openAt = lid->position(),
             .openAngle = 20,
             .openScale = 1.05f,
             .shutsAfter = {0, 0.1f},
             .shutsIn = {0, 0.07f},
             .dish = kSnails});

    const Vec2 centre = pan->centre();
    // The pieces start hidden, 20 above the centre, and drop in one after another. Piece 5 appears
    // at 0.05 seconds and lands at 0.1, just when the lid begins to shut.
    showFood(
        pan,
        {.pieces = addFoodPieces(pan, "VIT1HSnail%d_%d.png", 7, {.at = centre + Vec2{0, 20}, .depth = 2}),
         .dish = kSnails,
         .motion = [centre](int piece, float) {
             return together({sequence({hide(), delay(0.01f * piece), show(), moveTo(0.05f, centre)}), sizzle(0.1f)});
         }});
}

void showFish(Station* pan, Vec2 smokeAt) {
    // The fish grows from 0.7 to full size over this share of the cooking, and its smoke starts
    // when that is done. With 10 seconds both meet at 4. The oil and the bubbles are there from
    // the start.
    constexpr Timing kSettles{0.4f};
    animate(pan, {.from = Event::Started, .dish = kFish},
            addSprite(pan, "VIT1HFishOil0.png", {.at = {57, 62}, .hidden = true}),
            [](float) { return film("VIT1HFishOil%d.png", 15); });
    showFood(pan, {.pieces = {addFood(pan, "VIT1HFish%d.png", 0, {.at = {58, 73}, .depth = 2, .scale = 0.7f})},
                   .dish = kFish,
                   .motion = [kSettles](int, float seconds) {
                       return together({scaleTo(kSettles.of(seconds), 1), simmer()});
                   }});
    emit(pan, {Event::Started, Event::Burnt, kFish}, addParticles(pan, "VIT1HFishBubble.plist", smokeAt, 1));
    emit(pan, {Event::Started, Event::Burnt, kFish, kSettles}, addParticles(pan, "VIT1HFishSmoke.plist", smokeAt, 3));
}

// One pan cooks two dishes, so the looks of snails and fish each name their dish. Without it both
// would show at once. Layer 1 of the stack is the lid.
void addPan(Kitchen& kitchen, int index, Vec2 at) {
    constexpr Vec2 kSmokeAt{56, 63};
    const bool open = hasSlot(kPanMachine, index);
    addFlame(kitchen, {.at = at - Vec2{5, 1}, .depth = 9, .hidden = !open});
    const Stack pan =
        addStack(kitchen, kPan + index, "VIT1HFrypan%d.png", 1, {.at = at, .depth = 10}, open, kInFrontOfFood);
    showSmoke(pan.station, steamUnderLid(kSmokeAt, 3, {0, 0.17f}, kSnails));
    showSnails(pan.station, pan[1]);
    showFish(pan.station, kSmokeAt);
}

void createFrypan(Kitchen& kitchen) {
    addPan(kitchen, 0, {179, 174});
    addPan(kitchen, 1, {62, 174});

    // Layer 0 of a tray is left out of the hop lists here, so it rests while the pieces above it
    // jump.
    const Stack snails = addTray(kitchen, {kSnailPile, kRawSnails, "VIT1HSnailRaw%d.png", 8, {50, 65}, 8});
    hopWhenTapped(snails.station, {snails.range(1, 7)});
    const Stack fish = addTray(kitchen, {kFishPile, kRawFish, "VIT1HFishRaw%d.png", 8, {166, 56}, 8});
    // The nulls keep places in the list empty: fish[7] stays the fifth entry instead of becoming
    // the third.
    hopWhenTapped(fish.station, {{fish[3], fish[4], nullptr, nullptr, fish[7], fish[8]}});
    const Stack coriander = addTray(kitchen, {kCorianderPile, kCoriander, "VIT1HCorinder%d.png", 3, {265, 332}, 7});
    hopWhenTapped(coriander.station, {{coriander[1], nullptr, coriander[3]}});
    const Stack dill = addTray(kitchen, {kDillPile, kDill, "VIT1HDill%d.png", 5, {238, 253}, 7});
    hopWhenTapped(dill.station, {dill.range(1, 5)});
}

/// The rolls are laid in one by one, and only then does the lid come down.
Station* addStoveBowl(Kitchen& kitchen, int index, Vec2 at) {
    // This share keeps the film, the lid, the steam and the browning in step. With 10 seconds the
    // 16 frames take 3, or 0.1875 each. Then the lid comes down in 0.05, and the steam starts at
    // 3.05.
    constexpr float kRollingShare = 0.3f;
    constexpr int kRollingFrames = 16;
    constexpr float kLidSeconds = 0.05f;
    const Stack layers = addStack(kitchen, kStoveBowl + index, "VIT1HStoveBowl%d.png", 1, {.at = at, .depth = 89},
                                  hasSlot(kStoveBowlMachine, index), kInFrontOfFood);
    Station* bowl = layers.station;
    Sprite* lid = layers[1];
    // The anchor near the lower left corner makes the lid turn there as on a hinge. Anchor and
    // position are set before showLid, since the lid's position is read for openAt.
    lid->setAnchor({0.08, 0.08});
    lid->setPosition({15, 24});
    showLid(bowl, lid,
            {.openAt = lid->position(), .openAngle = 340, .shutsAfter = {kRollingShare}, .shutsIn = {0, kLidSeconds}});
    showSmoke(bowl, steamUnderLid({61, 59}, 1, {kRollingShare, kLidSeconds}));

    showFood(bowl, {.pieces = {addFood(bowl, "VIT1HGoicuonOnStove%d.png", 0, {.at = {58, 70}})},
                    .brownsFrom = {kRollingShare},
                    .motion = [](int, float seconds) {
                        return sequence({act::animate(frames("VIT1HSBFood%d.png", 0, kRollingFrames - 1),
                                                      kRollingShare * seconds / kRollingFrames),
                                         wobble({{1.05, 1.05}, {1, 1}})});
                    }});
    return bowl;
}

void createStoveBowl(Kitchen& kitchen) {
    addStoveBowl(kitchen, 0, {428, 120});
    // The whole station is mirrored, lid included, so the second bowl opens to the other side.
    addStoveBowl(kitchen, 1, {558, 120})->setScale(-1, 1);
    const Stack rolls = addTray(kitchen, {kGoicuonPile, kRawGoicuon, "VIT1HGuiconeRaw%d.png", 5, {706, 90}, 89});
    hopWhenTapped(rolls.station, {rolls.range(1, 5)});
    kitchen.addStation(kHoisinBowl, "VIT1HHoisinSauce.png", {.at = {287, 89}, .depth = 89}, owns(kHoisinSauce));
}

void addOvenDoor(Kitchen& kitchen, Station* oven) {
    // Door, light and smoke share this phase. Its 0.1 equals the share of the time in which the
    // cakes grow to full size in createOven, so the door shuts on finished cakes.
    constexpr Phase kWhileShut{.from = Event::Started, .until = Event::Cooked, .after = {0.1f}};
    // The door belongs to the kitchen so that its depth of 9 puts it before the oven at 6, the
    // smoke at 7 and the upper part at 8. The oven has to exist first, because a closed one hides
    // its door.
    Sprite* door =
        addSprite(&kitchen, "VIT1HOvenDoorOpen.png", {.at = {839, 158}, .depth = 9, .hidden = !oven->isOpen()});
    showDoor(oven, kWhileShut, door, "VIT1HOvenDoorClose.png", "oven door_maxico guadalajara.mp3");

    // A depth of -1 puts the light behind the door picture it hangs on.
    Sprite* light = addSprite(door, "VIT1HDoorLight.png",
                              {.at = {57, 25}, .depth = -1, .scale = 0.9f, .hidden = true, .opacity = 0});
    // The brightness is drawn anew for each run of the phase, between 200 and 210.
    animate(oven, kWhileShut, light, [](float) { return flicker(200 + randomBelow(11), 0.1f, 0.1f); });
    showSmoke(oven, {.at = {828, 153}, .depth = 7, .white = kLidSteam, .whiteDuring = kWhileShut, .parent = &kitchen});
}

// The shelves hang on the oven's slots: a slot more opens a shelf more. The cake picture waits at
// scale 0 until the shelf is ready.
void addShelf(Kitchen& kitchen, int index, Vec2 at, float scale) {
    Station* shelf = kitchen.addStation(kShelf + index, "VIT1HOvenStorage.png", {.at = at, .depth = 9, .scale = scale},
                                        hasSlot(kOvenMachine, index));
    animate(shelf, kWhileReady, addSprite(shelf, "VIT1HCakeOnStorage.png", {.at = shelf->centre(), .scale = 0}),
            [index](float) { return ease(Ease::BackOut, scaleTo(0.05f * index, 1)); });
}

void createOven(Kitchen& kitchen) {
    const bool open = hasSlot(kOvenMachine);
    addSprite(&kitchen, "VIT1HOvenUp.png", {.at = {795, 237}, .depth = 8, .hidden = !open});
    const Stack layers = addStack(kitchen, kOven, "VIT1HOvenBase%d.png", 1, {.at = {831, 164}, .depth = 6}, open);
    Station* oven = layers.station;
    // Layer 1 is invisible at first and fades in over 70 percent of the baking, so with 10 seconds
    // it is fully seen at 7.
    layers[1]->setOpacity(0);
    animate(oven, kWhileCooking, layers[1], [](float seconds) { return fadeIn(0.7f * seconds); });
    addOvenDoor(kitchen, oven);
    showFood(oven, {.pieces = {addFood(oven, "VIT1HMoonCake%d.png", 0, {.at = {79, 31}, .scale = 0.7f}),
                               addFood(oven, "VIT1HMoonCake%d.png", 0, {.at = {36, 29}, .scale = 0.7f})},
                    .motion = [](int, float seconds) { return scaleTo(0.1f * seconds, 1); }});

    addShelf(kitchen, 0, {806, 252}, 1);
    addShelf(kitchen, 1, {781, 330}, 0.92f);
    const Stack dough = addTray(kitchen, {kCakePile, kRawCake, "VIT1HCakeRaw%d.png", 5, {835, 55}, 89});
    hopWhenTapped(dough.station, {dough.range(1, 5)});
}

void createSoup(Kitchen& kitchen) {
    Station* pot = addStack(kitchen, kSoupPot, "VIT1HSoupPot%d.png", 3, {.at = {999, 322}, .depth = 15},
                            hasSlot(kSoupMachine), kInFrontOfFood)
                       .station;
    addFilm(pot, "VIT1HBTFrame%d.png", 0, 30, 0.1f, {.at = {91, 76}});

    // Three bowls use up the identities 28 to 30. A fourth would collide with kKarahi, which is
    // 31.
    for (int index = 0; Vec2 at : {Vec2{903, 281}, {929, 219}, {1041, 219}}) {
        const Stack bowl = addStack(kitchen, kSoupBowl + index, "VIT1HSoupBowl%d.png", 3,
                                    {.at = at, .depth = 16, .anchor = kFoot}, hasSlot(kSoupMachine, index));
        // Only layers 1 and 3 come and go with the soup. Layers 0 and 2 stay in view as the empty
        // bowl.
        for (Sprite* soup : {bowl[1], bowl[3]})
            reveal(bowl.station, kWhileReady, soup);
        ++index;
    }
}

void addKarahi(Kitchen& kitchen, int index, Vec2 at) {
    // One timing serves twice: the lid shuts in 0.1 seconds, and the steam waits just as long.
    constexpr Timing kLidTime{0, 0.1f};
    const bool open = hasSlot(kKarahiMachine, index);
    addFlame(kitchen, {.at = at - Vec2{7, 21}, .depth = 49, .scale = 0.85f, .hidden = !open});
    const Stack layers =
        addStack(kitchen, kKarahi + index, "VIT1HKarahi%d.png", 2, {.at = at, .depth = 50}, open, kInFrontOfFood);
    Station* karahi = layers.station;
    showLid(karahi, layers[2], {.openAt = karahi->centre() + Vec2{20, 20}, .openAngle = 30, .shutsIn = kLidTime});
    showSmoke(karahi, steamUnderLid({54, 76}, 1, kLidTime));
    showFood(karahi, {.pieces = {addFood(karahi, "VIT1HRiceInKarahi%d.png", 0, {.at = {56, 63}})},
                      .motion = [](int, float) { return film("VIT1HRiceFrame%d.png", 15); }});
}

void createKarahi(Kitchen& kitchen) {
    addKarahi(kitchen, 0, {973, 156});
    addKarahi(kitchen, 1, {1082, 156});
    addTray(kitchen, {kRicePile, kStickyRice, "VIT1HRiceRaw%d.png", 5, {1026, 45}, 89});
    // The cover picture lies at depth 95, over the rice tray at 89, and is added only when the
    // rice is owned.
    if (owns(kStickyRice))
        addSprite(&kitchen, "VIT1HBGTop.png", {1035, 47}, 95);
}

} // namespace

// The scenery at depths 2, 10 and 85 divides the kitchen. Pans and karahis, at 10 and 50, stand
// behind the picture at 85, while the stove bowls and the trays at 89 stand before it.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "VIT1HBG1.png", kScreenCentre, 2);
    install(kitchen,
            Dustbin{"VIT1HBGDustbin.png", {.at = {574, 132}, .depth = 2, .anchor = kFoot}, "VIT1HBGDustbin1.png"});
    addSprite(&kitchen, "VIT1HBG0.png", {500, 254}, 10);
    addSprite(&kitchen, "VIT1HBG2.png", {495, 86}, 85);
    addLanterns(kitchen, "VIDecorL_%d.png", {0, 1}, {{-45, 624}, {-2, 654}, {-28, 671}, {-54, 580}});
    addLanterns(kitchen, "VIDecorR_%d.png", {1, 1}, {{1178, 605}, {1135, 635}, {1161, 653}, {1186, 562}});
    install(kitchen, StoragePlates{.picture = "VIT1HBGStorage.png",
                                   .at = {{{386, 277}, {512, 277}, {638, 277}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_Vietnam_T1"});
    createCoffee(kitchen);
    createFrypan(kitchen);
    createStoveBowl(kitchen);
    createOven(kitchen);
    createSoup(kitchen);
    createKarahi(kitchen);
    // The padlocks are asked for by identity, so this comes after the pans and karahis have been
    // added.
    padlockUnbought(kitchen, {kPan, kPan + 1, kKarahi, kKarahi + 1});
}

} // namespace quillan::vietnam
