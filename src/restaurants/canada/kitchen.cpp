/*
 * Draws the truck's kitchen and creates its stations, while the cooking itself is installed on
 * them afterwards. buildKitchen lays the backdrops and calls one function per group of food. These
 * read the player's records once to decide which stations are open and which sprites or locks
 * show. Looks are then bound to station events and phases, such as filling, ready or full, so
 * pictures and particles follow the station without being driven from here. Depth numbers decide
 * what covers what across the groups, so they have to be weighed against each other.
 */
#include "restaurants/canada/description.h"

#include "catalogue/recipes.h"
#include "core/sounds.h"
#include "records/items.h"
#include "records/running.h"
#include "restaurants/looks/bottle_pour.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::canada {
namespace {

using namespace act;

constexpr float kPlatedPizzaSize = 105;

/// It sparkles if it is there on the first visit.
Station* addIngredient(Kitchen& kitchen, int identity, int item, const char* picture, const Placement& placement,
                       const char* sparkleName) {
    // identity and item come from different enums: the marshmallow bowl is station 10 but opens
    // with item 52. Both are plain ints, so swapping them would still compile.
    Station* station = kitchen.addStation(identity, picture, placement, owns(item));
    sparkleOnce(station, sparkleName);
    return station;
}

void addCoffeeSlot(Kitchen& kitchen, int index, Vec2 tapAt, Vec2 cupAt) {
    Station* cup = kitchen.addStation(kCoffeeCup + index, format("UST2CoffeeCup%d.png", 1), {.at = cupAt, .depth = 10},
                                      hasSlot(kCoffeeMaker, index));
    // The tap is just a sprite beside the station, so it has to be hidden by hand when the slot
    // isn't open.
    Sprite* tap =
        addSprite(&kitchen, format("UST2CoffeeTap%d.png", 1), {.at = tapAt, .depth = 11, .hidden = !cup->isOpen()});
    // The cup lists itself as well as the tap, so that a touch on either one counts for the slot.
    cup->setTouchAreas({tap, cup});
    swapPicture(cup, kWhileCooking, addCentred(tap, "UST2CoffeeTap2.png", 10), "UST2CoffeeTap3.png");
    emit(cup, kWhileCooking, addParticles(tap, "UST2CoffeePour.plist", {33, 2}, -1));

    // Numbering starts at 2 because the station's own picture is 1. So layers[0] is picture 2, the
    // coffee that fills up, and layers[1] is picture 3, the front of the cup.
    const Sprites layers = addLayers(cup, "UST2CoffeeCup%d.png", 2, 3, {.depth = 10});
    Sprite* front = layers[1];
    showFilling(cup, layers[0]);
    Sprite* splash = addSprite(front, "UAT2_CoffeeSplash1.png", {.at = {47, 50}, .depth = -1, .hidden = true});
    // The delay equals the one given to the tea pouring sound in setupPlayArea, so change them
    // together. The cooking time is ignored: the splash plays at a fixed frame rate and is cut off
    // when the cup is done. The act:: prefix picks the frame animation rather than the function
    // that binds an action to a station.
    animate(cup, {.from = Event::Started, .until = Event::Cooked, .after = {0, 1}}, splash, [](float) {
        return sequence({act::animate(frames("UAT2_CoffeeSplash%d.png", 2, 19), 0.1f), hide()});
    });
    emit(cup, kWhileReady, addParticles(front, "TeaCupSteam.plist", front->centre() + Vec2{0, 10}, 1));
}

void createCoffee(Kitchen& kitchen) {
    constexpr struct {
        Vec2 tap, cup;
    } kSlots[] = {{{103, 429}, {111, 334}}, {{59, 387}, {68, 294}}, {{11, 340}, {29, 248}}};
    // The parts share one position, except the first, which is moved to its own place right after
    // it is created.
    addLayers(&kitchen, "UST2CoffeePart%d.png", 1, 4,
              {.at = {56, 359}, .depth = 10, .hidden = !hasSlot(kCoffeeMaker)})[0]
        ->setPosition({85, 254});
    // The index becomes the station offset, so the order must agree with kStations: the first
    // entry is station 23, whose cup at {111, 334} belongs to the tick at {135, 342}.
    for (int index = 0; const auto& at : kSlots)
        addCoffeeSlot(kitchen, index++, at.tap, at.cup);
    sparkleOnce(&kitchen.station(kCoffeeCup), "CoffeeSpace_CAN_T1_State1");
    addIngredient(kitchen, kMarshmallowBowl, kMarshmallowItem, "UST2CoffeeMarchMallon.png",
                  {.at = {258, 273}, .depth = 9, .anchor = kFoot}, "MarshMallowSpace_CAN_T1_State1");
}

// The particles are returned so that the caller picks the moment to restart them: at once for the
// standing glasses, and during the splash for the one being filled.
ParticleSystem* addBubbles(Sprite* liqueur) {
    return addParticles(liqueur, "BeerBubbleGlass.plist", liqueur->centre() - Vec2{5, 12}, 1);
}

/// One glass under the bottle stands for all that are being filled.
void showPouring(Kitchen& kitchen, const std::vector<Station*>& glasses, Sprite* bottle) {
    // filling[n] shows picture n + 1: filling[2] is the drink, and filling[4] carries the splash
    // and the stream. Scaling layers 3 and 5 to zero height keeps them unseen even while the glass
    // as a whole is visible.
    const Sprites filling =
        addLayers(&kitchen, "UST2DrinkGlass%d.png", 1, 6, {.at = {1064, 274}, .depth = 15, .anchor = kFoot});
    // The ice and the garnish belong to the finished glasses.
    filling[3]->setScale(1, 0);
    filling[5]->setScale(1, 0);
    ParticleSystem* bubbles = addBubbles(filling[2]);
    Sprite* splash = addSprite(filling[4], "UAT2_DrinkSplash2.png", {.at = {22, 39}, .depth = -1, .hidden = true});
    // The splash waits 0.7 seconds, and the bubbles restart as it appears. Hiding it at the end
    // leaves the sprite ready for the next pour.
    const Action splashing = sequence({delay(0.7f), show(), call([bubbles] { bubbles->restart(); }),
                                       act::animate(frames("UAT2_DrinkSplash%d.png", 2, 19), 0.05f), hide()});
    // The position and tilt are shared by the open bottle's sprite and the pouring movement, so
    // that both put the bottle in the same place.
    constexpr Vec2 kPoursAt{1166, 392};
    constexpr float kTilt = -83;
    showBottlePour(glasses, {.resting = bottle,
                             .open = addSprite(&kitchen, "UST2DrinkBottleOpne.png",
                                               {.at = kPoursAt, .depth = 11, .rotation = kTilt, .hidden = true}),
                             .standsAt = {1119, 423},
                             .poursAt = kPoursAt,
                             .tilt = kTilt,
                             .glass = filling,
                             .drink = filling[2],
                             .rising = {0.2f},
                             .stream = addParticles(filling[4], "UST2DrinkPour.plist", {45, 131}, -1),
                             .bubbles = bubbles,
                             .sound = "juice pour_chicago restaurant.mp3",
                             .onSplash = [splash, splashing] {
                                 // One splash sprite serves every glass, so a pour may begin while
                                 // the last splash is still running. Stopping it first keeps two
                                 // sequences from showing and hiding the same sprite at once.
                                 splash->stopActions();
                                 splash->run(splashing);
                             }});
}

void createDrink(Kitchen& kitchen) {
    // The layers are kept because two are used again: the first one sparkles, and the second is
    // the resting bottle that showPouring lifts.
    const Sprites dispenser =
        addLayers(&kitchen, "UST2DrinkPart%d.png", 1, 3,
                  {.at = {1066, 298}, .depth = 10, .anchor = kFoot, .hidden = !hasSlot(kLiqueurMachine)});
    sparkleOnce(dispenser[0], "DinrkSpace_CAN_T1_State1");

    std::vector<Station*> glasses;
    for (int index = 0; Vec2 at : {Vec2{994, 322}, {1020, 291}, {1115, 272}}) {
        glasses.push_back(kitchen.addStation(kLiqueurGlass + index, format("UST2DrinkGlass%d.png", 1),
                                             {.at = at, .depth = 13, .anchor = kFoot},
                                             hasSlot(kLiqueurMachine, index)));
        // The layers start at picture 2, so [1] is picture 3, the same drink layer that
        // showPouring calls filling[2].
        addBubbles(addLayers(glasses.back(), "UST2DrinkGlass%d.png", 2, 6, {.depth = 1})[1])->restart();
        ++index;
    }
    // This needs the finished list, since a single bottle animation answers to all the glasses.
    showPouring(kitchen, glasses, dispenser[1]);
}

void createSmokeBBQ(Kitchen& kitchen) {
    // The meat and the lemon stand on this plate, so owning either one is enough to show it.
    addSprite(&kitchen, "UST2SmokeBBQPlate.png", {838, 309}, 10)->setVisible(owns(kMeatItem) || owns(kLemonItem));
    addIngredient(kitchen, kBbqTray, kMeatItem, "UST2SmokeBBQ.png", {.at = {879, 322}, .depth = 10},
                  "SmokeBBQSpace_CAN_T1_State1");
    addIngredient(kitchen, kLemonBowl, kLemonItem, "UST2SmokeBBQCabbage.png", {.at = {786, 328}, .depth = 10},
                  "LemonSpace_CAN_T1_State1");
}

void addPizzaButtons(Kitchen& kitchen) {
    addIngredient(kitchen, kBaseButton, kPizzaItem, "UST2PizzaButton.png", {.at = {838, 30}, .depth = 10},
                  "PIzzaSpace_CAN_T1_State1");
    addIngredient(kitchen, kPepperoniButton, kPepperoniItem, "UST2MeatButton.png", {.at = {987, 30}, .depth = 10},
                  "MeatSpace_CAN_T1_State1");
    addIngredient(kitchen, kBasilButton, kBasilItem, "UST2SpinchButton.png", {.at = {1082, 27}, .depth = 10},
                  "SpinchSpace_CAN_T1_State1");
    // A lock lies over the closed button and goes by the same item that opens it, so exactly one
    // of the two states shows. The base button has no lock.
    addSprite(&kitchen, "CANT1_pizzaLock3.png", {988, 28}, 10)->setVisible(!owns(kPepperoniItem));
    addSprite(&kitchen, "CANT1_pizzaLock2.png", {1074, 28}, 10)->setVisible(!owns(kBasilItem));
    addSprite(&kitchen, "UST2PizzaButtonUPPart.png", {956, 49}, 12);
}

void addRawPizza(Kitchen& kitchen, int index, Vec2 at, Vec2 lockAt) {
    // The level of the pizza item is the number of open slots: level 0 opens none, level 1 just
    // index 0, and level 3 all three.
    Station* slot = kitchen.addStation(kRawPizza + index, "UST2PizzzaRaw1.png", {.at = at, .depth = 11},
                                       index < getItemLevel(RunningCountry, RunningTruck, kPizzaItem));
    addSprite(&kitchen, "CANT1_pizzaLock.png", lockAt, 11)->setVisible(!slot->isOpen());
    // The slot's own sprite is the pizza base, so an open but empty slot shows nothing.
    reveal(slot, kWhileReady, slot);
    // Adding a topping makes the slot hold a new dish, and the event for that dish uncovers the
    // matching picture on top of the base.
    reveal(slot, {.from = Event::Cooked, .dish = kPepperoniPizza}, addCentred(slot, "UST2PizzzaRaw2.png", 1));
    reveal(slot, {.from = Event::Cooked, .dish = kBasilPizza}, addCentred(slot, "UST2PizzzaRaw3.png", 1));
}

void addPizzaOven(Kitchen& kitchen, int index, Vec2 at) {
    Station* oven = kitchen.addStation(kPizzaOven + index, format("UST2Oven%d.png", 1), {.at = at, .depth = 11},
                                       hasSlot(kOven, index));
    addCentred(oven, format("UST2Oven%d.png", 2), 11);
    // The glow, like the particles below, is bound to the oven being full rather than to cooking,
    // so it depends on there being a pizza inside and not on its being unfinished.
    animate(oven, kWhileFull, addCentred(oven, "UST2Oven3.png", 1), [](float) { return flicker(200, 0.5f); });
    emit(oven, kWhileFull, addParticles(oven, "CNT1OvenParticle.plist", {91, 42}, 3));
    ParticleSystem* steam = addParticles(oven, "CNT1OvenSteam.plist", {99, 21}, 4);
    steam->setScale(0.8f);
    emit(oven, kWhileFull, steam);

    // The file name comes from the dish's distance to kPizza: for kPepperoniPizza, 502 - 501 + 1
    // gives 2, so its third look is UST2Pizza2_3.png. The three pizzas must therefore stay
    // consecutive, with kPizza first. The oven gets one food sprite per kind, each tied to its
    // dish.
    for (int dish : {kPizza, kPepperoniPizza, kBasilPizza}) {
        const auto picture = [dish](int look) { return format("UST2Pizza%d_%d.png", dish - kPizza + 1, look); };
        showFood(oven, {{oven->add<Food>({.at = {100, 57}, .depth = 2}, picture(1), picture(2), picture(3))}, dish});
    }
}

void addPizzaPlate(Kitchen& kitchen, int index, Vec2 at) {
    // The plate opens with the oven slot of the same index, so a working oven has its shelf.
    Station* plate = kitchen.addStation(kPizzaPlate + index, getItemImageName(kPizza, false), {.at = at, .depth = 13},
                                        hasSlot(kOven, index));
    // The size is fitted once, to the plain pizza's picture. The handler below changes just the
    // texture.
    AdjustScale1(plate, kPlatedPizzaSize);
    reveal(plate, kWhileReady, plate);
    // One sprite stands for whatever arrives, so the picture is chosen on arrival from the dish
    // and from whether it burned.
    plate->on(Event::Cooked, [plate](const Cooking& pizza) {
        plate->setTexture(getItemImageName(pizza.dish, plate->getIsBurned()));
        Sound_ItemPrepared();
    });
}

void createPizza(Kitchen& kitchen) {
    constexpr struct {
        Vec2 base, lock;
    } kRawSlots[] = {{{834, 95}, {834, 99}}, {{954, 95}, {955, 97}}, {{1076, 95}, {1075, 98}}};
    constexpr struct { Vec2 oven, plate; } kOvens[] = {{{848, 200}, {849, 253}}, {{1041, 205}, {1042, 256}}};

    addPizzaButtons(kitchen);
    for (int index = 0; const auto& at : kRawSlots)
        addRawPizza(kitchen, index++, at.base, at.lock);
    for (int index = 0; const auto& at : kOvens) {
        addPizzaOven(kitchen, index, at.oven);
        // The index advances here and not in the call above, so that an oven and its plate get the
        // same one.
        addPizzaPlate(kitchen, index++, at.plate);
    }
}

void addFryerSlot(Kitchen& kitchen, int index, Vec2 at, Vec2 oilAt, Vec2 steamAt) {
    Station* slot = kitchen.addStation(kFryerSlot + index, format("UST2DonutOnFryer%d.png", 1), {.at = at, .depth = 63},
                                       hasSlot(kFryer, index));
    // The station's own picture isn't drawn. It serves for hit testing, while the donut that is
    // seen is the food child added below.
    slot->drawOnlyChildren();
    // Since the undrawn sprite is there even when nothing is frying, an empty slot has to be ruled
    // out explicitly.
    slot->setTouchTest([slot](Vec2 point) { return !slot->isFree() && slot->isHit(point); });
    // The donut rises into view over the first half of its time, and until it is in full view it takes no tap.
    slot->on(Event::Started, [slot](const Cooking& frying) {
        // With a frying time of 4 seconds the opacity climbs from 150 to full in 2. The visible
        // donut starts at 150 and fades over the same half in showFood, so the two have to be
        // changed together.
        slot->setOpacity(150);
        slot->run(fadeIn(0.5f * frying.seconds));
    });
    // Full opacity is set outright at the end, so that taking the donut doesn't hang on the fade
    // having finished.
    slot->on(Event::Cooked, [slot] { slot->setOpacity(255); });
    showFood(slot, {.pieces = {addFood(slot, "UST2DonutOnFryer%d.png", 1, {.opacity = 150})},
                    .brownsFrom = {0.5f},
                    .motion = [](int, float seconds) {
                        return together({fadeIn(0.5f * seconds), wobble({{0.91, 0.91}, {0.9, 0.9}}, 0.1f, 0),
                                         jitter({{0, 1}, {0, -1}}, 0.1f, 0), jitter({{1, 0}, {-1, 0}})});
                    }});

    // The particles belong to the kitchen and not to the slot, so they can lie on both sides of
    // the donut at depth 63: the idle oil below it at 62, the steam and the frying oil above it at
    // 64.
    ParticleSystem* idleOil = addParticles(&kitchen, "kadaiOilBubbleIdle.plist", oilAt, 62);
    ParticleSystem* idleSteam = addParticles(&kitchen, "CNT1DonutFryerIdle.plist", steamAt, 64);
    ParticleSystem* fryingOil = addParticles(&kitchen, "DonutOilBubbleAdd.plist", oilAt, 64);
    idleOil->setScale(0.8f, 1);
    fryingOil->setScale(0.8f, 1);
    // The idle effects follow no station event. They are started once, and a slot that isn't open
    // stays still.
    if (slot->isOpen()) {
        idleOil->restart();
        idleSteam->restart();
    }
    emit(slot, kWhileFull, fryingOil);
    emit(slot, kWhileCooking, addParticles(&kitchen, "SamosaKadaiSteamAdd.plist", steamAt, 64));
}

void createDonut(Kitchen& kitchen) {
    Station* button = addIngredient(kitchen, kDonutButton, kDonutItem, "UST2DonutButton.png",
                                    {.at = {312, 59}, .depth = 61}, "DonutSpace_CAN_T1_State1");
    const Sprites rings =
        addPieces(button, "UST2DonutButtonRawDonut.png", {{80, 89}, {58, 48}, {71, 72}}, {.depth = 1});
    button->on(Event::Used, [rings] { runInTurn(rings, 0.1f, hop(0.2f, 10)); });

    // The fryer shares depth 62 with the idle oil that addFryerSlot creates. Depth doesn't settle
    // which of them is in front, so keep this ahead of those calls.
    const Sprites fryer =
        addLayers(&kitchen, "UST2DonutFryer%d.png", 1, 3, {.at = {479, 54}, .depth = 62, .hidden = !hasSlot(kFryer)});
    fryer[1]->setPosition({488, 44});
    fryer[1]->run(forever(act::animate(frames("UAT2_DonutOilFrame%d.png", 1, 31), 0.05f)));
    fryer[2]->setPosition({480, 63});
    // The lock needs the fryer to be there as well, or it would hang over an empty counter.
    addSprite(&kitchen, "CANT1_DonutLock1.png", {539, 52}, 62)->setVisible(hasSlot(kFryer) && !hasSlot(kFryer, 1));
    addFryerSlot(kitchen, 0, {434, 47}, {429, 46}, {432, 37});
    addFryerSlot(kitchen, 1, {541, 47}, {542, 45}, {542, 42});

    addIngredient(kitchen, kChocolateBowl, kChocolateItem, "UST2DonutChocolateBowl.png",
                  {.at = {646, -2}, .depth = 62, .anchor = kFoot}, "ChocoSpace_CAN_T1_State1");
    addIngredient(kitchen, kStrawberryBowl, kStrawberryItem, "UST2DonutStrawberryBowl.png",
                  {.at = {646, 64}, .depth = 61, .anchor = kFoot}, "StraberrySpace_CAN_T1_State1");
    addIngredient(kitchen, kToppingBowl, kToppingItem, "UST2DonutTopping.png", {.at = {738, 56}, .depth = 61},
                  "ToppingSpace_CAN_T1_State1");
}

// The strokes take 0.3, 0.3 and 0.4 of the time, so 2 seconds split into 0.6, 0.6 and 0.8. The two
// moves cancel out and the scale returns to 1, so repeated scoops leave the spoon where it began.
Action dip(float seconds) {
    const float stroke = 0.3f * seconds;
    return sequence({together({scaleTo(stroke, 1.1f), moveBy(stroke, {-10, -5})}),
                     together({scaleTo(stroke, 0.8f), moveBy(stroke, {10, 5})}),
                     ease(Ease::BackOut, scaleTo(0.4f * seconds, 1))});
}

void addFlavour(Kitchen& kitchen, int flavour, Vec2 bowlAt, Vec2 spoonAt) {
    // Owning the cone of a flavour opens its bowl and spoon, for cups as well as cones.
    const bool open = owns(kBlueCone + flavour);
    addSprite(&kitchen, format("UST2IceCreamBowl%d.png", flavour + 1), {.at = bowlAt, .depth = 12, .hidden = !open})
        ->add<ParticleSystem>({.at = {100, 30}, .depth = 1}, "CNTIceCreamPlateSteam.plist");

    Station* spoon =
        kitchen.addStation(kSpoon + flavour, "UST2IceCreamBowlSpoon.png", {.at = spoonAt, .depth = 16}, open);
    // The back at -2 and the cream at -1 put the scoop between the two halves of the spoon.
    addSprite(spoon, "UST2IceCreamBowlSpoonBack.png", {56, 16}, -2);
    // The scoop starts at scale 0 to agree with startsEmpty in installIceCream.
    Sprite* scoop = addSprite(spoon, format("UST2IceCreamBowlSpoonCream%d.png", flavour + 1),
                              {.at = {57, 23}, .depth = -1, .scale = 0});
    animate(spoon, kWhileCooking, spoon, dip);
    // The cream grows from 60 to 90 percent of the time. The 0.6 is the sum of the first two
    // strokes in dip, so it appears once the spoon is back from the bowl, and it changes with
    // them.
    animate(spoon, kWhileFull, scoop,
            [](float seconds) { return later(0.6f * seconds, ease(Ease::BackOut, scaleTo(0.3f * seconds, 1))); });
}

/// What a stand holds is drawn beside it, and so has to be squashed with it.
void stock(Station* stand, Sprites contents, Sprite* top) {
    // contents is passed by value, so adding the top affects this copy alone and lets one loop
    // treat it like the other pieces.
    contents.push_back(top);
    for (Sprite* piece : contents) {
        piece->setVisible(stand->isOpen());
        stand->on(Event::Tapped, [piece] { TapEffect(piece); });
    }
}

void createIceCream(Kitchen& kitchen) {
    constexpr struct {
        Vec2 bowl, spoon;
    } kFlavours[] = {{{213, 259}, {215, 261}}, {{178, 214}, {172, 216}}, {{136, 164}, {137, 163}}};
    const bool open = hasSlot(kIceCreamMachine);
    addSprite(&kitchen, "UST2IceCreamBase.png", {146, 201}, 10)->setVisible(open);
    addSprite(&kitchen, "UST2IceCreamBaseTop.png", {107, 132}, 15)->setVisible(open);
    // The entries run blue, pink, yellow, as in the enums, because the position in the list
    // becomes the flavour.
    for (int flavour = 0; const auto& at : kFlavours)
        addFlavour(kitchen, flavour++, at.bowl, at.spoon);
    sparkleOnce(&kitchen.station(kSpoon), "IceCreamSpace_CAN_T1_State1");
    // The locks cover the second and third flavours and appear once the machine is there. They go
    // by the same cones that open the bowls in addFlavour.
    addSprite(&kitchen, "CANT1_IceCreamLock1.png", {178, 216}, 12)->setVisible(open && !owns(kPinkCone));
    addSprite(&kitchen, "CANT1_IceCreamLock2.png", {138, 168}, 12)->setVisible(open && !owns(kYellowCone));

    // C++ doesn't fix the order in which these arguments are evaluated, so the sprites may be
    // created in any order. Their distinct depths, 20 to 22 here and 61 to 63 for the cups, keep
    // the layering right regardless.
    stock(addIngredient(kitchen, kConeStand, kConeItem, "UST2KonStand.png", {.at = {67, 71}, .depth = 20},
                        "ConeSpace_CAN_T1_State1"),
          addLayers(&kitchen, "UST2KonItem%d.png", 1, 4, {.at = {67, 71}, .depth = 21}),
          addSprite(&kitchen, "UST2KonStandTop.png", {67, 71}, 22));
    stock(addIngredient(kitchen, kCupStand, kCupItem, "UST2CupBase.png", {.at = {191, 58}, .depth = 61},
                        "CupSpace_CAN_T1_State1"),
          addLayers(&kitchen, "UST2CupImg%d.png", 1, 5, {.at = {191, 66}, .depth = 62}),
          addSprite(&kitchen, "UST2CupBaseTop.png", {191, 58}, 63));
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    const auto addBackdrop = [&kitchen](const char* picture, int depth) {
        addSprite(&kitchen, picture, {.at = {kScreenCentre.x, 0}, .depth = depth, .anchor = kFoot});
    };
    addBackdrop("UST2BG1.png", 1);
    // Both backdrops beside it and the bin share depth 1, so depth doesn't separate them. Keep the
    // order of these calls.
    install(kitchen, Dustbin{"UST2DustBin1.png", {.at = {412, 93}, .depth = 1, .anchor = kFoot}});
    addBackdrop("UST2BG2.png", 1);
    // Depth 60 divides the kitchen: coffee, drinks, barbecue, pizza and cones lie behind this
    // picture, at 22 or less, while the donuts and the cup stand lie in front, from 61 up.
    addBackdrop("UST2BG3.png", 60);
    install(kitchen, StoragePlates{.picture = "UST2Storage.png",
                                   .at = {{{376, 267}, {505, 267}, {634, 267}}},
                                   .unlockName = "StoragePlate_Canada_T1"});
    createCoffee(kitchen);
    createDrink(kitchen);
    createSmokeBBQ(kitchen);
    createPizza(kitchen);
    createDonut(kitchen);
    createIceCream(kitchen);
    // The two bowls come from createCoffee and createSmokeBBQ, so this follows them.
    drawTicksBehindChef(kitchen, {kMarshmallowBowl, kLemonBowl});
}

} // namespace quillan::canada
