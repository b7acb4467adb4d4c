/*
 * Builds the visible Seoul kitchen: scenery, stations and the animations tied to them.
 * buildKitchen lays the background and calls one create function per area, each of which adds
 * stations under the identities of description.h and hangs pictures, particles and actions on
 * their events and states. Some pictures serve several stations and are passed between functions
 * or captured by their lambdas: the oven door by the three cake plates, one steam effect by both
 * grill halves, one pouring bottle by the three glasses. What a station cooks, and when, is set in
 * description.cpp.
 */
#include "restaurants/seoul/description.h"

#include "engine/audio.h"
#include "restaurants/looks/bottle_pour.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::seoul {
namespace {

using namespace act;

// Measured from the centre of the wine layer, so the bubbles sit alike in the standing glasses and
// in the one being poured.
ParticleSystem* addBubbles(Sprite* wine) {
    return addParticles(wine, "BeerBubbleGlass.plist", wine->centre() + Vec2{13, -10}, 1);
}

void createDrink(Kitchen& kitchen) {
    const Stack wineMachine = addStack(kitchen, kWineBottle, "KOT1WineMachine%d.png", 2,
                                       {.at = {1021, 286}, .depth = 10, .anchor = kFoot}, hasSlot(kWineMachine));
    sparkleOnce(wineMachine[0], "WineMachine_KOT1S");

    std::vector<Station*> wineGlasses;
    // The first element names its type so that the list's type can be deduced; the bare pairs
    // after it follow. The index gives both the identity, 10 to 12, and the machine slot that
    // decides whether the glass is open.
    for (int index = 0; Vec2 at : {Vec2{851, 293}, {887, 263}, {948, 254}}) {
        const Stack glass = addStack(kitchen, kWineGlass + index, "KOT1DrinkGalss%d.png", 4,
                                     {.at = at, .depth = 13, .anchor = kFoot}, hasSlot(kWineMachine, index));
        ParticleSystem* bubbles = addBubbles(glass[2]);
        bubbles->setScale(1, 0.9f);
        bubbles->restart();
        wineGlasses.push_back(glass.station);
        ++index;
    }

    // This extra glass is made of plain layers and is not a station. It is used just for the
    // picture of the pouring, between the bottle and the glasses that can be taken.
    const Sprites pourGlass =
        addLayers(&kitchen, "KOT1DrinkGalss%d.png", 0, 4, {.at = {915, 292}, .depth = 12, .anchor = kFoot});
    constexpr Vec2 kStandsAt{1044, 379};
    // The bottle has two pictures: layer 1 of the machine at rest, and an open one that starts
    // hidden. From where it stands, the open bottle pours 38 to the left and 12 higher, turned by
    // -90 degrees.
    showBottlePour(wineGlasses, {.resting = wineMachine[1],
                                 .open = addSprite(&kitchen, "KOT1WineMachine1_1.png",
                                                   {.at = kStandsAt, .depth = 11, .hidden = true}),
                                 .standsAt = kStandsAt,
                                 .poursAt = {1006, 391},
                                 .tilt = -90,
                                 .glass = pourGlass,
                                 .drink = pourGlass[2],
                                 .rising = {0.6f},
                                 .stream = addParticles(pourGlass[3], "KOT1WinePour.plist", {67, 99}, -1),
                                 .bubbles = addBubbles(pourGlass[2]),
                                 .sound = "wine pour_korea food truck.mp3",
                                 .soundLasts = {0.5f}});
}

void swing(Sprite* door) {
    // A duration of 0 makes the change at once: the door drops to half its height, stays so for
    // 0.1 seconds and is back to full height.
    door->run(sequence({scaleTo(0, 1, 0.5f), delay(0.1f), scaleTo(0, 1)}));
}

/// Gives the door, which opens for a burnt batch that the chef takes out.
Sprite* addCakeOven(Kitchen& kitchen) {
    // The values are the numbers in the pictures' names, so kDoor, 7, is also the count handed to
    // addStack. A layer added in between shifts the ones after it.
    enum Layer { kGlow = 1, kTray, kBatter, kBaked, kBurnt, kTrayFront, kDoor };
    const Stack cakeOven =
        addStack(kitchen, kCakeOven, "KOT1CakeOven%d.png", kDoor, {.at = {94, 43}, .depth = 59}, hasSlot(kOven));
    Station* slot = cakeOven.station;
    // Moves layers 2 to 6 together. The door is left out and gets its own position further down,
    // but the loop below anchors it at its foot like the others.
    cakeOven.place(kTray, kTrayFront, {100, -26});
    for (Sprite* layer : cakeOven.range(kTray, kDoor))
        layer->setAnchor(kFoot);
    // These layers start transparent because the animations below fade them in. Without this, the
    // baked and burnt cakes would cover the batter from the start.
    for (int layer : {kGlow, kBaked, kBurnt})
        cakeOven[layer]->setOpacity(0);
    for (int layer : {kTray, kBatter, kTrayFront})
        reveal(slot, kWhileFull, cakeOven[layer]);

    // The parts add up to 0.9 of the time: with t = 10 the glow takes 2 seconds to appear, holds
    // for 5 and is gone after 9.
    animate(slot, kWhileCooking, cakeOven[kGlow], [](float t) {
        return sequence({fadeIn(0.2f * t), delay(0.5f * t), fadeOut(0.2f * t)});
    });
    // The batter rises first and the baked look follows. With t = 10 the batter is at its full
    // height after about 3 seconds, and the baked layer fades in from 3 to 9.
    animate(slot, kWhileFull, cakeOven[kBatter], [](float t) { return later(0.02f, scaleTo(0.3f * t, 1, 1.2f)); });
    animate(slot, kWhileFull, cakeOven[kBaked], [](float t) { return later(0.3f * t, fadeIn(0.6f * t)); });
    // Ignores the time handed in and reads burnSeconds from the station when the action is made,
    // not when the kitchen is built.
    animate(slot, kWhileBurning, cakeOven[kBurnt], [slot](float) { return fadeIn(slot->cooking().burnSeconds); });
    emit(slot, kWhileCooking, addParticles(slot, "KOT1OvenSteam.plist", slot->centre() - Vec2{0, 20}));

    Sprite* door = cakeOven[kDoor];
    door->setPosition({slot->width() / 2, 0});
    door->setDepth(2);
    slot->on(Event::Taken, [door] { swing(door); });
    return door;
}

// The oven comes first because the plates' handlers need its door.
void createCupcake(Kitchen& kitchen) {
    Sprite* door = addCakeOven(kitchen);
    for (int index = 0; Vec2 at : {Vec2{126, 101}, {207, 120}, {41, 98}}) {
        Station* plate = kitchen.addStation(kCakePlate + index, format("KOT1CupCake%d.png", 0),
                                            {.at = at, .depth = 60, .anchor = kFoot}, hasSlot(kOven, index));
        // Starts at scale 0, so an empty plate shows no cake until the pop-up at the next line
        // raises it to 1.
        Sprite* cake = addSprite(plate, format("KOT1CupCake%d.png", 1),
                                 {.at = {plate->width() / 2, 0}, .anchor = kFoot, .scale = 0});
        animate(plate, kWhileReady, cake, [](float) { return ease(Ease::BackOut, scaleTo(0.1f, 1)); });
        // A batch that goes onto the plates opens the door once, and is heard. One that a new bake takes up stays in.
        plate->on(Event::Loading, [door] {
            // One bake loads several plates, and each fires its own event. The first starts the
            // swing, which keeps the door busy for 0.1 seconds; the others then find it busy and
            // add no second swing or sound.
            if (door->hasActions())
                return;
            swing(door);
            audio().playEffect("oven door open close_korea food truck.mp3");
        });
        ++index;
    }
}

// The stove's surface moves all the time, while the cups appear when their soup is ready.
void createSoup(Kitchen& kitchen) {
    Sprite* surface =
        addStack(kitchen, kSoupStove, "KOT1SoupBowl%d.png", 3, {.at = {134, 367}, .depth = 11}, hasSlot(kSoupPot))[1];
    surface->setPosition({66, 107});
    surface->run(film("KOT1SoupFrame%d.png", 30));

    for (int index = 0; Vec2 at : {Vec2{193, 217}, {246, 287}, {86, 192}}) {
        Station* cup = addStack(kitchen, kSoupCup + index, "KOT1SoupCup%d.png", 4,
                                {.at = at, .depth = 12, .anchor = kFoot}, hasSlot(kSoupPot, index))
                           .station;
        // The cup itself is the animated sprite, so it is hidden until it is ready. It then starts
        // with full width and no height and grows upward, as it is anchored at its foot.
        cup->hide();
        animate(cup, kWhileReady, cup, [](float) {
            return sequence({scaleTo(0, 1, 0), ease(Ease::BackOut, scaleTo(0.15f, 1))});
        });
        ++index;
    }
}

/// Raw food swells on a tap, and its upper layers follow. Taps leave it alone until it has rested.
void swellWhenTapped(Station* tray, float rest, std::vector<std::pair<Sprite*, Action>> layers) {
    // The copy capture keeps the layers and their actions for later taps. The rest is part of the
    // tray's own sequence, so hasActions stays true through it and a tap in that time does
    // nothing.
    tray->on(Event::Tapped, [=] {
        if (tray->hasActions())
            return;
        tray->run(sequence({bump({1.1, 1.1}, 0.2f), delay(rest)}));
        for (const auto& [layer, action] : layers)
            layer->run(action);
    });
}

/// The second piece bobs against the first.
Action bob(int piece, float cookSeconds) {
    // The sign turns each offset round: piece 0 starts towards {-1, -1} and piece 1 towards {1,
    // 1}. The six offsets add up to zero in both directions.
    const float way = piece == 0 ? 1 : -1;
    const Vec2 slant{way, way};
    const Vec2 across{way, 0};
    return together(
        {fadeIn(0.1f * cookSeconds), jitter({slant * -1, slant, slant, slant * -1, across * -1, across}, 0.3f, 0)});
}

// Depths on the slot order the picture: layer 1 behind at -1, idle bubbles and steam at 4, chicken
// at 5, the extra bubbles and steam at 6, and layer 3 in front at 7.
void addFryer(Kitchen& kitchen, int index, Vec2 at) {
    const Stack fryer = addStack(kitchen, kFryerSlot + index, "KOT1ChickenStove%d.png", 3, {.at = at, .depth = 10},
                                 hasSlot(kFryer, index));
    Station* slot = fryer.station;
    const Vec2 centre = slot->centre();
    fryer[1]->setPosition({65, 4});
    fryer[1]->setDepth(-1);
    fryer[2]->setPosition(centre + Vec2{3, 5});
    fryer[2]->run(film("KOT1OilFrame%d.png", 30));
    fryer[3]->setDepth(7);

    // The two pieces use the same pictures; place and rotation, 18 against 190 degrees, make them
    // look different.
    const auto addPiece = [slot](Vec2 place, float rotation) {
        return addFood(slot, "KOT1ChickenInFryer%d.png", 0,
                       {.at = place, .depth = 5, .scale = 0.87f, .rotation = rotation, .opacity = 200});
    };
    showFood(slot, {.pieces = {addPiece({61, 34}, 18), addPiece({75, 48}, 190)},
                    .brownsFrom = {0.1f},
                    .brownsUntil = {0.8f},
                    .motion = bob});

    const Vec2 steamAt = centre - Vec2{0, 20};
    slot->add<ParticleSystem>({.at = centre, .depth = 4}, "KOT1ChickenOilIdleBubble.plist");
    slot->add<ParticleSystem>({.at = steamAt, .depth = 4}, "KOT1ChickenSteamIdle.plist");
    // The idle effects above are there without any food. These stronger ones are limited to the
    // frying itself and end when the chicken is cooked, not when it is taken.
    const Phase frying{.from = Event::Started, .until = Event::Cooked, .after = {0.1f}};
    emit(slot, frying, addParticles(slot, "KOT1ChickenOilAddBubble.plist", centre, 6));
    emit(slot, frying, addParticles(slot, "KOT1ChickenSteamAdd.plist", steamAt, 6));
}

void createChicken(Kitchen& kitchen) {
    addSprite(&kitchen, "KOT1ChickenFryerBase.png", {872, 129}, 1);
    const Stack rawChicken = addTray(kitchen, {kRawChicken, kChickenItem, "KOT1ChickenRaw%d.png", 2, {1063, 247}, 11});
    sparkleOnce(rawChicken.station, "ChickenSpace_KOT1");
    swellWhenTapped(rawChicken.station, 0.2f,
                    {{rawChicken[1], later(0.3f, together({bump({1.1, 1.1}, 0.15f), hop(0.15f, 2)}))}});

    addFryer(kitchen, 0, {811, 218});
    addFryer(kitchen, 1, {932, 218});
    // The sauce has no machine, so its station depends on owning the ingredient instead of on a
    // slot.
    addStack(kitchen, kChutney, "KOT1ChickenChutney%d.png", 2, {.at = {770, 253}, .depth = 14, .anchor = kFoot},
             owns(kChutneyItem));
}

void addSoftyMachine(Kitchen& kitchen) {
    enum Layer { kCupBack = 3, kCream, kCupFront, kLever };
    const Stack softyMachine = addStack(kitchen, kSoftyLever, "KOT1SoftyMachine%d.png", kLever,
                                        {.at = {1081, -7}, .depth = 65, .anchor = kFoot}, hasSlot(kSoftyMachine));
    Station* station = softyMachine.station;
    Sprite* cream = softyMachine[kCream];
    Sprite* lever = softyMachine[kLever];
    // Places the cup's layers 3 to 5 together. The cream is among them, so its own position must
    // be set after this call or it would be overwritten.
    softyMachine.place(kCupBack, kCupFront, {67, 57});
    for (Sprite* layer : softyMachine.range(kCupBack, kCupFront))
        layer->setRotation(10);
    for (Sprite* layer : softyMachine.range(kCream, kLever))
        layer->setDepth(1);
    cream->setAnchor(kFoot);
    cream->setPosition({65, 67});
    // The cream has no height at first and grows from its foot during cooking.
    cream->setScale(1, 0);
    lever->setAnchor(kFoot);
    lever->setPosition({69, 126});
    lever->setRotation(300);

    // The station table turns the usual squash off for the lever, so it is done here, and just
    // while the machine is not busy.
    station->on(Event::Tapped, [station] {
        if (!station->getIsBusy())
            station->squash();
    });
    ParticleSystem* softyPourParticle = addParticles(station, "KOT1SoftyPour.plist", {71, 111});
    animate(station, kWhileCooking, station, [](float t) { return repeat(3, bump({1, 0.96}, t / 8)); });
    // Lever, stream and cream share one timetable. With t = 10 the lever turns until 1 second, the
    // stream runs from 1 to 8, and the lever is back at 9, when the cream, growing since 3,
    // reaches its height too.
    animate(station, kWhileCooking, cream, [](float t) { return later(0.3f * t, scaleTo(0.6f * t, 1, 0.8f)); });
    animate(station, kWhileCooking, lever, [softyPourParticle](float t) {
        return sequence({rotateTo(0.1f * t, 255), call([softyPourParticle] { softyPourParticle->restart(); }),
                         delay(0.7f * t), call([softyPourParticle] { softyPourParticle->stop(); }),
                         rotateTo(0.1f * t, 300)});
    });
}

void createSofty(Kitchen& kitchen) {
    addSoftyMachine(kitchen);
    for (int index = 0; Vec2 at : {Vec2{918, 3}, {829, 3}}) {
        const Stack cone = addStack(kitchen, kCone + index, "KOT1Softy%d.png", 3,
                                    {.at = at, .depth = 70, .anchor = kFoot}, hasSlot(kSoftyMachine, index));
        reveal(cone.station, kWhileReady, cone[2]);
        ++index;
    }
}

// Places for one half of the grill, in kitchen coordinates. The beef pieces share one place, while
// the three pork pieces have one each.
struct GrillHalf {
    Vec2 touchArea, beef;
    std::array<Vec2, 3> pork;
};

// hasSlot is asked without an index, so both halves open together with the grill.
void addGrillSlot(Kitchen& kitchen, int index, const GrillHalf& at, ParticleSystem* steam) {
    Station* slot = kitchen.addStation(kGrillSlot + index, "CHT1GrillTouch.png", {.at = at.touchArea}, hasSlot(kGrill));
    slot->setScale(0.9f, 1.5f);

    // A piece has three looks: raw, cooked and burnt. They are flipped together, as otherwise the
    // food would turn round while it browns. Beef is mirrored in slot 1 and pork in slot 0, which
    // is for each the half farther from its tray.
    const auto grill = [&](int dish, std::vector<Food*> pieces, bool mirrored, auto landing) {
        for (Food* piece : pieces)
            for (Sprite* look : {static_cast<Sprite*>(piece), piece->cookedLayer(), piece->burntLayer()})
                look->setFlipX(mirrored);
        showFood(slot,
                 {.pieces = pieces, .dish = dish, .brownsFrom = {0.15f}, .brownsUntil = {0.65f}, .motion = landing});
    };
    // The beef rolls open one after another: with t = 10, piece 0 is at full size at once and
    // piece 3 after 0.3 seconds.
    grill(kBeef, addFoodPieces(&kitchen, "KOT1RollBeefOnStove%d_%d.png", 4, {.at = at.beef, .depth = 65, .scale = 0}),
          index == 1, [](int piece, float t) { return scaleTo(0.01f * piece * t, 1); });

    const std::vector<Food*> pork =
        addFoodPieces(&kitchen, "KOT1CubeBeefOnStove%d_%d.png", 3, {.depth = 65, .scale = 0});
    // The three pieces asked for above must match the three places, as the index runs without a
    // check.
    for (int piece = 0; Vec2 place : at.pork)
        pork[piece++]->setPosition(place);
    grill(kPork, pork, index == 0, [](int, float t) { return scaleTo(0.1f * t, 1); });

    during(
        slot, {.from = Event::Started, .after = {0.05f}}, [steam](const Cooking&) { steam->restart(); },
        [&kitchen, steam] {
            // Both halves share one steam effect, so the end of one must not stop it while food
            // still lies on the other.
            if (kitchen.station(kGrillSlot).isFree() && kitchen.station(kGrillSlot + 1).isFree())
                steam->stop();
        });
}

void createBeef(Kitchen& kitchen) {
    const Sprites beefStove =
        addSpriteStack(&kitchen, "KOT1BeefStove%d.png", 2, {.at = {505, 114}, .depth = 60, .hidden = !hasSlot(kGrill)});
    beefStove[2]->setDepth(1);
    beefStove[0]->add<ParticleSystem>({.at = beefStove[0]->centre() + Vec2{0, 5}}, "KOT1BeefStoveFire.plist");
    // Created before the halves because both take it. Its depth of 66 is over the food at 65 and
    // under the toppings at 67.
    ParticleSystem* beefSteamParticle = addParticles(&kitchen, "KOT1BeefSteam.plist", {514, 107}, 66);
    addGrillSlot(kitchen, 0, {{558, 125}, {556, 126}, {{{564, 149}, {571, 119}, {549, 96}}}}, beefSteamParticle);
    addGrillSlot(kitchen, 1, {{448, 125}, {450, 120}, {{{457, 150}, {440, 115}, {463, 94}}}}, beefSteamParticle);

    const Action stretch = later(0.15f, bump({1, 1.1}, 0.15f));
    const Stack rawRollBeef = addTray(kitchen, {kRawBeef, kBeefItem, "KOT1RollBeefRaw%d.png", 3, {678, 116}, 65});
    const Stack rawCubeBeef = addTray(kitchen, {kRawPork, kPorkItem, "KOT1CubeBeefRaw%d.png", 2, {338, 115}, 65});
    swellWhenTapped(rawRollBeef.station, 0.5f, {{rawRollBeef[1], stretch}});
    // The second layer starts 0.02 seconds after the first, so the heap moves like loose pieces.
    swellWhenTapped(rawCubeBeef.station, 0.5f,
                    {{rawCubeBeef[1], stretch}, {rawCubeBeef[2], later(0.17f, bump({1, 1.1}, 0.14f))}});

    kitchen.addStation(kLettuce, "KOT1BeefToppingVeg.png", {.at = {504, -4}, .depth = 67, .anchor = kFoot},
                       owns(kLettuceItem));
    kitchen.addStation(kPotato, "KOT1BeefToppingPotato.png", {.at = {351, -17}, .depth = 67, .anchor = kFoot},
                       owns(kPotatoItem));
    kitchen.addStation(kRice, "KOT1BeefToppingRice.png", {.at = {659, -17}, .depth = 67, .anchor = kFoot},
                       owns(kRiceItem));
}

} // namespace

// Scenery comes first, then the areas. The second background has depth 60, so it covers the
// dustbin at 1 and the drinks, soup and fryer between 10 and 14, while the grill's food and the
// ice cream machine at 65 stand before it.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "KOT1BG1.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    install(kitchen, Dustbin{"KOT1DustBin1.png", {.at = {595, 80}, .depth = 1, .anchor = kFoot}});
    addSprite(&kitchen, "KOT1BG2.png", {.at = {kScreenCentre.x, 0}, .depth = 60, .anchor = kFoot});
    install(kitchen, StoragePlates{.picture = "KOT1Storage.png",
                                   .at = {{{362, 267}, {501, 267}, {641, 267}}},
                                   .unlockName = "StoragePlate_Korea_T1"});
    createDrink(kitchen);
    createCupcake(kitchen);
    createSoup(kitchen);
    createChicken(kitchen);
    createSofty(kitchen);
    createBeef(kitchen);
}

} // namespace quillan::seoul
