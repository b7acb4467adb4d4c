/*
 * Builds everything the player sees in this kitchen: scenery, stations, food pictures, and the
 * animations that follow taps and cooking. buildKitchen lays down the background and then calls
 * one function per corner, each of which adds its stations and hangs handlers on their events.
 * What the player owns decides which parts are open, hidden or locked. Cooking itself is not
 * started here; the pictures react to phases and events of the station. Sprites share the screen
 * by depth, where a higher number is nearer the viewer.
 */
#include "restaurants/cape_town/description.h"

#include <algorithm>

#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::cape_town {
namespace {

using namespace act;

constexpr int kLockedOpacity = 150;
constexpr const char* kFryerSmoke = "CTT1FryerSmoke.plist";

/// For ever to and fro, by each of the angles in turn.
Action sway(float first, float second, float third) {
    // Each turn is undone by its opposite, so sway(6, 5, 4) adds up to 0 degrees after a round and
    // the tree never drifts from its place. Every call draws its own duration, which keeps the
    // trees out of step.
    const auto turn = [](float degrees) { return rotateBy(vary(1.1f, 1), degrees); };
    return loop({ease(Ease::BackIn, turn(first)), turn(-first), turn(second), turn(-second),
                 ease(Ease::BackOut, turn(third)), turn(-third)});
}

void addTreesAndTorches(Kitchen& kitchen) {
    struct Prop {
        const char* picture;
        Vec2 at;
    };
    constexpr Prop kTrees[] = {
        {"SAT1BGLeftTopTree1.png", {38, 569}},
        {"SAT1BGLeftTopTree2.png", {20, 488}},
        {"SAT1BGRightTopTree1.png", {1096, 569}},
        {"SAT1BGRightTopTree2.png", {1116, 488}},
    };
    constexpr Prop kWalls[] = {
        {"SAT1BGLeftWall.png", {77, 387}},
        {"SAT1BGLeftFireHolderShadow.png", {78, 389}},
        {"SAT1BGLeftFireHolder.png", {69, 483}},
        {"SAT1BGRightWall.png", {1060, 387}},
        {"SAT1BGRightFireHolderShadow.png", {1057, 389}},
        {"SAT1BGRightFireHolder.png", {1067, 483}},
    };
    // Depth 80 is above that of every station, so this tree stands in front of the whole kitchen
    // while the others stay behind at 5.
    addSprite(&kitchen, "SAT1BGLeftBottomTree.png", {-35, 35}, 80)->run(sway(6, 5, 4));
    for (const auto& [picture, at] : kTrees)
        addSprite(&kitchen, picture, at, 5)->run(sway(4, 6, 5));
    for (const auto& [picture, at] : kWalls)
        addSprite(&kitchen, picture, at, 5);
    for (Vec2 at : {Vec2{68, 567}, Vec2{1066, 569}})
        addFilm(&kitchen, "CTT1BGFire%d.png", 0, 9, 0.03f, {.at = at, .depth = 5});
}

// The glow is a child of the coals, placed at their centre, and starts unseen so that the first
// fade-in has something to do.
void addGlow(Sprite* coals) {
    addSprite(coals, "CTT1BobotieBaseEffect.png", {.at = coals->centre(), .opacity = 0})
        ->run(loop({fadeIn(vary(0.2f, 0.2f)), fadeOut(0.1f), delay(vary(0.1f, 0.1f))}));
}

// Grows in width, then in height, then shrinks in the same order. The last step returns to 1 by 1,
// so the loop starts again without a jump.
Action swell(float scale) {
    const auto to = [](float x, float y) { return scaleTo(vary(0.1f, 0.1f), x, y); };
    return loop({ease(Ease::BackIn, to(scale, 1)), to(scale, scale), to(1, scale), to(1, 1)});
}

void addGrillSlot(Kitchen& kitchen, int index, Vec2 at) {
    constexpr float kFlareSeconds = 1.3f;
    // Starts 1.3 seconds into cooking, just as the flare film ends, and lasts until the meat
    // burns. The sparks and the white smoke share it, so changing kFlareSeconds moves all three
    // together.
    constexpr Phase kAfterFlare{Event::Started, Event::Burnt, 0, {0, kFlareSeconds}};
    Station* slot =
        addStack(kitchen, kGrillSlot + index, "CTT1MeatStove%d.png", 1, {.at = at, .depth = 65}, hasSlot(kGrill, index))
            .station;
    // A slot that is not open is shown all the same, faint and under a lock, so the player can see
    // there is one to gain.
    if (!slot->isOpen()) {
        slot->show();
        slot->setOpacity(kLockedOpacity);
        addCentred(slot, "CTT1MeatStoveLock.png");
    }

    // The stick belongs to the game meat alone. The dish given here and in the two calls below
    // keeps the pictures apart; without it both meats would show in one slot.
    reveal(slot, {.from = Event::Started, .dish = kGameMeat}, addSprite(slot, "GameMeatOnStoveStick.png", {60, 35}));
    showFood(slot, {.pieces = {addFood(slot, "GameMeatOnStove%d.png", 0, {.at = {60, 35}, .depth = 2})},
                    .dish = kGameMeat,
                    .brownsUntil = {0.5f},
                    .motion = [](int, float) { return swell(1.02f); }});
    showFood(slot, {.pieces = {addFood(slot, "SteakMeatOnStove%d.png", 0, {.at = {62, 45}})},
                    .dish = kSteak,
                    .brownsUntil = {0.5f},
                    .motion = [](int, float) { return swell(1.1f); }});

    // The film ignores the cook time it is handed and always takes 1.3 seconds. It then hides
    // itself, or its last frame would stay over the meat.
    animate(slot, kWhileFull, addSprite(slot, "CTT1FireOnStove0.png", {.at = {65, 65}, .depth = 10, .hidden = true}),
            [](float) {
                return sequence({playFilm("CTT1FireOnStove%d.png", 0, 25, kFlareSeconds), hide()});
            });
    emit(slot, kAfterFlare, addParticles(slot, "CTT1MeatStoveItem.plist", slot->centre(), 10));
    showSmoke(slot, {.at = slot->centre(), .depth = 10, .white = kFryerSmoke, .whiteDuring = kAfterFlare});
}

/// Meat that is piled from layer 0 backwards. The piece in front is gone for a moment when one goes to the grill, from
/// its turn in the ripple that runs over the pile: until then the tray still takes taps.
Stack addMeatPile(Kitchen& kitchen, const Tray& tray, float frontsTurn) {
    // The station is the front piece, and the others go to depth -1, -2 and so on, each behind the
    // one before.
    const Stack pile = addTray(kitchen, tray);
    for (int layer = 1; layer <= tray.lastLayer; ++layer)
        pile[layer]->setDepth(-layer);
    // Hangs on Used and not on Tapped, because the piece should vanish when meat really leaves the
    // tray. With a turn of 0.4 seconds it fades at 0.4 and is back at about 1.57.
    pile.station->on(Event::Used, [front = pile.station, frontsTurn] {
        front->run(sequence({delay(frontsTurn), fadeOut(0.01f), delay(1.15f), fadeIn(0.01f)}));
    });
    return pile;
}

void addMeatTrays(Kitchen& kitchen) {
    constexpr Vec2 kSteakAt{760, 136};
    constexpr float kRippleStep = 0.1f;
    const Action ripple = bump({1.1, 1.1}, 0.15f);

    addSprite(
        addSprite(&kitchen, "GameMeatRawStand.png", {.at = {757, 66}, .depth = 65, .hidden = !owns(kRawGameMeat)}),
        "GameMeatRawStandCloth.png", {55, 35});
    const Stack game = addMeatPile(kitchen, {kGameMeatTray, kRawGameMeat, "GameMeatRaw%d.png", 2, {767, 46}, 68}, 0);
    game.station->on(Event::Tapped, [game, ripple] { runInTurn(game.layers, kRippleStep, ripple); });

    const bool hidden = !owns(kRawSteak);
    // The stand is drawn even if the player has no steak; the leaf and the garnish are what hidden
    // controls.
    Sprite* stand = addSprite(&kitchen, "SteakMeatRawStand.png", {757, 122}, 69);
    addSprite(&kitchen, "SteakMeatRawLeaf.png", {.at = kSteakAt, .depth = 69, .hidden = hidden});
    // The ripple runs from the garnish on top down to the front steak, the fifth.
    const Stack steaks =
        addMeatPile(kitchen, {kSteakTray, kRawSteak, "SteakMeatRaw%d.png", 3, kSteakAt, 73}, 4 * kRippleStep);
    const Sprites garnish =
        addLayers(&kitchen, "SteakMeatRawToppin%d.png", 0, 1, {.at = kSteakAt, .depth = 73, .hidden = hidden});
    // Captures by value, since the handler runs long after this function has returned and its
    // locals are gone.
    steaks.station->on(Event::Tapped, [=] {
        stand->run(bump({1.1, 1}));
        // Runs backwards from layer 3 to layer 0, starting at 0.1, 0.2, 0.3 and 0.4 seconds. The
        // front steak's 0.4 is the 4 * kRippleStep passed to addMeatPile, so a change in the
        // number of layers or in the delay must be made there too.
        runInTurn({steaks.layers.rbegin(), steaks.layers.rend()}, kRippleStep, later(kRippleStep, ripple));
        runInTurn(garnish, kRippleStep, later(0.15f, together({bump({1.15, 1.15}, 0.15f), hop(0.3f, 10)})));
    });
}

void createMeatStove(Kitchen& kitchen) {
    // Slot 0 is the rightmost. The positions must keep the order of the grill rows in kStations,
    // where the tick marks are placed by the same index.
    addGrillSlot(kitchen, 0, {624, 73});
    addGrillSlot(kitchen, 1, {501, 73});
    addGrillSlot(kitchen, 2, {378, 73});
    addMeatTrays(kitchen);

    const Stack rosemary = addTray(kitchen, {kRosemaryBunch, kRosemary, "CTT1MeatLeaf%d.png", 6, {267, 83}, 68});
    rosemary.station->on(Event::Tapped, [rosemary] {
        if (rosemary.station->hasActions())
            return;
        runInTurn(rosemary.layers, 0.1f, bump({1.1, 1.1}));
        // This delay moves nothing; it keeps hasActions true while the seven leaves take their
        // turns, the last starting at 0.6 seconds. Taps in that time do not start a second ripple
        // over the first.
        rosemary.station->run(delay(0.8f));
    });
}

void addKarahi(Kitchen& kitchen, int index, const Placement& placement) {
    const Stack layers =
        addStack(kitchen, kKarahiSlot + index, "CTT1FishKarahi%d.png", 2, placement, hasSlot(kKarahi, index));
    layers[1]->run(film("CTT1FishOil%d.png", 30));
    // Layer 2 is the part of the pan nearest the viewer, so the fish must pass behind it.
    layers[2]->setDepth(kInFrontOfFood);
    Station* karahi = layers.station;
    // The oil surface at depth 4 lies between the two depths of the fish: at 3 it is under the
    // oil, at 5 on top of it. The fish goes up after 0.3 of the cook time and back to 3 when the
    // phase ends, ready for the next one.
    addCentred(karahi, "CTT1FishKarahiOilUP.png", 4);

    Food* fish = addFood(karahi, "CTT1FishINKarahi%d.png", 0, {.at = {67, 42}, .depth = 3});
    // No dish is named, because kFish is all that goes into a karahi.
    showFood(karahi, {.pieces = {fish}, .brownsUntil = {0.9f}, .motion = [](int, float) { return jiggle(2); }});
    // It sinks into the oil and then comes up.
    during(
        karahi, {.from = Event::Started, .after = {0.3f}}, [fish](const Cooking&) { fish->setDepth(5); },
        [fish] { fish->setDepth(3); });

    // These bubbles rise all the time, even from an empty pan; the ones added next join in while
    // there is fish in it.
    karahi->add<ParticleSystem>({.at = karahi->centre(), .depth = 6}, "CTT1FishKarahiOilBubbleIdle.plist");
    emit(karahi, kWhileFull, addParticles(karahi, "CTT1FryerOilBubbleAdd.plist", karahi->centre(), 6));
    showSmoke(karahi, {.at = karahi->centre(), .depth = 6, .white = kFryerSmoke});
}

void addFishTray(Kitchen& kitchen) {
    const Stack tray = addTray(kitchen, {kFishTray, kRawFish, "CTT1FishRaw%d.png", 8, {1076, 40}, 60});
    tray.station->on(Event::Tapped, [tray] {
        if (tray.station->hasActions())
            return;
        // The bump and the delay keep the tray busy for 0.95 seconds, which is what the check
        // above looks at. The upper layers, 3 to 8, start between 0.1 and 0.6, so the ripple fits
        // inside.
        tray.station->run(sequence({bump({1.2, 1.2}, 0.15f), delay(0.8f)}));
        runInTurn(tray.range(3, 8), 0.1f, later(0.1f, bump({1.1, 1.1})));
    });
}

/// Each tap takes one of three portions away for a second, and an empty basket refuses taps.
void addChips(Kitchen& kitchen) {
    const Stack basket = addTray(kitchen, {kChipsBasket, kFingerChips, "CTT1FrenchFries%d.png", 4, {959, 37}, 62});
    // Gives layers 1 to 4 the depths 5, 3, 2 and 5. Layers 1 to 3 are the portions; layer 4 stays
    // put.
    for (int layer = 1; int depth : {5, 3, 2, 5})
        basket[layer++]->setDepth(depth);

    // Finds the first portion still visible, or null when all three are gone. Visibility is the
    // only record of what is left.
    const auto nextPortion = [portions = basket.range(1, 3)] {
        const auto left = std::ranges::find_if(portions, &Node::isVisible);
        return left == portions.end() ? nullptr : *left;
    };
    Station* station = basket.station;
    station->claimRegion(station);
    station->answerWhile([=] { return nextPortion() != nullptr; });
    // Uses the portion without a null check, so it depends on answerWhile turning taps away from
    // an empty basket. Taps at 0, 0.3 and 0.6 seconds empty it, and it answers again at 1.0 when
    // the first portion returns.
    station->on(Event::Tapped, [nextPortion] {
        Sprite* portion = nextPortion();
        portion->hide();
        portion->run(later(1, show()));
    });
}

void createFishStove(Kitchen& kitchen) {
    // The karahi is placed in the kitchen, but the lock is a child of the stove and counts from
    // the stove's own corner. The rows follow the slot order of kStations, and the two farther
    // burners are drawn smaller.
    constexpr struct {
        Vec2 karahi, lock;
        float scale;
    } kBurners[] = {
        {{905, 179}, {97, 57}, 1},
        {{1052, 179}, {244, 58}, 1},
        {{1014, 267}, {204, 148}, 0.91f},
        {{878, 267}, {67, 148}, 0.91f},
    };
    // Appears once a single karahi is owned. The locks are its children, so they are not seen
    // before that.
    Sprite* stove =
        addSprite(&kitchen, "CTT1FishStoveBase.png", {.at = {975, 190}, .depth = 10, .hidden = !hasSlot(kKarahi)});
    for (int index = 0; const auto& [karahi, lock, scale] : kBurners) {
        // Comes before addKarahi because that call moves index on; after it the lock would be
        // tested against the next slot.
        addSprite(stove, "CTT1FishStoveLock.png", {.at = lock, .scale = scale, .hidden = hasSlot(kKarahi, index)});
        addKarahi(kitchen, index++, {.at = karahi, .depth = 12, .scale = scale});
    }
    addFishTray(kitchen);
    addChips(kitchen);

    const Stack green = addTray(kitchen, {kGreenSauceBowl, kGreenSauce, "CTT1GreenSauce%d.png", 3, {968, 348}, 10});
    green.place(2, 2, {62, 19});
    green.place(3, 3, {24, 80});
    const Stack red = addTray(kitchen, {kRedSauceBowl, kRedSauce, "CTT1RedSauce%d.png", 3, {846, 324}, 10});
    red.place(1, 1, {57, 79});
    red.place(2, 2, {38, 50});
    red.place(3, 3, {79, 56});
    addTray(kitchen, {kCabbageBowl, kCabbage, "CTT1CabbageTopping%d.png", 2, {774, 210}, 10});
}

void createBobotie(Kitchen& kitchen) {
    const bool open = owns(kBobotieMince);
    // back() is the last layer, the same coals picture that lies under the grill, so it gets the
    // same glow.
    addGlow(addLayers(&kitchen, "CTT1BobotieBase%d.png", 0, 1, {.at = {116, 55}, .depth = 58, .hidden = !open}).back());

    const Stack layers = addStack(kitchen, kBobotieMaker, "CTT1Bobotie%d.png", 2, {.at = {121, 57}, .depth = 60}, open);
    Station* maker = layers.station;
    layers[1]->setScale(0);
    // The bobotie stays at scale 0 for most of the time and grows in the last fifth: out of 10
    // seconds it waits 8 and grows for 2.
    animate(maker, kWhileFull, layers[1],
            [](float seconds) { return later(0.8f * seconds, scaleTo(0.2f * seconds, 1)); });

    Sprite* lid = layers[2];
    // Anchored at its foot, the lid stretches upwards and stays seated on the dish.
    lid->setAnchor(kFoot);
    lid->setPosition({46, 17});
    // Reacts only when there is bobotie to take and the lid is at rest, so two jumps cannot
    // overlap.
    maker->on(Event::Tapped, [maker, lid] {
        if (!maker->getIsItemReady() || lid->hasActions())
            return;
        maker->squash();
        // The lid crouches, leaps by 35 and comes down by 35, ending at scale 1 where it began,
        // 0.45 seconds later.
        lid->run(sequence({scaleTo(0.1f, 1.1f, 0.8f), together({scaleTo(0.2f, 0.8f, 1.2f), moveBy(0.2f, {0, 35})}),
                           together({ease(Ease::BackOut, scaleTo(0.15f, 1)), moveBy(0.15f, {0, -35})})}));
    });
}

void addShakeMachine(Kitchen& kitchen) {
    const Stack layers = addStack(kitchen, kShakeMachine, "CTT1MintMachine%d.png", 7,
                                  {.at = {100, 231}, .depth = 8, .anchor = kFoot}, hasSlot(kContainer));
    Station* machine = layers.station;
    reveal(machine, kWhileCooking, layers[1]);
    reveal(machine, kWhileCooking, layers[7]);
    emit(machine, kWhileCooking, addParticles(layers[1], "CTT1MintShakePour.plist", {60, 103}));
    layers[6]->hide();

    layers.place(5, 5, {105, 76});
    layers[5]->hide();
    // Waits half the time and then moves for 0.45 of it, so it arrives at 0.95, the moment
    // kPourShare ends the pouring. Change them together.
    animate(machine, kWhileCooking, layers[5], [middle = machine->centre()](float seconds) {
        return later(0.5f * seconds, moveTo(0.45f * seconds, middle));
    });
}

void addGlass(Kitchen& kitchen, int index, Vec2 at) {
    Station* glass = kitchen.addStation(kGlass + index, "CTT1MintGlass0.png", {.at = at, .depth = 10, .anchor = kFoot},
                                        hasSlot(kContainer, index));
    Sprite* shake = addSprite(glass, "CTT1MintGlass1.png", {.at = {38, 23}, .anchor = {0.5, 0.2}});
    // These layers are children of the shake, so they grow with it as one picture. The low anchor
    // makes it rise from near the bottom of the glass.
    addLayers(shake, "CTT1MintGlass%d.png", 2, 4);
    // Glass 0 springs up 0.05 seconds after the pouring ends, glass 2 after 0.15, matching when
    // the BatchFiller has them ready.
    springUpWhenFilled(glass, shake, {kPourShare, kGlassGap * (index + 1)});
}

void createMintShake(Kitchen& kitchen) {
    addShakeMachine(kitchen);
    const bool hidden = !hasSlot(kContainer);
    addSprite(&kitchen, "CTT1MintGlassBase0.png", {.at = {155, 221}, .depth = 10, .hidden = hidden});
    for (const char* stand : {"CTT1MintGlassBase1.png", "CTT1MintGlassBase2.png"})
        addSprite(&kitchen, stand, {.at = {143, 197}, .depth = 10, .hidden = hidden});
    addGlass(kitchen, 0, {230, 185});
    addGlass(kitchen, 1, {164, 134});
    addGlass(kitchen, 2, {68, 115});
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "SAT1BG2.png", {482, 212}, 1);
    addSprite(&kitchen, "SAT1BG1.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    addTreesAndTorches(kitchen);
    install(kitchen, Dustbin{"CTT1Dustbin1.png", {.at = {495, 123}, .depth = 1, .anchor = kFoot}, "CTT1Dustbin2.png"});
    // Coals at 58, fire at 59, the counter at 60 and the grill slots at 65 make up the grill from
    // back to front, so the fire shows behind the counter and under the meat. The three places
    // line up with the slots in createMeatStove.
    for (Sprite* coals : addPieces(&kitchen, "CTT1BobotieBase1.png", {{617, 90}, {490, 90}, {371, 90}}, {.depth = 58}))
        addGlow(coals);
    kitchen.add<ParticleSystem>({.at = {495, 71}, .depth = 59}, "CTT1MeatStove.plist");
    addSprite(&kitchen, "SAT1BG3.png", {.at = {482, 0}, .depth = 60, .anchor = kFoot});
    // Three plates, matching the three rows from kFirstStoragePlate in kStations.
    install(kitchen, StoragePlates{.picture = "CTT1StoragePlate.png",
                                   .at = {{{362, 265}, {500, 265}, {630, 265}}},
                                   .unlockName = "StoragePlate_CapeTown_T1"});
    createMeatStove(kitchen);
    createFishStove(kitchen);
    createBobotie(kitchen);
    createMintShake(kitchen);
}

} // namespace quillan::cape_town
