/*
 * Puts together the sprites of the Melbourne truck and ties their moves to the progress of its
 * stations. buildKitchen lays the backdrops, then calls one create function for each group of
 * stations, which adds the machine along with its trays and sauces. The looks are set up once; the
 * phase, and in the fryers also the dish, then choose what is seen. Later sprites cover earlier
 * ones of the same depth, so the order of the calls counts.
 */
#include "restaurants/melbourne/description.h"

#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/melbourne/shapers.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::melbourne {
namespace {

using namespace act;

void addSteamer(Kitchen& kitchen) {
    // Stand and machine share one placement, depth included, so the stand has to be added first to
    // lie behind.
    const Placement place{.at = {1002, 274}, .depth = 8, .anchor = kFoot};
    const bool open = hasSlot(kDumplingMaker);
    addSprite(&kitchen, "AUT1MMomoMachineStand.png", place)->setVisible(open);
    const Stack parts = addStack(kitchen, kSteamer, "AUT1MMomoMachine%d.png", 4, place, open);
    Station* steamer = parts.station;
    for (Sprite* part : parts.range(1, 2))
        part->setAnchor(kFoot);
    parts.place(1, 2, {steamer->width() / 2, 0});
    parts.place(3, 3, {68, 78});
    parts.place(4, 4, {60, 86});
    parts[3]->hide();
    parts[4]->setDepth(5);

    // The machine is anchored at its foot, so the pulse to 0.98 of its height presses it down
    // without lifting it off its base.
    animate(steamer, kWhileFull, steamer, [](float) { return forever(bump({1, 0.98}, 0.18f)); });
    animate(steamer, kWhileFull, parts[3], [](float) { return jiggle(2); });
    swapPicture(steamer, kWhileBurnt, parts[3], "AUT1MMomoBurned.png");
    showSmoke(steamer,
              {.at = steamer->centre() + Vec2{-5, 20}, .white = "AUT1MSteam.plist", .black = "AUT1MSteamBlack.plist"});
}

void addDumplingPlate(Kitchen& kitchen, int index, Vec2 at) {
    constexpr Phase kLoaded{Event::Loading};
    const Stack parts = addStack(kitchen, kDumplingPlate + index, "AUT1MMomoPlate%d.png", 3, {.at = at, .depth = 9},
                                 hasSlot(kDumplingMaker, index));
    Station* plate = parts.station;
    // Puts a layer where its move begins, out of sight; on loading it is shown after the wait and
    // runs its landing. The inner lambda copies wait and landing, which are gone by the time the
    // plate is loaded.
    const auto lay = [&](int part, Vec2 from, Vec2 scale, float wait, const Action& landing) {
        parts.place(part, part, from);
        parts[part]->setScale(scale.x, scale.y);
        parts[part]->hide();
        animate(plate, kLoaded, parts[part], [=](float) { return sequence({hide(), delay(wait), show(), landing}); });
    };
    const auto fall = [](float seconds) { return sequence({moveBy(seconds, {0, -30}), bump({1.1, 0.9}, 0.05f)}); };
    // Layer 1 falls from y 93 to 63 in 0.1 s. Layer 2 sets off at 0.05 s and is down at 0.12 s,
    // just as layer 3 starts to grow and the plate itself gives its bump.
    lay(1, {35, 93}, {1, 1.15}, 0, fall(0.1f));
    lay(2, {66, 82}, {1, 1.15}, 0.05f, fall(0.07f));
    lay(3, {49, 35}, {0.8, 0.8}, 0.12f, scaleTo(0.1f, 1));
    plate->on(Event::Loading, [plate] { plate->run(later(0.12f, bump({1.1, 1.1}))); });
}

void createMomo(Kitchen& kitchen) {
    addSteamer(kitchen);
    addDumplingPlate(kitchen, 0, {919, 271});
    addDumplingPlate(kitchen, 1, {879, 342});
    addDumplingPlate(kitchen, 2, {1032, 267});

    const Stack sauce = addTray(kitchen, {kBeanSauceBowl, kBeanSauce, "AUT1MMomoSauce%d.png", 1, {759, 318}, 10});
    sauce.place(1, 1, {57, 76});
    sauce[1]->setDepth(-1);
}

void addSoupBowl(Kitchen& kitchen, int index, Vec2 at, int depth) {
    const Stack bowl = addStack(kitchen, kSoupBowl + index, "AUT1MSoupBowl%d.png", 3,
                                {.at = at, .depth = depth, .anchor = kFoot}, hasSlot(kSoupMaker, index));
    bowl.place(3, 3, {62, 48});
    // The bowl itself springs up, once the whole cooking time has passed and its turn has come:
    // bowls 0, 1 and 2 follow after 0, 0.05 and 0.1 s, in step with the stagger of the batch
    // filler.
    springUpWhenFilled(bowl.station, bowl.station, {1, kServingGap * index});
}

void createDragonSoup(Kitchen& kitchen) {
    const bool open = hasSlot(kSoupMaker);
    addSprite(&kitchen, "AUT1MSoupMakerStand.png", {.at = {88, 126}, .depth = 55, .hidden = !open});
    const Stack pot =
        addStack(kitchen, kSoupPot, "AUT1MSoupMaker%d.png", 3, {.at = {87, 92}, .depth = 56, .anchor = kFoot}, open);
    pot.place(1, 1, {101, 77});
    // Run directly and not through a phase, so the soup moves even while nothing is cooking. The
    // same goes for layer 3 below.
    pot[1]->run(film("AUT1MDragonSoupFrame%d.png", 30));
    pot.place(3, 3, {40, 93});
    pot[3]->run(loop({moveTo(vary(1, 0.5f), {vary(35, 20), vary(80, 25)}), delay(vary(0.5f, 0.5f))}));

    addSprite(&kitchen, "AUT1MSoupMakerThread.png", {.at = {71, 95}, .depth = 56, .hidden = !open});
    addSprite(&kitchen, "AUT1MSoupBowlStand.png", {.at = {87, 39}, .depth = 57, .hidden = !open});
    addSoupBowl(kitchen, 0, {79, -2}, 60);
    addSoupBowl(kitchen, 1, {49, 39}, 58);
    addSoupBowl(kitchen, 2, {128, 39}, 58);
}

void addMojitoBar(Kitchen& kitchen) {
    const Stack parts =
        addStack(kitchen, kMojitoBar, "AUT1MMojitoBox%d.png", 3, {.at = {118, 288}, .depth = 8}, hasSlot(kMojitoMaker));
    // Depths 3 and 4 stay free between the second and the third part; the lemons go in at 3.
    for (int part = 1; int depth : {1, 2, 5})
        parts[part++]->setDepth(depth);
    Station* bar = parts.station;

    const auto stand = [](Node* parent, const char* pattern, int number, Vec2 at, int depth = 0) {
        return addSprite(parent, format(pattern, number), {.at = at, .depth = depth, .anchor = kFoot});
    };
    Sprites bottles;
    for (int number = 0; Vec2 at : {Vec2{138, 125}, Vec2{84, 93}, Vec2{90, 61}, Vec2{133, 88}}) {
        bottles.push_back(stand(bar, "AUT1MMojitoBottles%d.png", number, at, number > 0 ? 1 : 0));
        ++number;
    }
    // Lemon 0 carries the others as its children, so their places are measured from it.
    Sprites lemons{stand(bar, "AUT1MMojitoLemon%d.png", 0, {73, 16}, 3)};
    const Vec2 middle{lemons[0]->width() / 2, 0};
    for (int number = 1; Vec2 at : {Vec2{47, 40}, Vec2{89, 42}, middle, Vec2{66, 20}, middle, Vec2{21, 14}})
        lemons.push_back(stand(lemons[0], "AUT1MMojitoLemon%d.png", number++, at));

    // The sprites that stretch are the bar's children, so the bar itself would count as idle. The
    // delay of 0.6 s keeps it busy and so turns away further taps. The last of the four lemons
    // starts at 0.24 + 0.1 = 0.34 s, inside that time. Lemons 3 and 5, which share the middle
    // place, are left still.
    bar->on(Event::Tapped, [=] {
        if (bar->hasActions())
            return;
        const Action stretch = bump({1.05, 1.2});
        bar->run(delay(0.6f));
        runInTurn({lemons[1], lemons[2], lemons[4], lemons[6]}, 0.08f, later(0.1f, stretch));
        runInTurn({bottles.rbegin(), bottles.rend()}, 0.08f, stretch);
    });
}

void addGlassStand(Kitchen& kitchen, int index, Vec2 at) {
    const Stack parts = addStack(kitchen, kGlassStand + index, "AUT1MMojitoGlassStand%d.png", 3,
                                 {.at = at, .depth = 14 - index}, hasSlot(kMojitoMaker, index), 3);
    Station* stand = parts.station;
    parts.place(1, 2, {27, 18});
    parts.place(3, 3, {56, 45});
    parts[3]->setScale(0);

    Sprite* glass = addSpriteStack(stand, "AUT1MMojitoGlass%d.png", 10, {.at = {18, 12}, .anchor = kFoot}).front();
    glass->add<ParticleSystem>({.at = {46, 23}}, "AUT1MMojitoBubble.plist");
    // A tap on the glass counts as well as one on the stand, but only while the glass is visible.
    // Without that check, the empty place above the stand would answer too.
    stand->setTouchTest([=](Vec2 point) { return stand->isHit(point) || (glass->isVisible() && glass->isHit(point)); });

    // The glass and layers 2 and 3 share this timing, so that they appear together. The 1 waits
    // for the whole cooking time, and the third glass adds 0.1 s to it.
    const Phase served{.from = Event::Started, .after = {1, kServingGap * index}};
    springUpWhenFilled(stand, glass, served.after);
    reveal(stand, served, parts[2]);
    animate(stand, served, parts[3], [](float) { return ease(Ease::BackOut, scaleTo(0.1f, 1)); });
}

void createMojito(Kitchen& kitchen) {
    addMojitoBar(kitchen);
    addSprite(&kitchen, "AUT1MMojitoGlassRod.png", {.at = {206, 285}, .depth = 10, .hidden = !hasSlot(kMojitoMaker)});
    addGlassStand(kitchen, 0, {193, 211});
    addGlassStand(kitchen, 1, {221, 270});
    addGlassStand(kitchen, 2, {242, 326});
}

void showMuffin(Station* fryer) {
    constexpr Phase kFrying{.from = Event::Started, .dish = kMuffin};
    emit(fryer, kFrying, addParticles(fryer, "AUT1MMeatBunOilParti.plist", fryer->centre() - Vec2{10, 0}));
    Food* muffin = addFood(fryer, "AUT1MMeatBunINFryer%d.png", 0, {.at = {64, 61}});
    showFood(fryer, {.pieces = {muffin}, .dish = kMuffin, .brownsUntil = {0.9f}, .motion = [](int, float) {
                         return jiggle();
                     }});
    // The oil is a child of the muffin, so it shakes with it, and a depth of -1 keeps it
    // underneath. Its film is spread over the given seconds and then hidden, or the last frame
    // would stay.
    animate(fryer, kFrying,
            addSprite(muffin, "AUT1MMeatBunOil0.png", {.at = muffin->centre(), .depth = -1, .hidden = true}),
            [](float seconds) {
                return sequence({playFilm("AUT1MMeatBunOil%d.png", 0, 15, seconds), hide()});
            });
}

void showCrab(Station* fryer) {
    constexpr Phase kFrying{.from = Event::Started, .dish = kCrab};
    constexpr Vec2 kOil{63, 62};
    reveal(fryer, kFrying, addFilm(fryer, "AUT1MCrabOil%d.png", 0, 30, 0.1f, {.at = kOil}));
    reveal(fryer, kFrying, addSprite(fryer, "AUT1MCrabOilUP.png", kOil, 2));
    emit(fryer, {Event::Started, Event::Cooked, kCrab},
         addParticles(fryer, "AUT1MFryerOilBubbleAdd.plist", fryer->centre(), 6));

    // It comes up from under the oil.
    Food* crab =
        addFood(fryer, "AUT1MCrabINFryer%d.png", 0, {.at = {71, 37}, .depth = 1, .anchor = kFoot, .scale = 0.8f});
    showFood(fryer, {.pieces = {crab}, .dish = kCrab, .brownsUntil = {0.9f}, .motion = [](int, float seconds) {
                         return together({jiggle(), scaleTo(0.2f * seconds, 1), moveTo(0.2f * seconds, {66, 45})});
                     }});
    // The crab starts at depth 1, below the upper oil at 2, and rises for a fifth of the frying.
    // After the same fifth it goes to depth 3, over the oil; in a fry of 10 s that is at 2 s. The
    // second callback puts it back to 1, or the next crab would start on top.
    during(
        fryer, {.from = Event::Started, .dish = kCrab, .after = {0.2f}}, [crab](const Cooking&) { crab->setDepth(3); },
        [crab] { crab->setDepth(1); });
}

void addFryer(Kitchen& kitchen, int index, Vec2 burnerAt, Vec2 at) {
    const bool open = hasSlot(kDeepFryer, index);
    addSprite(&kitchen, "AUT1MCommonStoveBurner.png", {.at = burnerAt, .depth = 51, .hidden = !open});
    Station* fryer = addStack(kitchen, kFryer + index, "AUT1MCommonStoveFryer%d.png", 1, {.at = at, .depth = 55}, open,
                              kInFrontOfFood)
                         .station;
    showMuffin(fryer);
    showCrab(fryer);
    showSmoke(fryer, {.at = fryer->centre(), .depth = 6, .white = "CTT1FryerSmoke.plist"});
}

void addMuffinTray(Kitchen& kitchen) {
    const Stack tray = addStack(kitchen, kMuffinTray, "AUT1MMeatBunRaw%d.png", 5, {.at = {943, -4}, .anchor = kFoot},
                                owns(kRawMuffins));
    // A tap is ignored while the tray still moves, or the hops would pile up. The layers go from 4
    // down to 0, one every 0.08 s.
    tray.station->on(Event::Tapped, [tray] {
        if (tray.station->hasActions())
            return;
        runInTurn({tray[4], tray[3], tray[2], tray[1], tray[0]}, 0.08f, later(0.1f, hop(0.1f, 10)));
        tray.station->run(sequence({scaleTo(0.1f, 1.1f, 0.95f), bump({0.9, 1.1}), delay(0.15f)}));
    });
}

void addEggs(Kitchen& kitchen) {
    Station* eggs =
        kitchen.addStation(kEggStand, "AUT1MEggToppingBase.png", {.at = {785, 132}, .depth = 10}, owns(kEggs));
    addLayers(eggs, "AUT1MEggTopping1_%d.png", 0, 4, {.at = {52, 77}});
    Sprite* water = addSpriteStack(eggs, "AUT1MEggTopping2_%d.png", 2, {.at = {64, 35}})[1];
    water->setPosition({55, 25});
    // act:: is spelt out because a plain animate also names the function that ties an action to a
    // station's phase.
    water->run(forever(act::animate(frames("AUT1MEggFrame%d.png", 0, 30), 0.05f)));
}

void createCommonStove(Kitchen& kitchen) {
    // Base and pipe follow the deep fryer, each fryer its own slot, and the trays, eggs and bottle
    // their ingredients.
    const bool hidden = !hasSlot(kDeepFryer);
    addSprite(&kitchen, "AUT1MCommonStoveBase.png", {.at = {1006, 147}, .depth = 50, .hidden = hidden});
    addSprite(&kitchen, "AUT1MCommonStovePipe.png", {.at = {856, 60}, .depth = 50, .hidden = hidden});
    addFryer(kitchen, 0, {939, 157}, {954, 172});
    addFryer(kitchen, 1, {1066, 157}, {1080, 172});
    addMuffinTray(kitchen);
    addTray(kitchen, {kCrabTray, kRawCrab, "AUT1MCrabRaw%d.png", 8, {1083, 38}, 0});
    addEggs(kitchen);
    addStack(kitchen, kHollandaiseBottle, "AUT1MYellowTopping%d.png", 1,
             {.at = {760, 180}, .depth = 9, .anchor = kFoot}, owns(kHollandaise));
}

} // namespace

// The last backdrop, at depth 80, lies in front of the soup bowls at 60 and the fryers at 55. The
// dustbin shares depth 1 with two backdrops, so it has to be added after them.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "AUT1MBG1.png", {.at = {499, 119}, .depth = 1, .anchor = kFoot});
    addSprite(&kitchen, "AUT1MBG4.png", {.at = {1001, 0}, .anchor = kFoot});
    addSprite(&kitchen, "AUT1MBG2.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    install(kitchen,
            Dustbin{"AUT1MDustbin1.png", {.at = {597, 127}, .depth = 1, .anchor = kFoot}, "AUT1MDustbin2.png"});
    addSprite(&kitchen, "AUT1MBG3New.png", {.at = {500, 0}, .depth = 80, .anchor = kFoot});
    install(kitchen, StoragePlates{.picture = "AUT1MStorage.png",
                                   .at = {{{351, 262}, {495, 262}, {644, 262}}},
                                   .unlockName = "StoragePlate_Melbourne_T1"});
    createMomo(kitchen);
    createDragonSoup(kitchen);
    createMojito(kitchen);
    createCommonStove(kitchen);
    createSpaghetti(kitchen);
}

} // namespace quillan::melbourne
