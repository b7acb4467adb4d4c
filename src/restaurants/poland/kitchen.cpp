/*
 * Builds what the player sees of the Polish kitchen: background, stations, trays, food pictures
 * and their animations. buildKitchen lays the scenery, then calls one create function per cooking
 * area. Those add stations under the identities of description.h, opened according to hasSlot, and
 * tie pictures to them through helpers such as animate, emit and showFood, so that later the
 * stations' events and states drive the pictures. The functions share one range of kitchen depths,
 * from 2 for the background to 87 for the pans, so a new depth in one area can cover another.
 */
#include "restaurants/poland/description.h"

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

namespace quillan::poland {
namespace {

using namespace act;

// Degrees at which the beer jug pours. The travelling jug in createBeer and the still one on each
// glass both use it, so the two pictures agree in angle when one stands in for the other.
constexpr float kJugTilt = 257;

/// The soup comes up from the bottom of the bowl while it cooks.
void showLadling(Station* bowl, Sprite* soup, Vec2 from, Vec2 to) {
    // The start is set here, and the action then goes to full scale and to the given place over
    // the seconds handed in. For soup bowl 0 that is from scale 0.8 at {50, 45} to 1 at {49, 67}.
    // The target is captured by value because the lambda runs after this call has returned.
    soup->setPosition(from);
    soup->hide();
    animate(bowl, kWhileFull, soup, [to](float seconds) {
        return together({scaleTo(seconds, 1), moveTo(seconds, to)});
    });
}

// The index picks both the identity and the machine slot: bowl 1 is station 12 and depends on slot
// 1 of the soup machine. Layers are numbered like their pictures, so bowl[2] is the soup.
void addSoupBowl(Kitchen& kitchen, int index, Vec2 at, int depth) {
    const Stack bowl = addStack(kitchen, kSoupBowl + index, "POT1WSoupBowl%d.png", 3,
                                {.at = at, .depth = depth, .anchor = kFoot}, hasSlot(kSoupMachine, index));
    bowl[2]->setScale(0.8f);
    showLadling(bowl.station, bowl[2], {50, 45}, {49, 67});
    emit(bowl.station, kWhileReady, addParticles(bowl.station, "ITT1RSoupBowlSmoke.plist", {48, 58}, 5));
}

void createSoup(Kitchen& kitchen) {
    Station* pot = addStack(kitchen, kSoupPot, "POT1WSoup%d.png", 1, {.at = {140, 282}, .depth = 5, .anchor = kFoot},
                            hasSlot(kSoupMachine), kInFrontOfFood)
                       .station;
    addFilm(pot, "POT1WSoupINPot%d.png", 0, 30, 0.1f, {.at = {82, 82}});
    pot->add<ParticleSystem>({.at = {82, 82}}, kWhiteSmoke);

    addSoupBowl(kitchen, 0, {231, 215}, 6);
    addSoupBowl(kitchen, 1, {256, 287}, 5);
    addTray(kitchen, {kBreadBasket, kBread, "POT1WSoupBread%d.png", 4, {105, 255}, 6});
}

// Both parameters go unused, so the pieces heave alike whatever their number or cooking time. They
// are there because showFood passes them to a motion.
Action swellOnGrill(int /*piece*/, float /*seconds*/) {
    return heave(1.01f, 1.005f);
}

// One grill picture carries two touch stations, slot 0 on the right at x 193 and slot 1 on the
// left at x 73. The food hangs on the kitchen instead of on its slot, so its places are kitchen
// coordinates and the slot's stretch to 1.2 by 1.3 does not distort it.
void createGrillFood(Kitchen& kitchen) {
    constexpr struct {
        Vec2 touchArea, smoke, oscypek, rolmopsy;
    } kSlots[] = {
        {{193, 173}, {190, 180}, {190, 181}, {187, 178}},
        {{73, 173}, {80, 180}, {80, 181}, {76, 178}},
    };
    addSpriteStack(&kitchen, "POT1WGrillPart%d.png", 8, {.at = {128, 168}, .depth = 7});

    for (int index = 0; const auto& at : kSlots) {
        Station* slot =
            kitchen.addStation(kGrillSlot + index, "CHT1GrillTouch.png", {.at = at.touchArea}, hasSlot(kGrill, index));
        slot->setScale(1.2f, 1.3f);
        // Both caps go to the same point. The number in the picture's name, not the position,
        // tells which slot a cap belongs to.
        if (!slot->isOpen())
            addSprite(&kitchen, format("POT1WGrillCap%d.png", index), {129, 176}, 7);

        showFood(slot,
                 {.pieces = addFoodPieces(&kitchen, "POT1WOscypekOnGrill%d_%d.png", 3, {.at = at.oscypek, .depth = 8}),
                  .dish = kOscypek,
                  .motion = swellOnGrill});
        showFood(slot,
                 {.pieces = addFoodPieces(&kitchen, "POT1WRolmopsyGrill%d_%d.png", 3, {.at = at.rolmopsy, .depth = 8}),
                  .dish = kRollmops,
                  .motion = swellOnGrill});
        showSmoke(slot, {.at = at.smoke, .depth = 10, .parent = &kitchen});
        ++index;
    }
    addTray(kitchen, {kOscypekTray, kRawOscypek, "POT1WOscypekRaw%d.png", 6, {196, 77}, 3});
    // At depth 83 this tray lies over the grill and its food, which use 7 to 10, while the oscypek
    // tray at 3 lies under them.
    addTray(kitchen, {kRolmopsyTray, kRawRolmopsy, "POT1WRolmopsyRaw%d.png", 6, {75, 40}, 83});
}

// A pan carries the pictures of two dishes, each tied to its dish number. They hang on the pan and
// are placed relative to it, so the same numbers serve both pans.
void addPan(Kitchen& kitchen, int index, Vec2 at) {
    Station* pan = addStack(kitchen, kPan + index, "POT1WFryingPan%d.png", 1, {.at = at, .depth = 87},
                            hasSlot(kFryingPan, index), kInFrontOfFood)
                       .station;
    showSmoke(pan, {.at = {73, 99}, .depth = 5});
    showFood(pan, {.pieces = addFoodPieces(pan, "POT1WBigos%d_%d.png", 12, {.depth = 2}),
                   .dish = kBigos,
                   .motion = [](int, float) { return simmer(); }});

    // The beans are one Food kept in a variable because two calls need it: showFood ties it to the
    // dish, and filmFood gives it its raw and frying frames.
    Food* beans = addFood(pan, "POT1WFasolka%d.png", 0, {.at = {73, 107}, .depth = 3});
    showFood(pan, {.pieces = {beans}, .dish = kFasolka});
    filmFood(pan, kFasolka, beans, "POT1WFaRawFrame%d.png", "POT1WFaFryFrame%d.png", 30);
}

void createPanFood(Kitchen& kitchen) {
    addPan(kitchen, 0, {570, 92});
    addPan(kitchen, 1, {421, 92});

    const Stack bigos = addTray(kitchen, {kBigosTray, kRawBigos, "POT1WBigosRaw%d.png", 8, {290, 102}, 86});
    // The order matters. This call puts layers 1 to 8 at {54, 46}, and the next moves layer 2
    // alone to {57, 63}; the other way round, layer 2 would end up with the rest.
    bigos.place(1, 8, {54, 46});
    bigos.place(2, 2, {57, 63});

    const Stack fasolka = addTray(kitchen, {kFasolkaTray, kRawFasolka, "POT1WFasolkaRaw%d.png", 9, {704, 102}, 86});
    fasolka.place(1, 1, {51, 38});
    fasolka.place(2, 2, {41, 100});
    fasolka.place(3, 8, {52, 60});
    fasolka.place(9, 9, {61, 49});
}

/// Under its lid a steamer shakes about the scale at which it stands.
Action rattle(float scale) {
    // Width and height change in opposite directions, so the steamer wobbles without growing. At
    // scale 0.93 the first lean goes to 0.94 by 0.92 and the second to 0.92 by 0.94.
    const auto lean = [scale](float by) {
        return ease(Ease::BackOut, scaleTo(vary(0.2f, 0.1f), scale + by, scale - by));
    };
    return loop({lean(0.01f), lean(-0.01f)});
}

void addSteamer(Kitchen& kitchen, int index, const Placement& place, Vec2 flameAt) {
    const bool open = hasSlot(kSteamCooker, index);
    // The flame hangs on the kitchen and not on the steamer, so it needs its own check to stay
    // away from a steamer that is not open.
    if (open)
        addFilm(&kitchen, "INT1_CommonStoveFlame%d.png", 1, 17, 0.1f, {.at = flameAt, .depth = place.depth})
            ->setScale(0.9f, 1);
    Station* steamer =
        addStack(kitchen, kSteamer + index, "POT1WSteamPart%d.png", 1, place, open, kInFrontOfFood).station;

    showFood(steamer, {addFoodPieces(steamer, "POT1WPierogi%d_%d.png", 3, {.at = {72, 68}, .depth = 2}), kPierogi});
    showFood(steamer, {addFoodPieces(steamer, "POT1WGolabki%d_%d.png", 2, {.at = {67, 71}, .depth = 2, .scale = 1.2f}),
                       kGolabki});
    showLid(
        steamer, addSprite(steamer, "POT1WSteamCap.png", {70, 83}, 11),
        {.openAt = {125, 70}, .openAngle = 70, .opensIn = 0.15f, .openSound = "steam release_china food truck.mp3"});
    // scaleTo sets an absolute scale, so rattle needs the one the steamer was placed with. Leaning
    // about 1 would make the rear steamer jump up from 0.93 when it starts to cook.
    animate(steamer, kWhileCooking, steamer, [scale = place.scale](float) { return rattle(scale); });
    emit(steamer, kWhileCooking, addParticles(steamer, kLidSteam, {68, 77}, 5));
    showSmoke(steamer, {.at = {68, 77}, .depth = 5, .whiteDuring = {Event::Cooked, Event::Burnt}});
}

void createSteamerFood(Kitchen& kitchen) {
    addSteamer(kitchen, 0, {.at = {802, 133}, .depth = 8, .anchor = kFoot}, {800, 160});
    addSteamer(kitchen, 1, {.at = {783, 214}, .depth = 7, .anchor = kFoot, .scale = 0.93f}, {779, 239});

    addTray(kitchen, {kPierogiTray, kRawPierogi, "POT1WPierogi%d.png", 7, {908, 54}, 3});
    addTray(kitchen, {kGolabkiTray, kRawGolabki, "POT1WGolabki%d.png", 7, {804, 54}, 3});
    addTray(kitchen, {kPierogiToppingTray, kPierogiTopping, "POT1WPierogiTopping%d.png", 5, {910, 164}, 6})
        .place(1, 1, {72, 56});
    addTray(kitchen, {kGolabkiToppingTray, kGolabkiTopping, "POT1WGolabkiTopping%d.png", 1, {877, 249}, 6})
        .place(1, 1, {63, 64});
}

/// Returns the jug's stop at the glass.
PourLook::Stop addGlass(Kitchen& kitchen, int index, Vec2 at, int depth) {
    // The stream has frames 0 to 73. Each lasts 0.8 * seconds / 74, so the film takes as long as
    // the jug's turn below. For 3.7 seconds that is 0.04 per frame and 2.96 in all.
    constexpr int kStreamFrames = 74;
    const Stack layers = addStack(kitchen, kGlass + index, "POT1WBeerGlass%d.png", 2, {.at = at, .depth = depth},
                                  hasSlot(kBeerMachine, index), 5);
    layers[2]->setDepth(-1);
    Station* glass = layers.station;
    showRise(glass, {.picture = "POT1WBeerINGlass.png",
                     .at = {25, 39},
                     .emptyOffset = {-7, -38},
                     .after = {0.05f},
                     .lasting = {0.8f}});

    Sprite* jug = addSprite(glass, "POT1WBeerJugAction.png", {.at = {78, 95}, .rotation = kJugTilt, .hidden = true});
    animate(glass, kWhileCooking, jug, [](float seconds) { return rotateTo(0.8f * seconds, kJugTilt - 4); });
    animate(glass, kWhileCooking, addSprite(glass, "POT1WBeerPour0.png", {.at = {32, 58}, .hidden = true}),
            [](float seconds) {
                // The qualified name picks the action that plays frames, not the animate used
                // above, which ties an action to a station.
                return act::animate(frames("POT1WBeerPour%d.png", 0, kStreamFrames - 1),
                                    0.8f * seconds / kStreamFrames);
            });
    // The stop is in kitchen coordinates because the travelling jug hangs on the kitchen: glass 0
    // at {956, 321} gives {1011, 381}.
    return {.glass = glass, .at = at + Vec2{55, 60}, .standIn = jug};
}

void createBeer(Kitchen& kitchen) {
    const bool open = hasSlot(kBeerMachine);
    addSprite(&kitchen, "POT1WpotPlate.png", {.at = {981, 318}, .depth = 10, .hidden = !open});
    const Stack jug = addStack(kitchen, kBeerJug, "POT1WBeerPot%d.png", 3, {.at = {998, 370}, .depth = 11}, open);
    jug[3]->setDepth(-1);

    // A braced list is evaluated from left to right, so the travelling jug is added first and then
    // glasses 0, 1 and 2.
    showPour(jug.station, {
                              .mover = addSprite(&kitchen, "POT1WBeerJugAction.png",
                                                 {.at = jug.station->position(), .depth = 13, .hidden = true}),
                              .resting = jug.station,
                              .tilt = kJugTilt,
                              .returnSeconds = 0.2f,
                              .stops = {addGlass(kitchen, 0, {956, 321}, 12), addGlass(kitchen, 1, {1005, 310}, 12),
                                        addGlass(kitchen, 2, {932, 358}, 11)},
                          });
}

void addZurekBowl(Kitchen& kitchen, int index, Vec2 at) {
    const bool open = hasSlot(kZurekMachine, index);
    addSprite(&kitchen, "POT1WZurekBowlPlate.png", {.at = at, .depth = 15, .hidden = !open});
    const Stack layers =
        addStack(kitchen, kZurekBowl + index, "POT1WZurekBowl%d.png", 3, {.depth = 17, .anchor = kFoot}, open);
    layers[3]->setDepth(-1);

    Station* bowl = layers.station;
    // The bowl is anchored at its foot, so half its height is taken off to centre it on the plate:
    // a bowl 80 high at y 231 gets its foot at 191. The height can be asked for once the station
    // exists, which is why the placement above has no position.
    bowl->setPosition(at - Vec2{0, bowl->height() / 2});
    showLadling(bowl, layers[1], {43, 36}, {43, 52});
    // The bowl that was taken vanishes at once, and in 0.1 seconds one pops up in its place.
    bowl->on(Event::Taken, [bowl] { bowl->run(sequence({scaleTo(0, 0), ease(Ease::BackOut, scaleTo(0.1f, 1))})); });
}

void createZurek(Kitchen& kitchen) {
    Station* pot = addStack(kitchen, kZurekPot, "POT1WZurekPot%d.png", 2, {.at = {1062, 19}, .depth = 85},
                            hasSlot(kZurekMachine), kInFrontOfFood)
                       .station;
    addFilm(pot, "POT1WZurekINPot%d.png", 0, 30, 0.1f, {.at = {93, 125}});
    addZurekBowl(kitchen, 0, {1001, 231});
    addZurekBowl(kitchen, 1, {1087, 231});

    const Stack topping =
        addTray(kitchen, {kZurekToppingTray, kZurekTopping, "POT1WZurekTopping%d.png", 8, {1056, 154}, 10});
    // The topping lies in two heaps, layers 1 to 3 on the left and 4 to 8 on the right.
    topping.place(1, 3, {41, 55});
    topping.place(4, 8, {88, 39});
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "POT1WBG1.png", kScreenCentre, 2);
    install(kitchen, Dustbin{"POT1WBGDustbin.png", {.at = {645, 152}, .depth = 2, .anchor = kFoot}});
    addSprite(&kitchen, "POT1WBG2.png", {492, 79}, 85);
    addSprite(&kitchen, "POT1WBGLeftUp.png", {131, 125}, 4);
    addSprite(&kitchen, "POT1WBGRightUp.png", {866, 133}, 4);
    install(kitchen, StoragePlates{.picture = "POT1WBGStorage.png",
                                   .at = {{{382, 265}, {510, 265}, {640, 265}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_Poland_T1"});
    createSoup(kitchen);
    createGrillFood(kitchen);
    createPanFood(kitchen);
    createSteamerFood(kitchen);
    createBeer(kitchen);
    createZurek(kitchen);
    // Runs after the pans and steamers are added, since it names those stations, 17, 18, 21 and
    // 22, by identity.
    padlockUnbought(kitchen, {kPan, kPan + 1, kSteamer, kSteamer + 1});
}

} // namespace quillan::poland
