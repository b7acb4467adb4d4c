/*
 * Builds the Berlin scenery and the pastry, beer and sandwich stations, then calls
 * createCommonStove and createBun for the frying side. What the player lacks is created as not
 * open instead of being skipped, so the identities used in description.cpp have a station behind
 * them. Pictures follow the cooking events through hooks set here, while setupPlayArea installs
 * the behaviour that fires them afterwards. Depths and the order of adding decide what covers
 * what.
 */
#include "restaurants/berlin/description.h"

#include "core/game_actions.h"
#include "engine/random.h"
#include "records/progress.h"
#include "records/running.h"
#include "restaurants/berlin/trays.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::berlin {
namespace {

using namespace act;

/// The pictures `first` to `last`, standing on the middle of the parent's lower edge.
Sprites addStandingLayers(Node* parent, const char* pattern, int first, int last) {
    return addLayers(parent, pattern, first, last, {.at = {parent->width() / 2, 0}, .anchor = kFoot});
}

void createPastry(Kitchen& kitchen) {
    const bool open = owns(kCakeItem);
    Sprite* tray =
        addSprite(&kitchen, "GET1_PastryPlate.png", {.at = {263, 275}, .depth = 11, .anchor = kFoot, .hidden = !open});
    Station* pastry = kitchen.addStationTo(tray, kPastry, "GET1_Pastry.png", {.at = {53, -3}, .anchor = kFoot}, open);
    // The whole plate takes the tap, not just the small piece of cake.
    pastry->setTouchAreas({tray});
    // The cake turns partly transparent while the next piece is on its way, and the second
    // function restores full opacity when that ends.
    during(
        pastry, kWhileCooking, [pastry](const Cooking&) { pastry->setOpacity(150); },
        [pastry] { pastry->setOpacity(255); });
    if (open)
        sparkleOnce(pastry, "PastrySpace_BerlinT1");
}

// Beer

constexpr const char* kGlassLayers = "GET1_BeerGlass%d.png";

struct GlassContents {
    Sprite* beer;
    Sprite* head;
    ParticleSystem* bubbles;
};

// Adds pictures 2 to 5, so index 0 is the beer, 2 the head and 3 the shadow, which goes behind the
// glass. The bubbles are children of the beer and so scale with it. Used for the three real
// glasses and for the one under the tap.
GlassContents fillGlass(Sprite* glass) {
    const Sprites layers = addStandingLayers(glass, kGlassLayers, 2, 5);
    Sprite* beer = layers[0];
    Sprite* shadow = layers[3];
    beer->setPosition({32, 13});
    shadow->setDepth(-1);
    shadow->setPosition(shadow->position() - Vec2{0, 5});
    return {beer, layers[2], addParticles(beer, "BeerParticle.plist", {25, 25})};
}

/// While any glass is filling, one stands under the open tap.
void showTap(Kitchen& kitchen, const std::vector<Station*>& glasses) {
    Sprite* tap =
        addSprite(&kitchen, "GET1_BeerCanTap1.png", {.at = {95, 403}, .depth = 13, .hidden = !hasSlot(kBeerDrum)});
    Sprite* glass =
        addSprite(&kitchen, format(kGlassLayers, 1), {.at = {113, 269}, .depth = 12, .anchor = kFoot, .hidden = true});
    ParticleSystem* stream = addParticles(glass, "BeerPour.plist", {28, 110}, -1);
    const GlassContents contents = fillGlass(glass);
    // The glass under the tap is no station, so nothing else would start its bubbles; they show
    // whenever the glass does.
    contents.bubbles->restart();

    // The handlers copy the pointers, as they outlive this function. Each pour starts from a
    // hidden head and a beer of height 0, because the previous one may have ended at any height.
    // The beer then grows to full height over beer.seconds, and the head appears at the end.
    const auto open = [=](const Cooking& beer) {
        tap->setTexture("GET1_BeerCanTap2.png");
        tap->run(later(0.3f, forever(SoundAction("beer pour_germany berlin restaurant.mp3", beer.seconds, true))));
        glass->show();
        stream->restart();
        contents.head->hide();
        contents.beer->setScale(1, 0);
        contents.beer->run(sequence({scaleTo(beer.seconds, 1), call([head = contents.head] { head->show(); })}));
    };
    const auto close = [=] {
        tap->setTexture("GET1_BeerCanTap1.png");
        // Ends the endlessly repeated pouring sound, which runs as an action on the tap.
        tap->stopActions();
        glass->hide();
        stream->stop();
        // Without this, a pour cut short would go on growing and show its head out of turn.
        contents.beer->stopActions();
    };
    whileAnyFills(glasses, open, close);
}

void createBeer(Kitchen& kitchen) {
    addSprite(&kitchen, "GET1_BeerCan.png", {.at = {44, 356}, .depth = 11, .hidden = !hasSlot(kBeerDrum)});
    std::vector<Station*> glasses;
    for (int index = 0; Vec2 at : {Vec2{175, 270}, {115, 227}, {33, 216}}) {
        Station* glass = kitchen.addStation(kBeerGlass + index, format(kGlassLayers, 1),
                                            {.at = at, .depth = 14, .anchor = kFoot}, hasSlot(kBeerDrum, index));
        // The glass station is itself the picture of a full beer, so it appears when ready; until
        // then the filling is shown at the tap.
        reveal(glass, kWhileReady, glass);
        emit(glass, kWhileReady, fillGlass(glass).bubbles);
        glasses.push_back(glass);
        ++index;
    }
    showTap(kitchen, glasses);
}

// Sandwiches

/// The salad gains cabbage and then lettuce as the player gets further.
struct Salad {
    const char* inBowl;
    const char* onBun;
};

// Levels below 8 get tomato, 8 to 13 add cabbage, and 14 onwards the full salad. The bowl and bun
// pictures are returned as a pair so that they match.
Salad saladAt(int reachLevel) {
    if (reachLevel < 8)
        return {"GEHotDogSalad1.png", "GET1HotDogTomato.png"};
    if (reachLevel < 14)
        return {"GEHotDogSalad2.png", "GET1HotDogTomatoCabage.png"};
    return {"GEHotDogSalad.png", "GET1HotDog3.png"};
}

void addBunBowl(Kitchen& kitchen) {
    Station* bowl =
        kitchen.addStation(kBunBowl, "GET1HotDogBowl.png", {.at = {1079, 164}, .depth = 55}, owns(kBunItem));
    const Sprites buns = addLayers(bowl, "GET1HotDogBunImg%d.png", 1, 3);
    addCentred(bowl, "GET1HotDogBowlUp.png", 1);
    joltWhenTapped(bowl, {.widensTo = 1.08f, .secondsEachWay = 0.3f, .pieces = {buns.rbegin(), buns.rend()}});
}

// The bun appears on loading, when the first part is laid, and the salad when the sandwich is
// ready, which mirrors the two parts in installSandwiches. The salad is a child of the bun and
// cannot show without it.
void addSandwichPlate(Kitchen& kitchen, int index, Vec2 at, const Salad& salad) {
    Station* plate = kitchen.addStation(kSandwichPlate + index, "GET1HotDogPlate.png",
                                        {.at = at, .depth = 9, .anchor = kFoot}, hasSlot(kBunStorage, index));
    Sprite* bun = addStandingLayers(plate, "GET1HotDog%d.png", 1, 1).front();
    const Sprites layers = addStandingLayers(bun, "GET1HotDog%d.png", 2, 3);
    layers[0]->setDepth(-1);
    // Picture 3 is just a placeholder for the salad that fits the player's level.
    layers[1]->setTexture(salad.onBun);
    // The bun stands on the plate and can reach beyond it, so both accept the tap.
    plate->setTouchAreas({plate, bun});
    reveal(plate, {Event::Loading}, bun);
    reveal(plate, kWhileReady, layers[1]);
}

void addSaladBowl(Kitchen& kitchen, int reachLevel) {
    Station* bowl = kitchen.addStation(kSaladBowl, "GEHotDogSaladBowl.png",
                                       {.at = {864, 280}, .depth = 8, .anchor = kFoot}, owns(kSaladItem));
    Sprite* salad = addSprite(bowl, saladAt(reachLevel).inBowl, {.at = {bowl->width() / 2, 0}, .anchor = kFoot});
    if (reachLevel == 8)
        sparkleOnce(salad, "HOtDogSalad");
    if (reachLevel == 13)
        sparkleOnce(salad, "HOtDogSalad2");
}

void dropSlices(Kitchen& kitchen) {
    for (int number = 0; number < 5; ++number) {
        Sprite* slice = addSprite(&kitchen, "GET1MeatTexture.png", {.depth = 11, .rotation = 27, .hidden = true});
        slice->setPosition({1080 - 4 * number, 446 - slice->height() * number});
        const Action fall = together({moveTo(0.5f, {1036 + randomBelow(31), 258}), later(0.4f, fadeTo(0.2f, 150))});
        slice->run(sequence({delay(number < 3 ? 0 : 0.3f), show(), delay(0.3f), fall, removeSelf()}));
    }
}

void addMeatSlicer(Kitchen& kitchen) {
    constexpr const char* kLayers = "GET1HotDogMeat%d.png";
    constexpr Vec2 kBladeRest{90, 201};
    const bool open = owns(kShawarmaItem);
    Sprite* slicer =
        addSprite(&kitchen, format(kLayers, 1), {.at = {1076, 252}, .depth = 10, .anchor = kFoot, .hidden = !open});
    Sprite* spit = addLayers(slicer, kLayers, 2, 4, {.at = {44.5, -22}, .anchor = kFoot}).front();
    Sprite* meat = addSprite(spit, "MeatMachineFrame1.png", {98, 152});
    Sprite* blade = addSprite(slicer, format(kLayers, 5), kBladeRest);
    addSprite(blade, format(kLayers, 6), {68, 14}, -1);

    Station* bowl = kitchen.addStation(kMeatBowl, "GET1HotDogMeat7.png", {.at = {1059, 258}, .depth = 11}, open);
    // The meat is fully visible after 0.8 + 0.3 = 1.1 seconds, the cool-down of the meat topping
    // in description.cpp.
    animate(bowl, kWhileFull, addSprite(bowl, "GET1MeatInBowl.png", {.at = bowl->centre(), .opacity = 0}),
            [](float) { return later(0.8f, fadeIn(0.3f)); });
    // The kitchen is captured by reference, since the default capture would try to copy it.
    bowl->on(Event::Started, [=, &kitchen] {
        meat->run(playFilm("MeatMachineFrame%d.png", 1, 15, 1.5f));
        // The blade travels for 0.9 + 0.3 = 1.2 seconds, longer than the cool-down of 1.1, so a
        // new cut can begin before it is back. Stopping the old trip keeps two from pulling at the
        // blade at once.
        blade->stopActions();
        blade->run(sequence({moveTo(0.9f, {67, 100}), moveTo(0.3f, kBladeRest)}));
        kitchen.play({.name = "meat cut_germany berlin restaurant.mp3", .after = {0, 0.3f}}, 1);
        dropSlices(kitchen);
    });
}

void createHotDog(Kitchen& kitchen) {
    // Read once for the bowl and both plates, so they show the same salad. RunningCountry and
    // RunningTruck have to be set before the kitchen is built.
    const int reachLevel = getReachLevel(RunningCountry, RunningTruck);
    addBunBowl(kitchen);
    addSandwichPlate(kitchen, 0, {825, 215}, saladAt(reachLevel));
    addSandwichPlate(kitchen, 1, {935, 215}, saladAt(reachLevel));
    addSaladBowl(kitchen, reachLevel);
    addMeatSlicer(kitchen);
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "GET1_BG1.png", {472, 172}, 1);
    addSprite(&kitchen, "GET1_BG2.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    // This layer at depth 52 covers the beer, pastry and sandwich plates, which lie between 9 and
    // 14. The karahis share its depth, so it has to be added before them.
    addSprite(&kitchen, "GET1_BG3.png", {.at = {kScreenCentre.x, 0}, .depth = 52, .anchor = kFoot});
    install(kitchen, Dustbin{"GET1_Dustbin1.png", {.at = {615, 155}, .depth = 11}});
    install(kitchen, StoragePlates{.picture = "GET1_StoragePlate.png",
                                   .at = {{{373, 270}, {506, 270}, {635, 270}}},
                                   .unlockName = "StoragePlate_BerlinT1"});
    createPastry(kitchen);
    createBeer(kitchen);
    createHotDog(kitchen);
    createCommonStove(kitchen);
    createBun(kitchen);
    // Has to follow the calls above: kPastry comes from createPastry and kCapersSauce from
    // createCommonStove.
    drawTicksBehindChef(kitchen, {kPastry, kCapersSauce});
}

} // namespace quillan::berlin
