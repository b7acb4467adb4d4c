/*
 * Draws the New York kitchen and gives its stations their looks. buildKitchen calls a builder for
 * each area, and each builder adds stations by identity and ties pictures, particles, film and
 * sounds to their cooking events. Cooking times and rules are not set here; the events bring them
 * along, and most animations scale themselves by the seconds they receive. Unlocks are read while
 * building, so they decide once which stations open and which show a lock or stay hidden.
 */
#include "restaurants/new_york/description.h"

#include "catalogue/recipes.h"
#include "core/sounds.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "play/station_unlocks.h"
#include "records/running.h"
#include "restaurants/looks/food.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::new_york {
namespace {

using namespace act;

/// Raw food jumps from its source to the slot.
void showFlight(Kitchen& kitchen, Station* slot, int dish, const char* picture) {
    // One slot can take several dishes, so the handler ignores all but its own; an oven door
    // registers it twice, for biscuits and for macaroni. The flying picture belongs to the
    // kitchen, which is why the slot's world position is converted with toLocal, and it removes
    // itself on landing. The picture name is kept as a bare pointer, so pass a string literal.
    slot->on(Event::Loading, [&kitchen, slot, dish, picture](const Cooking& food) {
        if (food.dish == dish)
            addSprite(&kitchen, picture, {.at = food.source->position(), .depth = 100, .opacity = 200})
                ->run(sequence({jumpTo(food.travel, kitchen.toLocal(slot->worldPosition()), 100), removeSelf()}));
    });
}

// Pieces start 0.1 s apart, even ones with the bigger hop. Piece 2 waits 0.2 s and does hop(0.4,
// 10), while piece 3 waits 0.3 s and does hop(0.2, 5). Each piece has its own handler on the
// source, so the pieces must live as long as the source does.
void hopWhenUsed(Station* source, const Sprites& pieces) {
    for (int number = 0; Sprite * piece : pieces) {
        const Action jump = later(0.1f * number, number % 2 ? hop(0.2f, 5) : hop(0.4f, 10));
        source->on(Event::Used, [piece, jump] { runInTurn({piece}, 0, jump); });
        ++number;
    }
}

/// An ingredient that sparkles when it is new.
Station* addIngredient(Kitchen& kitchen, int identity, int item, const char* picture, const Placement& placement,
                       const char* name) {
    // The station goes by identity, while item is what the player must own for it to open. A
    // locked ingredient gets no sparkle.
    Station* station = kitchen.addStation(identity, picture, placement, owns(item));
    if (station->isOpen())
        sparkleOnce(station, name);
    return station;
}

void createGrill(Kitchen& kitchen) {
    // The flame point is relative to the grate, which the particles are added to; the other three
    // are in kitchen coordinates.
    constexpr struct {
        Vec2 flame, patty, touchArea, lock;
    } kSlots[] = {
        {{128, 51}, {942, 151}, {940, 155}, {941, 151}},
        {{220, 41}, {1044, 156}, {1053, 155}, {1049, 155}},
        {{78, 117}, {895, 220}, {889, 224}, {897, 216}},
        {{170, 113}, {994, 223}, {999, 224}, {998, 222}},
    };
    // Index 1 picks the second of the three layers, which becomes the grate and is moved away from
    // the point the layers share.
    Sprite* grate = addLayers(&kitchen, "T1GrillBG%d.png", 1, 3, {.at = {976, 116}, .depth = 11})[1];
    grate->setPosition({969, 177});

    for (int index = 0; const auto& at : kSlots) {
        Station* slot = kitchen.addStation(kGrillSlot + index, "T1Tikki_1.png", {.at = at.patty, .depth = 13},
                                           hasSlot(kGrill, index));
        // The slot's own picture gives it a size and a place but is not drawn; the patty on view
        // is the child passed to showFood below.
        slot->drawOnlyChildren();
        // A hidden sprite takes the taps in place of the patty picture and is stretched to 1.2 of
        // its width to be easier to hit.
        Sprite* area = addSprite(&kitchen, "TikkiTouch.png", {.at = at.touchArea, .depth = -1, .hidden = true});
        area->setScale(1.2f, 1);
        slot->setTouchAreas({area});
        slot->claimRegion(grate);
        // Flames burn under open slots only; a locked slot gets its lock picture instead.
        if (slot->isOpen())
            grate->add<ParticleSystem>({.at = at.flame, .rotation = -15}, "GrillStoveParticleSingle.plist");
        else
            addSprite(&kitchen, format("T1GrillLock%d.png", index + 1), at.lock, 13);

        showFlight(kitchen, slot, kPatty, "T1Tikki_1.png");
        showFood(slot, {.pieces = {addFood(slot, "T1Tikki_%d.png", 1)}, .motion = [](int, float) {
                            return wobble({{1.05, 0.98}, {1, 1}}, 0.1f, 0);
                        }});
        emit(slot, kWhileCooking, addParticles(slot, "GrillStovePrepare.plist", {39, 27}, 10));
        emit(slot, kWhileBurning, addParticles(slot, "GrillStoveBurn.plist", {39, 27}, 10));
        emit(slot, kWhileFull, addParticles(slot, "SteamTikki.plist", {40, 15}, 11));
        ++index;
    }
}

void addOvenDoor(Kitchen& kitchen, Sprite* box, int index, float x, Vec2 foodAt) {
    // The door is a child of the oven box, so its position and that of the food are in the box's
    // coordinates.
    Station* door = kitchen.addStationTo(box, kOvenDoor + index, format("T1OvenDoor%d_1.png", index + 1),
                                         {.depth = 5, .anchor = kFoot}, hasSlot(kOven, index));
    // Anchored at the foot, the door is placed so that its middle is at y 38 whatever its height:
    // at a height of 60 the foot goes to 38 - 30 = 8. The foot anchor also keeps the lower edge
    // still during the squash at Started.
    door->setPosition({x, 38 - door->height() / 2});
    door->show();
    Sprite* window =
        addSprite(door, format("T1OvenDoor%d_2.png", index + 1), {.at = door->centre(), .depth = -1, .scale = 0.9f});
    addCentred(door, format("T1OvenDoor%d_4.png", index + 1), -2);

    showFlight(kitchen, door, kBiscuits, "T1OvenInBiscuit1.png");
    showFlight(kitchen, door, kMacaroni, "T1OvenInPasta1.png");
    // The food is added to the box and not to the door, so it keeps its shape while the door is
    // squashed.
    showFood(door, {{addFood(box, "T1OvenInBiscuit%d.png", 1, {.at = foodAt, .scale = 0.9f})}, kBiscuits});
    showFood(door, {{addFood(box, "T1OvenInPasta%d.png", 1, {.at = foodAt, .scale = 0.9f})}, kMacaroni});
    swapPicture(door, kUntilBurnt, window, "T1OvenDoor1_3.png");
    animate(door, kUntilBurnt, window, [](float) { return flicker(100, 0.5f); });
    // The door clacks once as it dips to 0.8 of its height in 0.05 s, and again, 0.1 s later, as
    // it comes back up.
    door->on(Event::Started, [door] {
        const Action clack = call([] { audio().playEffect("oven open close.mp3"); });
        door->run(sequence({clack, scaleTo(0.05f, 1, 0.8f), delay(0.1f), clack, scaleTo(0.1f, 1)}));
    });
}

void addOvenPlate(Kitchen& kitchen, int index, Vec2 at) {
    Station* plate =
        kitchen.addStation(kOvenPlate + index, "T1OvenPlate.png", {.at = at, .depth = 61}, hasSlot(kOven, index));
    // Shown even when locked, with the lock laid over it.
    plate->show();
    if (!plate->isOpen())
        addCentred(plate, "T1OvenPlateLock.png");
    // The plate is itself the picture of the food: its texture becomes the dish, burnt or not,
    // while something lies on it, and goes back to the bare plate afterwards.
    during(
        plate, kWhileReady,
        [plate](const Cooking& food) { plate->setTexture(getItemImageName(food.dish, plate->getIsBurned())); },
        [plate] { plate->setTexture("T1OvenPlate.png"); });
    emit(plate, kWhileReady, addParticles(plate, "SteamFrenchFries.plist", {59, 25}, 10));
}

void createOven(Kitchen& kitchen) {
    // Compartments run from right to left, so index 0 is the rightmost door and feeds the
    // rightmost plate.
    constexpr struct {
        float doorX;
        Vec2 food, plate;
    } kCompartments[] = {{351, {348, 35}, {624, 125}}, {215, {216, 30}, {497, 125}}, {79, {84, 32}, {367, 125}}};
    Sprite* box = addSprite(&kitchen, "FT1OvenBox.png", {496, 75}, 60);
    for (int index = 0; const auto& at : kCompartments) {
        // Door and plate must get the same index. The plate's call advances it, so the door has to
        // be added first.
        addOvenDoor(kitchen, box, index, at.doorX, at.food);
        addOvenPlate(kitchen, index++, at.plate);
    }
}

void createBuns(Kitchen& kitchen) {
    // The plate's second layer is raised from 11 to 13, so that the buns at 12 stand between its
    // back and its front.
    addLayers(&kitchen, "T1BunPlate%d.png", 1, 2, {.at = {809, 165}, .depth = 11})[1]->setDepth(13);
    for (int identity = kBun; Vec2 at : {Vec2{785, 171}, {802, 138}, {818, 105}}) {
        Station* bun = kitchen.addStation(identity++, "T1BunMove.png", {.at = at, .depth = 12, .anchor = kFoot});
        // A tap on a bun that is refilling goes to a free one.
        bun->answerAtAnyOpacity();
        addSprite(bun, "T1BunPlateBunShadow.png", {40, 30}, -1);
        // A second picture of the bun lies over the station and fills from the bottom over the
        // refill time, while the bun itself is dimmed to 100. At the end the bun returns to 255
        // and the timer is hidden again.
        auto* refill = bun->add<ProgressTimer>({.at = bun->centre()}, "T1BunMove.png", ProgressTimer::Fill::FromBottom);
        reveal(bun, kWhileCooking, refill);
        during(
            bun, kWhileCooking,
            [bun, refill](const Cooking& next) {
                bun->setOpacity(100);
                refill->run(progressFromTo(next.seconds, 0, 100));
            },
            [bun] { bun->setOpacity(255); });
    }
    // Only the first level draws attention to the buns, and to the middle one, which is also where
    // the bun hint points.
    if (WhichLevel == 1)
        sparkleOnce(&kitchen.station(kBun + 1), "BunPlate");
}

void createRawPatties(Kitchen& kitchen) {
    Station* tray = kitchen.addStation(kRawPatties, "T1GrillBG4.png", {.at = {1023, 67}, .depth = 55});
    // The other two patties are children of this one, so a tap effect or sparkle on it takes in
    // the whole heap. Touches are tested against the three patties and not against the tray
    // picture.
    Sprite* first = addSprite(&kitchen, "T1BgFoodTikki.png", {1036, 92}, 55);
    Sprite* second = addSprite(first, "T1BgFoodTikki.png", first->centre() + Vec2{-26, -24});
    Sprite* third = addSprite(first, "T1BgFoodTikki.png", {.at = first->centre() + Vec2{34, -26}, .rotation = 15});
    tray->setTouchAreas({first, second, third});
    tray->on(Event::Tapped, [first] { TapEffect(first); });
    sparkleOnce(first, "BFTikki");
}

void createBGFood(Kitchen& kitchen) {
    createBuns(kitchen);
    createRawPatties(kitchen);
    addIngredient(kitchen, kCheese, 51, "T1BgFoodCheese.png", {.at = {785, 317}, .depth = 11}, "BFCheese");
    addIngredient(kitchen, kSalad, 53, "T1BgFoodSalad.png", {.at = {912, 319}, .depth = 11}, "BFSalad");
    addIngredient(kitchen, kGravy, 58, "T1WhiteLiquid.png", {.at = {906, 0}, .depth = 57, .anchor = kFoot},
                  "BFWhiteLiquid");
    // The backing is drawn whether or not pasta is owned; the same holds for the biscuit backing
    // below.
    addSprite(&kitchen, "T1OvenPastaBG.png", {228, 57}, 58);
    addIngredient(kitchen, kPasta, 57, "T1OvenPasta.png", {.at = {218, 76}, .depth = 59}, "BFPasta");

    addSprite(&kitchen, "T1OvenBiscuitBG.png", {732, 58}, 58);
    Station* dough =
        addIngredient(kitchen, kDough, 56, "T1OvenBiscuit.png", {.at = {784, 61}, .depth = 59}, "BFBiscuit");
    Sprites lumps;
    // Each lump picks one of two pictures at random, so the dough looks a little different from
    // one build to the next.
    for (Vec2 at : {Vec2{36, 52}, {74, 52}, {34, 30}, {76, 30}})
        lumps.push_back(addSprite(dough, format("T1OvenBiscuitItem%d.png", 1 + randomBelow(2)), at));
    hopWhenUsed(dough, lumps);

    Station* sack = addIngredient(kitchen, kPotato, 52, "T1BgFoodPotato.png",
                                  {.at = {55, -22}, .depth = 56, .anchor = kFoot}, "BFPotato");
    Sprites potatoes;
    for (Vec2 at : {Vec2{42, 108}, {70, 108}, {28, 92}, {56, 94}, {84, 92}, {56, 80}})
        potatoes.push_back(addSprite(sack, "T1BgFoodPotatoImg.png", at));
    addCentred(sack, "T1BgFoodPotatoTop.png");
    hopWhenUsed(sack, potatoes);
}

// The relative stirring moves add up to zero, so the ladle is back at its start before it goes to
// the pouring point. Six steps of 0.05 and eight of 0.1 make 0.3 + 0.8 = 1.1 times the given
// seconds, slightly longer than the portion. The tilt begins at 0.3 + 0.3 + 0.1 = 0.7 and lasts
// 0.2; addLadle times the soup and the stream to those figures, so change them together.
Action stirAndPour(float seconds) {
    const float u = 0.05f * seconds;
    const float v = 0.1f * seconds;
    return sequence({moveBy(u, {-30, 0}), moveBy(u, {0, 10}), moveBy(u, {30, -10}), moveBy(u, {0, -10}),
                     moveBy(u, {-10, 10}), moveBy(u, {10, 0}), moveBy(v, {-10, 10}), moveBy(v, {10, -20}),
                     moveBy(v, {0, 10}), moveTo(v, {73, 145}), rotateTo(2 * v, -43), rotateTo(v, 0),
                     moveTo(v, {40, 40})});
}

void addLadle(Station* pot) {
    Sprite* ladle = addSprite(pot, "T1ClamSoupJugSpoon.png", {.at = {40, 40}, .depth = 3, .anchor = {0.25, 0.25}});
    Sprite* soup = addSprite(ladle, "T1ClamSoupJugSpoonliquid.png", {16, 20});
    Sprite* stream = addSprite(pot, "T1ClamSoupJugSpoonLiquidOut.png", {.at = {64, 70}, .depth = 4, .scale = 0});
    // Moves the anchor to the top edge while the stream grows and to the bottom edge while it
    // shrinks, so it runs out of the ladle and then drains away downwards.
    const auto hangFrom = [stream](float y) { return call([stream, y] { stream->setAnchor({0.5, y}); }); };

    pot->on(Event::Started, [=](const Cooking& portion) {
        const float tenth = 0.1f * portion.seconds;
        // The ladle's last run may still be going when the next portion starts, so its motion,
        // place and tilt are reset before it runs again.
        ladle->stopActions();
        ladle->setPosition({40, 40});
        ladle->setRotation(0);
        ladle->run(stirAndPour(portion.seconds));
        soup->setScale(1);
        // The soup in the ladle empties from 0.7 to 0.9 of the portion, exactly while the ladle is
        // tilted.
        soup->run(later(7 * tenth, scaleTo(2 * tenth, 0)));
        // The stream grows from 0.7 to 0.8, holds until 0.9 and is gone at 1.0, so it ends
        // together with the portion.
        stream->run(sequence({hangFrom(1), delay(7 * tenth), scaleTo(tenth, 1),
                              call([] { audio().playEffect("buttermilk pour.mp3"); }), delay(tenth), hangFrom(0),
                              scaleTo(tenth, 0)}));
    });
}

void createClamSoup(Kitchen& kitchen) {
    const bool open = hasSlot(kSoupMachine);
    addSprite(&kitchen, "T1SoupStand.png", {.at = {1068, 340}, .depth = 11, .hidden = !open});
    addSprite(&kitchen, "T1SoupStandLIne.png", {.at = {1109, 317}, .depth = 13, .hidden = !open});
    Station* pot =
        kitchen.addStation(kSoupPot, "T1ClamSoupJug.png", {.at = {1077, 332}, .depth = 12, .anchor = kFoot}, open);
    // Inside the pot the depths go from the back of the soup at 1, through the ladle at 3 and the
    // front of the soup at 4, to the jug's front at 5, so the ladle dips into the soup.
    addFilm(pot, "T1SoupBackFrame%d.png", 1, 17, 0.2f, {.depth = 1});
    addFilm(pot, "T1SoupFrontFrame%d.png", 1, 17, 0.2f, {.depth = 4});
    addCentred(pot, "T1ClamSoupJugFront.png", 5);
    addLadle(pot);

    for (int index = 0; Vec2 at : {Vec2{997, 351}, {1045, 300}, {1097, 243}}) {
        Station* bowl = kitchen.addStation(kSoupBowl + index, "T1ClamSoupBowl.png", {.at = at, .depth = 15},
                                           hasSlot(kSoupMachine, index));
        // The bowl is its own picture of the chowder, so it appears only while a portion is ready
        // to take.
        reveal(bowl, kWhileReady, bowl);
        ++index;
    }
}

void addFry(Station* basket, int number, Vec2 at) {
    // Fries cycle through three shapes: number 0 uses shape 1, number 4 uses 4 % 3 + 1 = 2 and
    // number 14 uses 3.
    const auto picture = [number](const char* pattern) { return format(pattern, number % 3 + 1); };
    // The endless bobbing runs on a node of its own. The fry inside makes its own moves while
    // cooking, and two sets of moves on one node would disturb each other.
    Node* bobber = basket->add<Node>({.depth = 2});
    bobber->run(loop({delay(vary(0.5f, 1.5f)), ease(Ease::BackOut, hop(4, vary(1, 2)))}));
    Sprite* fry =
        addSprite(bobber, picture("T1FFChips%d_1.png"), {.at = at - Vec2{0, 5}, .hidden = true, .opacity = 150});

    const Action tremble = loop({rotateTo(0.1f, -vary(1, 2)), rotateTo(0.1f, vary(1, 2))});
    // With c as the cooking time, the fry waits 0.4c, fades in over 0.2c, then rises to 5 above
    // its point and settles on it over 0.2c each, so it is in place exactly at c. It starts 5
    // below the point, and the trembling goes on alongside.
    animate(basket, kWhileFull, fry, [at, tremble](float c) {
        return together({tremble, sequence({delay(0.4f * c), fadeIn(0.2f * c), moveTo(0.2f * c, at + Vec2{0, 5}),
                                            moveTo(0.2f * c, at)})});
    });
    swapPicture(basket, {.from = Event::Started, .after = {0.6f}}, fry, picture("T1FFChips%d_2.png"));
    swapPicture(basket, kWhileBurnt, fry, picture("T1FFChips%d_3.png"));
}

void createFrenchFries(Kitchen& kitchen) {
    constexpr Vec2 kFryPoints[] = {{63, 50},  {92, 47},  {99, 53},  {90, 62}, {72, 49}, {74, 58}, {50, 44}, {92, 42},
                                   {100, 48}, {109, 62}, {102, 58}, {60, 45}, {67, 53}, {70, 62}, {85, 55}};
    constexpr struct {
        Placement basket;
        Vec2 rim;
    } kBaskets[] = {{{.at = {233, 200}, .depth = 11}, {290, 225}},
                    {{.at = {182, 132}, .depth = 15, .scale = 0.95f}, {247, 163}}};

    // Made before the baskets because each basket's handler takes its own cover, the first or the
    // second; the other two covers stay still.
    Sprites covers;
    for (int number = 1; int depth : {16, 16, 14, 10})
        covers.push_back(addSprite(&kitchen, format("T1FrenchFriesCover_%d.png", number++), {208, 159}, depth));

    for (int index = 0; const auto& at : kBaskets) {
        Station* basket =
            kitchen.addStation(kBasket + index, "T1FrenchFriesJaro1_1.png", at.basket, hasSlot(kFryer, index));
        basket->show();
        addFilm(basket, "FT1FFOilFrame%d.png", 1, 16, 0.1f, {.at = {77, 52}, .depth = 1});
        for (int number = 0; Vec2 point : kFryPoints)
            addFry(basket, number++, point);
        Sprite* mesh = addCentred(basket, "T1FrenchFriesJaro1_3.png", 3);
        if (basket->isOpen())
            basket->add<ParticleSystem>({.at = {77, 44}, .depth = 10}, "SteamFrenchFries.plist");
        else
            addSprite(mesh, "CommonLock6.png", {75, 63});

        showFlight(kitchen, basket, kFries, "T1FrenchFriesBunchUnFried.png");
        // The rim is created in the capture list, so it is added once, when the handler is
        // registered, and not at each Started.
        basket->on(Event::Started, [basket, rim = addSprite(&kitchen, "T1FrenchFriesJaro1_4.png", at.rim, 17),
                                    cover = covers[index]](const Cooking& fries) {
            // Waits half the cooking time, moves over a tenth, holds for three tenths and moves
            // back over the last tenth, so everything is in its old place when cooking ends.
            // Basket and rim rise by 5 while the cover sinks by 15.
            const auto lift = [c = fries.seconds](float height) {
                return sequence(
                    {delay(0.5f * c), moveBy(0.1f * c, {0, height}), delay(0.3f * c), moveBy(0.1f * c, {0, -height})});
            };
            basket->run(lift(5));
            rim->run(lift(5));
            cover->run(lift(-15));
        });
        ++index;
    }
}

void animateGlass(Station* glass, Sprite* button) {
    Sprite* stream = addSprite(glass, "NewT1IceCreamLiquidNew.png", {.at = {15, 22}, .anchor = {0, 1}, .hidden = true});
    Sprite* fill = addSprite(glass, "NewT1IceCreamGlassFill.png", {.at = {21, 12}, .anchor = kFoot});
    Sprite* topping = addSprite(glass, "NewT1IceCreamGlassTopping.png", {.at = {22, 50}, .anchor = kFoot});
    addCentred(glass, "NewT1IceCreamGlassFront.png");
    addCentred(glass, "NewT1IceCreamGlassShadowTop.png");
    addSprite(glass, "NewT1IceCreamGlassShadow.png", {20, 8}, -1);
    // The stream hangs from its top edge and the filling and topping stand on their feet, so from
    // zero height the first grows down and the others grow up.
    stream->setScale(1, 0);
    fill->setScale(0.6f, 0);
    topping->setScale(0.9f, 0);

    playOn(glass, Event::Started, "glass put.mp3");
    swapPicture(glass, kWhileCooking, button, "T1IceCreamMachineButton2.png");
    // The stream drops in 0.2 s, holds for a tenth of the cooking time and then shortens to 0.3 of
    // its length as the filling rises to meet it.
    animate(glass, kWhileCooking, stream, [](float c) {
        return sequence({scaleTo(0.2f, 1), delay(0.1f * c), scaleTo(0.9f * c, 1, 0.3f)});
    });
    animate(glass, kWhileFull, fill, [](float c) { return scaleTo(c, 1); });
    animate(glass, kWhileReady, topping, [](float) { return ease(Ease::BackOut, scaleTo(0.2f, 1)); });
}

void createIceCream(Kitchen& kitchen) {
    // Glass and button default to kParked, so a nozzle left out of a layout is kept out of the
    // way.
    struct Nozzle {
        Vec2 glass = kParked, button = kParked, tick, bar;
    };
    // By the number of glasses unlocked.
    constexpr Nozzle kLayouts[4][3] = {
        {},
        {{{73, 321}, {60, 396}, {82, 310}, {77, 305}}},
        {{{94, 339}, {85, 421}, {103, 333}, {102, 325}}, {{55, 304}, {48, 383}, {62, 297}, {66, 288}}},
        {{{107, 353}, {95, 427}, {115, 357}, {106, 358}},
         {{73, 321}, {60, 396}, {78, 314}, {66, 318}},
         {{35, 286}, {24, 363}, {36, 269}, {24, 275}}},
    };
    // The cap matches the layout table, whose rows run from 0 to 3 glasses; a larger unlock would
    // read past its end.
    const int count = std::min(getUnlockSpace(kIceCreamMachine), 3);
    Sprite* machine =
        addSprite(&kitchen, count ? format("NewT1IceCreamMachine%d.png", count) : "T1IceCreamMachine1.png",
                  {.at = {77, 363}, .depth = 11, .hidden = count == 0});

    // All three glasses are created at every count, because the refiller installed later names all
    // three. With a count of 2, the third is parked and not open.
    for (int index = 0; const Nozzle& at : kLayouts[count]) {
        Station* glass = kitchen.addStation(kGlass + index, "NewT1IceCreamGlassBack.png", {.at = at.glass, .depth = 14},
                                            index < count);
        // Ticks and bars are set here and not in the station table, since the nozzles move with
        // the number unlocked.
        glass->tickMark()->setPosition(at.tick);
        glass->bar().setPosition(at.bar);
        // Every glass answers to the same part of the machine, above y 243 and left of x 121, so
        // the player can tap anywhere there and the refiller picks the glass.
        glass->setTouchTest([machine](Vec2 point) { return machine->isHit(point) && point.y > 243 && point.x < 121; });
        animateGlass(glass, addSprite(&kitchen, "T1IceCreamMachineButton1.png", at.button, 12));
        ++index;
    }
    if (count > 0)
        sparkleOnce(&kitchen.station(kGlass), "IceCreamGlass");
}

void createChutney(Kitchen& kitchen) {
    // Identity, picture number and owned item advance together from mayo through red sauce to
    // mustard, so the order of the points decides which bottle stands where.
    for (int index = 0; Vec2 at : {Vec2{61, 119}, {113, 176}, {162, 231}}) {
        Station* bottle = kitchen.addStation(kMayo + index, format("T1Chutney%d.png", index + 1),
                                             {.at = at, .depth = 12, .anchor = kFoot, .scale = 1.1f}, owns(61 + index));
        addSprite(bottle, "T1ChutneyShadow.png", {29, 23}, -1);
        ++index;
    }
}

void createCheeseCake(Kitchen& kitchen) {
    const Placement place{.at = {247, 292}, .depth = 12, .anchor = kFoot};
    // Plate and slice share one placement and depth; the plate is added first so that the slice is
    // drawn over it.
    addSprite(&kitchen, "T1CheeseCakePlate.png", place)->setVisible(owns(kCheesecakeSlice));
    addIngredient(kitchen, kCheesecake, kCheesecakeSlice, "T1CheeseCakeSingle.png", place, "CheeseCake");
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "T1_BG1.png", {kScreenCentre.x, 188}, 1);
    // This second background at depth 50 divides the kitchen: stations at depths from 11 to 17 are
    // drawn behind it on the back counter, those from 55 up in front of it.
    addSprite(&kitchen, "T1_BG2.png", {kScreenCentre.x, 188}, 50);
    install(kitchen, Dustbin{"T1Dustbin1.png", {.at = {593, 184}, .depth = 11}, "T1Dustbin2.png"});
    createGrill(kitchen);
    createOven(kitchen);
    createBGFood(kitchen);
    createClamSoup(kitchen);
    createFrenchFries(kitchen);
    createIceCream(kitchen);
    createChutney(kitchen);
    createCheeseCake(kitchen);
    // Comes before the loop below, which looks stations up by number and so needs them all to
    // exist.
    install(kitchen, StoragePlates{.picture = "T1StoragePlate.png",
                                   .at = {{{633, 304}, {498, 304}, {362, 304}}},
                                   .dishAt = {0, 10},
                                   .anchor = {0.5, 0.5}});
    // These ticks belong to the back counter, behind the chef.
    for (int identity : {5, 6, 7, 8, 9, 19})
        kitchen.station(identity).tickMark()->setDepth(16);
}

} // namespace quillan::new_york
