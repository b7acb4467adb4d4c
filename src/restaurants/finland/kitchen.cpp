/*
 * Builds the visible side of the Finnish kitchen. Helpers such as addPan, addKarahi, addOven and
 * addGlass create one station with its food, films and smoke, and the create functions place them,
 * add touch areas and set out the trays. Station events start and stop the cooking effects, while
 * lamps, tree lights and simmering pots move from the moment they are built. buildKitchen runs the
 * steps and puts on the padlocks once the pans and karahis exist.
 */
#include "restaurants/finland/description.h"

#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/padlocks.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::finland {
namespace {

using namespace act;

void addLamp(Kitchen& kitchen, const char* pattern, Vec2 at, Vec2 hook) {
    // The lamp swings about its hook because the hook is its anchor, and layer 0 takes the other
    // layers along. One round has a wide swing of 1.43 seconds, three fading ones of 1.28 each and
    // a random pause, so about 5.3 seconds plus the pause.
    const Action dieDown = sequence({rotateTo(0.32f, -2), rotateTo(0.32f, 0), rotateTo(0.32f, -1), rotateTo(0.32f, 0)});
    addSpriteStack(&kitchen, pattern, 3, {.at = at, .depth = 10, .anchor = hook})
        .front()
        ->run(loop({rotateTo(0.32f, -3), rotateTo(0.23f, 0), rotateTo(0.22f, -1), rotateTo(0.22f, 0),
                    rotateTo(0.22f, 2), rotateTo(0.22f, 0), repeat(3, dieDown), delay(vary(0.3f, 0.5f))}));
}

void addChristmasTree(Kitchen& kitchen) {
    Sprite* tree = addSprite(&kitchen, "FIT1HBGTree.png", {1072, 22}, 95);
    const Sprites lights = addLayers(tree, "FIT1HBGTreeLight%d.png", 0, 1, {.at = {86, 158}, .hidden = true});
    lights[1]->setPosition({86, 153});
    // Shows one picture and hides the other, so 1 - lit works only with exactly two of them. The
    // loop outlives this function, hence the copy of lights. Both start hidden until the first
    // call.
    const auto light = [lights](int lit) {
        return call([lights, lit] {
            lights[lit]->show();
            lights[1 - lit]->hide();
        });
    };
    tree->run(loop({light(0), delay(vary(0.2f, 0.05f)), light(1), delay(vary(0.2f, 0.05f))}));
}

/// A pan or a karahi: its rim is in front of the food, and its shadow behind it.
Station* addVessel(Kitchen& kitchen, int identity, const char* pattern, const Placement& place, bool open) {
    const Stack layers = addStack(kitchen, identity, pattern, 2, place, open, kInFrontOfFood);
    layers[2]->setDepth(-1);
    return layers.station;
}

Station* addPan(Kitchen& kitchen, int index, const Placement& place) {
    constexpr Vec2 kMiddle{55, 70};
    Station* pan = addVessel(kitchen, kPan + index, "FIT1HFryingPan%d.png", place, hasSlot(kFryingPan, index));
    showFood(pan, {.pieces = {addFood(pan, "FIT1HChickenINPan%d.png", 0, {.at = {60, 75}, .depth = 2})},
                   .motion = [](int, float) { return tremble(2); }});
    addFilm(pan, "FIT1HChickenOil%d.png", 0, 30, 0.1f, {.at = {59, 71}});
    // These idle bubbles aren't bound to an event, so the oil simmers in an empty pan too; the
    // second system below adds the spitting.
    pan->add<ParticleSystem>({.at = kMiddle}, "ITT1RFryingPanOilBubbleIdle.plist");
    ParticleSystem* bubbles = addParticles(pan, "ITT1RFryingPanOilBubbleAdd.plist", kMiddle, 3);
    bubbles->setScale(0.9f);
    spitAtFirst(pan, 0.5f, bubbles);
    showSmoke(pan, {.at = kMiddle, .depth = 3});
    return pan;
}

void createChicken(Kitchen& kitchen) {
    // The touch area is in the kitchen's coordinates, not the pan's. The second pan stands higher
    // on the screen, so it is smaller and lies one depth further back.
    addTouchArea(addPan(kitchen, 0, {.at = {806, 242}, .depth = 9}), {795, 253}, {1.1, 1.5});
    addTouchArea(addPan(kitchen, 1, {.at = {781, 328}, .depth = 8, .scale = 0.93f}), {777, 343}, {1, 1.3});
    // Depth 90 puts this tray in front of the counter picture FIT1HBG2 at 85, while the chips at 8
    // stay behind it.
    addTray(kitchen, {kChickenTray, kRawChicken, "FIT1HChickenRaw%d.png", 5, {833, 40}, 90}, {{828, 46}, {1.15, 1.5}});
    addTray(kitchen, {kChipsTray, kFingerChips, "FIT1HFrechFries%d.png", 3, {824, 142}, 8}, {{821, 144}, {1.1, 1.3}});
}

Station* addKarahi(Kitchen& kitchen, int index, const Placement& place) {
    Station* karahi = addVessel(kitchen, kKarahi + index, "FIT1HKarahi%d.png", place, hasSlot(kKarahiMachine, index));
    reveal(karahi, kWhileCooking, addFilm(karahi, "FIT1HMeatOil%d.png", 0, 29, 0.1f, {.at = {71, 50}}));

    // The raw meat is loose pieces, which the cooked picture covers as it fades in.
    Food* meat = addFood(karahi, "FIT1HMeatINKarahi%d.png", 0, {.depth = 2, .opacity = 0});
    // Depth -1 keeps the pieces behind the cooked picture of their parent. stirFry is called anew
    // for each one, so no two share an action.
    for (Sprite* piece : addLayers(meat, "FIT1HMeatForAction%d.png", 0, 16, {.depth = -1}))
        piece->run(stirFry({1, 1}));
    showFood(karahi, {{meat}});
    showSmoke(karahi, {.at = {70, 45}, .depth = 3});
    return karahi;
}

void createMeat(Kitchen& kitchen) {
    addTouchArea(addKarahi(kitchen, 0, {.at = {919, 240}, .depth = 8}), {920, 247}, {1.05, 1.3});
    addTouchArea(addKarahi(kitchen, 1, {.at = {887, 328}, .depth = 7, .scale = 0.95f}), {890, 335}, {1.05, 1.1});
    addTray(kitchen, {kMeatTray, kRawMeat, "FIT1HMeatRaw%d.png", 2, {944, 14}, 89}, {{947, 46}, {1.1, 1.5}});
    addTray(kitchen, {kNoodleBowl, kNoodles, "FIT1HNoodles%d.png", 5, {939, 143}, 7}, {{937, 144}, {1.1, 1.35}});
}

// at and touchArea are in the kitchen's coordinates; middle, fish and pie are relative to the
// oven. mirrored flips the food pictures only.
struct OvenLayout {
    Vec2 at, touchArea, middle, fish, pie;
    bool mirrored = false;
};

void addOven(Kitchen& kitchen, int index, const OvenLayout& layout) {
    Station* oven = kitchen.addStation(kOven + index, format("FIT1HOven%d_%d.png", index, 0),
                                       {.at = layout.at, .depth = 95}, hasSlot(kOvenMachine, index));
    addTouchArea(oven, layout.touchArea, {1.3, 1.7});
    // The overlay starts as picture 3 and shows picture 1 during cooking. Every oven has its own
    // set, such as FIT1HOven0_3.png and FIT1HOven0_1.png.
    swapPicture(oven, kWhileCooking, addCentred(oven, format("FIT1HOven%d_3.png", index), 5),
                format("FIT1HOven%d_1.png", index));
    addCentred(oven, format("FIT1HOven%d_%d.png", index, 2), 5);
    for (Event doorMoves : {Event::Started, Event::Cooked})
        playOn(oven, doorMoves, "oven door_maxico guadalajara.mp3");

    Sprite* light =
        addSprite(oven, format("FIT1HOvenLight%d.png", index), {.at = layout.middle, .depth = 4, .opacity = 0});
    animate(oven, kWhileCooking, light, [](float) {
        return loop({fadeIn(vary(0.5f, 0.3f)), fadeOut(vary(0.5f, 0.3f))});
    });
    // This smoke runs from Cooked until Burnt, where the black smoke takes over.
    emit(oven, {Event::Cooked, Event::Burnt}, addParticles(oven, "FIT1HOvenSmoke.plist", layout.middle, 3));
    ParticleSystem* blackSmoke = addParticles(oven, kBlackSmoke, layout.middle, 3);
    blackSmoke->setScale(1, 0.6f);
    emit(oven, kWhileBurnt, blackSmoke);

    // Either oven can hold either dish, so both foods are prepared in each and the dish decides
    // which one appears.
    showFood(oven,
             {{addFood(oven, "FIT1HOvenFish%d.png", 0, {.at = layout.fish, .flipX = layout.mirrored})}, kWhitefish});
    showFood(oven,
             {{addFood(oven, "FIT1HOvenBreadPizza%d.png", 0, {.at = layout.pie, .flipX = layout.mirrored})}, kPie});
}

void createOven(Kitchen& kitchen) {
    addOven(kitchen, 0,
            {.at = {569, 52},
             .touchArea = {565, 58},
             .middle = {68, 47},
             .fish = {70, 54},
             .pie = {65, 56},
             .mirrored = true});
    addOven(kitchen, 1,
            {.at = {424, 55}, .touchArea = {429, 55}, .middle = {72, 47}, .fish = {72, 51}, .pie = {75, 51}});
    addTray(kitchen, {kWhitefishTray, kRawWhitefish, "FIT1HFishRaw%d.png", 7, {703, 67}, 89}, {{702, 68}, {1.2, 2.3}});
    addTray(kitchen, {kPieTray, kRawPie, "FIT1HBreadPizzaRaw%d.png", 5, {276, 69}, 89}, {{276, 68}, {1.2, 2.3}});
}

Station* addGlass(Kitchen& kitchen, int index, const Placement& place) {
    const Stack glass =
        addStack(kitchen, kGlass + index, "FIT1HWineGlass%d.png", 6, place, hasSlot(kWineMachine, index));
    // The two ranges overlap. Layers 4 to 6 go in front of the wine at depth 2, and layers 3 to 5
    // show only while the glass is ready. So 4 and 5 do both, and 6 is a front layer that isn't
    // tied to readiness.
    for (Sprite* layer : glass.range(4, 6))
        layer->setDepth(5);
    for (Sprite* garnish : glass.range(3, 5))
        reveal(glass.station, kWhileReady, garnish);
    // Anchored at its foot, so the bottom of the wine stays in place while its height grows from
    // 0.
    showFilling(glass.station,
                addSprite(glass.station, "FIT1HWineLiquid.png", {.at = {41, 56}, .depth = 2, .anchor = kFoot}),
                {0.8, 0});
    return glass.station;
}

void createWine(Kitchen& kitchen) {
    const Stack pot =
        addStack(kitchen, kWinePot, "FIT1HWineBowl%d.png", 5, {.at = {97, 296}, .depth = 5}, hasSlot(kWineMachine));
    for (Sprite* layer : pot.range(3, 5))
        layer->setDepth(5);
    pot[5]->run(tremble(2, 1, 1));
    addFilm(pot.station, "FIT1HWine%d.png", 0, 29, 0.1f, {.at = {96, 136}});
    addTouchArea(pot.station, {101, 301}, {1.8, 3});

    addTouchArea(addGlass(kitchen, 0, {.at = {200, 219}, .depth = 9}), {196, 218}, {1, 2});
    addTouchArea(addGlass(kitchen, 1, {.at = {242, 320}, .depth = 8, .scale = 0.9f}), {241, 322}, {1, 1.7});
    addTray(kitchen, {kCookiePlate, kCookies, "FIT1HCookies%d.png", 2, {72, 148}, 10}, {{72, 145}, {1.4, 1.8}});
}

void createSoup(Kitchen& kitchen) {
    // The stove opens with the soup machine, but the pot below is tied to the ingredient
    // kSoupStock, so the two don't depend on the same purchase.
    addStack(kitchen, kSoupStove, "FIT1HSoupMachine%d.png", 3, {.at = {1022, 278}, .depth = 4}, hasSlot(kSoupMachine));

    const Stack pot = addTray(kitchen, {kSoupPot, kSoupStock, "FIT1HSoupBowl%d.png", 3, {1037, 342}, 5});
    for (Sprite* layer : pot.range(2, 3))
        layer->setDepth(5);
    pot.place(3, 3, {111, 125});
    pot[3]->run(tremble(2, 0.5f, 1));
    addFilm(pot.station, "FIT1HSoupFrame%d.png", 0, 30, 0.1f, {.at = {75, 96}, .depth = 2});
    // Bound to no event, because the soup is on from the start. Depth 3 puts the steam over the
    // soup film at 2 and behind the pot's front layers at 5.
    pot.station->add<ParticleSystem>({.at = {70, 85}, .depth = 3}, kWhiteSmoke);
    addTouchArea(pot.station, {1026, 346}, {1.3, 2.2});

    addTray(kitchen, {kBreadBasket, kBread, "SIT1HSoupBread%d.png", 4, {1066, 168}, 6}, {{1067, 183}, {1.3, 1.8}});
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "FIT1HBG1.png", kScreenCentre, 2);
    addSprite(&kitchen, "FIT1HBGDBack.png", {613, 184}, 0);
    install(kitchen, Dustbin{"FIT1HBGDustbin.png", {.at = {613, 146}, .anchor = kFoot}, "FIT1HBGDustbinTop.png"});
    addLamp(kitchen, "FIT1HBGLLight%d.png", {90, 599}, {0.3, 1});
    addLamp(kitchen, "FIT1HBGRLight%d.png", {1049, 599}, {0.7, 1});
    addChristmasTree(kitchen);
    // Depth 85 splits the kitchen: pans, karahis, wine and soup lie behind this picture, while the
    // ovens at 95 and the raw food trays at 89 and 90 lie in front.
    addSprite(&kitchen, "FIT1HBG2.png", {490, 80}, 85);
    install(kitchen, StoragePlates{.picture = "FIT1HBGStorage.png",
                                   .at = {{{369, 269}, {507, 269}, {645, 269}}},
                                   .dishAt = {-5, 35},
                                   .unlockName = "StoragePlate_Finland_T1"});
    createChicken(kitchen);
    createMeat(kitchen);
    createOven(kitchen);
    createWine(kitchen);
    createSoup(kitchen);
    // Comes after createChicken and createMeat, which add the four stations named here.
    padlockUnbought(kitchen, {kPan, kPan + 1, kKarahi, kKarahi + 1});
}

} // namespace quillan::finland
