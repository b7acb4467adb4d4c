/*
 * Draws the Mexico kitchen and ties its movements to what happens at the stations. Each create
 * function adds a station with its layers, then hangs animations on its events, mostly scaled by
 * the length of the cooking or pouring. For the jug and the birria pot, the vessels are made first
 * and each returns a stop, from which showPour() gets the route of the moving jug or ladle. A
 * higher depth is drawn in front, so the depth numbers have to be kept consistent across the
 * functions.
 */
#include "restaurants/mexico/description.h"

#include "restaurants/looks/filling.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/mexico/ovens.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::mexico {
namespace {

using namespace act;

// In degrees, and shared by the travelling jug and the jugs at the glasses, so that one can take
// the place of the other without a jump.
constexpr float kJugTilt = 70;

// The backdrop

/// Lights that lamp in place of the one before, and moves on to the next.
void ChangeLight(const Sprites& lamps, std::size_t& lampIndex) {
    // The size is added before 1 is taken away because the index is unsigned and would wrap at 0.
    // With four lamps, index 0 gives (0 + 4 - 1) % 4 = 3, the last lamp. The list must not be
    // empty.
    lamps[(lampIndex + lamps.size() - 1) % lamps.size()]->run(fadeOut(0.5f));
    lamps[lampIndex]->run(fadeIn(0.5f));
    lampIndex = (lampIndex + 1) % lamps.size();
}

void addLamps(Kitchen& kitchen) {
    const Sprites lamps = addLayers(&kitchen, "MXT1GBGLight%d.png", 0, 3, {.at = {488, 205}, .depth = 2, .opacity = 0});
    lamps.front()->setOpacity(255);
    // Starts at 1 because lamp 0 has just been lit: the first call fades out 0 and fades in 1. The
    // index lives in the closure, which is why the lambda is mutable.
    kitchen.schedule("ChangeLight", 1.5f,
                     [lamps, lampIndex = std::size_t{1}]() mutable { ChangeLight(lamps, lampIndex); });
}

void addWall(Kitchen& kitchen, Vec2 at, Vec2 treeAt, bool mirrored) {
    // All three pictures share one depth, so only the order of adding puts the tree between the
    // wall and its upper part.
    addSprite(&kitchen, "MXT1GBGWall.png", {.at = at, .depth = 2, .flipX = mirrored});
    addSprite(&kitchen, "MXT1GBGTree.png", {.at = treeAt, .depth = 2, .flipX = mirrored});
    addSprite(&kitchen, "MXT1GBGWallUP.png", {.at = at, .depth = 2, .flipX = mirrored});
}

void addBackdrop(Kitchen& kitchen) {
    addSprite(&kitchen, "MXT1GDustbinBack.png", {617, 191}, 1);
    install(kitchen,
            Dustbin{"MXT1GDustbin.png", {.at = {616, 114}, .depth = 1, .anchor = kFoot}, "MXT1GDustbinTop.png"});
    addSprite(&kitchen, "MXT1GBG1.png", {.at = {kScreenCentre.x, 0}, .depth = 2, .anchor = kFoot});
    addLamps(kitchen);
    addSprite(&kitchen, "MXT1GBG3.png", {544, 238}, 2);
    addSprite(&kitchen, "MXT1GBGStick.png", {kScreenCentre.x, 387}, 1);
    addWall(kitchen, {50, 423}, {63, 547}, false);
    addWall(kitchen, {1085, 423}, {1072, 547}, true);

    addSprite(&kitchen, "MXT1GBGOvenBase.png", {.at = {501, 0}, .depth = 70, .anchor = kFoot});
    addSprite(&kitchen, "MXT1GBGOvenJali.png", {.at = {499, 0}, .depth = 70, .anchor = kFoot});
    addSprite(&kitchen, "MXT1GBGLeftTree.png", {.at = {411, 0}, .depth = 85, .anchor = kFoot});
    addSprite(&kitchen, "MXT1GBGRightTree.png", {.at = {589, 0}, .depth = 85, .anchor = kFoot});
    addSprite(&kitchen, "MXT1GBG2.png", {.at = {447, 0}, .depth = 83, .anchor = kFoot});
}

// Tejuino

/// The drink with its floating ice and lime, and the glass in front of them.
Sprite* fillJug(Sprite* jug) {
    // Returns its argument so that calls can be nested. The standing jug, the travelling one and
    // the three at the glasses are all filled here and so look alike.
    constexpr Vec2 kSurface{57, 109};
    addCentred(jug, format("MXT1GTejuinoJug%d.png", 1), 5);
    const Sprites pieces = addLayers(jug, "MXT1GJugInner%d.png", 0, 10, {.at = kSurface});
    // Called anew for each action, so the pieces do not all move in step. The values are fixed
    // when the loop is built and repeat with it.
    const auto awhile = [] { return vary(0.3f, 0.2f); };
    // The first layer is left still. Each round ends at rotation 0 and back on kSurface, so the
    // drift does not add up over time.
    for (Sprite* piece : std::span(pieces).subspan(1))
        piece->run(loop({together({rotateTo(awhile(), vary(-15, 30)), moveBy(awhile(), {0, vary(-2, 2)})}),
                         together({rotateTo(awhile(), 0), moveTo(awhile(), kSurface)})}));
    return jug;
}

/// Returns the jug's stop at the glass.
PourLook::Stop addGlass(Kitchen& kitchen, int index, Vec2 at, Vec2 pouredFrom) {
    const char* pattern = "MXT1GTejuinoGlass%d.png";
    const bool open = hasSlot(kJugMachine, index);
    // Glasses higher up the screen stand further back: indices 0, 1 and 2 get depths 9, 8 and 7,
    // and each base lies one below its glass.
    const int depth = 9 - index;
    addSprite(&kitchen, "MXT1GTejuinoGlassBase.png", {.at = at + Vec2{17, -8}, .depth = depth - 1, .hidden = !open});
    Station* glass = kitchen.addStation(kGlass + index, format(pattern, 0), {.at = at, .depth = depth}, open);
    // The formatted name is a temporary that lasts until the end of this statement, so the pointer
    // to it is good only during the call.
    showRise(glass, {.picture = format(pattern, 1).c_str(),
                     .at = glass->centre(),
                     .emptyOffset = {0, -20},
                     .after = {0.4f},
                     .lasting = {0.4f}});
    addCentred(glass, format(pattern, 2), kInFrontOfFood);

    Sprite* jug = fillJug(addSprite(glass, "MXT1GTejuinoMoveJug.png",
                                    {.at = {-45, 105}, .depth = 8, .rotation = kJugTilt, .hidden = true}));
    // A child of the tilted jug, so the opposite rotation cancels the tilt (70 - 70 = 0) and the
    // stream falls straight. Its anchor is near the top, so it grows downwards, reaching full
    // length after 0.2 seconds of a 1 second pour.
    animate(glass, kWhileCooking,
            addSprite(jug, "MXT1GTejuinoLiquid.png",
                      {.at = {73, 118}, .anchor = {0.1, 0.95}, .scale = 0, .rotation = -kJugTilt}),
            [](float pour) { return scaleTo(0.2f * pour, 1); });
    return {.glass = glass, .at = pouredFrom, .standIn = jug};
}

void createTejuino(Kitchen& kitchen) {
    constexpr Vec2 kStand{99, 341};
    Station* jug =
        kitchen.addStation(kJug, format("MXT1GTejuinoJug%d.png", 0), {.at = kStand, .depth = 5}, hasSlot(kJugMachine));
    fillJug(jug);
    // The travelling jug starts exactly where the standing one is, and its depth of 10 keeps it in
    // front of the glasses, which reach 9. Each stop lies at {-78, 66} from its glass, as 99 - 177
    // and 296 - 230 show, so a glass that is moved needs its stop moved too.
    showPour(jug,
             {
                 .mover = fillJug(
                     addSprite(&kitchen, "MXT1GTejuinoMoveJug.png", {.at = kStand, .depth = 10, .hidden = true})),
                 .resting = jug,
                 .tilt = kJugTilt,
                 .liftsAtOnce = true,
                 .stops = {addGlass(kitchen, 0, {177, 230}, {99, 296}), addGlass(kitchen, 1, {204, 281}, {126, 347}),
                           addGlass(kitchen, 2, {228, 333}, {150, 399})},
             });

    addSprite(&kitchen, "MXT1GlemonToppingBase.png", {.at = {28.5, 184}, .depth = 80, .hidden = !owns(kLemon)});
    const char* pattern = "MXT1GlemonTopping%d.png";
    Station* bowl = kitchen.addStation(kLemonBowl, format(pattern, 0), {.at = {67, 189}, .depth = 80, .anchor = kFoot},
                                       owns(kLemon));
    addLayers(bowl, pattern, 1, 4, {.at = {bowl->width() / 2, 0}, .anchor = kFoot});
}

// Pitaya

/// The half fades in while it is cut, and leaps off the board when it is taken.
void showPitayaHalf(Station* board, Sprite* half, float appearsFrom, float leapsAfter) {
    half->setOpacity(0);
    // For a cut of 5 seconds, the half with appearsFrom 0.4 fades in from 2 to 5, just in time. A
    // larger value would let the fade run past the end of the cut.
    board->on(Event::Started, [=](const Cooking& cooking) {
        half->run(later(appearsFrom * cooking.seconds, fadeIn(0.6f * cooking.seconds)));
    });
    board->on(Event::Taken, [=, centre = board->centre()] {
        // The last two actions prepare the next round: the half is made transparent first and only
        // then put back to full size, so it is not seen to return and the next fade starts from
        // the right state.
        half->run(sequence({delay(leapsAfter), together({moveTo(0.08f, centre + Vec2{0, 10}), scaleTo(0.08f, 1.05f)}),
                            together({moveTo(0.07f, centre), scaleTo(0.07f, 0)}), fadeOut(0), scaleTo(0.01f, 1)}));
    });
}

void createPitaya(Kitchen& kitchen) {
    addSprite(&kitchen, "MXT1GPitayaNapkin.png", {.at = {768, 308}, .depth = 8, .hidden = !owns(kPitayaFruit)});
    const Stack board = addTray(kitchen, {kPitayaBoard, kPitayaFruit, "MXT1GPitaya%d.png", 4, {794, 241}, 9});
    showPitayaHalf(board.station, board[3], 0, 0.05f);
    showPitayaHalf(board.station, board[2], 0.4f, 0.07f);

    Sprite* knife = board[4];
    // The knife turns about its anchor. Changing the anchor shifts the picture, so the position is
    // set along with it.
    knife->setAnchor({0.72, 0.56});
    knife->setPosition({88, 73});
    board.station->on(Event::Taken, [knife, plate = board[1]] {
        plate->run(bump({1.1, 1.1}));
        knife->run(sequence({delay(0.05f), rotateTo(0.09f, -30), rotateTo(0.09f, 30), rotateTo(0.09f, 0)}));
    });
}

// Birria

Sprite* addSpoon(Kitchen& kitchen, Vec2 at) {
    // Only the front sprite is handed out, and callers move and turn the spoon through it. Depth
    // 90 is above the other depths used in this file.
    return addSpriteStack(&kitchen, "MXT1GMoveSpoon%d.png", 2, {.at = at, .depth = 90, .hidden = true}).front();
}

/// Returns the ladle's stop at the dish.
PourLook::Stop addBirriaDish(Kitchen& kitchen, int index, Vec2 at, Vec2 ladledFrom) {
    const Stack layers = addStack(kitchen, kBirriaDish + index, "MXT1GBirriaDish%d.png", 2,
                                  {.at = at, .depth = 20 - index}, hasSlot(kBirriaMachine, index));
    Station* dish = layers.station;
    // The filling starts at nothing. In a 1 second pour it begins to grow at 0.2 and is full at
    // 0.6.
    layers[1]->setScale(0);
    animate(dish, {.from = Event::Started, .after = {0.2f}}, layers[1],
            [](float pour) { return scaleTo(0.4f * pour, 1); });

    // Unlike the jug at a glass, this spoon belongs to the kitchen and not to the dish, so it
    // takes the same coordinates as the stop returned below.
    Sprite* spoon = addSpoon(kitchen, ladledFrom);
    animate(dish, kWhileCooking, spoon, [](float pour) {
        return together({rotateTo(0.4f * pour, -15), moveBy(0.4f * pour, {-9, 10})});
    });
    // The particles hang on the spoon and follow it as it tips.
    emit(dish, kWhileCooking, addParticles(spoon, "MXT1GBirraiaPour.plist", {10, 26}));
    return {.glass = dish, .at = ladledFrom, .standIn = spoon};
}

void createBirria(Kitchen& kitchen) {
    const Stack pot = addStack(kitchen, kBirriaPot, "MXT1GBirriaPot%d.png", 8, {.at = {1078, 91}, .depth = 73},
                               hasSlot(kBirriaMachine));
    pot.place(1, 6, {74, 124});
    pot.place(8, 8, {98, 113});
    // Only layer 8 is given as resting, not the whole station as with the jug, so the pot itself
    // stays put during a pour.
    showPour(pot.station, {
                              .mover = addSpoon(kitchen, {1111, 172}),
                              .resting = pot[8],
                              .liftsAtOnce = true,
                              .stops = {addBirriaDish(kitchen, 0, {1074, 209}, {1109, 253}),
                                        addBirriaDish(kitchen, 1, {1036, 273}, {1076, 318}),
                                        addBirriaDish(kitchen, 2, {999, 335}, {1039, 368})},
                          });
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addBackdrop(kitchen);
    install(kitchen, StoragePlates{.picture = "MXT1GStorage.png",
                                   .at = {{{368, 243}, {504, 243}, {639, 243}}},
                                   .dishAt = {0, 35},
                                   .unlockName = "StoragePlate_Maxico_T1"});
    createTejuino(kitchen);
    createPitaya(kitchen);
    createCommonFireOven(kitchen);
    createTortaAhogada(kitchen);
    createBirria(kitchen);
}

} // namespace quillan::mexico
