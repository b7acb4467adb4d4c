/*
 * Builds the truck's kitchen: the scenery, the stations and the animations that follow their
 * cooking. buildKitchen is the way in; it lays the backgrounds and common fixtures, then calls one
 * create function for each group of dishes. Those add stations by identity, open or locked as
 * hasSlot or owns tells, and tie sprites, food, steam and smoke to station events and phases.
 * Depths are shared across the groups and decide what covers what. Many durations are shares of
 * the seconds handed to a callback, so the movements stretch with the cooking time.
 */
#include "restaurants/afghanistan/description.h"

#include "restaurants/afghanistan/doughs.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/padlocks.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::afghanistan {
namespace {

using namespace act;

constexpr Vec2 kJugStands{251, 323};
constexpr Vec2 kJugPours{183, 408};
constexpr Vec2 kKhurmaLow{73, 72};
constexpr Vec2 kKhurmaHigh{73, 80};
constexpr Vec2 kCapShut{66, 93};
constexpr Vec2 kCapOpen{66, 120};
constexpr Vec2 kKarahiSteam{65, 58};
constexpr Vec2 kPanSmoke{65, 45};
constexpr Vec2 kPastryFloats{64, 61};

/// Three swings that die away, and a rest. `side` is -1 or 1.
Action sway(float side) {
    // vary is called while the action is being built, so its figures are settled then: the loop
    // repeats the same swings, and only another call of sway asks for new ones.
    const auto out = [side](float degrees) { return ease(Ease::BackIn, rotateTo(vary(0.6f, 0.05f), side * degrees)); };
    const auto back = [] { return ease(Ease::BackOut, rotateTo(vary(0.5f, 0.05f), 0)); };
    return loop({out(vary(1, 0.5f)), delay(vary(0.1f, 0.05f)), back(), delay(vary(0.07f, 0.03f)), out(vary(0.6f, 0.3f)),
                 back(), delay(vary(0.07f, 0.03f)), out(vary(0.2f, 0.3f)), back(), delay(vary(2.5f, 0.5f))});
}

void createHangings(Kitchen& kitchen) {
    constexpr struct {
        Vec2 hook, anchor, tassels;
        bool mirrored;
    } kHangings[] = {{{-1, 565}, {0, 1}, {80, -55}, false}, {{1137, 565}, {1, 1}, {-62, -55}, true}};

    for (const auto& [at, anchor, tasselsAt, mirrored] : kHangings) {
        // The anchor is the outer top corner, {0, 1} on the left and {1, 1} on the right, so the
        // piece turns about the point it hangs from. The tassels are its children and swing along.
        Sprite* hook =
            addSprite(&kitchen, "AFT1BGDecor0.png", {.at = at, .depth = 40, .anchor = anchor, .flipX = mirrored});
        Sprite* tassels = addSprite(hook, "AFT1BGDecor1.png", {.at = tasselsAt, .depth = -1, .flipX = mirrored});
        addCentred(tassels, "AFT1BGDecor2.png", -1)->setFlipX(mirrored);
        // Opposite sides make the two hangings sway as mirror images.
        hook->run(sway(mirrored ? 1 : -1));
    }
}

/// A bowl or a kebab is out of sight until its slot is served.
void popUpWhenServed(Station* slot, Node* node, float wait) {
    node->hide();
    // The scale drops to 0 before the wait, so a node is not seen at full size ahead of its turn.
    // With a gap of 0.05 the third in a row waits 0.1 seconds and is full at 0.2.
    animate(slot, {Event::Loading}, node, [wait](float) {
        return sequence({scaleTo(0, 0), delay(wait), ease(Ease::BackOut, scaleTo(kPopSeconds, 1))});
    });
}

// Sheer khurma

Sprite* addMilkJug(Kitchen& kitchen, int depth, bool hidden) {
    const Sprites parts =
        addSpriteStack(&kitchen, "AFT1KMilkJug%d.png", 2, {.at = kJugStands, .depth = depth, .hidden = hidden});
    parts[1]->setPosition({37, 78});
    return parts[0];
}

/// Tips further and comes back, over 0.6 of the pour. The stream turns against the jug, and so stays upright.
Action tip(float seconds, float side) {
    // In a pour of 10 seconds this holds still for 2, turns to 55 degrees in 3 and comes back to
    // 40 in 1. It sets no starting angle, so the caller must have the node at 40 degrees on its
    // side beforehand.
    return sequence({delay(0.2f * seconds), rotateTo(0.3f * seconds, side * 55), rotateTo(0.1f * seconds, side * 40)});
}

void showMilkPour(Kitchen& kitchen, Station* pot) {
    const bool locked = !pot->isOpen();
    addSprite(&kitchen, "AFT1KMilkJugCloth.png", {.at = kJugStands, .depth = 4, .hidden = locked});
    animate(pot, kWhileCooking,
            addSprite(&kitchen, "AFT1KMilkJugShadow.png", {.at = {243, 300}, .depth = 4, .hidden = locked}),
            [](float seconds) {
                // The shares add up to 1: the shadow shrinks away as the jug leaves and grows back
                // in the last twentieth, while the jug is landing.
                return sequence({scaleTo(0.15f * seconds, 0), delay(0.8f * seconds), scaleTo(0.05f * seconds, 1)});
            });

    // Two jugs share the work. This one stands at rest and answers taps; during cooking it is
    // hidden and the one at depth 6 pours instead. Both start from kJugStands, so the swap does
    // not show.
    Sprite* resting = addMilkJug(kitchen, 5, locked);
    pot->on(Event::Tapped, [resting] { TapEffect(resting, 1, 1); });
    animate(pot, kWhileCooking, resting, [](float) { return hide(); });

    Sprite* jug = addMilkJug(kitchen, 6, true);
    animate(pot, kWhileCooking, jug, [](float seconds) {
        // The shares are 0.3 + 0.6 + 0.1 = 1, so the jug is back on its stand just as the cooking
        // ends. The first glide leaves it at -40 degrees, the angle from which tip carries on.
        return sequence(
            {glide(0.3f * seconds, kJugPours, -40), tip(seconds, -1), glide(0.1f * seconds, kJugStands, 0)});
    });
    // The stream is a child of the jug and turns with it: its 40 degrees cancel the jug's -40, and
    // its 55 the jug's -55. The 0.3 here matches the share of the jug's first glide, so change the
    // two together.
    animate(
        pot, {.from = Event::Started, .until = Event::Cooked, .after = {0.3f}},
        addSprite(jug, "AFT1KMilkDhar.png", {.at = {15, 84}, .anchor = {0.9, 0.95}, .rotation = 40, .hidden = true}),
        [](float seconds) {
            return sequence({tip(seconds, 1), hide()});
        });
}

void createSheerKhurma(Kitchen& kitchen) {
    Station* pot = addStack(kitchen, kKhurmaPot, "AFT1KSheerKhurmaPot%d.png", 1,
                            {.at = {112, 275}, .depth = 5, .anchor = kFoot}, hasSlot(kKhurmaMachine), kInFrontOfFood)
                       .station;
    addCentred(pot, "AFT1KSheerKhurmaSpoon.png", kInFrontOfFood);
    addTouchArea(pot, {171, 341}, {2.3, 1.9});
    showMilkPour(kitchen, pot);

    Sprite* khurma = addFilm(pot, "AFT1KKhurmaINPot%d.png", 0, 30, 0.1f, {.at = kKhurmaLow});
    // Milk and shadow are children of the khurma, so they rise with it.
    Sprite* milk = addFilm(khurma, "AFT1KKhurmaMilk%d.png", 0, 30, 0.1f, {.at = {47, 34}, .opacity = 0});
    addSprite(khurma, "AFT1KKhurmaShadow.png", {49, 49}, -1);
    pot->on(Event::Started, [=](const Cooking& batch) {
        // The last batch left the khurma high and the milk opaque, so both are put back before
        // they move again. In a batch of 10 seconds the rise and the fade run from 4 to 9.
        khurma->setPosition(kKhurmaLow);
        khurma->run(later(0.4f * batch.seconds, moveTo(0.5f * batch.seconds, kKhurmaHigh)));
        milk->setOpacity(0);
        milk->run(later(0.4f * batch.seconds, fadeIn(0.5f * batch.seconds)));
    });

    // The bowls are numbered from right to left, and the number picks both identity and slot. They
    // take 11 to 13, and kGrill is 14, so a fourth would need new numbers.
    for (int index = 0; Vec2 at : {Vec2{247, 248}, Vec2{157, 248}, Vec2{67, 248}}) {
        Station* bowl = addStack(kitchen, kKhurmaBowl + index, "AFT1KSheerKhurmaBowl%d.png", 6, {.at = at, .depth = 6},
                                 hasSlot(kKhurmaMachine, index), 5)
                            .station;
        // The saucer hangs on the kitchen, not on the bowl, so it stays in view while an open bowl
        // is out of sight.
        addSprite(&kitchen, "AFT1KSheerKhurmaSaucer.png", {.at = at, .depth = 5, .hidden = !bowl->isOpen()});
        // The index goes up in its last use; a line added below this one would see the next bowl's
        // number.
        popUpWhenServed(bowl, bowl, kPopGap * static_cast<float>(index++));
    }
}

// Kebabs

void createKebab(Kitchen& kitchen) {
    constexpr struct {
        Vec2 skewer, plate;
    } kPortions[] = {{{169, 51}, {191, 156}}, {{134, 51}, {118, 153}}, {{94, 51}, {48, 153}}};

    const Stack grill =
        addStack(kitchen, kGrill, "AFT1KBGGrill%d.png", 3, {.at = {136, 58}, .depth = 80}, hasSlot(kGrillMachine));
    // A locked grill stands there cold.
    grill.station->show();
    // Only layers 1 and 2 depend on the grill being open; the others are left as they are.
    for (Sprite* embers : grill.range(1, 2))
        embers->setVisible(grill.station->isOpen());
    addTouchArea(grill.station, {136, 53}, {1.5, 1.7});
    emit(grill.station, kWhileBurnt, addParticles(&kitchen, kBlackSmoke, {135, 62}, 89));

    FoodLook skewers{.motion = [](int, float) { return wobble({{0.97, 0.97}, {1, 1}}, 0.1f, 0.05f); }};
    for (int index = 0; const auto& at : kPortions) {
        Station* plate = kitchen.addStation(kKebabPlate + index, format("AFT1KKebabStoragePlate%d.png", index),
                                            {.at = at.plate, .depth = 88}, hasSlot(kGrillMachine, index));
        // The index goes up here, ahead of the continue, so a locked plate still uses up its
        // number and the next one gets the right identity and slot.
        popUpWhenServed(plate, addCentred(plate, "AFT1KKebabONPlate.png"), kPopGap * static_cast<float>(index++));
        if (!plate->isOpen())
            continue;
        // Rods and kebabs are laid only for open plates, one for each. Depths 86 and 87 put them
        // over the grill at 80 and under the plates at 88.
        addSprite(&kitchen, "AFT1KRodONGrill.png", at.skewer, 86);
        skewers.pieces.push_back(addFood(&kitchen, "AFT1KKebabONGrill%d.png", 0, {.at = at.skewer, .depth = 87}));
        skewers.pieces.back()->show();
    }
    // This waits for the loop to end, because the loop fills the list of pieces.
    showFood(grill.station, skewers);
    addTray(kitchen, {kVegetableTray, kVegetables, "AFT1KKebabVeg%d.png", 4, {270, 163}, 88});
}

// The karahis

/// Pieces with no burnt picture of their own: a scorch is laid over all of them.
std::vector<Food*> addMorsels(Node* parent, const char* pattern, std::initializer_list<Vec2> points) {
    std::vector<Food*> morsels;
    for (Vec2 at : points) {
        // The count so far is the piece's number: the third mantu point gives AFT1KMantu2_0.png
        // and AFT1KMantu2_1.png. The points must therefore follow the order of the pictures, and a
        // pattern needs room for two numbers.
        const int piece = static_cast<int>(morsels.size());
        morsels.push_back(
            parent->add<Food>({.at = at, .depth = 2}, format(pattern, piece, 0), format(pattern, piece, 1), ""));
    }
    return morsels;
}

void showPulao(Station* karahi) {
    Food* rice = addFood(karahi, "AFT1KPulaoRiceINKarahi%d.png", 0);
    // The morsels are children of the rice at depth 2, so depth 10 brings the rice's burnt layer
    // out on top of them.
    rice->burntLayer()->setDepth(10);
    showFood(karahi, {{rice}, kPulao});
    showFood(karahi, {addMorsels(rice, "AFT1KPulaoRiceMeat%d_%d.png", {{45, 49}, {27, 26}, {67, 30}}), kPulao});
}

void showMantu(Station* karahi) {
    reveal(karahi, {.from = Event::Started, .dish = kMantu}, addCentred(karahi, "AFT1KMantuJali.png"));
    Sprite* base = addCentred(karahi, "AFT1KMantuBase.png");
    // The base is made transparent and serves as a holder for the pieces. The scorch takes its
    // picture and centre from it, and lies at depth 5, over the morsels at 2.
    base->setOpacity(0);
    std::vector<Food*> pieces = addMorsels(base, "AFT1KMantu%d_%d.png", {{64, 64}, {46, 41}, {85, 43}});
    pieces.push_back(base->add<Food>({.at = base->centre(), .depth = 5}, "", "", "AFT1KMantuBase.png"));
    showFood(karahi, {pieces, kMantu});
}

/// The cap drops on the karahi and lifts off it. In between the lid takes its place, and rocks on the steam.
void showCovering(Station* karahi, Sprite* lid) {
    constexpr float kSwing = 0.1f;
    // Anchored at its top edge, the cap starts raised and squashed to half its height, which is
    // also how the opening swing leaves it.
    Sprite* cap =
        addSprite(karahi, "AFT1KKarahiCap.png", {.at = kCapOpen, .depth = 16, .anchor = {0.5, 1}, .hidden = true});
    cap->setScale(1, 0.5f);
    // Stopping the old actions matters when one swing follows close on another: the first one's
    // closing hide() would otherwise take the cap away in the middle of the second. The pointer is
    // copied because the handlers run after this function has returned.
    const auto swing = [cap](Vec2 to, float height) {
        cap->stopActions();
        cap->run(sequence({show(), together({moveTo(kSwing, to), scaleTo(kSwing, 1, height)}), hide()}));
    };
    karahi->on(Event::Started, [swing] { swing(kCapShut, 1); });
    karahi->on(Event::Cooked, [swing] { swing(kCapOpen, 0.5f); });
    playOn(karahi, Event::Cooked, "steam release_china food truck.mp3");

    // The same kSwing that times the cap's drop holds back the lid and the first steam, so the lid
    // appears when the cap is down. Depth 15 keeps it just under the cap at 16.
    constexpr Phase kCovered{.from = Event::Started, .until = Event::Cooked, .after = {0, kSwing}};
    lid->hide();
    lid->setDepth(15);
    animate(karahi, kCovered, lid, [](float) { return rock({3, -3, -3, 3}, 0.5f, 0); });
    emit(karahi, kCovered, addParticles(karahi, "AFT1KKarahiSteamStart.plist", kKarahiSteam, 10));
    emit(karahi, kWhileReady, addParticles(karahi, "AFT1KKarahiSteamEnd.plist", kKarahiSteam, 10));
}

void createPulaoTray(Kitchen& kitchen) {
    addSprite(&kitchen, "AFT1KBGWood2.png", {.at = {612, 24}, .depth = 88, .hidden = !owns(kRawPulao)});
    const Stack tray = addTray(kitchen, {kPulaoTray, kRawPulao, "AFT1KPulaoRaw%d.png", 2, {591, 4}, 89});
    tray.place(1, 1, {110, 98});
    tray[1]->setDepth(-1);
    tray.place(2, 2, {117, 81});
    addTouchArea(tray.station, {613, 36}, {1.5, 1.4});
    // One particle system, made while building, serves all taps: restart() begins it afresh, so
    // tapping adds no new nodes.
    tray.station->on(Event::Tapped,
                     [grains = addParticles(&kitchen, "AFT1KRiceRawTap.plist", {590, 45}, 95)] { grains->restart(); });
}

void createKarahiFood(Kitchen& kitchen) {
    // The first karahi stands in the middle, the second on the right and the third on the left.
    // They take identities 20 to 22, and kMantuTray is 23, so there is no number free for a
    // fourth.
    for (int index = 0; Vec2 at : {Vec2{524, 134}, Vec2{658, 134}, Vec2{390, 134}}) {
        const Stack karahi = addStack(kitchen, kKarahi + index, "AFT1KKarahiPart%d.png", 2, {.at = at, .depth = 86},
                                      hasSlot(kKarahiMachine, index), kInFrontOfFood);
        // Picture 2 of the stack is the lid. showCovering hides it at once and shows it only while
        // the food cooks.
        showCovering(karahi.station, karahi[2]);
        showPulao(karahi.station);
        showMantu(karahi.station);
        emit(karahi.station, kWhileBurnt, addParticles(karahi.station, kBlackSmoke, kKarahiSteam, 10));
        ++index;
    }
    createMantuDough(kitchen);
    createPulaoTray(kitchen);

    const Stack gravy = addTray(kitchen, {kGravyPot, kChanaGravy, "AFT1KChanaNGravy%d.png", 2, {282, 61}, 89});
    gravy.place(2, 2, {36, 86});
    addFilm(gravy.station, "AFT1KGravy%d.png", 0, 30, 0.1f, {.at = {67, 73}});
    // Both layers go to kInFrontOfFood, the depth that pots and pans here give to whatever covers
    // their contents, because the gravy film belongs behind them.
    for (Sprite* layer : gravy.range(1, 2))
        layer->setDepth(kInFrontOfFood);
    addTray(kitchen, {kSlawBowl, kCarrotSlaw, "AFT1KCarrotSlaw%d.png", 4, {770, 50}, 89});
}

// Bolani and gosh-e-fil

void addFryPan(Kitchen& kitchen, int index, const Placement& place) {
    Station* pan = addStack(kitchen, kFryPan + index, "AFT1KBolaniFryPan%d.png", 1, place,
                            hasSlot(kFryPanMachine, index), kInFrontOfFood)
                       .station;
    // Oil is tied to the pan being full, whereas the woks get their oil film without any such
    // condition.
    reveal(pan, kWhileFull, addFilm(pan, "AFT1KPanOil%d.png", 0, 30, 0.1f, {.at = {70, 51}}));
    showFood(pan, {addFoodPieces(pan, "AFT1KBolaniINPan%d_%d.png", 2)});
    emit(pan, kWhileBurnt, addParticles(pan, kBlackSmoke, kPanSmoke, 5));
}

void createBolani(Kitchen& kitchen) {
    addFryPan(kitchen, 0, {.at = {914, 229}, .depth = 15});
    // The second pan stands further back: higher on the screen, one depth lower and at 0.95 of the
    // size. The woks are arranged in the same way.
    addFryPan(kitchen, 1, {.at = {878, 324}, .depth = 14, .scale = 0.95f});

    const Stack tray = addTray(kitchen, {kBolaniTray, kRawBolani, "AFT1KBolaniRaw%d.png", 4, {909, 72}, 1});
    tray.place(2, 2, {100, 32});
    tray.place(4, 4, {55, 35});
    addTouchArea(tray.station, {918, 46}, {1.1, 1.5});
    kitchen.addStation(kChutneyBowl, "AFT1KBolaniGreenChutney.png", {.at = {771, 235}, .depth = 5},
                       owns(kGreenChutney));
    kitchen.addStation(kYogurtBowl, "AFT1KBolaniYogurt.png", {.at = {757, 318}, .depth = 5}, owns(kYogurt));
}

void addWok(Kitchen& kitchen, int index, const Placement& place) {
    Station* wok =
        addStack(kitchen, kWok + index, "AFT1KGoshEFilWok%d.png", 1, place, hasSlot(kWokMachine, index), kInFrontOfFood)
            .station;
    addFilm(wok, "AFT1KOilFrame%d.png", 0, 30, 0.1f, {.at = {66, 53}});
    showSplash(wok, addSprite(wok, "AFT1KGoshEFilOilUP.png", {.at = wok->centre(), .depth = 4, .opacity = 0}));
    wok->add<ParticleSystem>({.at = kPanSmoke, .depth = 5}, "AFT1KOilIdle.plist");
    showSmoke(wok,
              {.at = kPanSmoke, .depth = 5, .white = "ITT1RFryingPanOilBubbleAdd.plist", .whiteDuring = kWhileCooking});

    showFood(wok, {.pieces = {addFood(wok, "AFT1KGoshEFilINWok%d.png", 0, {.at = {66, 51}, .depth = 2, .scale = 0.7f})},
                   .motion = [](int, float seconds) {
                       // The first tenth of the time brings the pastry from 0.7 to full size and
                       // lifts it from {66, 51} to kPastryFloats. Over 8 seconds that takes 0.8,
                       // and then it simmers.
                       return sequence(
                           {together({scaleTo(0.1f * seconds, 1), moveTo(0.1f * seconds, kPastryFloats)}), simmer(1)});
                   }});
}

void createGoshEFil(Kitchen& kitchen) {
    addWok(kitchen, 0, {.at = {1064, 235}, .depth = 13});
    addWok(kitchen, 1, {.at = {1008, 327}, .depth = 12, .scale = 0.95f});
    createGoshEFilDough(kitchen);
    kitchen.addStation(kSprinkleBowl, "AFT1KGoshEFilSprinkle.png", {.at = {783, 154}, .depth = 5}, owns(kSprinkle));
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "AFT1KBG1.png", {kScreenCentre.x, 353}, 0);
    addSprite(&kitchen, "AFT1KBG0.png", {859, 125}, 0);
    install(kitchen, Dustbin{"AFT1KBGDustbin.png", {.at = {634, 143}, .anchor = kFoot}, "AFT1KBGDustbinTop.png"});
    // The dustbin has to be installed first, since its station is looked up here to carry the
    // shadow.
    addCentred(&kitchen.station(kDustbin), "AFT1KBGDustbinShadow.png", 2);
    createHangings(kitchen);
    // Depth 85 lies over the grill at 80 but under the skewers and karahis, which start at 86.
    addSprite(&kitchen, "AFT1KBG2.png", {427, 96}, 85);
    install(kitchen, StoragePlates{.picture = "AFT1KBGStorage.png",
                                   .at = {{{378, 278}, {507, 278}, {637, 278}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_Afghanistan_T1"});
    createSheerKhurma(kitchen);
    createKebab(kitchen);
    createKarahiFood(kitchen);
    createBolani(kitchen);
    createGoshEFil(kitchen);
    // The three karahis are put up by createKarahiFood, so this has to come after it.
    padlockUnbought(kitchen, {kKarahi, kKarahi + 1, kKarahi + 2});
}

} // namespace quillan::afghanistan
