/*
 * Puts one restaurant's play area on screen: the backdrop, dustbin, lamps and storage plates
 * first, then the stations with their food, smoke and flames. The create functions called by
 * buildKitchen add stations under fixed identities and use hasSlot or owns, or the ingredient
 * handed to addTray, to settle whether they start open. Pictures that belong to a station hang on
 * it as children, with animations tied to its events and phases, so after building it is the
 * station's progress that drives them. Where a station comes in twos, the second takes the first's
 * identity plus one.
 */
#include "restaurants/argentina/description.h"

#include "engine/random.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/padlocks.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::argentina {
namespace {

using namespace act;

/// One fall and rise of a flame's light, to `least` opacity or up to `spread` more.
Action gutter(int least, int spread, float fallSeconds) {
    // The + 1 lets the draw reach `spread` itself, so gutter(150, 30, 0.1f) dims to somewhere from
    // 150 to 180 before it climbs back to 255.
    return sequence({fadeTo(vary(fallSeconds, 0.1f), least + randomBelow(spread + 1)), fadeTo(vary(0.1f, 0.1f), 255)});
}

// The flip is passed to each sprite, but the lantern's place comes from the caller, as the two
// lamps need different offsets: 62 across for the plain one and 47 for the mirrored one.
void addLamp(Kitchen& kitchen, Vec2 at, Vec2 lanternAt, bool mirrored) {
    Sprite* post = addSprite(&kitchen, "ART1BBGDecor1.png", {.at = at, .depth = 3, .flipX = mirrored});
    const Sprites lantern = addLayers(post, "ART1BBGDecor%d.png", 2, 4, {.at = lanternAt, .flipX = mirrored});
    Sprite* glow = addSprite(post, "ART1BBGDecor5.png", {.at = post->centre(), .flipX = mirrored});
    // The first lantern layer and the glow get an action each, with its own random draw, so the
    // two do not flicker in step.
    for (Sprite* light : {lantern.front(), glow})
        light->run(loop({gutter(150, 30, 0.1f), delay(vary(0.1f, 0.9f))}));
}

void createSoup(Kitchen& kitchen) {
    const bool open = hasSlot(kMateMachine);
    addSpriteStack(&kitchen, "ART1BSoupDeco%d.png", 3, {.at = {119, 327}, .depth = 3, .hidden = !open});
    Station* pot = addStack(kitchen, kMatePot, "ART1BSoupPot%d.png", 1, {.at = {121, 285}, .depth = 4, .anchor = kFoot},
                            open, kInFrontOfFood)
                       .station;
    addFilm(pot, "ART1BSoupFrame%d.png", 0, 30, 0.1f, {.at = {53, 85}});

    // The bowls take identities 10 and 11. kOven is 12, so a third bowl would collide with it. The
    // bowl at index 1 asks for its own machine slot and lies one depth behind the first.
    for (int index = 0; Vec2 at : {Vec2{226, 243}, {248, 292}}) {
        const Stack bowl = addStack(kitchen, kMateBowl + index, "ART1BSoupBowl%d.png", 3,
                                    {.at = at, .depth = 7 - index, .anchor = kFoot}, hasSlot(kMateMachine, index));
        for (Sprite* filling : bowl.range(1, 3))
            reveal(bowl.station, kWhileReady, filling);
        ++index;
    }
}

/// Raw empanadas always lie ready on a plate, which slides in to bake them.
void createOven(Kitchen& kitchen) {
    constexpr Vec2 kAt{146, 62};
    constexpr float kSlideSeconds = 0.1f;
    Station* oven = addStack(kitchen, kOven, "ART1BOvenPart%d.png", 1, {.at = kAt, .depth = 10}, hasSlot(kOvenMachine),
                             kInFrontOfFood)
                        .station;
    // This padlock hangs on the kitchen at depth 11, one in front of the oven, whereas addGrill
    // hangs its lock on the station and has to show the station for it.
    if (!oven->isOpen())
        addSprite(&kitchen, "ART1BOvenLock.png", kAt, 11);

    Sprite* plate = addSprite(oven, "ART1BOvenPlate.png", {78, 10});
    // The slide takes a flat 0.1 s however long the baking lasts, so the lambda ignores its
    // argument. The empanadas and the smoke are children of the plate and travel with it.
    animate(oven, {Event::Started, Event::Saved}, plate, [](float) { return moveTo(kSlideSeconds, {98, 53}); });
    // The white steam waits for kSlideSeconds too, so that it does not rise before the plate is
    // in. The shared constant keeps the two in step.
    showSmoke(oven, {.at = {62, 55},
                     .depth = 3,
                     .white = kLidSteam,
                     .whiteDuring = {.from = Event::Started, .until = Event::Burnt, .after = {0, kSlideSeconds}},
                     .black = "ART1BOvenBlack.plist",
                     .parent = plate});

    const std::vector pieces{addFood(plate, "ART1WGhughraINoven%d.png", 0, {.at = {58, 52}, .depth = 2}),
                             addFood(plate, "ART1WGhughraINoven%d.png", 0, {.at = {71, 79}, .depth = 1})};
    for (Food* piece : pieces)
        piece->show();
    showFood(oven, {pieces});
}

void addGrill(Kitchen& kitchen, int index, Vec2 at) {
    const Stack layers = addStack(kitchen, kGrill + index, "ART1BGrill%d.png", 4, {.at = at, .depth = 90},
                                  hasSlot(kGrillMachine, index));
    Station* grill = layers.station;
    // A locked grill stays in view with its padlock. Returning here leaves it without fire, smoke
    // or food.
    if (!grill->isOpen()) {
        grill->show();
        addSprite(grill, "ART1BGrillLock.png", {68, 163}, 5);
        return;
    }
    grill->add<ParticleSystem>({.at = {70, 158}, .depth = 2}, "ART1BGrillFire.plist");
    layers[1]->run(forever(gutter(180, 20, 0.25f)));
    layers[2]->run(forever(gutter(180, 40, 0.2f)));
    showSmoke(grill, {.at = {72, 162}, .depth = 6});

    // A baguette looks the same when it is done.
    const auto bread = [](int layer) { return format("ART1BBreadOnGRill%d.png", layer); };
    Food* baguette = grill->add<Food>({.at = {69, 160}, .depth = 5}, bread(0), bread(0), bread(1));
    Food* steak = addFood(grill, "ART1BSteakOnGrill%d.png", 0, {.at = {67, 157}, .depth = 5});
    const auto quiver = [](int, float) { return wobble({{0.99, 0.99}, {1, 1}}); };
    // Both foods belong to the same station, and `.dish` tells them apart. The wobble depends on
    // neither the piece nor the cooking time, so one lambda serves both.
    showFood(grill, {.pieces = {baguette}, .dish = kBaguette, .motion = quiver});
    showFood(grill, {.pieces = {steak}, .dish = kSteak, .motion = quiver});
}

// The bread and steak trays lie at 89, just behind the grills at 90.
void createGrill(Kitchen& kitchen) {
    addGrill(kitchen, 0, {424, 51});
    addGrill(kitchen, 1, {561, 51});
    addTray(kitchen, {kBaguetteTray, kRawBaguette, "ART1BBreadRaw%d.png", 8, {676, 103}, 89});
    addTray(kitchen, {kSteakTray, kRawSteak, "ART1BSteakRaw%d.png", 5, {310, 117}, 89});
    addTray(kitchen, {kChimichurriBowl, kChimichurri, "ART1BGreenChutney%d.png", 7, {82, 195}, 8});
    addTray(kitchen, {kSausageTray, kSausage, "ART1BSausage%d.png", 4, {193, 189}, 8});
}

// No machine slot is asked for here: the tray opens as soon as the supply is owned.
void createMuffin(Kitchen& kitchen) {
    addStack(kitchen, kAlfajoresTray, "ART1BMuffin%d.png", 2, {.at = {808, 248}, .depth = 5, .anchor = kFoot},
             owns(kAlfajoresSupply));
}

// Every second step undoes the one before it: (2, 2) then (-2, -2), (-2, 2) then (2, -2), and so
// on. The eight add up to zero, so the loop can repeat without the spoon drifting away. A new step
// needs its opposite.
Action stir() {
    const auto step = [](float x, float y) { return moveBy(vary(0.2f, 0.1f), {x, y}); };
    return loop({ease(Ease::BackIn, step(2, 2)), step(-2, -2), step(-2, 2), step(2, -2), step(2, -2), step(-2, 2),
                 ease(Ease::BackOut, step(2, 2)), step(-2, -2)});
}

/// The pot looks empty while the next portion cooks.
void showLocro(Station* pot) {
    Sprite* liquid = addFilm(pot, "ART1BLocroLiquid%d.png", 0, 30, 0.1f, {.at = {86, 89}, .depth = 1});
    // The bubbles are clipped to the outline of the liquid's first frame. As descendants of the
    // liquid they disappear with it when it is hidden.
    liquid->add<ClippingNode>({.at = liquid->centre()}, "ART1BLocroLiquid0.png")
        ->add<ParticleSystem>({}, "BRT1TFeijoadaBubbleAdd.plist");
    Sprite* spoon = addSprite(pot, "ART1BLocroSpoon.png", {128, 85}, 11);
    spoon->run(stir());

    reveal(pot, kWhileReady, liquid);
    reveal(pot, kWhileReady, spoon);
    emit(pot, kWhileReady, addParticles(pot, kWhiteSmoke, {84, 78}, 2));
}

void createLocro(Kitchen& kitchen) {
    const bool open = hasSlot(kLocroMachine);
    // The lower layers show even without the machine. The top layer, like the turning of the wheel
    // below, is kept for an open pot.
    addSpriteStack(&kitchen, "ART1BLocroGas%d.png", 3, {.at = {851, 57}, .depth = 80}).back()->setVisible(open);
    showLocro(
        addStack(kitchen, kLocroPot, "ART1BLocroPot%d.png", 1, {.at = {864, 119}, .depth = 80}, open, kInFrontOfFood)
            .station);
    addSprite(&kitchen, "ART1BLocroRod.png", {866, 154}, 80);

    const Sprites wheels = addLayers(&kitchen, "ART1BWheel%d.png", 0, 1, {.at = {781, 31}, .depth = 80});
    if (open)
        wheels.back()->run(film("ART1BLocroWheel%d.png", 11));
    addTray(kitchen, {kLeekTray, kLeek, "ART1BLeek%d.png", 6, {887, 234}, 8});
}

// The fryers use identities 22 and 23, right below kBeefTray at 24, which leaves no room for a
// third.
void addFryer(Kitchen& kitchen, int index, Vec2 at) {
    constexpr Vec2 kOil{58, 56};
    Station* fryer = addStack(kitchen, kFryer + index, "ART1BFryer%d.png", 1, {.at = at, .depth = 15 - index},
                              hasSlot(kDeepFryer, index), kInFrontOfFood)
                         .station;
    addFilm(fryer, "ART1BFireFrame%d.png", 0, 30, 0.1f, {.at = {52, 35}, .depth = -1});
    addFilm(fryer, "ART1BFryerOil%d.png", 0, 30, 0.1f, {.at = {62, 68}});
    showSmoke(fryer, {.at = kOil, .depth = 4});

    Node* surface = fryer->add<ClippingNode>({.at = kOil, .depth = 3}, "ART1BFryerClip.png");
    surface->add<ParticleSystem>({}, "ART1BFryerBubbleIdle.plist");
    spitAtFirst(fryer, 0.6f, addParticles(surface, "ART1BFryerBubbleAdd.plist", {0, 0}));

    showFood(fryer, {.pieces = {addFood(fryer, "ART1BChickenINFryer%d.png", 0, {.at = {63, 49}, .scale = 0.7f})},
                     .motion = [](int, float seconds) {
                         // The piece starts small and reaches full size and its resting place in
                         // the first 40% of the cooking time, for example 4 s of a 10 s fry.
                         return together({moveTo(0.4f * seconds, {61, 56}), scaleTo(0.4f * seconds, 1), simmer()});
                     }});
}

void addBeefCorner(Kitchen& kitchen) {
    constexpr int kDepth = 50;
    // The board, stand, eggs and cover are plain scenery that no station opens or closes, so they
    // need this flag. The tray is given kBeef itself.
    const bool hidden = !owns(kBeef);
    addSprite(&kitchen, "ART1BChickenRawBoard.png", {.at = {1029, 42}, .depth = kDepth, .hidden = hidden});
    addTray(kitchen, {kBeefTray, kBeef, "ART1BChickenRaw%d.png", 9, {1057, 69}, kDepth});
    addLayers(&kitchen, "ART1BEggStand%d.png", 0, 2,
              {.at = {985, 21}, .depth = kDepth, .anchor = kFoot, .hidden = hidden});
    addLayers(&kitchen, "ART1BEgg%d.png", 0, 1, {.at = {987, 33}, .depth = kDepth, .hidden = hidden});
    addSprite(&kitchen, "ART1BBGChickenTop.png", {.at = {1031, 67}, .depth = kDepth + 1, .hidden = hidden});
}

void createFryer(Kitchen& kitchen) {
    addFryer(kitchen, 0, {1057, 255});
    addFryer(kitchen, 1, {1013, 342});
    addBeefCorner(kitchen);
    addTray(kitchen, {kFriesTray, kTomatoFries, "ART1BFries%d.png", 7, {785, 216}, 8});
}

void addDustbin(Kitchen& kitchen) {
    // One placement serves the bin and both extra pictures, which keeps them aligned if the bin is
    // moved.
    const Placement place{.at = {633, 135}, .depth = 2, .anchor = kFoot};
    install(kitchen,
            Dustbin{.picture = "ART1BBGDustbin.png", .placement = place, .lid = "ART1BBGDustbin1.png", .lidLift = 5});
    addSprite(&kitchen, "ART1BBGDBUp1.png", place);
    addSprite(&kitchen, "ART1BBGDBUp2.png", place);
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "ART1BBG0.png", {kScreenCentre.x, 465}, 2);
    addSprite(&kitchen, "ART1BBG1.png", {kScreenCentre.x, 180}, 2);
    addDustbin(kitchen);
    // Depth 85 puts this picture in front of the locro pot and its fittings at 80, yet behind the
    // trays at 89 and the grills at 90.
    addSprite(&kitchen, "ART1BBG2.png", {489, 97}, 85);
    addSprite(&kitchen, "ART1BTowel.png", {33, 76}, 95);
    addLamp(kitchen, {1088, 390}, {62, 297}, false);
    addLamp(kitchen, {48, 390}, {47, 297}, true);
    install(kitchen, StoragePlates{.picture = "ART1BBGStorage.png",
                                   .at = {{{379, 261}, {510, 261}, {641, 261}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_Argentina_T1"});
    createSoup(kitchen);
    createOven(kitchen);
    createGrill(kitchen);
    createMuffin(kitchen);
    createLocro(kitchen);
    createFryer(kitchen);
    // The oven and the grills add their own locks while being built. The fryers get theirs here,
    // once createFryer has added both stations.
    padlockUnbought(kitchen, {kFryer, kFryer + 1});
}

} // namespace quillan::argentina
