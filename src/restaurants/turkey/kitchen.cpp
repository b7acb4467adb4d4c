/*
 * Draws the Turkish kitchen and makes its pictures follow what the stations do. buildKitchen lays
 * down the scenery and then calls one function per group of dishes, each of which adds its trays
 * and cooking places and binds sprites, particles and smoke to phases between station events. The
 * pictures don't decide anything about cooking: they react to events such as Started, Cooked and
 * Burnt. What has been bought is read through hasSlot while building, and closed places get a cap
 * or a padlock or stay hidden. Slot identities count up from the first one, in step with the
 * cooker lists in description.cpp.
 */
#include "restaurants/turkey/description.h"

#include "restaurants/looks/covers.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/padlocks.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::turkey {
namespace {

using namespace act;

/// Steam, bubbles and fire take a moment to come.
constexpr Phase kWhileHot{.from = Event::Started, .until = Event::Burnt, .after = {0.05f}};
// This ends at Cooked, whereas kWhileHot runs on to Burnt: the extra bubbles stop when the food is
// ready, but the white smoke goes on as long as it can still burn.
constexpr Phase kWhileFrying{.from = Event::Started, .until = Event::Cooked, .after = {0.05f}};

/// The tray's layers from `first` to `last` jump one after another at a tap.
void stirWhenTapped(const Stack& tray, int first, int last, const Action& jump = hop(0.1f, 8)) {
    // The pieces and the jump are captured by value because the handler outlives this call. With
    // layers 2 to 4 the jumps are set 0.03 seconds apart, so the last begins 0.06 after the first.
    tray.station->on(Event::Tapped, [pieces = tray.range(first, last), jump] { runInTurn(pieces, 0.03f, jump); });
}

/// A place on the grill or in the oven, which has no picture of its own.
Station* addPlace(Kitchen& kitchen, int identity, Vec2 at, bool open) {
    // The pictures that belong to such a place are added to the kitchen rather than to the slot.
    // Their positions are therefore kitchen coordinates, and the uneven scale below does not
    // stretch them.
    Station* slot = kitchen.addStation(identity, "CHT1GrillTouch.png", {.at = at}, open);
    slot->setScale(1.1f, 1.6f);
    return slot;
}

// The idle bubbles are added without a phase, so they are there with an empty pan too. The second
// set of particles comes on top of them while something fries.
void showHotOil(Station* pan, Vec2 at, int depth) {
    pan->add<ParticleSystem>({.at = at}, "ITT1RFryingPanOilBubbleIdle.plist");
    emit(pan, kWhileFrying, addParticles(pan, "ITT1RFryingPanOilBubbleAdd.plist", at, depth));
    showSmoke(pan, {.at = at, .depth = depth, .whiteDuring = kWhileHot});
}

/// For ever between two opacities, each drawn from a range of `spread`.
Action glimmer(float low, float high, float spread, float seconds) {
    // The cast makes each opacity a plain number at the moment the action is built, so the loop
    // goes on repeating the same two values. A fresh call to glimmer draws new ones.
    const auto fade = [=](float least) { return fadeTo(vary(seconds, 0.1f), static_cast<int>(vary(least, spread))); };
    return loop({fade(low), fade(high)});
}

// The fridge has one slot, so no index is passed to hasSlot and its picture, door and food are
// made once.
void createCake(Kitchen& kitchen) {
    Station* fridge = addStack(kitchen, kFridgeShelf, "TUT1IOvenMachine%d.png", 1, {.at = {126, 331}, .depth = 5},
                               hasSlot(kFridge), kInFrontOfFood)
                          .station;
    // This is the open door, the state between two cakes. showDoor gets the closed picture for as
    // long as the cake is chilling.
    Sprite* fridgeDoor = addCentred(fridge, "TUT1IOvenDoorOpen.png", 11);
    showDoor(fridge, kWhileCooking, fridgeDoor, "TUT1IOvenDoorClose.png", "oven door_maxico guadalajara.mp3");
    showFood(fridge, {{addFood(fridge, "TUT1ICakeINOven%d.png", 0, {.at = {88, 50}})}});

    addTray(kitchen, {kCakeMixBowl, kCakeMix, "TUT1ICakeRaw%d.png", 2, {233, 261}, 5});
    addTray(kitchen, {kCreamTray, kCreamAndCherry, "TUT1ICakeTopping%d.png", 6, {265, 335}, 4});
}

// The pieces start at the scale of 0.8 set in addKarahi and reach full size after 0.4 of the given
// time: with 10 seconds, after 4. The wobble has no end of its own. Its angle and pace are drawn
// anew at each call, which keeps the pieces from moving in step.
Action puffUp(int /*piece*/, float seconds) {
    const Action wobbling = loop({rotateTo(vary(0.1f, 0.1f), vary(-2, 4)), rotateTo(vary(0.1f, 0.1f), 0)});
    return together({scaleTo(0.4f * seconds, 1), wobbling});
}

// The index picks both the identity and the slot that hasSlot asks about, so 1 means station 13
// and the second pan of the machine. Positions such as kOil are relative to the pan.
void addKarahi(Kitchen& kitchen, int index, Vec2 at) {
    constexpr Vec2 kOil{65, 52};
    Station* pan = addStack(kitchen, kKarahiPan + index, "TUT1IKarahi%d.png", 1, {.at = at, .depth = 6},
                            hasSlot(kKarahi, index), kInFrontOfFood)
                       .station;
    addFilm(pan, "TUT1IFryerOil%d.png", 0, 30, 0.1f, {.at = kOil, .flipX = true});
    // Depth 3 keeps the bubbles and the smoke above the sheet of oil that is added at depth 2
    // below.
    showHotOil(pan, kOil, 3);
    // The köfte come up from under the oil.
    animate(pan, kWhileFull,
            addSprite(pan, "TUT1IFryerOil0.png", {.at = kOil, .depth = 2, .flipX = true, .hidden = true}),
            [](float seconds) { return fadeOut(0.6f * seconds); });
    // The growth takes 0.4 of its time and the fading oil 0.6, so the köfte are at full size
    // before the oil has cleared. For 10 seconds that is 4 against 6.
    showFood(pan, {.pieces = addFoodPieces(pan, "TUT1IIcliKofte%d_%d.png", 6, {.scale = 0.8f}), .motion = puffUp});
}

void createIcliKofte(Kitchen& kitchen) {
    addKarahi(kitchen, 0, {187, 191});
    addKarahi(kitchen, 1, {58, 191});
    stirWhenTapped(addTray(kitchen, {kKofteTray, kRawKofte, "IcliKofteRaw%d.png", 4, {58, 62}, 3}), 2, 4);
    addTray(kitchen, {kVegetableTray, kVegetables, "TUT1IIcliKofteTopping%d.png", 5, {177, 56}, 3});
}

// Both kebabs are prepared on the same spot, and the dish given to showFood selects which of them
// appears. The stick is bound to the slot being full and so serves either one.
void addSkewer(Kitchen& kitchen, Station* slot, const Placement& placement) {
    const auto pulse = [](int, float) { return heave(1.02f, 1.03f); };
    reveal(slot, kWhileFull, addSprite(&kitchen, "TUT1IStickONGrill.png", placement));
    showFood(slot, {.pieces = {addFood(&kitchen, "TUT1ISeekhKebabOnGirll%d.png", 0, placement)},
                    .dish = kSeekhKebab,
                    .motion = pulse});
    showFood(slot, {.pieces = {addFood(&kitchen, "TUT1ICabKebabOnGirll%d.png", 0, placement)},
                    .dish = kCagKebab,
                    .motion = pulse});
}

// Part 0 is returned because the caps of closed places are attached to it, which makes their
// positions relative to that part. Whether the fire burns is settled once, while the kitchen is
// built.
Sprite* addGrill(Kitchen& kitchen) {
    const Sprites grillParts = addSpriteStack(&kitchen, "TUT1IGrillPart%d.png", 5, {.at = {388, 101.5}, .depth = 87});
    grillParts[2]->run(glimmer(0, 120, 10, 0.4f));
    grillParts[3]->setDepth(4);
    grillParts[4]->setDepth(4);
    grillParts[5]->setDepth(10);
    if (hasSlot(kGrill))
        grillParts[0]->add<ParticleSystem>({.at = grillParts[0]->centre()}, "TUT1KebabGrillFire.plist");
    return grillParts[0];
}

void createKebab(Kitchen& kitchen) {
    // Two skewers make up one portion: both follow the same slot. The slant of 354 degrees is a
    // tilt of 6 degrees the other way, for the right-hand place.
    constexpr struct {
        Vec2 touchArea, smoke, skewers[2];
        float slant;
    } kSlots[] = {
        {{331, 113}, {330, 110}, {{301, 91}, {343, 91}}, 0},
        {{450, 113}, {445, 110}, {{423, 92}, {465, 93}}, 354},
    };
    Sprite* grill = addGrill(kitchen);
    // The index is raised at the very end of the body, so a continue added above it would give the
    // next place the wrong identity.
    for (int index = 0; const auto& at : kSlots) {
        Station* slot = addPlace(kitchen, kGrillSlot + index, at.touchArea, hasSlot(kGrill, index));
        // A closed place gets a cap on top but is otherwise built like an open one. Skewers and
        // smoke are bound to it all the same.
        if (!slot->isOpen())
            addSprite(grill, format("TUT1IGrillCap%d.png", index), {162, 99}, 5)->setScale(1, 1.03f);
        for (Vec2 skewer : at.skewers)
            addSkewer(kitchen, slot, {.at = skewer, .depth = 89, .rotation = at.slant});
        // Depth 90 puts the smoke just in front of the skewers at 89, which in turn are in front
        // of the grill at 87.
        showSmoke(slot, {at.smoke, 90, "INT1SGrillSmoke.plist", kWhileHot, "INT1SGrillSmokeBlack.plist", &kitchen});
        ++index;
    }
    stirWhenTapped(addTray(kitchen, {kKeemaTray, kKeema, "TUT1ISeekhKebabRaw%d.png", 4, {592, 81}, 87}), 3, 4);
    stirWhenTapped(addTray(kitchen, {kLambTray, kLambAndVeggies, "TUT1ICabKebabRaw%d.png", 8, {701, 83}, 87}), 2, 8);
}

// The placement scales the whole fryer, so the inner positions of oil, smoke and food serve both
// fryers although the second is drawn at 0.9.
void addFryer(Kitchen& kitchen, int index, const Placement& placement) {
    constexpr Vec2 kDrop{0, 10};
    Station* fryer =
        addStack(kitchen, kFryer + index, "TUT1IFryer%d.png", 1, placement, hasSlot(kDeepFryer, index), kInFrontOfFood)
            .station;
    addFilm(fryer, "TUT1IFryerOil%d.png", 0, 29, 0.1f, {.at = {68, 90}});
    showHotOil(fryer, {68, 85}, 4);
    // The pieces are placed 10 off the centre and move into it. The centre is captured by value,
    // since the motion runs long after this function has returned.
    showFood(fryer,
             {.pieces = addFoodPieces(fryer, "TUT1IKofte%d_%d.png", 5, {.at = fryer->centre() + kDrop, .depth = 3}),
              .motion = [middle = fryer->centre()](int piece, float seconds) {
                  // The wait between pieces is in fixed seconds, but the move is a share of the
                  // given time. Piece 3 shows after 0.15 seconds and, with 10 seconds given, takes
                  // 0.8 to reach the centre. BackOut carries it slightly past the middle before it
                  // settles and simmers.
                  return sequence({hide(), delay(0.05f * static_cast<float>(piece)), show(),
                                   ease(Ease::BackOut, moveTo(0.08f * seconds, middle)), simmer(1)});
              }});
}

void createKofte(Kitchen& kitchen) {
    addFryer(kitchen, 0, {.at = {804, 229}, .depth = 5});
    addFryer(kitchen, 1, {.at = {782, 313}, .depth = 4, .scale = 0.9f});
    stirWhenTapped(addTray(kitchen, {kLentilTray, kLentilBalls, "TUT1IKofteRaw%d.png", 8, {837, 154}, 5}), 3, 8,
                   hop(0.1f, 12));

    const Stack gravy = addTray(kitchen, {kGravyPot, kGravy, "TUT1IKofteTopping%d.png", 2, {840, 38}, 10});
    // Layer 2 is raised so that the moving gravy, added next without a depth, stays behind it.
    gravy[2]->setDepth(kInFrontOfFood);
    addFilm(gravy.station, "TUT1IKofteGravy%d.png", 0, 30, 0.1f, {.at = {77, 101}});
}

// All positions are kitchen coordinates and have the same type, so two that are swapped in a
// braced list still compile. The depth is shared by whatever is shown inside the place.
struct OvenLayout {
    Vec2 touchArea, food, light, fire, smoke;
    int depth;
};

/// The light lasts until the burn time is over, even when nothing burns.
void showOvenLight(Station* slot, Sprite* light) {
    // The cooking times are read inside the callback, when the slot fills, because nothing is
    // baking yet while the kitchen is built.
    animate(slot, kWhileFull, light, [slot](float) {
        const Cooking& baking = slot->cooking();
        // The glimmer loops without end, so a separate action has to switch the light off. If a
        // flatbread is ready after 5 seconds and burns 7 later, that happens at 12.
        return together({glimmer(140, 210, 20, 0.2f), later(baking.readyAfter + baking.burnSeconds, hide())});
    });
}

Station* addOvenSlot(Kitchen& kitchen, int index, const OvenLayout& at) {
    Station* slot = addPlace(kitchen, kOvenSlot + index, at.touchArea, hasSlot(kFireOven, index));
    // Both caps use the same position; the index only chooses the picture.
    if (!slot->isOpen())
        addSprite(&kitchen, format("TUT1IovenCap%d.png", index), {1031, 45}, 10);
    // Fire belongs to the time up to Burnt, and the black smoke below takes over from there.
    emit(slot, kWhileHot, addParticles(&kitchen, "TUT1Fireovenparti.plist", at.fire, at.depth));
    showOvenLight(slot,
                  addSprite(&kitchen, "TUT1ILightINOven.png", {.at = at.light, .depth = at.depth, .hidden = true}));
    emit(slot, kWhileBurnt, addParticles(&kitchen, "TUT1Fireovenblacksmoke.plist", at.smoke, at.depth));
    reveal(slot, kWhileFull, addSprite(&kitchen, "TUT1IPlateFireOven.png", at.food, at.depth));
    showFood(slot, {{addFood(&kitchen, "TUT1IFoodINFireOven%d.png", 0, {.at = at.food, .depth = at.depth})}});
    return slot;
}

/// The next flatbread is rolled out and spread.
void LahmasunRawAction(const Stack& flatbread, const Sprites& flatbreadRoti) {
    // The animation lasts 0.45 seconds. A call during that time is dropped, so the dough does not
    // jump back to its start halfway.
    if (flatbreadRoti[0]->hasActions())
        return;
    runInTurn(flatbread.range(2, 3), 0.07f, hop(0.1f, 12));
    // Hidden and shrunk at once, the dough appears after 0.15 seconds and grows for 0.3. The
    // second layer waits 0.25 and fades in over 0.2, so both finish at 0.45, which is why checking
    // the first one for actions is enough.
    flatbreadRoti[0]->run(sequence({hide(), scaleTo(0, 0.4f), delay(0.15f), show(), scaleTo(0.3f, 1)}));
    flatbreadRoti[1]->setOpacity(0);
    flatbreadRoti[1]->run(later(0.25f, fadeIn(0.2f)));
}

void createLahmasun(Kitchen& kitchen) {
    const std::vector<Station*> slots{
        addOvenSlot(kitchen, 0, {{978, 51}, {974, 39}, {974, 65}, {975, 69}, {977, 42}, 6}),
        addOvenSlot(kitchen, 1, {{1088, 51}, {1077, 40}, {1085, 65}, {1080, 65}, {1082, 39}, 4})};
    // The two parts of the oven interleave with its contents: the first place, at depth 6, lies
    // between them at 5 and 8, and the second, at depth 4, lies behind both. Changing one of these
    // depths can bring food out in front of the oven.
    addSprite(&kitchen, "TUT1IovenPart0.png", {1011, 50}, 5);
    addSprite(&kitchen, "TUT1IovenPart1.png", {1011, 50}, 8);

    const Stack flatbread =
        addTray(kitchen, {kFlatbreadBoard, kFlatbread, "TUT1ILahmasunRaw%d.png", 5, {997, 170}, 15});
    const Sprites flatbreadRoti = addSpriteStack(flatbread.station, "TUT1ILahmasunRawRoti%d.png", 1, {.at = {63, 45}});
    // The handler copies the list of slots and the stacks, as these are local to this function.
    for (Station* slot : slots)
        slot->on(Event::Started, [=] {
            if (!firstFree(slots))
                LahmasunRawAction(flatbread, flatbreadRoti);
        });

    const Stack garnish = addTray(kitchen, {kGarnishTray, kGarnish, "TUT1ILahmasunTop%d.png", 9, {1099, 187}, 14});
    // A second touch area, narrow, long and turned by 25 degrees, is laid over the tray, in
    // kitchen coordinates like the tray itself.
    addTouchArea(garnish.station, {1101, 185}, {0.7, 1.8}, 335);
    stirWhenTapped(garnish, 2, 7, hop(0.08f, 8));
}

/// Returns the pot's stop at the cup.
PourLook::Stop addCup(Kitchen& kitchen, int index, Vec2 at, Vec2 pourPoint) {
    // Builds the cup with its own small pot and hands back what showPour needs. The small pot is a
    // child of the cup, so its position is relative to the cup, while pourPoint is in kitchen
    // coordinates.
    const Stack layers = addStack(kitchen, kCup + index, "TUT1ICoffeeCup%d.png", 2, {.at = at, .depth = 14},
                                  hasSlot(kCoffeeMachine, index));
    Station* cup = layers.station;
    // The front of the cup has to cover the coffee, which rises behind it in layer 1.
    layers[2]->setDepth(kInFrontOfFood);

    Sprite* coffee = layers[1];
    coffee->setPosition({34, 38});
    coffee->setScale(0.8f);
    coffee->hide();
    // The coffee waits 0.05 of the given time and rises for 0.8 of it. With 2 seconds it starts at
    // 0.1 and stands at its full height at 1.7.
    animate(cup, kWhileFull, coffee, [](float seconds) {
        return later(0.05f * seconds, together({moveTo(0.8f * seconds, {34, 60}), scaleTo(0.1f * seconds, 1)}));
    });

    Sprite* pot = addSprite(cup, "TUT1ICoffeeMovePot.png", {.at = {90, 101}, .hidden = true});
    addSprite(pot, "TUT1ILiquid.png", {.at = {7, 41}, .anchor = {0.6, 0.9}});
    // Tilting, holding and righting take 0.4, 0.1 and 0.3 of the time, so the pot is upright again
    // after 0.8, shortly before the coffee stops rising. The stream is its child and tilts with
    // it.
    animate(cup, kWhileCooking, pot, [](float seconds) {
        return sequence({rotateTo(0.4f * seconds, -15), delay(0.1f * seconds), rotateTo(0.3f * seconds, 0)});
    });
    return {cup, pourPoint, pot};
}

/// The pot rises from the sand, and the pouring pot takes over.
void CoffeeActionStart(Node* coffeePot, Node* coffeePotShadow, Node* pouringPot) {
    // Made transparent first, so that two pots are not seen while the standing one is still
    // gliding. It becomes opaque in the same sequence, right after the other has been hidden at
    // 0.2 seconds.
    pouringPot->setOpacity(0);
    coffeePot->run(
        sequence({glide(0.2f, {1015, 415}, 324), hide(), call([pouringPot] { pouringPot->setOpacity(255); })}));
    coffeePotShadow->run(later(0.05f, together({scaleTo(0.1f, 0.75f), fadeOut(0.1f)})));
}

void CoffeeActionEnd(Node* coffeePot, Node* coffeePotShadow, Vec2 rest) {
    // The shadow returns from 0.2 to 0.3 seconds, alongside the pot, which reappears at 0.205 and
    // is at rest at 0.305. The 0.2 matches the returnSeconds given to showPour, so the pouring pot
    // is back before the standing one shows.
    coffeePotShadow->run(later(0.2f, together({scaleTo(0.1f, 1), fadeIn(0.1f)})));
    coffeePot->run(sequence({delay(0.205f), show(), glide(0.1f, rest, 0)}));
}

void createCoffee(Kitchen& kitchen) {
    // Read once and used for the plate, the sand, the shadow and the pot, which appear or stay
    // hidden together.
    const bool open = hasSlot(kCoffeeMachine);
    addSprite(&kitchen, "TUT1ICoffeeBigPlate.png", {.at = {977, 283}, .depth = 13, .hidden = !open});
    addSprite(&kitchen, "TUT1ICoffeeSandBase.png", {.at = {990, 314}, .depth = 13, .hidden = !open});
    Sprite* coffeePotShadow =
        addSprite(&kitchen, "TUT1ICoffeePotShadow.png", {.at = {996, 326}, .depth = 13, .hidden = !open});
    Station* coffeePot = kitchen.addStation(kCoffeePot, "TUT1ICoffeePot.png", {.at = {1028, 364}, .depth = 14}, open);
    Sprite* pouringPot =
        addSprite(&kitchen, "TUT1ICoffeeMovePot.png", {.at = {981, 381}, .depth = 14, .rotation = 45, .hidden = true});

    coffeePot->on(Event::Used, [=] { CoffeeActionStart(coffeePot, coffeePotShadow, pouringPot); });
    // The resting place is taken now, while the pot still stands there. By the time Emptied
    // arrives it has glided away, and its current position would be the wrong goal.
    coffeePot->on(Event::Emptied,
                  [=, rest = coffeePot->position()] { CoffeeActionEnd(coffeePot, coffeePotShadow, rest); });
    // Each pour point lies 59 and 61 from its cup: 905 + 59 = 964 and 311 + 61 = 372. Moving a cup
    // means moving its point too. The braces are evaluated from left to right, so the cups are
    // created in the order of their indices.
    showPour(coffeePot,
             {.mover = pouringPot,
              .returnSeconds = 0.2f,
              .stops = {addCup(kitchen, 0, {905, 311}, {964, 372}), addCup(kitchen, 1, {958, 269}, {1017, 330}),
                        addCup(kitchen, 2, {1030, 267}, {1089, 328})}});
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "TUT1IBG1.png", kScreenCentre, 2);
    install(kitchen,
            Dustbin{"TUT1IBGDustbin.png", {.at = {646, 155}, .depth = 2, .anchor = kFoot}, "TUT1IBGDustbin1.png"});
    addSprite(&kitchen, "TUT1IBG2.png", {508, 246}, 2);
    // Depth 85 draws this part over the trays and pans, which are placed at 15 or less, and under
    // the grill and its raw trays at 87.
    addSprite(&kitchen, "TUT1IBG3.png", {490, 80}, 85);
    install(kitchen, StoragePlates{.picture = "TUT1IBGStorage.png",
                                   .at = {{{379, 261}, {512, 261}, {645, 261}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_Turkey_T1"});
    createCake(kitchen);
    createIcliKofte(kitchen);
    createKebab(kitchen);
    createKofte(kitchen);
    createLahmasun(kitchen);
    createCoffee(kitchen);
    // This comes after createIcliKofte, which adds the pans. Closed places of the grill and the
    // oven have their caps instead, and the coffee corner is hidden.
    padlockUnbought(kitchen, {kKarahiPan, kKarahiPan + 1});
}

} // namespace quillan::turkey
