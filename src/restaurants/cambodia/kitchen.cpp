/*
 * Draws the Phnom Penh kitchen and animates its stations as they cook. Each create function adds
 * the stations for one kind of food, then attaches pictures, smoke and movements that start and
 * stop with the station's state. Movements are mostly timed as shares of the cook time, with
 * kQuickly for the short fixed ones. The pit's food hangs on the kitchen instead of its station,
 * so its positions are kitchen coordinates, while most other food is placed within its station.
 * buildKitchen runs everything once, before description.cpp installs the behaviour.
 */
#include "restaurants/cambodia/description.h"

#include "restaurants/looks/food.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::cambodia {
namespace {

using namespace act;

/// A lid shuts, or food is set over the fire, in this many seconds.
constexpr float kQuickly = 0.15f;

/// The lid leans against the steamer except while it cooks.
void showLeaningLid(Station* steamer, Sprite* lid) {
    // Place and angle are used twice, for the pose at the start and for the way back, so that the
    // lid returns exactly to where it began.
    constexpr Vec2 kLeansAt{11, 68};
    constexpr float kLeansBy = 250;
    lid->setPosition(kLeansAt);
    lid->setRotation(kLeansBy);
    // Stops the running glide before starting the next. If cooking ends while the lid is still
    // closing, it turns back from where it is and is not pulled two ways at once.
    const auto swing = [lid](Vec2 to, float angle) {
        lid->stopActions();
        lid->run(glide(kQuickly, to, angle));
    };
    // The first function runs when cooking begins and lays the lid flat on the centre; the second
    // runs when it ends. The lambdas hold copies, as they are called long after this function has
    // returned.
    during(
        steamer, kWhileCooking, [=](const Cooking&) { swing(steamer->centre(), 0); },
        [=] { swing(kLeansAt, kLeansBy); });
}

// Layer 2 of the stack is the lid and is handed to showLeaningLid. Two food looks share the
// steamer, and the dish named in each picks the one to show.
void addSteamer(Kitchen& kitchen, int index, const Placement& place) {
    const Stack parts = addStack(kitchen, kSteamer + index, "CAT1PSteamerPart%d.png", 2, place,
                                 hasSlot(kSteamerMachine, index), kInFrontOfFood);
    Station* steamer = parts.station;
    showLeaningLid(steamer, parts[2]);
    showFood(steamer, {{addFood(steamer, "CAT1PPorkINSteamer%d.png", 0)}, kPorkBuns});
    showFood(steamer, {{addFood(steamer, "CAT1PFishAmokINSteamer%d.png", 0)}, kFishAmok});
    // White smoke rises from Cooked until Burnt, so it also tells the player that the food is
    // ready to take.
    showSmoke(steamer, {.at = {55, 65}, .depth = 2, .whiteDuring = {Event::Cooked, Event::Burnt}});
    // The wobble sets absolute scales, so it has to be built around the steamer's own. The second
    // steamer at 0.92 swings between {0.95, 0.87} and {0.89, 0.97}; values around 1 would make it
    // jump in size.
    animate(steamer, kWhileCooking, steamer, [scale = place.scale](float) {
        return wobble({{scale + 0.03f, scale - 0.05f}, {scale - 0.03f, scale + 0.05f}}, 0.2f, 0);
    });
}

void createSteamer(Kitchen& kitchen) {
    addSteamer(kitchen, 0, {.at = {60, 134}, .depth = 10, .anchor = kFoot});
    addSteamer(kitchen, 1, {.at = {106, 214}, .depth = 9, .anchor = kFoot, .scale = 0.92f});
    addTray(kitchen, {kBunPile, kRawBuns, "CAT1PPorkRaw%d.png", 6, {42, 50}, 3}, {{50, 58}, {1, 1.9}});
    addTray(kitchen, {kKetchupBottle, kKetchup, "CAT1PPorkTopping%d.png", 2, {179, 155}, 8});
    addTray(kitchen, {kFishPile, kFish, "CAT1PFishAmokRaw%d.png", 6, {167, 56}, 3}, {{162, 52}, {1.2, 1.7}});
    addTray(kitchen, {kRicePot, kRice, "CAT1PFishAmokTopping%d.png", 4, {232, 226}, 7});
}

// Returns the pan so that createLokLak can give it a touch area, which differs in place and size
// for each pan.
Station* addPan(Kitchen& kitchen, int index, const Placement& place) {
    Station* pan =
        addStack(kitchen, kPan + index, "CAT1PFryer%d.png", 1, place, hasSlot(kFryPan, index), kInFrontOfFood).station;
    // The gravy is seen for as long as the pan is full, so it stays while the cooked dish waits to
    // be taken.
    reveal(pan, kWhileFull, addFilm(pan, "CAT1PGravyFrame%d.png", 0, 30, 0.1f, {.at = {82, 69}}));
    showFood(pan, {.pieces = addFoodPieces(pan, "CAT1PLokLakINFryer%d_%d.png", 12, {.at = pan->centre() + Vec2{5, 5}}),
                   .motion = [](int, float) {
                       return stirFry({1, 0});
                   }});
    showSmoke(pan, {.at = {83, 66}, .depth = 2});
    return pan;
}

void createLokLak(Kitchen& kitchen) {
    addTouchArea(addPan(kitchen, 0, {.at = {794, 249}, .depth = 8}), {802, 264}, {1.3, 1.5});
    addTouchArea(addPan(kitchen, 1, {.at = {772, 336}, .depth = 7, .scale = 0.92f}), {778, 352}, {1.3, 1.4});
    addTray(kitchen, {kBeefPile, kBeef, "CAT1PLokLakRaw%d.png", 4, {854, 58}, 3}, {{852, 55}, {1.6, 1.8}});
    addTray(kitchen, {kGarnishTray, kGarnish, "CAT1PLokLakTopping%d.png", 7, {831, 161}, 7}, {{827, 167}, {1.4, 1.6}});
}

// Where the parts of one pit slot go, in kitchen coordinates, because all of them are children of
// the kitchen. The lean is in degrees and applies to stick and meat alike; it stays 0 if left out.
struct PitLayout {
    Vec2 rack, cover, smoke, bamboo, stick, upperMeat, lowerMeat;
    float lean = 0;
};

// The wobble waits as long as the growth takes, so the two follow each other although they are
// started together. The growth brings the meat from 0.75 to full size.
Action swellOverFire(int /*piece*/, float /*seconds*/) {
    return together({scaleTo(kQuickly, 1), later(kQuickly, wobble({{0.95, 0.95}, {1, 1}}, 0.1f, 0.05f))});
}

// The stick and the two pieces of meat make up one skewer but are separate sprites. They share the
// lean, and the stick lies at depth 89, behind the meat at 90.
void showSkewer(Kitchen& kitchen, Station* slot, const PitLayout& at) {
    Sprite* stick =
        addSprite(&kitchen, "CAT1PMeatStick.png",
                  {.at = at.stick, .depth = 89, .anchor = {0.4, 0.25}, .rotation = at.lean, .hidden = true});
    // Lifts the stick by 20 as the pork is set over the fire, in the same 0.15 seconds that the
    // meat takes to grow.
    animate(slot, {.from = Event::Started, .dish = kBbqPork}, stick, [](float) { return moveBy(kQuickly, {0, 20}); });

    const std::vector<Food*> meat =
        addFoodPieces(&kitchen, "CAT1PMeatONStick%d_%d.png", 2,
                      {.at = at.upperMeat, .depth = 90, .scale = 0.75f, .rotation = at.lean});
    // Both pieces are created at the upper place, so the second has to be moved to the lower one.
    meat[1]->setPosition(at.lowerMeat);
    showFood(slot, {.pieces = meat, .dish = kBbqPork, .motion = swellOverFire});
}

void addPitSlot(Kitchen& kitchen, int index, const PitLayout& at) {
    const bool open = hasSlot(kFirePit, index);
    Station* slot = kitchen.addStation(kPitSlot + index, "CAT1PPitRack.png", {.at = at.rack, .depth = 86}, open);
    // The cover is the reverse of the slot: visible as long as the slot is closed, hidden once it
    // is open.
    addSprite(&kitchen, format("CAT1PbhthiCap%d.png", index), {.at = at.cover, .depth = 95, .hidden = open});

    showFood(slot, {.pieces = {addFood(&kitchen, "CAT1PBambooRiceINBhthi%d.png", 0,
                                       {.at = at.bamboo, .depth = 86, .anchor = kFoot, .scale = 1.1f})},
                    .dish = kKralan,
                    .motion = [](int, float) {
                        // The bamboo moves down by 10 and shrinks from 1.1 to full size, so it
                        // seems to be laid into the pit from nearer the viewer.
                        return together({moveBy(kQuickly, {0, -10}), scaleTo(kQuickly, 1)});
                    }});
    showSkewer(kitchen, slot, at);
    // With the kitchen as parent, the smoke's position is a kitchen coordinate, unlike the smoke
    // of steamers and pans.
    showSmoke(slot, {.at = at.smoke, .depth = 95, .parent = &kitchen});
}

/// The fire pit.
void createBhthi(Kitchen& kitchen) {
    // Listed from right to left, as are the slots' ticks in description.cpp at x 612, 505 and 390.
    // Leans of 350 and 352 are small turns of -10 and -8 degrees.
    constexpr PitLayout kSlots[] = {
        {{606, 77}, {613, 89}, {607, 75}, {609, 37}, {608, 20}, {607, 125}, {605, 79}, 350},
        {{505, 77}, {502, 89}, {504, 75}, {504, 37}, {503, 20}, {507, 125}, {501, 79}, 352},
        {{394, 77}, {392, 89}, {390, 75}, {396, 37}, {384, 20}, {399, 125}, {388, 79}},
    };
    addSprite(&kitchen, "CAT1PBGCoil.png", {.at = {489, 59}, .depth = 86, .hidden = !hasSlot(kFirePit)});
    // Depth 87 puts this fire in front of the racks and the bamboo at 86, yet behind the front
    // scenery at 88 and the meat at 90. The yellow fire at 85 stays behind them all.
    kitchen.add<ParticleSystem>({.at = {505, 67}, .depth = 87}, "CAT1PFirePitFire.plist");
    kitchen.add<ParticleSystem>({.at = {505, 35}, .depth = 85}, "CAT1PFirePitYellowFire.plist");
    for (int index = 0; const PitLayout& slot : kSlots)
        addPitSlot(kitchen, index++, slot);

    addTray(kitchen, {kPorkPile, kPork, "CAT1PMeatRaw%d.png", 8, {279, 73}, 89}, {{283, 85}, {1.1, 2.5}, 8});
    addTray(kitchen, {kBambooPile, kBambooRice, "CAT1PRiceRaw%d.png", 4, {714, 75}, 89}, {{706, 83}, {1.1, 2.5}, 352});
}

void addCurryBowl(Kitchen& kitchen, int index, const Placement& place) {
    const Stack layers =
        addStack(kitchen, kCurryBowl + index, "CAT1PKhmercurriesBowl%d.png", 3, place, hasSlot(kCurryMachine, index));
    Station* bowl = layers.station;
    bowl->bar().setDepth(8);
    // Layer 2 is seen only while the curry is ready, so the bowl looks empty before that.
    reveal(bowl, kWhileReady, layers[2]);
    // The lag is worked out once for each bowl: 0 for the first and 0.05 seconds for the second.
    // Bowls that finish together therefore squash one just after the other.
    bowl->on(Event::Cooked, [bowl, lag = 0.05f * static_cast<float>(index)] { bowl->run(later(lag, squash())); });
}

void createKhmercurries(Kitchen& kitchen) {
    const Stack pot = addStack(kitchen, kCurryPot, "CAT1PKhmercurriesPot%d.png", 4, {.at = {149, 360}, .depth = 5},
                               hasSlot(kCurryMachine));
    // Equal first and last numbers make a range of one layer.
    pot.place(2, 2, {63, 89});
    pot.place(4, 4, {53, 126});
    pot[2]->run(film("CAT1PSoupFrame%d.png", 30));
    addCurryBowl(kitchen, 0, {.at = {230, 315}, .depth = 6});
    addCurryBowl(kitchen, 1, {.at = {283, 356}, .depth = 5});
}

/// The scoop is drawn across the drum and rolls a ball before it.
void showScooping(Station* drum) {
    // Anchored at its corner, the furrow grows away from the point where the scoop sets in.
    Sprite* furrow =
        addSprite(drum, "CAT1PIceCreamLine.png", {.at = {138, 175}, .anchor = {1, 1}, .scale = 0.5f, .opacity = 0});
    // The shares add up to 0.9 of the cook time. With 10 seconds the furrow starts to show at 2,
    // is fully visible at 3 and reaches full length at 9.
    animate(drum, kWhileFull, furrow, [](float seconds) {
        return sequence({delay(0.2f * seconds), fadeIn(0.1f * seconds), scaleTo(0.6f * seconds, 1)});
    });
    animate(drum, kWhileFull, addSprite(drum, "CAT1PIceCreamScoop.png", {.at = {159, 167}, .hidden = true}),
            [](float seconds) {
                return moveTo(seconds, {113, 144});
            });
    // The ball covers the same 46 units to the left as the scoop, in the same time, so it stays
    // ahead of it. It is fully grown at 0.9 of the way.
    animate(drum, kWhileFull,
            addSprite(drum, "CAT1PIceCreamBall.png", {.at = {128, 173}, .scale = 0.5f, .hidden = true}),
            [](float seconds) {
                return together({moveTo(seconds, {82, 158}), scaleTo(0.9f * seconds, 1)});
            });
}

void createIcecream(Kitchen& kitchen) {
    showScooping(
        addTray(kitchen, {kIceCreamDrum, kIceCreamBucket, "CAT1PIceCreamDrum%d.png", 2, {1070, 62}, 85}).station);

    // The base holds both tubs, so it is hidden only if neither topping is owned.
    const Sprites layers =
        addSpriteStack(&kitchen, "CAT1PIceCreamToppingBase%d.png", 2,
                       {.at = {996, 215}, .depth = 8, .hidden = !owns(kFlavor) && !owns(kBlueberry)});
    layers[2]->setDepth(kInFrontOfFood);
    Sprite* base = layers[0];
    // The tubs are children of the base, so their places are measured within it and they move with
    // it.
    Station* flavor =
        kitchen.addStationTo(base, kFlavorTub, "CAT1PIceCreamBlueCream.png", {.at = {56, 60}}, owns(kFlavor));
    Station* berries = kitchen.addStationTo(base, kBlueberryTub, format("CAT1PIceCreamBlueBerry%d.png", 0),
                                            {.at = {152, 60}}, owns(kBlueberry));
    addLayers(berries, "CAT1PIceCreamBlueBerry%d.png", 1, 5);

    // The touch areas are in kitchen coordinates and the covers in those of the base. The order
    // sets which cover picture a tub gets: 0 for flavor, 1 for blueberry.
    const struct {
        Station* station;
        Vec2 touchArea, cover;
    } tubs[] = {{flavor, {941, 222}, {57, 70}}, {berries, {1045, 222}, {157, 70}}};
    for (int index = 0; const auto& tub : tubs) {
        // Turns the kitchen point into one inside the base. For flavor, {941, 222} minus the base
        // at {996, 215} is {-55, 7}, counted from the base's centre.
        addTouchArea(tub.station, base->centre() + tub.touchArea - base->position(), {0.96, 1.2});
        // The tubs have squashes turned off in their station rows; the whole base answers the tap
        // instead.
        tub.station->on(Event::Tapped, [base] { TapEffect(base); });
        addSprite(base, format("CAT1PIceCreamToppingCap%d.png", index++),
                  {.at = tub.cover, .depth = 20, .hidden = tub.station->isOpen()});
    }
}

/// Of the cook time: when the knife is through.
constexpr float kCutShare = 0.86f;

// Plays the slicing of one cake in step with the refill. A second knife does the cutting while the
// resting one is hidden, and the slices appear once it is through.
void showCutting(Station* plate, Sprite* restingKnife) {
    Sprite* end = addSprite(plate, "CAT1PBananaActionPiece.png", {.at = {50, 49}, .depth = 3, .anchor = kFoot});
    // The end piece starts to tip at 0.35 of the cook time and fades over 0.51, so it vanishes at
    // 0.86, which is kCutShare. Keep this sum in line with that constant.
    animate(plate, kWhileFull, end, [](float seconds) {
        return later(0.35f * seconds, together({rotateTo(0.4f * seconds, 340), fadeOut(0.51f * seconds)}));
    });
    Sprite* knife =
        addSprite(plate, "CAT1PBananaActionKnife.png",
                  {.at = {108, 65}, .anchor = {0.25, 0.25}, .rotation = 240, .flipX = true, .hidden = true});
    animate(plate, kWhileFull, knife, [](float seconds) {
        return sequence({moveTo(kCutShare * seconds, {103, 31}), hide()});
    });
    // The exact opposite of the cutting knife: gone while that one moves and back when it hides,
    // so a single knife is in view.
    animate(plate, kWhileFull, restingKnife, [](float seconds) {
        return sequence({hide(), later(kCutShare * seconds, show())});
    });

    // Shadows and slices run through the same lags, since the lag starts again at 0 for each
    // pattern. That way each slice pops up together with its own shadow.
    for (const char* pattern : {"CAT1PCakePieceShadow%d.png", "CAT1PCakePiece%d.png"})
        for (float lag = 0; Sprite * slice : addLayers(plate, pattern, 0, 2, {.at = {125, 35}, .scale = 0})) {
            // The lag is in seconds, while the rest are shares of the cook time. With 10 seconds,
            // the slice with a lag of 0.2 starts at 8.8 and is full size at 9.8. Below 5 seconds
            // that slice would still be growing when the time is up.
            animate(plate, kWhileFull, slice,
                    [lag](float seconds) { return later(kCutShare * seconds + lag, scaleTo(0.1f * seconds, 1)); });
            lag += 0.1f;
        }
}

void createBananaCake(Kitchen& kitchen) {
    const Stack plate = addTray(kitchen, {kCakePlate, kCakeRoll, "CAT1PBananaPLate%d.png", 3, {963, 327}, 6});
    plate.place(1, 2, {100, 70});
    plate.place(3, 3, {25, 43});
    // Layer 3 of the plate is the resting knife that showCutting hides and brings back.
    showCutting(plate.station, plate[3]);
    addTouchArea(plate.station, {965, 335}, {1.8, 1.4});
}

} // namespace

// Depth decides what covers what, so new scenery must be fitted in by number: the pit's parts lie
// between the backgrounds at 85 and 88 or just in front of them. Dustbin and storage plates are
// installed here, with their pictures, and not in description.cpp.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "CAT1PBG1.png", kScreenCentre, 2);
    install(kitchen, Dustbin{"CAT1PBGDustbin.png", {.at = {646, 144}, .depth = 2, .anchor = kFoot}});
    addSprite(&kitchen, "CAT1PBGDustbinUp.png", {651, 219}, 2);
    addSprite(&kitchen, "CAT1PBGLeftUP.png", {128, 76}, 4);
    addSprite(&kitchen, "CAT1PBGRightUP.png", {854, 83}, 4);
    addSprite(&kitchen, "CAT1PBG2.png", {489, 59}, 85);
    addSprite(&kitchen, "CAT1PBG3.png", {489, 59}, 88);
    install(kitchen, StoragePlates{.picture = "CAT1PBGStorage.png",
                                   .at = {{{379, 263}, {512, 263}, {644, 263}}},
                                   .dishAt = {-5, 35},
                                   .unlockName = "StoragePlate_Cambodia_T1"});
    createSteamer(kitchen);
    createLokLak(kitchen);
    createBhthi(kitchen);
    createKhmercurries(kitchen);
    createIcecream(kitchen);
    createBananaCake(kitchen);
}

} // namespace quillan::cambodia
