/*
 * Builds what the player sees of the Brazil kitchen: backgrounds, stations, food pictures and the
 * animations that follow a station's cooking. buildKitchen calls one create function for each
 * group of dishes; these add the stations under the header's identities and hang looks on them,
 * which then react to events such as Started, Cooked and Taken. Most timings are shares of the
 * cook time handed to the animation, so they stretch with it. Whether a slot is open comes from
 * hasSlot. Which tray makes which dish is settled in description.cpp, so a look's dish must agree
 * with the one installed there.
 */
#include "restaurants/brazil/description.h"

#include "engine/audio.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/padlocks.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::brazil {
namespace {

using namespace act;

constexpr float kBottleTilt = -50;
constexpr const char* kBottlePictures = "BRT1RCaipirinhaBottle%d.png";
constexpr const char* kFryerSmoke = "CTT1FryerSmoke.plist";

// Adds one karahi with its oil, smoke and three pieces of coxinha. The look names no dish, which
// is enough here because coxinha is the only dish the karahi's cooker makes.
void addKarahi(Kitchen& kitchen, int index, const Placement& place) {
    // Static, so that the motion lambda below can read it without a capture and after this
    // function has returned.
    static constexpr Vec2 kCoxinhaPlaces[] = {{88, 67}, {70, 98}, {43, 75}};
    // The 3 is the number of the last layer and not a count, since layers[3] is used just below.
    const Stack layers = addStack(kitchen, kKarahi + index, "BRT1RCoxinaPan%d.png", 3, place,
                                  hasSlot(kKarahiMachine, index), kInFrontOfFood);
    layers[2]->setDepth(-1);
    layers[3]->setDepth(-2);
    Station* karahi = layers.station;

    addFilm(karahi, "BRT1RCoxinhaOilFrame%d.png", 0, 30, 0.1f, {.at = {65, 78}, .depth = 2});
    Sprite* coxinhaOilUp =
        addSprite(karahi, "BRT1RCoxinhaPanOilUP.png", {.at = karahi->centre(), .depth = 4, .hidden = true});
    // The hidden picture is shown when the karahi fills and goes away after 0.6 of the cook time:
    // with 5 seconds, after 3.
    animate(karahi, kWhileFull, coxinhaOilUp, [](float seconds) { return later(0.6f * seconds, hide()); });
    emit(karahi, kWhileCooking, addParticles(karahi, "BRT1TCoxinhaKarahiAdd.plist", karahi->centre(), 5));
    showSmoke(karahi,
              {.at = karahi->centre(), .depth = 5, .white = "EGT1CChikenAdd.plist", .whiteDuring = kWhileCooking});

    // Each piece fades in over a fixed 0.1 seconds, then grows to full size while it floats up to
    // its place, and keeps teetering. With a cook time of 5 seconds the rise takes 1 second. The
    // piece number indexes kCoxinhaPlaces, so the pieces must be added in that order.
    FoodLook coxinhaInPan{.motion = [](int piece, float seconds) {
        const float rising = 0.2f * seconds;
        return sequence(
            {fadeIn(0.1f), together({scaleTo(rising, 1), moveTo(rising, kCoxinhaPlaces[piece])}), teeter(5)});
    }};
    // Every piece starts 10 below its place, small and invisible, ready for the rise above: the
    // first goes from {88, 57} to {88, 67}. The size is read before the new piece is pushed, so it
    // equals 2 for the third piece alone, and that one is mirrored.
    for (Vec2 at : kCoxinhaPlaces)
        coxinhaInPan.pieces.push_back(addFood(karahi, "BRT1RCoxinaFoodINPan%d.png", 0,
                                              {.at = at - Vec2{0, 10},
                                               .depth = 3,
                                               .scale = 0.8f,
                                               .flipX = coxinhaInPan.pieces.size() == 2,
                                               .opacity = 0}));
    showFood(karahi, coxinhaInPan);
}

void createCoxinha(Kitchen& kitchen) {
    addKarahi(kitchen, 0, {.at = {209, 219}, .depth = 8});
    addKarahi(kitchen, 1, {.at = {247, 318}, .depth = 7, .scale = 0.9f});
    kitchen.addStation(kCreamBowl, "BRT1RWhiteChutney.png", {.at = {54, 59}, .depth = 3}, owns(kCream));

    const Stack rawCoxinha = addTray(kitchen, {kCoxinhaTray, kRawCoxinha, "BRT1RCoxinhaRaw%d.png", 10, {194, 67}, 3});
    // The handler outlives this function, so it keeps its own copy of the stack.
    rawCoxinha.station->on(Event::Tapped, [rawCoxinha] {
        if (rawCoxinha.station->hasActions())
            return;
        const Action pulse = bump({1.05f, 1.05f});
        // The delay keeps the station busy for a second after its pulse. Until then hasActions is
        // true and further taps start no new pulse, so the pulses cannot pile up.
        rawCoxinha.station->run(sequence({pulse, delay(1)}));
        runInTurn(rawCoxinha.range(2, 10), 0, later(0.1f, pulse));
    });
}

// A small endless swell of 2 percent. The varied times keep the spikes from moving in step. The
// unused parameters are there to fit the signature that a look's motion needs.
Action swellOnSpike(int /*piece*/, float /*seconds*/) {
    return loop(
        {ease(Ease::BackIn, scaleTo(vary(0.1f, 0.1f), 1.02f)), delay(vary(0.2f, 0.2f)), scaleTo(vary(0.1f, 0.1f), 1)});
}

void createMeatSausage(Kitchen& kitchen) {
    const Sprites grillBase = addSpriteStack(&kitchen, "BRT1RGillBase%d.png", 4, {.at = {385, 86}, .depth = 95});
    grillBase[4]->setDepth(5);
    // Fire and flicker belong to a pit that has a slot; otherwise the grill stays unlit.
    if (hasSlot(kFirePit)) {
        grillBase[0]->add<ParticleSystem>({.at = grillBase[0]->centre()}, "BRT1TGrillFire.plist");
        grillBase[2]->run(flicker(100, 0.2f, 0.2f));
    }

    // Slot 0 is the rightmost spike, at x 471, and the others follow to the left. The ticks in
    // description.cpp run the same way, 472, 379 and 298, so reorder both together.
    for (int index = 0; Vec2 at : {Vec2{471, 85}, Vec2{383, 85}, Vec2{295, 85}}) {
        Station* spike =
            kitchen.addStation(kSpike + index, "BRT1RGillSpike.png", {.at = at, .depth = 96}, hasSlot(kFirePit, index));
        // A spike carries two looks, one for each dish its cooker can make. The dish named in each
        // decides which one is shown.
        showFood(spike,
                 {.pieces = {addFood(spike, "BRT1RMeatONSpike%d.png", 0)}, .dish = kChurrasco, .motion = swellOnSpike});
        showFood(
            spike,
            {.pieces = {addFood(spike, "BRT1RSausageONSpike%d.png", 0)}, .dish = kSausage, .motion = swellOnSpike});
        showSmoke(spike, {.at = {34, 79}, .depth = 5, .white = kFryerSmoke});
        ++index;
    }
    addTray(kitchen, {kSausageTray, kRawSausage, "BRT1RSausageRaw%d.png", 2, {589, 69}, 95});
    addTray(kitchen, {kMeatTray, kRawMeat, "BRT1RMeatRaw%d.png", 2, {700, 71}, 95});
}

void showAcaraje(Station* pan) {
    showFood(pan, {.pieces = {addFood(pan, "BRT1RAcarajeINPan%d.png", 0,
                                      {.at = pan->centre() + Vec2{-3.5f, -6}, .depth = 3})},
                   .dish = kAcaraje,
                   .motion = [](int, float) { return tremble(0.5f); }});
    // The dough soaks the oil up.
    animate(
        pan, {.from = Event::Started, .dish = kAcaraje},
        addSprite(pan, "BRT1RAcarajeOilFrame0.png", {.at = {80, 65}, .depth = 2, .hidden = true}), [](float seconds) {
            // The last part of the oil's life, run after the first shrink below. Both actions take
            // the same time, so the oil is gone as it reaches its smallest size.
            const Action last = together({scaleTo(0.2f * seconds, 0.55f), fadeOut(0.2f * seconds)});
            // The film plays while the oil shrinks beside it. With a cook time of 5 seconds it
            // shrinks to 0.75 in 2.5 seconds and fades out in 1 more, so it is gone at 3.5.
            return together({film("BRT1RAcarajeOilFrame%d.png", 29), sequence({scaleTo(0.5f * seconds, 0.75f), last})});
        });
    emit(pan, {Event::Started, Event::Cooked, kAcaraje}, addParticles(pan, "BRT1RAcarajeOilPart.plist", {81, 64}, 2));
}

// Works like showAcaraje but with a calmer tremble, and with an oil film that is revealed instead
// of shrinking. Naming kFeijoada in each effect keeps them off a pan that holds acaraje.
void showFeijoada(Station* pan) {
    showFood(pan,
             {.pieces = {addFood(pan, "BRT1RFeijoadaINPan%d.png", 0, {.at = pan->centre() + Vec2{0, 3}, .depth = 3})},
              .dish = kFeijoada,
              .motion = [](int, float) { return tremble(0.1f); }});
    reveal(pan, {.from = Event::Started, .dish = kFeijoada},
           addFilm(pan, "BRT1RFeijoadaOilFrame%d.png", 0, 29, 0.1f, {.at = {82, 69}, .depth = 2}));
    emit(pan, {Event::Started, Event::Cooked, kFeijoada},
         addParticles(pan, "BRT1TFeijoadaBubbleAdd.plist", {83, 68}, 3));
}

// The touch area hangs on the kitchen and not on the pan, so touchAt is in kitchen coordinates and
// does not follow the pan's place or scale. Move both together.
void addPan(Kitchen& kitchen, int index, const Placement& place, Vec2 touchAt) {
    Station* pan =
        addStack(kitchen, kPan + index, "BRT1RFryingPan%d.png", 1, place, hasSlot(kFryingPan, index), kInFrontOfFood)
            .station;
    pan->setTouchAreas({addSprite(&kitchen, "FryingPanTouch.png", {.at = touchAt, .depth = -1, .hidden = true})});
    showAcaraje(pan);
    showFeijoada(pan);
    showSmoke(pan, {.at = {83, 68}, .depth = 10, .white = kFryerSmoke});
    // The pans' cooker is given no takeSound, so this is where the pick-up is heard. The pans make
    // two dishes, which leaves the second sound to acaraje.
    pan->on(Event::Taken, [](const Cooking& food) {
        audio().playEffect(food.dish == kFeijoada ? "steam pick_china food truck.mp3"
                                                  : "cake pick_sheffield england.mp3");
    });
}

void createAcarajeFeijoada(Kitchen& kitchen) {
    addPan(kitchen, 0, {.at = {784, 239}, .depth = 8, .scale = 0.94f}, {791, 250});
    addPan(kitchen, 1, {.at = {812, 149}, .depth = 96}, {820, 159});
    addPan(kitchen, 2, {.at = {933, 149}, .depth = 8}, {945, 160});
    addTray(kitchen, {kAcarajeTray, kAcarajeDough, "BRT1RAcarajeRaw%d.png", 1, {775, 319}, 7})[1]->setDepth(-1);
    addTray(kitchen, {kFeijoadaTray, kRawFeijoada, "BRT1RFeijoadaRaw%d.png", 2, {1071, 160}, 7});
    addTray(kitchen, {kPrawnBowl, kPrawns, "BRT1RPrawnTopping%d.png", 2, {875, 47}, 3});
}

void createSoup(Kitchen& kitchen) {
    const Stack soupPot = addTray(kitchen, {kSoupPot, kSoupStock, "BRT1RSoupBowl%d.png", 1, {1025, 302}, 10});
    soupPot[1]->setDepth(2);
    addFilm(soupPot.station, "BRT1RSoupFrame%d.png", 0, 30, 0.1f, {.at = {72, 84}});
    addTray(kitchen, {kVeggieBowl, kVeggies, "BRT1RSoupVeg%d.png", 4, {913, 344}, 9});
    addTray(kitchen, {kBreadPlate, kBread, "BRT1RSoupBread%d.png", 3, {922, 254}, 9});
}

// The bubbles are added to the bottle itself, so they move and tilt with it. The same pointer
// comes back, so the call can wrap a bottle inside a larger expression.
Sprite* withBubbles(Sprite* bottle) {
    bottle->add<ParticleSystem>({.at = {43, 28}}, "BRT1RCaipirinhaBubble.plist");
    return bottle;
}

// Fills the glass and then lets the ice drop. Bubbles and toppings are added to the juice and not
// to the glass, so they rise with it.
void showCaipirinha(const Stack& layers) {
    Station* glass = layers.station;
    Sprite* glassJuice = showRise(
        glass,
        {.picture = "JuiceINGlass.png", .at = {31, 36}, .emptyOffset = {8, -26}, .after = {0.2f}, .lasting = {0.6f}});
    glassJuice->add<ParticleSystem>({.at = {30, 17}}, "BRT1RCaipirinhaGlassBubble.plist");
    for (int index = 0; Vec2 at : {Vec2{32, 39}, Vec2{31, 46}})
        addSprite(glassJuice, format("JuiceINGlassTopping%d.png", index++), at);

    for (Sprite* layer : layers.range(3, 7))
        layer->setDepth(7);
    layers.place(3, 5, glass->centre() + Vec2{0, 5});
    // The ice waits hidden 5 above the centre, where the line before put it. It appears late in
    // the pour, drops to the centre in a hundredth of the cook time and goes on trembling.
    for (Sprite* ice : layers.range(3, 5)) {
        ice->hide();
        animate(glass, {.from = Event::Started, .after = {0.75f}}, ice, [glass](float seconds) {
            return sequence({moveTo(0.01f * seconds, glass->centre()), tremble(0.5f)});
        });
    }
}

/// Returns the bottle's stop at the glass.
PourLook::Stop addGlass(Kitchen& kitchen, int index, Vec2 at) {
    constexpr float kLastTilt = -80;
    const Stack layers = addStack(kitchen, kGlass + index, "BRT1RCaipirinhaGlass%d.png", 7, {.at = at, .depth = 12},
                                  hasSlot(kDrinkMachine, index));
    showCaipirinha(layers);

    Station* glass = layers.station;
    Sprite* bottle = withBubbles(addSpriteStack(
        glass, kBottlePictures, 2, {.at = {85, 114}, .depth = 3, .rotation = kBottleTilt, .hidden = true})[0]);
    animate(glass, kWhileCooking, bottle,
            [](float seconds) { return later(0.2f * seconds, rotateTo(0.5f * seconds, kLastTilt)); });

    // The liquid is a child of the bottle, so it takes the opposite rotation to stay level: 50
    // against the bottle's -50.
    Sprite* glassBottleLiquid =
        addSprite(bottle, "BRT1RCaipirinhaBottleLiquid.png",
                  {.at = {8, 106}, .anchor = {0.5f, 0.9f}, .rotation = -kBottleTilt, .hidden = true});
    glassBottleLiquid->setScale(1, 0.2f);
    // Its turn begins at 0.2 of the cook time and lasts 0.5, just like the bottle's, ending at 80
    // against -80. If one timing changes, the other must follow, or the surface tips during the
    // pour.
    animate(glass, kWhileCooking, glassBottleLiquid, [](float seconds) {
        return sequence({scaleTo(0.2f * seconds, 1),
                         together({rotateTo(0.5f * seconds, -kLastTilt), scaleTo(0.2f * seconds, 1, 0.8f)})});
    });
    // The stop is in kitchen coordinates, offset from the glass: the first glass at {83, 238}
    // gives {135, 299}.
    return {.glass = glass, .at = at + Vec2{52, 61}, .standIn = bottle};
}

void createCaipirinha(Kitchen& kitchen) {
    // The resting bottle and the one that travels share this place, so the swap between them shows
    // no jump.
    constexpr Vec2 kStand{142, 333};
    const bool open = hasSlot(kDrinkMachine);
    addSprite(&kitchen, "BRT1RCaipirinhaBottleDecor.png", {.at = {93, 314}, .depth = 5, .hidden = !open});
    addSprite(&kitchen, "BRT1RGlassCarpet.png", {53, 175}, 10);
    Station* caipirinhaBottle =
        addStack(kitchen, kBottle, kBottlePictures, 2, {.at = kStand, .depth = 7}, open).station;
    // Depth 15 carries the travelling bottle in front of the glasses at 12 and the resting bottle
    // at 7.
    Sprite* pourBottle = addSpriteStack(&kitchen, kBottlePictures, 2, {.at = kStand, .depth = 15, .hidden = true})[0];
    showPour(caipirinhaBottle, {.mover = withBubbles(pourBottle),
                                .resting = withBubbles(caipirinhaBottle),
                                .tilt = kBottleTilt,
                                .stops = {addGlass(kitchen, 0, {83, 238}), addGlass(kitchen, 1, {51, 183})}});
}

void createStoragePlate(Kitchen& kitchen) {
    install(kitchen, StoragePlates{.picture = "BRT1RStorage%d.png",
                                   .at = {{{393, 258}, {522, 258}, {650, 258}}},
                                   .dishAt = {0, 25},
                                   .unlockName = "StoragePlate_Brazil_T1"});
    addSprite(&kitchen, "BRT1RStorageUP.png", {523, 268}, 11);
}

} // namespace

// Puts the scenery and the stations together by depth, so the order of most calls matters less
// than the depth numbers. The padlocks are the exception: they are given identities of stations,
// so they come after the functions that create them.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "BRT1RBG1.png", {kScreenCentre.x, 134}, 2);
    install(kitchen,
            Dustbin{"BRT1RDustbin.png", {.at = {643, 116}, .depth = 2, .anchor = kFoot}, "BRT1RDustbinTop.png"});
    addSprite(&kitchen, "BRT1RBG2.png", {568, 195}, 4);
    addSprite(&kitchen, "BRT1RBG3.png", {496, 69}, 90);
    addSprite(&kitchen, "BRT1RBG4.png", {568, 421}, 92);
    createStoragePlate(kitchen);
    createCoxinha(kitchen);
    createMeatSausage(kitchen);
    createAcarajeFeijoada(kitchen);
    createSoup(kitchen);
    createCaipirinha(kitchen);
    padlockUnbought(kitchen, {kKarahi, kKarahi + 1, kPan, kPan + 1, kPan + 2});
}

} // namespace quillan::brazil
