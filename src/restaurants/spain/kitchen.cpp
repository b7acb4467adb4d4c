/*
 * Puts the Spanish kitchen on screen: buildKitchen adds the backdrop, and the create functions
 * then add the stations in groups, with their pictures, touch areas, smoke and sounds. Little is
 * driven from here step by step; handlers and animations are hung on station events such as
 * Started, Loading and Emptied and play when those are raised. Glasses, karahis, pans and crema
 * bowls are numbered by a base identity plus an index. The glass and bowl builders hand back a
 * stop, which tells the jug or the torch where to go.
 */
#include "restaurants/spain/description.h"

#include "records/items.h"
#include "records/running.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::spain {
namespace {

using namespace act;

// A negative depth puts a child under the picture that it is attached to.
constexpr int kBehind = -1;
// Degrees by which a pouring jug leans; the stream takes the negative of it to hang straight down.
constexpr float kJugTilt = 70;

void createDustbin(Kitchen& kitchen) {
    install(kitchen, Dustbin{"SPT1BBGDustbin.png", {.at = {643, 152}, .depth = 2, .anchor = kFoot}});
    Station& dustbin = kitchen.station(kDustbin);
    Sprite* openFlap = addCentred(&dustbin, "SPT1BBGDustbinTop.png", 2);
    openFlap->hide();
    dustbin.on(Event::Used, [openFlap] {
        // A second use within 0.2 s must drop the first one's pending hide, or the flap would
        // close too early.
        openFlap->stopActions();
        openFlap->run(sequence({show(), delay(0.2f), hide()}));
    });
}

void createEggBenedict(Kitchen& kitchen) {
    const Stack bread = addTray(kitchen, {kBreadGriddle, kEggBread, "SPT1BEggBread%d.png", 3, {137, 63}, 3});
    bread.place(1, 1, {-14, 58});
    bread[1]->setDepth(kBehind);
    bread.station->add<ParticleSystem>({.at = {90, 60}, .depth = 2}, "SPT1BEggBreadSmoke.plist");
    addTouchArea(bread.station, {105, 60}, {2, 1.3});
    addSprite(&kitchen, "SPT1BEggBreadUpWood.png", {124, 134}, 4);

    addTray(kitchen, {kEggPlate, kFriedEggs, "SPT1BEgg%d.png", 3, {63, 174}, 5}, {{62, 175}, {1.2, 1.3}});
    addTray(kitchen, {kSausageTray, kSausage, "SPT1BEggTopping%d.png", 7, {192, 185}, 5}, {{189, 184}, {1.05, 1.5}});
}

/// The fruit floats up when the glass is nearly full.
void showFruit(Station* glass, const Sprites& fruit) {
    // With a cook time of 10 s the three pieces of a glass start to fade in at 8.9, 8.92 and 8.94
    // s, one just after another. They are ordinary layers of the glass, so without the opacity of
    // 0 they would show from the start.
    for (float lag = 0; Sprite * piece : fruit) {
        piece->setOpacity(0);
        animate(glass, kWhileFull, piece, [lag](float seconds) {
            return together({later(0.89f * seconds + lag, fadeIn(0.1f)), tremble(1, 0.2f, 0.2f)});
        });
        lag += 0.02f;
    }
}

/// Returns the jug's stop at the glass.
PourLook::Stop addGlass(Kitchen& kitchen, int index, Vec2 at, Vec2 pourAt) {
    // kGlass is 13 and kKarahi 16, so the indexes 0 to 2 take 13, 14 and 15; a fourth glass would
    // share its identity with the first karahi.
    const Stack layers = addStack(kitchen, kGlass + index, "SPT1BSangriaGlass%d.png", 5, {.at = at, .depth = 7},
                                  hasSlot(kJugMachine, index), 5);
    Station* glass = layers.station;
    layers.place(1, 1, {36, 16});
    layers[1]->setDepth(kBehind);
    showFruit(glass, layers.range(2, 4));
    showRise(glass, {.picture = "SPT1BSangriaINGlass.png",
                     .at = {25, 42},
                     .emptyOffset = {7, -38},
                     .after = {0.2f},
                     .lasting = {0.69f}});
    emit(glass, {.from = Event::Started, .after = {0.6f}},
         addParticles(glass, "BRT1RCaipirinhaGlassBubble.plist", {25, 36}, 1));

    Sprite* jug = addSprite(glass, "SPT1BSangriaJug0.png", {.at = {-35, 112}, .rotation = kJugTilt, .hidden = true});
    // A child turns with its parent, so the opposite rotation cancels the jug's lean.
    Sprite* stream = addSprite(jug, "JuiceLiquid.png", {.at = {79, 124}, .anchor = {0.5, 0.9}, .rotation = -kJugTilt});
    // Squeezed to a fifth of its height and anchored near its top, the stream grows downwards to
    // full length in the first fifth of the cook time: 1 s out of 5.
    stream->setScale(1, 0.2f);
    animate(glass, kWhileCooking, stream, [](float seconds) { return scaleTo(0.2f * seconds, 1); });
    return {.glass = glass, .at = pourAt, .standIn = jug};
}

void createSangria(Kitchen& kitchen) {
    constexpr Vec2 kJugAt{112, 365};
    Station* jug = addStack(kitchen, kSangriaJug, "SPT1BSangriaJug%d.png", 2, {.at = kJugAt, .depth = 6},
                            hasSlot(kJugMachine), kBehind)
                       .station;
    // The moving jug has the resting one's picture, place and depth, so that one can stand in for
    // the other without a jump. Braced lists are evaluated from left to right, so the mover is
    // added first and then glasses 0, 1 and 2. Each pour point lies 64 to the left of its glass
    // and 67 or 68 above it.
    showPour(jug,
             {
                 .mover = addSprite(&kitchen, "SPT1BSangriaJug0.png", {.at = kJugAt, .depth = 6, .hidden = true}),
                 .resting = jug,
                 .tilt = kJugTilt,
                 .stops = {addGlass(kitchen, 0, {197, 329}, {133, 397}), addGlass(kitchen, 1, {156, 298}, {92, 366}),
                           addGlass(kitchen, 2, {97, 294}, {33, 361})},
             });
}

// The touch point is in kitchen coordinates, like the station's own place: the first karahi stands
// at 358, 129 and is touched around 359, 129. Smoke and food are placed by offsets within the
// karahi instead.
void addKarahi(Kitchen& kitchen, int index, Vec2 at, Vec2 touchAt) {
    Station* karahi = addStack(kitchen, kKarahi + index, "SPT1BKarahi%d.png", 1, {.at = at, .depth = 90},
                               hasSlot(kKarahiMachine, index), kInFrontOfFood)
                          .station;
    addTouchArea(karahi, touchAt, {1.2, 1.5});
    showSmoke(karahi, {.at = {65, 40}, .depth = 5});

    // Both stews sit at the same point of one karahi, so each picture and its film are tied to a
    // dish.
    Food* fabada = addFood(karahi, "SPT1BFabadaINKarahi%d.png", 0, {.at = {66, 53}});
    showFood(karahi, {{fabada}, kFabada});
    filmFood(karahi, kFabada, fabada, "SPT1BFabadaUNFry%d.png", "SPT1BFabadaFry%d.png", 31);

    Food* albondigas = addFood(karahi, "SPT1BAlbondigasINKarahi%d.png", 0, {.at = {66, 53}});
    showFood(karahi, {{albondigas}, kAlbondigas});
    filmFood(karahi, kAlbondigas, albondigas, "SPT1BAlbondigasUNFry%d.png", "SPT1BAlbondigasFry%d.png", 30);
}

// The stations here have depths from 86 to 92, to lie in front of the picture that buildKitchen
// adds at 85.
void createKarahiFood(Kitchen& kitchen) {
    addKarahi(kitchen, 0, {358, 129}, {359, 129});
    addKarahi(kitchen, 1, {493, 129}, {490, 129});
    addKarahi(kitchen, 2, {627, 129}, {623, 129});

    const Stack fabada = addTray(kitchen, {kFabadaTray, kRawFabada, "SPT1BFabadaRaw%d.png", 6, {261, 92}, 86});
    fabada.place(1, 1, {47, 37});
    // The 12 tilts this narrow area; the albondigas tray on the other side of the karahis has -12,
    // its mirror image.
    addTouchArea(fabada.station, {261, 96}, {0.65, 2}, 12);

    const Stack board = addTray(kitchen, {kBreadBoard, kFabadaBread, "SPT1BFabadaTopping%d.png", 2, {392, 23}, 92});
    board.place(1, 1, {114, 38});
    addSpriteStack(board.station, "SPT1BFabadaToppingKnife%d.png", 1, {.at = {155, 38}}, kBehind);
    addSpriteStack(board.station, "SPT1BFabadaToppingBread%d.png", 1, {.at = {44, 43}}, kBehind);

    addTray(kitchen, {kAlbondigasTray, kRawAlbondigas, "SPT1BAlbondigasRaw%d.png", 9, {723, 97}, 86},
            {{723, 96}, {0.65, 2}, -12});
    addTray(kitchen, {kGarnishBoard, kGarnish, "SPT1BAlbondigasTopping%d.png", 9, {602, 27}, 86});
}

/// Croquettes go in under the oil and come up through it.
void showOilSurface(Station* pan) {
    // Depth 3 lies between the croquettes at 2 and the tortilla at 5 in addPan, so the oil can
    // cover the croquettes but not the tortilla.
    Sprite* surface = addCentred(pan, "SPT1BOilUp.png", 3);
    // A fade-in of no length makes the oil opaque at once, and it then clears over half the cook
    // time: with 6 s, the croquettes are in full view after 3 s.
    pan->on(Event::Started, [surface](const Cooking& cooking) {
        if (cooking.dish == kCroquettes)
            surface->run(sequence({fadeIn(0), fadeOut(0.5f * cooking.seconds)}));
    });
    pan->on(Event::Emptied, [surface] { surface->setOpacity(0); });
}

// The oil film and the idle bubbles are tied to no dish, while the food pictures are. kPan is 23
// and the croquettes tray 25, which leaves room for the indexes 0 and 1.
Station* addPan(Kitchen& kitchen, int index, const Placement& place) {
    constexpr Vec2 kMiddle{75, 85};
    Station* pan =
        addStack(kitchen, kPan + index, "SPT1BFryingPan%d.png", 1, place, hasSlot(kFryingPan, index), kInFrontOfFood)
            .station;
    addFilm(pan, "SPT1BPanOil%d.png", 0, 30, 0.1f, {.at = {71, 86}});
    showOilSurface(pan);
    showFood(pan, {.pieces = addFoodPieces(pan, "SPT1BCroINPan%d_%d.png", 5, {.at = {70, 88}, .depth = 2}),
                   .dish = kCroquettes,
                   .motion = [](int, float) { return teeter(5); }});
    showFood(pan, {{addFood(pan, "SPT1BTortillaINPan%d.png", 0, {.at = {72, 83}, .depth = 5})}, kTortilla});
    showSmoke(pan, {.at = kMiddle, .depth = 6});
    pan->add<ParticleSystem>({.at = kMiddle, .depth = 6}, "ITT1RFryingPanOilBubbleIdle.plist");
    spitAtFirst(pan, 0.4f, addParticles(pan, "ITT1RFryingPanOilBubbleAdd.plist", kMiddle, 6));
    return pan;
}

void createFryingPanFood(Kitchen& kitchen) {
    addTouchArea(addPan(kitchen, 0, {.at = {833, 187}, .depth = 7}), {836, 202}, {1.3, 1.5});
    // Smaller and one depth lower than the first pan, so that it seems to stand behind it; its
    // touch area shrinks too.
    addTouchArea(addPan(kitchen, 1, {.at = {803, 282}, .depth = 6, .scale = 0.9f}), {805, 300}, {1.2, 1.3});

    const Stack croquettes =
        addTray(kitchen, {kCroquettesTray, kRawCroquettes, "SPT1BCroquettesRaw%d.png", 8, {820, 54}, 3});
    // place takes a first and a last layer, both included. These four calls cover layers 1 to 8
    // without a gap, so they have to follow if the tray's count of 8 changes.
    croquettes.place(1, 1, {44, 54});
    croquettes.place(2, 6, {46, 75});
    croquettes.place(7, 7, {95, 49});
    croquettes.place(8, 8, {51, 102});
    croquettes[6]->setDepth(2);
    addTouchArea(croquettes.station, {820, 55}, {0.95, 1.7});

    const Stack tortilla = addTray(kitchen, {kTortillaTray, kRawTortilla, "SPT1BTortillaRaw%d.png", 7, {923, 60}, 3});
    tortilla.place(1, 1, {67, 47});
    tortilla.place(2, 5, {51, 70});
    tortilla.place(6, 6, {53, 32});
    tortilla.place(7, 7, {66, 72});
    for (Sprite* layer : tortilla.range(6, 7))
        layer->setDepth(2);
    addSpriteStack(tortilla.station, "SPT1BTortillaRawBowl%d.png", 2, {.at = {98, 49}});
    addTouchArea(tortilla.station, {930, 51}, {1, 1.7});
    addSprite(&kitchen, "SPT1BTortillaUpWood.png", {922, 112}, 4);
}

/// The mixture is in the bowl from the tap on, and the torch browns it. Returns the torch's stop at the bowl.
PourLook::Stop addCremaBowl(Kitchen& kitchen, int index, const Placement& place, Vec2 torchAt) {
    // At level 1 the bowl with index 0 is open and the one with index 1 is not; level 2 opens
    // both.
    const bool open = index < getItemLevel(RunningCountry, RunningTruck, kMixture);
    const Stack layers = addStack(kitchen, kCremaBowl + index, "SPT1BCCBowl%d.png", 2, place, open, 5);
    layers.place(2, 2, {47, 34});
    layers[2]->setDepth(kBehind);

    Station* bowl = layers.station;
    const Sprites filling = addSpriteStack(bowl, "SPT1BCCFoodINBowl%d.png", 1, {.at = {51, 60}, .hidden = true});
    // The handler hangs on the mixture's tray, as that is where the tap falls, so
    // createCreamCatalana has to add the tray before the bowls.
    kitchen.station(kMixtureBowl).on(Event::Used, [mixture = filling[0]] { mixture->show(); });
    bowl->on(Event::Emptied, [mixture = filling[0]] { mixture->hide(); });
    // Transparent at first, because the fade on Loading has to begin from nothing.
    filling[1]->setOpacity(0);
    animate(bowl, {Event::Loading}, filling[1], fadeIn);
    playOn(bowl, Event::Started, "gas_spanish_barcelona.mp3");
    return {bowl, torchAt};
}

// The parts add up to 0.9 of the time, so the torch is back at its starting point before the bowl
// is done. With 10 s it waits 1 s, moves for 2.6, 2.7 and 2.7 s and is back after 9 s. From 1031,
// 210 it passes 1066, 204 and 1055, 194.
Action sweepOver(Vec2 at, float seconds) {
    return sequence({delay(0.1f * seconds), moveTo(0.26f * seconds, at + Vec2{35, -6}),
                     moveTo(0.27f * seconds, at + Vec2{24, -16}), moveTo(0.27f * seconds, at)});
}

void addTorch(Kitchen& kitchen, const std::vector<PourLook::Stop>& bowls) {
    constexpr Vec2 kStand{978, 148};
    // The torch has no ingredient of its own and shares kMixture with the mixture bowl.
    const Stack bottle = addTray(kitchen, {kGasTorch, kMixture, "SPT1BGasBottle%d.png", 1, kStand, 8});
    bottle.place(1, 1, {28, 16});
    bottle[1]->setDepth(kBehind);

    // Depth 12 keeps the moving torch in front of both bowls, which are at 11 and 10.
    Sprite* torch = addSprite(&kitchen, "SPT1BGasBottle0.png", {.at = kStand, .depth = 12, .hidden = true});
    Sprite* flame = addSprite(torch, "SPT1BGasFlame.png",
                              {.at = {30, 73}, .depth = kBehind, .anchor = {1, 0}, .scale = 0.9f, .hidden = true});
    // The flicker is started once and left running, and the handlers below just show and hide the
    // flame. One round takes 0.2 s and ends at 0.9, the scale that the flame begins with.
    flame->run(loop({scaleTo(0.1f, 0.82f), scaleTo(0.1f, 0.9f)}));

    showPour(bottle.station, {.mover = torch, .resting = bottle.station, .tilt = -35, .stops = bowls});
    // The handler copies the stop's point, because the caller's list of bowls is a temporary and
    // is gone by the time a bowl starts.
    for (const PourLook::Stop& stop : bowls)
        stop.glass->on(Event::Started, [torch, flame, at = stop.at](const Cooking& cooking) {
            flame->show();
            torch->run(sweepOver(at, cooking.seconds));
        });
    bottle.station->on(Event::Emptied, [flame] { flame->hide(); });
}

void createCreamCatalana(Kitchen& kitchen) {
    addSprite(&kitchen, "SPT1BCreamCaralanaStand.png", {1008, 243}, 7);
    const Stack mixture = addTray(kitchen, {kMixtureBowl, kMixture, "SPT1BCreamCatalanaRaw%d.png", 3, {1061, 128}, 5});
    mixture.place(1, 1, {74, 105});
    mixture.place(2, 2, {107, 63});
    mixture.place(3, 3, {64, 45});
    addTouchArea(mixture.station, {1063, 128}, {1.1, 1.6});

    const Stack cream = addTray(kitchen, {kCreamCan, kCream, "SPT1BCream%d.png", 2, {1029, 343}, 10});
    cream.place(1, 1, {44, 7});
    cream.place(2, 2, {41, 22});
    cream[2]->setDepth(kBehind);
    addTouchArea(cream.station, {1040, 335}, {0.7, 1.4});

    const Stack berries = addTray(kitchen, {kBlueberryBowl, kBlueberry, "SPT1BBlueBerry%d.png", 8, {1080, 250}, 11});
    // Of the eight layers, just 1 and 8 are moved; the others stay where addTray puts them.
    berries.place(1, 1, {48, 9});
    berries[1]->setDepth(kBehind);
    berries.place(8, 8, {50, 11});

    // Both bowls are built, in this order, before addTorch runs, since it needs their stops. The
    // first has the higher depth and so overlaps the one behind it.
    addTorch(kitchen, {addCremaBowl(kitchen, 0, {.at = {987, 245}, .depth = 11}, {1031, 210}),
                       addCremaBowl(kitchen, 1, {.at = {951, 317}, .depth = 10}, {995, 284})});
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    // The dustbin has the same depth of 2, so the backdrop goes in first to lie beneath it.
    addSprite(&kitchen, "SPT1BBG1.png", kScreenCentre, 2);
    createDustbin(kitchen);
    addSprite(&kitchen, "SPT1BBG2.png", {.at = {488, 0}, .depth = 85, .anchor = kFoot});
    install(kitchen, StoragePlates{.picture = "SPT1BBGStorage.png",
                                   .at = {{{387, 258}, {515, 258}, {643, 258}}},
                                   .dishAt = {-5, 35},
                                   .unlockName = "StoragePlate_Spanish_T1"});
    createEggBenedict(kitchen);
    createSangria(kitchen);
    createKarahiFood(kitchen);
    createFryingPanFood(kitchen);
    createCreamCatalana(kitchen);
}

} // namespace quillan::spain
