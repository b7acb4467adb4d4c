/*
 * Builds the scenery, stations and cooking animations of one restaurant. buildKitchen lays the
 * backdrop, dustbin and storage plates, then calls one function for each group of stations, which
 * adds them under the identities that the description's tables use. Animations are bound to
 * station events and phases during building and play later, as cooking goes on. Where several
 * effects have to meet, their times are shares of the cooking time, so they stay matched however
 * fast a station cooks.
 */
#include "restaurants/bangkok/description.h"

#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::bangkok {
namespace {

using namespace act;

/// How one kind of meat lies on the two halves of the grill.
struct Meat {
    // Ties the pieces to a dish, as each grill slot carries the pieces of both meats.
    int dish;
    const char* pattern;
    // Full size of a piece, which is created at 0 and grows to this as it lands.
    float scale;
    // Index of the slot, 0 or 1, on which the picture is flipped.
    int mirroredSlot;
    // The first index is the slot, the second the order in which the pieces land.
    struct {
        Vec2 at;
        float angle = 0;
    } pieces[2][3];
};

// The second slot's sausages lean the opposite way: 352 and 344 degrees equal -8 and -16, against
// 8 and 16 on the first slot.
constexpr Meat kMeats[] = {
    {kSausage,
     "THT1StickBeefOnStove%d.png",
     1,
     1,
     {{{{607, 73}}, {{601, 101}, 8}, {{597, 126}, 16}}, {{{507, 73}}, {{507, 101}, 352}, {{510, 126}, 344}}}},
    {kIsaw,
     "THT1SCurveBeefOnStove%d.png",
     0.9f,
     0,
     {{{{616, 130}}, {{616, 102}}, {{616, 71}}}, {{{496, 130}}, {{496, 102}}, {{496, 71}}}}},
};

// Piece 2 waits 0.1 s and is full-grown at 0.15 s, whatever the cooking time. The twitch never
// ends, so it cannot be a step of the sequence. A callback starts it as an action of its own once
// the piece has grown, and holds a copy because this function has returned by then.
Action landAndTwitch(int piece, float scale) {
    const Action twitch = loop({scaleTo(vary(0.05f, 0.02f), 0.97f * scale, scale), scaleTo(vary(0.05f, 0.02f), scale),
                                delay(vary(0.5f, 0.5f))});
    return sequence({delay(0.05f * piece), scaleTo(0.05f, scale), callOn([twitch](Node& meat) { meat.run(twitch); })});
}

// The pieces are children of the kitchen, not of the slot, so the slot's flattened scale does not
// squash them and their places are kitchen coordinates. Depth 68 lifts them above the grill at 65.
void layOnGrill(Kitchen& kitchen, Station* slot, int index, const Meat& meat) {
    std::vector<Food*> pieces;
    for (const auto& [at, angle] : meat.pieces[index])
        pieces.push_back(
            addFood(&kitchen, meat.pattern, 0,
                    {.at = at, .depth = 68, .scale = 0, .rotation = angle, .flipX = index == meat.mirroredSlot}));
    showFood(slot, {.pieces = pieces,
                    .dish = meat.dish,
                    .brownsFrom = {0.15f},
                    .brownsUntil = {0.65f},
                    .motion = [scale = meat.scale](int piece, float) { return landAndTwitch(piece, scale); }});
}

void createBeef(Kitchen& kitchen) {
    const bool open = hasSlot(kGrill);
    Sprite* grill =
        addSpriteStack(&kitchen, "THT1BeefStove%d.png", 2, {.at = {556, 79}, .depth = 65, .hidden = !open}).front();
    grill->add<ParticleSystem>({.at = grill->centre() - Vec2{0, 10}}, "THT1BeefStoveFire.plist");

    for (int index = 0; Vec2 at : {Vec2{602, 102}, Vec2{496, 102}}) {
        // Both slots share one `open`: the grill comes with its two slots at once, unlike the egg
        // cookers and woks, which ask for a slot by index.
        Station* slot = kitchen.addStation(kGrillSlot + index, "THT1HerbalJuiceStrawJar.png", {.at = at}, open);
        slot->setScale(1, 0.7f);
        for (const Meat& meat : kMeats)
            layOnGrill(kitchen, slot, index, meat);
        // Either slot sends its steam from the same point near the middle of the grill.
        emit(slot, {.from = Event::Started, .after = {0.05f}},
             addParticles(&kitchen, "KOT1BeefSteam.plist", {556, 85}, 68));
        ++index;
    }

    addTray(kitchen, {kSausageTray, kSausage, "THT1StickBeefraw%d.png", 2, {768, 62}, 68});
    addTray(kitchen, {kIsawTray, kIsaw, "THT1CurveBeefraw%d.png", 4, {344, 62}, 68});
    Station* cabbage =
        kitchen.addStation(kCabbageBowl, "THT1VegTopping.png", {.at = {899, 338}, .depth = 12}, owns(kCabbage));
    if (cabbage->isOpen())
        sparkleOnce(cabbage, "VegTopping_Thailand_T1");
}

/// A station that has just given its food stands at 254, and takes no tap, for a moment.
void restAfterPickUp(Station* station) {
    constexpr int kResting = 254;
    // 254 is one step below full opacity, so the eye does not notice the mark. It is lifted after
    // 0.1 s by an action on the station itself.
    station->on(Event::Taken, [station] {
        station->setOpacity(kResting);
        station->run(sequence({delay(0.1f), call([station] { station->setOpacity(255); })}));
    });
}

// The seven cakes rise one after another, each taking a seventh of the cooking time. In a 7 s
// bake, cake 5 grows during the first second and cake 6 during the last. The order must name every
// layer from 0 to 6 once, as a cake left out would stay at scale 0.
void createRiceCake(Kitchen& kitchen) {
    constexpr int kRisingOrder[] = {5, 4, 1, 0, 2, 3, 6};
    constexpr float kShare = 1.0f / std::size(kRisingOrder);
    const Stack box = addStack(kitchen, kRiceCakeBox, "THT1RiceCakeBox%d.png", 2,
                               {.at = {191, 6}, .depth = 62, .anchor = kFoot}, owns(kRiceBatter));
    box[2]->setDepth(kInFrontOfFood);
    restAfterPickUp(box.station);

    const Sprites cakes =
        addLayers(box.station, "THT1RiceCake%d.png", 0, 6, {.at = {59, 60}, .anchor = kFoot, .scale = 0});
    // The last cake swells from its middle, while the others grow upwards from their foot. The new
    // anchor needs a position of its own.
    cakes.back()->setAnchor({0.5, 0.5});
    cakes.back()->setPosition({59, 84});
    for (int turn = 0; int cake : kRisingOrder)
        animate(box.station, {.from = Event::Started, .after = {kShare * turn++}}, cakes[cake],
                [](float seconds) { return scaleTo(kShare * seconds, 1); });
}

/// An egg breaks over the cooker and runs out.
void showCracking(Station* cooker) {
    // `corner` is the lower left corner of the picture. Adding the anchor's share of the size
    // keeps the picture in place whichever anchor is chosen, so the anchor decides just the point
    // about which it turns or stretches.
    const auto addPart = [cooker](int part, Vec2 corner, Vec2 anchor) {
        Sprite* sprite = addSprite(cooker, format("THT1EggAnim%d.png", part), {.anchor = anchor, .hidden = true});
        sprite->setPosition(corner + Vec2{anchor.x * sprite->width(), anchor.y * sprite->height()});
        return sprite;
    };
    // A half shifts, tilts and waits for 0.01 + 0.1 + 0.29 = 0.4 of the cooking time, then hides.
    // The angles 340 and 20 tilt the halves 20 degrees in opposite directions.
    const auto crack = [&](int half, float shift, float angle) {
        animate(cooker, kWhileCooking, addPart(half, {47, 74}, {0.5, 1}), [=](float seconds) {
            return sequence(
                {moveBy(0.01f * seconds, {shift, 0}), rotateTo(0.1f * seconds, angle), delay(0.29f * seconds), hide()});
        });
    };
    crack(0, 1, 340);
    crack(1, -1, 20);

    // The drop stretches down from its upper edge and is gone at 0.15 of the cooking time, the
    // moment the splash starts. The splash flattens until 0.25, when the first egg in addEggCooker
    // begins to appear. Change these shares together.
    Sprite* drop = addPart(2, {46, 88}, {0.5, 1});
    drop->setScale(0);
    animate(cooker, kWhileCooking, drop, [](float seconds) {
        return sequence({delay(0.05f * seconds), scaleTo(0.1f * seconds, 1, 2), hide()});
    });
    Sprite* splash = addPart(3, {46, 48}, kFoot);
    splash->setScale(1, 2);
    animate(cooker, {Event::Started, Event::Cooked, 0, {0.15f}}, splash,
            [](float seconds) { return scaleTo(0.1f * seconds, 0.3f, 0); });
}

void addEggCooker(Kitchen& kitchen, int index, Vec2 at, int depth) {
    constexpr Vec2 kHollows[] = {{74, 55}, {45, 68}, {44, 47}, {72, 34}, {101, 41}, {103, 61}, {75, 75}};
    Station* cooker = kitchen.addStation(kEggCooker + index, "THT1EggStove.png", {.at = at, .depth = depth},
                                         hasSlot(kQuailEggCooker, index));
    std::vector<Food*> eggs;
    for (Vec2 hollow : kHollows)
        eggs.push_back(addFood(cooker, "THT1EggInStove%d.png", 0, {.at = hollow, .opacity = 0}));
    // Egg 0 fades in from 0.25 to 0.35 of the cooking time and egg 6, the last, from 0.55 to 0.65,
    // so all seven are visible before browning sets in at 0.7.
    showFood(cooker, {.pieces = eggs, .brownsFrom = {0.7f}, .motion = [](int egg, float seconds) {
                          return later((0.25f + 0.05f * egg) * seconds, fadeIn(0.1f * seconds));
                      }});
    showCracking(cooker);
}

void createQuailEggs(Kitchen& kitchen) {
    addEggCooker(kitchen, 0, {1048, 180}, 51);
    addEggCooker(kitchen, 1, {1011, 255}, 50);

    const Stack tray = addTray(kitchen, {kEggTray, kEggs, "THT1EggRaw%d.png", 9, {1062, 69}, 68});
    // The list runs from the top layer down and leaves out the two lowest layers. The handler
    // keeps copies, since the local `tray` is gone by the time of a tap.
    tray.station->on(Event::Tapped,
                     [tray = tray.station, eggs = Sprites(tray.layers.rbegin(), tray.layers.rend() - 2)] {
                         if (tray->hasActions())
                             return;
                         // The delay keeps the tray busy after its bump, and the check above
                         // ignores taps until it has passed, so the ripple through the eggs is not
                         // restarted midway.
                         tray->run(sequence({bump({1.1, 1.1}, 0.15f), delay(0.3f)}));
                         runInTurn(eggs, 0.01f, bump({1.1, 1.1}));
                     });
}

// Layer 1 is the moving oil and layer 2 is raised in front of the food, so the fish cake lies
// between them. It fades in over the first fifth of the cooking time, and the extra bubbles start
// halfway through that, at 0.1.
void addWok(Kitchen& kitchen, int index, Vec2 at, int depth) {
    const Stack layers =
        addStack(kitchen, kWok + index, "THT1FishKarahi%d.png", 2, {.at = at, .depth = depth}, hasSlot(kKarahi, index));
    layers.place(1, 1, {71, 47});
    layers[1]->run(film("THT1FishOilFrame%d.png", 16));
    layers[2]->setDepth(kInFrontOfFood);

    Station* wok = layers.station;
    showFood(wok, {.pieces = {addFood(wok, "THT1FishCakeInKarahi%d.png", 0, {.at = {70, 50}, .opacity = 0})},
                   .motion = [](int, float seconds) {
                       return together({jiggle(), fadeIn(0.2f * seconds)});
                   }});
    wok->add<ParticleSystem>({.at = wok->centre()}, "kadaiOilBubbleIdle.plist")->setScale(0.8f, 1);
    ParticleSystem* splash = addParticles(wok, "THT1FishCakeOilBubbleAdd.plist", wok->centre());
    splash->setScale(0.9f);
    emit(wok, {.from = Event::Started, .after = {0.1f}}, splash);
}

void createFishCake(Kitchen& kitchen) {
    addWok(kitchen, 0, {897, 176}, 53);
    addWok(kitchen, 1, {870, 255}, 12);
    addTray(kitchen, {kFishCakeTray, kRawFishCake, "THT1FishCakeRaw%d.png", 4, {929, 54}, 68});
}

void createSoup(Kitchen& kitchen) {
    const Stack pot = addStack(kitchen, kSoupPot, "THT1SoupBowl%d.png", 4,
                               {.at = {64, 13}, .depth = 68, .anchor = kFoot}, owns(kSoupStock));
    pot.place(3, 3, {56, 115});
    restAfterPickUp(pot.station);
    pot[3]->run(film("THT1SoupFrame%d.png", 30));
    // The steam rises 8 left of the pot's middle and 20 below its top. Taken from the picture's
    // size, the point follows if the picture changes: 120 by 100 would give {52, 80}.
    const Vec2 brim{pot[0]->width() / 2 - 8, pot[0]->height() - 20};
    pot[0]->add<ParticleSystem>({.at = brim}, "KOT1OvenSteam.plist")->setScale(0.55f, 1.15f);
}

void addGlass(Kitchen& kitchen, int index, Vec2 at) {
    const bool open = hasSlot(kJuiceJug, index);
    addSprite(&kitchen, "THT1HerbalJuiceGlassStorage.png", {.at = at + Vec2{0, 10}, .depth = 17, .hidden = !open});
    const Stack glass = addStack(kitchen, kGlass + index, "THT1HerbalJuiceGlass%d.png", 3,
                                 {.at = at, .depth = 18, .anchor = kFoot}, open, 1);
    addSprite(glass.station, "THT1HerbalJuiceGlassLiquid.png", {32, 55});
    glass[2]->setTexture("THT1HerbalJuiceGlassStrawNew.png");
    // The station is revealed by its own phase, so the whole glass is out of sight until its juice
    // is ready. The storage picture belongs to the kitchen and stays.
    reveal(glass.station, kWhileReady, glass.station);
}

/// The jug tips over a glass that is only for show. While the juice runs, a film of both takes the jug's place.
void showPouring(Kitchen& kitchen, Station* jug) {
    // Pouring starts at 0.2 of the cooking time, when the jug has finished tipping. The juice and
    // the film then take 0.6, so both end at 0.8. They are children of the show glass and vanish
    // with it.
    constexpr Phase kWhilePouring{Event::Started, Event::Cooked, 0, {0.2f}};
    const Sprites glass =
        addSpriteStack(&kitchen, "THT1HerbalJuiceGlass%d.png", 3, {.at = {261, 282}, .depth = 15, .anchor = kFoot}, 1);
    glass[1]->hide();
    glass[2]->hide();
    reveal(jug, kWhileCooking, glass[0]);

    Sprite* juice = addSprite(glass[0], "THT1HerbalJuiceGlassLiquid.png", {.at = {33, 27}, .anchor = kFoot});
    juice->setScale(0.8f, 0.1f);
    animate(jug, kWhilePouring, juice, [](float seconds) { return scaleTo(0.6f * seconds, 1); });
    animate(jug, kWhilePouring, addSprite(glass[0], "THT1JuicePourFrame35.png", {.at = {-33, 123}, .hidden = true}),
            [](float seconds) {
                return sequence({playFilm("THT1JuicePourFrame%d.png", 0, 35, 0.6f * seconds), hide()});
            });

    // The shares 0.2 + 0.6 + 0.2 fill the whole cooking time. In a 10 s round the jug tips for 2
    // s, is hidden for the 6 s of film and swings home in the last 2 s. While hidden it moves on
    // to {177, 342}, ready for the return. `home` is read during building, so the jug must already
    // stand at its resting place.
    animate(jug, kWhileCooking, jug, [home = jug->position()](float seconds) {
        const auto swing = [](float time, Vec2 to, float angle) { return glide(time, to, angle); };
        return sequence({swing(0.2f * seconds, {174, 354}, 75), hide(), swing(0.6f * seconds, {177, 342}, 56), show(),
                         swing(0.2f * seconds, home, 0)});
    });
}

void HerbalJuice(Kitchen& kitchen) {
    const bool open = hasSlot(kJuiceJug);
    showPouring(kitchen, addStack(kitchen, kJug, "THT1HerbalJuiceJug%d.png", 3,
                                  {.at = {163, 301}, .depth = 50, .anchor = {0.9, 0.2}}, open)
                             .station);
    // The flower is a child of the kitchen, so it stays put while the jug swings.
    addSprite(&kitchen, "THT1HerbalJuiceJugFlower.png", {.at = {137, 309}, .depth = 51, .hidden = !open});
    addGlass(kitchen, 0, {245, 243});
    addGlass(kitchen, 1, {229, 190});
    addGlass(kitchen, 2, {160, 165});
    addSprite(&kitchen, "THT1HerbalJuiceStrawJarNew.png",
              {.at = {72, 206}, .depth = 54, .anchor = kFoot, .hidden = !open});
}

} // namespace

// The two later backdrops split the scene by depth: the grill, raw trays, rice cake box and soup
// pot lie between 60 and 80, while the cookers, woks, jug and glasses stay below 60. A station
// moved across one of these depths changes sides with the backdrop.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "THT1BG1New.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    install(kitchen, Dustbin{"THT1Dustbin1.png", {.at = {670, 127}, .depth = 1, .anchor = kFoot}, "THT1Dustbin2.png"});
    addSprite(&kitchen, "THT1BG2.png", {.at = {557, 0}, .depth = 60, .anchor = kFoot});
    addSprite(&kitchen, "THT1BG3.png", {.at = {557, 0}, .depth = 80, .anchor = kFoot});
    install(kitchen, StoragePlates{.picture = "THT1Storage%d.png",
                                   .at = {{{395, 266}, {558, 266}, {720, 266}}},
                                   .unlockName = "StoragePlate_Thailand_T1"});
    createBeef(kitchen);
    createRiceCake(kitchen);
    createQuailEggs(kitchen);
    createFishCake(kitchen);
    createSoup(kitchen);
    HerbalJuice(kitchen);
}

} // namespace quillan::bangkok
