/*
 * Builds what the player sees of the Mauritius truck: the scenery, the stations and the moves
 * their sprites make. buildKitchen calls one create function for each corner of the kitchen, and
 * these add their stations through small helpers. A look is mostly handed over together with a
 * phase, so the station's progress starts it later. The sprites share one scale of depths, from
 * the backdrop at 2 to the karahis at 87, so check a changed depth against its neighbours.
 */
#include "restaurants/mauritius/description.h"

#include "engine/progress_timer.h"
#include "engine/random.h"
#include "restaurants/looks/covers.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::mauritius {
namespace {

using namespace act;

constexpr float kJugTilt = 50;

/// The sprite grows from nothing, `wait` seconds into the phase.
void popUp(Station* slot, Phase phase, Sprite* sprite, float wait) {
    sprite->setScale(0);
    // wait is copied, since the lambda runs after popUp has returned. The length of the phase is
    // ignored: growing takes 0.05 s.
    animate(slot, phase, sprite, [wait](float) { return later(wait, scaleTo(0.05f, 1)); });
}

// Adds the glass with its milk, its garnish and a tilted jug, and returns the stop that showPour
// needs. A glass at {206, 314} gives a stop at {150, 416}.
PourLook::Stop addGlass(Kitchen& kitchen, int index, Vec2 at) {
    // The milk takes a fifth of the pour to reach the glass.
    constexpr Phase kOnceReached{.from = Event::Started, .after = {0.2f}};
    Station* glass = addStack(kitchen, kGlass + index, "MAT1PDrinkGlass%d.png", 1,
                              {.at = at, .depth = 5, .anchor = kFoot}, hasSlot(kAloudaJug, index), kInFrontOfFood)
                         .station;
    auto* milk = glass->add<ProgressTimer>({.at = {31, 41}, .hidden = true}, "MAT1PDrinkMilk.png",
                                           ProgressTimer::Fill::FromBottom);
    // The rise takes 0.69 of the seconds handed in, so 10 s give 6.9 s of filling.
    animate(glass, kOnceReached, milk, [](float seconds) { return progressFromTo(0.69f * seconds, 0, 100); });

    const Placement onGlass{.at = {glass->width() / 2, 0}, .depth = 1, .anchor = kFoot};
    for (int turn = 0; Sprite * garnish : addLayers(glass, "MAT1PDrinkDecor%d.png", 0, 2, onGlass))
        popUp(glass, kOnceReached, garnish, 0.02f * turn++);

    Sprite* jug = addSprite(glass, "MAT1PDrinkMoveJug.png", {.at = {-26, 102}, .rotation = kJugTilt});
    // The jug's tilt of 50 and the stream's of -50 add up to 0, so the milk falls straight down.
    // The anchor at the top keeps the stream at the spout while it lengthens.
    Sprite* stream = addSprite(jug, "MAT1PMilkPour.png", {.at = {65, 108}, .anchor = {0, 1}, .rotation = -kJugTilt});
    stream->setScale(0.6f, 0.2f);
    animate(glass, kWhileCooking, stream, [](float seconds) { return scaleTo(0.2f * seconds, 1); });
    return {.glass = glass, .at = at + Vec2{-56, 102}, .standIn = jug};
}

void createDrink(Kitchen& kitchen) {
    const bool open = hasSlot(kAloudaJug);
    Station* jug = kitchen.addStation(kJug, "MAT1PDrinkJug.png", {.at = {110, 371}, .depth = 4}, open);
    const Sprites fruit =
        addLayers(&kitchen, "MAT1PDrinkFruit%d.png", 0, 7, {.at = {88, 306}, .depth = 4, .hidden = !open});
    // The fruit is the kitchen's child and not the jug's, so it is named here for a tap on it to
    // count. front() needs at least one layer.
    jug->setTouchAreas({jug, fruit.front()});

    // The mover is a second jug at depth 6, over the glasses at 5 and the resting jug at 4.
    showPour(jug, {
                      .mover = addSprite(&kitchen, "MAT1PDrinkMoveJug.png",
                                         {.at = jug->position(), .depth = 6, .hidden = true}),
                      .resting = jug,
                      .tilt = kJugTilt,
                      .returnSeconds = 0.2f,
                      .stops = {addGlass(kitchen, 0, {206, 314}), addGlass(kitchen, 1, {183, 264})},
                  });
}

// Hides the piece first, so that it isn't seen before its turn, then lets it grow to full size as
// it hops. Piece 5 waits 0.05 s and has landed at 0.15 s, ahead of the lid, which starts to shut
// at 0.18 s.
Action dropIntoSteamer(int piece, float /*seconds*/) {
    return sequence({hide(), delay(0.01f * piece), show(), together({scaleTo(0.1f, 1), hop(0.1f, 10)})});
}

void addSteamer(Kitchen& kitchen, int index, Vec2 at) {
    const Stack layers = addStack(kitchen, kSteamer + index, "MAT1PSteamer%d.png", 2, {.at = at, .depth = 10 - index},
                                  hasSlot(kSteamerMachine, index), kInFrontOfFood);
    Station* steamer = layers.station;
    showLid(steamer, layers[2],
            {.openAt = {99, 52},
             .openAngle = 78,
             .shutsAfter = {0, 0.18f},
             .shutsIn = {0.1f},
             .waitsInView = true,
             .opensIn = 0.1f,
             .openSound = "steam release_china food truck.mp3"});
    animate(steamer, kWhileCooking, steamer, [](float) { return later(0.2f, forever(bump({1.01, 1.01}, 0.2f))); });
    showSmoke(steamer, {.at = {60, 70}, .depth = 1, .whiteDuring = {Event::Cooked, Event::Burnt}});

    // Both dishes get their pieces now, and the dish decides which set is shown. The starting
    // scale differs, 0.5 here and 0.2 for dimsum; dropIntoSteamer brings either to 1.
    showFood(steamer, {.pieces = addFoodPieces(steamer, "MAT1PBallINStm%d_%d.png", 6, {.scale = 0.5f}),
                       .dish = kBoulettes,
                       .motion = dropIntoSteamer});
    showFood(steamer, {.pieces = addFoodPieces(steamer, "DimsumINsteamer%d_%d.png", 3, {.scale = 0.2f}),
                       .dish = kDimsum,
                       .motion = dropIntoSteamer});
}

void createSteamers(Kitchen& kitchen) {
    addSteamer(kitchen, 0, {175, 57});
    addSteamer(kitchen, 1, {59, 57});

    const Stack balls = addTray(kitchen, {kBoulettePile, kRawBoulettes, "MAT1PBoulettesRaw%d.png", 7, {40, 160}, 8});
    // The list runs from layer 7 down to 2, with nullptr in the places of 6 and 3: layer 3 swells
    // instead, and layer 6 does neither.
    hopWhenTapped(balls.station,
                  {.pieces = {balls[7], nullptr, balls[5], balls[4], nullptr, balls[2]}, .swelling = {balls[3]}});
    const Stack dimsum = addTray(kitchen, {kDimsumPile, kRawDimsum, "MAT1PDimsumRaw%d.png", 7, {183, 150}, 8});
    hopWhenTapped(dimsum.station, {dimsum.range(2, 7)});
    addTray(kitchen, {kRedSauceBowl, kRedSauce, "MAT1PBoulettesTopping%d.png", 5, {75, 233}, 7});
    addTray(kitchen, {kDimsumToppingPile, kDimsumTopping, "MAT1PDimsumTopping%d.png", 4, {222, 218}, 7});
}

/// A karahi or a pan, on its flame.
Station* addBurner(Kitchen& kitchen, int identity, const char* pattern, const Placement& placement, bool open,
                   const Placement& flame) {
    Station* vessel = addStack(kitchen, identity, pattern, 1, placement, open, kInFrontOfFood).station;
    // The flame belongs to no phase, so it burns whether or not something is cooking.
    addFilm(vessel, "NewStoveFlame%d.png", 0, 30, 0.1f, flame);
    return vessel;
}

/// The pieces of a dish, in water that boils away.
void showBoiling(Station* karahi, int dish, const char* pieces, int count, const char* water, Vec2 waterAt) {
    showFood(karahi, {.pieces = addFoodPieces(karahi, pieces, count), .dish = dish, .motion = [](int, float) {
                          return simmer();
                      }});
    // The water belongs to this dish alone, from the start until the food is cooked. It fades over
    // 0.7 of the given seconds: for 10 s it is gone after 7. The lambda keeps the pattern as a
    // bare pointer, so pass a string literal.
    animate(karahi, {Event::Started, Event::Cooked, dish},
            addSprite(karahi, format(water, 0), {.at = waterAt, .depth = 1, .hidden = true}), [water](float seconds) {
                return together({film(water, 15), fadeOut(0.7f * seconds)});
            });
}

void addKarahi(Kitchen& kitchen, int index, Vec2 at) {
    Station* karahi = addBurner(kitchen, kKarahi + index, "MAT1PKarahi%d.png", {.at = at, .depth = 87},
                                hasSlot(kKarahiMachine, index), {.at = {62, 36}, .depth = -1});
    emit(karahi, kWhileBurnt, addParticles(karahi, kBlackSmoke, {62, 65}, 2));
    showBoiling(karahi, kBiryani, "MAT1PBiryaniInkarahi%d_%d.png", 19, "MAT1PBiryaniWater%d.png", {56, 67});
    showBoiling(karahi, kMineFrites, "MAT1PMineInkarahi%d_%d.png", 16, "MAT1PMineFriteWater%d.png", {59, 74});
}

void createKarahis(Kitchen& kitchen) {
    Sprite* stove =
        addSprite(&kitchen, "MAT1PKarahiStove.png", {.at = {492, 97}, .depth = 86, .hidden = !hasSlot(kKarahiMachine)});
    addSprite(stove, "MAT1PStoveButton.png", {24, 29});
    addSprite(stove, "MAT1PStoveButton.png", {279, 29});
    addKarahi(kitchen, 0, {435, 127});
    addKarahi(kitchen, 1, {558, 127});

    const Stack biryani = addTray(kitchen, {kBiryaniPile, kRawBiryani, "MAT1PBiryaniRaw%d.png", 13, {299, 93}, 87});
    // Layers 4 to 12 are nine pieces, and index 4 among them is layer 8. If the range changes, the
    // index that is cleared below has to change too.
    HopLook spices{.pieces = biryani.range(4, 12),
                   .swelling = {biryani[2], biryani[7], biryani[13]},
                   .pause = 0.07f,
                   .traySwells = false};
    spices.pieces[4] = nullptr; // the middle one lies still
    hopWhenTapped(biryani.station, spices);
    const Stack noodles =
        addTray(kitchen, {kMineFritePile, kRawMineFrites, "MAT1PMineFritesRaw%d.png", 6, {696, 102}, 87});
    hopWhenTapped(noodles.station, {noodles.range(2, 6)});
}

void addPan(Kitchen& kitchen, int index, Vec2 at, Vec2 capAt) {
    Station* pan = addBurner(kitchen, kPan + index, "MAT1PFrypan%d.png", {.at = at, .depth = 15},
                             hasSlot(kPanMachine, index), {.at = {58, 66}, .depth = -1, .scale = 0.9f});
    // A closed burner gets a cap at depth 16, just over the pan at 15. The station itself is
    // asked, so this comes after it is built.
    if (!pan->isOpen())
        addSprite(&kitchen, "MAT1PBGStoveCap.png", capAt, 16);
    emit(pan, kWhileBurnt, addParticles(pan, kBlackSmoke, {55, 75}, 1));

    // Rougaille is a single picture whose frames change, so the same Food goes to showFood and to
    // filmFood. Vindaye is made of loose pieces that move instead.
    Food* rougaille = addFood(pan, "MAT1PRougailleInPan%d.png", 0, {.at = {54, 75}});
    showFood(pan, {.pieces = {rougaille}, .dish = kRougaille});
    filmFood(pan, kRougaille, rougaille, "MAT1PRougailleUnFry%d.png", "MAT1PRougailleFry%d.png", 15);
    showFood(pan, {.pieces = addFoodPieces(pan, "MAT1PVindayeInPan%d_%d.png", 22),
                   .dish = kVindaye,
                   .motion = [](int, float) { return sizzle(0.2f); }});
}

void createFrypans(Kitchen& kitchen) {
    addPan(kitchen, 0, {805, 158}, {803, 158});
    addPan(kitchen, 1, {921, 158}, {919, 156});

    const Stack rougaille =
        addTray(kitchen, {kRougaillePile, kRawRougaille, "MAT1PRougailleRaw%d.png", 11, {825, 46}, 12});
    hopWhenTapped(rougaille.station, {.pieces = rougaille.range(2, 11), .pause = 0.1f});
    const Stack vindaye = addTray(kitchen, {kVindayePile, kRawVindaye, "MAT1PVindayeRaw%d.png", 6, {945, 46}, 12});
    hopWhenTapped(vindaye.station, {.pieces = vindaye.range(1, 6), .pause = 0.1f});
    addTray(kitchen, {kRougailleToppingPile, kRougailleTopping, "MAT1ProugailleTopping%d.png", 2, {787, 248}, 7});
    addTray(kitchen, {kVindayeToppingPile, kVindayeTopping, "MAT1PVindayeTopping%d.png", 5, {895, 250}, 7});
}

// Shelves open with the slots of the oven. The cake appears while it is ready: layers 1 and 2 at
// once, layer 3 after 0.02 s.
void addShelf(Kitchen& kitchen, int index, Vec2 at) {
    const Stack shelf = addStack(kitchen, kShelf + index, "MAT1PCakeStorage%d.png", 3, {.at = at, .depth = 14 - index},
                                 hasSlot(kOvenMachine, index));
    reveal(shelf.station, kWhileReady, shelf[1]);
    popUp(shelf.station, kWhileReady, shelf[2], 0);
    popUp(shelf.station, kWhileReady, shelf[3], 0.02f);
}

void addCreamAndCherries(Kitchen& kitchen) {
    Station* bowl =
        kitchen.addStation(kCreamBowl, "MAT1PCakeTopping.png", {.at = {1082, 267}, .depth = 12}, owns(kCreamAndCherry));
    Sprites hopping = addLayers(bowl, "MAT1PCakeCream%d.png", 0, 1);
    const Sprites cherries = addSpriteStack(bowl, "MAT1PCakeCherry%d.png", 6, {.at = bowl->centre()});
    // Leaves out the first and the last cherry, which lie still. The range is valid only with at
    // least two cherries.
    hopping.insert(hopping.end(), cherries.begin() + 1, cherries.end() - 1);
    hopWhenTapped(bowl, {hopping});
}

/// The station is the baking tray, which is seen only while it is in use.
void createOven(Kitchen& kitchen) {
    // The tray and the light share this place. The light at depth 9 lies over the tray at 8, and
    // the oven's upper part at 10 over both.
    constexpr Vec2 kInside{1063, 62};
    const bool open = hasSlot(kOvenMachine);
    addSprite(&kitchen, "MAT1PBgOvenLock.png", {.at = {1063, 38}, .depth = 14, .hidden = open});
    addSprite(&kitchen, "MAT1PBGOvenUpPart.png", {.at = {1059, 63}, .depth = 10, .hidden = !open});

    Station* oven = kitchen.addStation(kOven, "MAT1PPlateInOven.png", {.at = kInside, .depth = 8}, open);
    reveal(oven, kWhileFull, oven);
    emit(oven, kWhileBurnt, addParticles(oven, "TUT1Fireovenblacksmoke.plist", {57, 34}, 1));
    showFood(oven,
             {.pieces = addFoodPieces(oven, "MAT1PCakeInOven%d_%d.png", 4, {.scale = 0.5f}),
              .motion = [](int piece, float seconds) { return later(0.02f * piece, scaleTo(0.2f * seconds, 1)); }});
    animate(oven, kWhileCooking, addSprite(&kitchen, "MAT1POvenLight.png", {.at = kInside, .depth = 9, .hidden = true}),
            [](float) {
                // The flicker swings between an opacity of 180 to 200 and one of 250 to 255. Full
                // opacity is 255, so the second range cannot be widened upwards.
                return loop(
                    {fadeTo(vary(0.2f, 0.1f), 180 + randomBelow(21)), fadeTo(vary(0.2f, 0.1f), 250 + randomBelow(6))});
            });

    addShelf(kitchen, 0, {1021, 228});
    addShelf(kitchen, 1, {989, 292});
    const Stack batter = addTray(kitchen, {kCakePile, kRawCake, "MAT1PCakeRaw%d.png", 5, {1078, 158}, 15});
    hopWhenTapped(batter.station, {batter.range(1, 3)});
    addCreamAndCherries(kitchen);
}

} // namespace

// Where two sprites share a depth, as the backdrop and the dustbin do at 2, the later one is drawn
// on top. The dustbin therefore has to stay after the backdrop.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "MAT1PBG1.png", kScreenCentre, 2);
    install(kitchen, Dustbin{"MAT1PBGDustbin.png", {.at = {644, 144}, .depth = 2, .anchor = kFoot}});
    addSprite(&kitchen, "MAT1PBG2.png", {496, 80}, 85);
    install(kitchen, StoragePlates{.picture = "MAT1PBGStorage.png",
                                   .at = {{{379, 264}, {511, 264}, {644, 264}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_Mauritius_T1"});
    createDrink(kitchen);
    createSteamers(kitchen);
    createKarahis(kitchen);
    createFrypans(kitchen);
    addTray(kitchen, {kMithaiPile, kMithaiSupply, "MAT1PMithai%d.png", 5, {829, 344}, 10});
    createOven(kitchen);
}

} // namespace quillan::mauritius
