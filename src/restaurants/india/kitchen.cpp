/*
 * Puts the India kitchen together: backdrop, dustbin, storage plates, and the stations for paan,
 * tea, lassi, roti, curd and fish, with the kadais built elsewhere. buildKitchen calls one create
 * function per corner, and each adds its stations and binds looks to their events. What the player
 * owns decides what is open or visible: hasSlot for machines, owns for ingredients. The code here
 * doesn't start any cooking; it reacts when a station announces Started, Cooked or Used.
 */
#include "restaurants/india/description.h"

#include "engine/audio.h"
#include "records/items.h"
#include "records/running.h"
#include "restaurants/india/kadais.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::india {
namespace {

using namespace act;

void createBackdrop(Kitchen& kitchen) {
    addSprite(&kitchen, "INT1_BG1.png", {472, 172}, 1);
    addSprite(&kitchen, "INT1_BG2.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    addSprite(&kitchen, "INT1_BG3.png", {.at = {kScreenCentre.x, 0}, .depth = 52, .anchor = kFoot});
    // BG7 and BG4 share one place but lie at depths 52 and 2, so what stands between them, such as
    // the griddles at 6, is drawn behind one and in front of the other.
    addSprite(&kitchen, "INT1_BG7.png", {903, 159}, 52);
    addSprite(&kitchen, "INT1_BG4.png", {903, 159}, 2);
}

void createPan(Kitchen& kitchen) {
    Station* plate = kitchen.addStation(kPaanPlate, "INT1_PanPlate.png",
                                        {.at = {254, 268}, .depth = 2, .anchor = kFoot}, owns(kPaanItem));
    addPieces(plate, "INT1_PanImg.png", {{94, 25}, {64, 25}, {39, 25}}, {.depth = 10, .anchor = kFoot});
}

void createDahi(Kitchen& kitchen) {
    kitchen.addStation(kCurd, "INT1_Dahi.png", {.at = {708, 112}, .depth = 54, .anchor = kFoot}, owns(kCurdItem));
}

// Drinks

/// A cup or a glass of three layers, of which the second is the drink.
Station* addCup(Kitchen& kitchen, int identity, const char* pattern, Placement placement, bool open) {
    // Set here for every cup, so an anchor in the caller's placement has no effect. The placement
    // is taken by value for this reason.
    placement.anchor = kFoot;
    Station* cup = kitchen.addStation(identity, format(pattern, 1), placement, open);
    // Picture 1 is the station itself. Layers 2 and 3 are added over it, and front() is layer 2,
    // the drink that fills up.
    showFilling(cup, addLayers(cup, pattern, 2, 3).front());
    hopWhenReady(cup, 0.3f);
    return cup;
}

void createTea(Kitchen& kitchen) {
    const bool hidden = !hasSlot(kTeaPot);
    addSprite(&kitchen, "INT1_TeaBase.png", {.at = {99, 322}, .depth = 1, .hidden = hidden});
    addSprite(&kitchen, "INT1_TeaStove.png", {.at = {46, 362}, .depth = 51, .hidden = hidden});
    Sprite* pot = addSprite(&kitchen, "INT1_TeaPot1.png",
                            {.at = {78, 410}, .depth = 51, .anchor = {0.65, 0.35}, .hidden = hidden});
    addLayers(pot, "INT1_TeaPot%d.png", 3, 5);
    addFlame(&kitchen, {.at = {48, 380}, .depth = 52, .hidden = hidden})->setScale(0.75f, 1.1f);

    constexpr Placement kCups[] = {
        {.at = {51, 317}, .depth = 54}, {.at = {107, 316}, .depth = 54}, {.at = {137, 345}, .depth = 53}};
    // The index is both the cup's identity offset and the machine slot it needs: the third cup is
    // station 23 and opens with slot 2 of the tea pot.
    for (int index = 0; const Placement& placement : kCups) {
        Station* cup = addCup(kitchen, kTeaCup + index, "INT1_TeaCup%d.png", placement, hasSlot(kTeaPot, index));
        emit(cup, kWhileReady, addParticles(cup, "TeaCupSteam.plist", {27, 39}));
        emit(cup, kWhileReady, addParticles(cup, "TeaCupBubble.plist", {27, 43}));
        ++index;
    }
    Station& first = kitchen.station(kTeaCup);
    // A tap on the pot counts as a tap on the first cup, which keeps its own area as well.
    first.setTouchAreas({&first, pot});
}

// Seven pictures at 0.05 seconds and a pause of 0.1 make a round of 0.45 seconds. The frames run
// up to 4 and back down, so the loop has no jump.
Action churn() {
    std::vector<std::string> pictures{"INT1_LassiMatka3.png"};
    for (int frame : {2, 3, 4, 4, 3, 2})
        pictures.push_back(format("INT1_LassiMatka3_%d.png", frame));
    return loop({act::animate(pictures, 0.05f), delay(0.1f)});
}

void createLassi(Kitchen& kitchen) {
    const bool hidden = !hasSlot(kLassiMaker);
    addSprite(&kitchen, "INT1_LassiBase.png", {.at = {1049, 311}, .depth = 55, .hidden = hidden});
    // Index 2 is the third layer, LassiMatka3, whose picture churn() replaces. Adding a layer
    // before it would animate the wrong one.
    Sprite* whisk =
        addLayers(&kitchen, "INT1_LassiMatka%d.png", 1, 6, {.at = {1088, 428}, .depth = 55, .hidden = hidden})[2];
    ParticleSystem* froth = addParticles(&kitchen, "LassiParticle.plist", {1070, 410}, 56);

    // The pot works until the glass that was started last is full.
    const Station::Listener startChurning = [whisk, froth](const Cooking& lassi) {
        audio().playEffect("buttermilk bowl put.mp3");
        froth->restart();
        // This also drops the stop still pending from an earlier glass. If one glass of 5 seconds
        // starts at 0 and another at 2, the churning ends at 7 and not at 5.
        whisk->stopActions();
        whisk->run(churn());
        whisk->after(lassi.seconds, [whisk, froth] {
            whisk->stopActions();
            froth->stop();
        });
    };
    for (int index = 0; Vec2 at : {Vec2{1006, 303}, {1055, 280}, {1106, 280}}) {
        addCup(kitchen, kLassiGlass + index, "INT1_LassiGlass%d.png", {.at = at, .depth = 57},
               hasSlot(kLassiMaker, index))
            ->on(Event::Started, startChurning);
        ++index;
    }
}

// Roti

void addRollingBoard(Kitchen& kitchen, int index, Vec2 at) {
    // A board that isn't owned is still added, just not open.
    Station* board = kitchen.addStation(kRollingBoard + index, "INT1_RotiPatlo.png",
                                        {.at = at, .depth = 60, .anchor = kFoot}, hasSlot(kRoller, index));
    Sprite* roti = addSprite(board, "INT1_RotiImg1.png", {.at = {63, 60}, .hidden = true});
    showFilling(board, roti, {0.3f, 0.3f});

    animate(board, kWhileCooking, addSprite(board, "INT1_RotiBelan1.png", {66, 61}), [](float t) {
        // A stroke takes 0.2 of the cook time and is repeated five times, so the rolling fills the
        // whole cook time, with one sound per stroke.
        const Action stroke = sequence({call([] { audio().playEffect("INT1P_rolling pin.mp3"); }),
                                        moveBy(0.1f * t, {0, 40}), moveBy(0.1f * t, {0, -40})});
        return together({forever(act::animate(frames("INT1_RotiBelan%d.png", 1, 4), 0.1f)),
                         sequence({place({66, 41}), repeat(5, stroke)})});
    });
}

Station* addGriddle(Kitchen& kitchen, int index, Vec2 at) {
    Station* griddle =
        kitchen.addStation(kGriddle + index, "INT1_RotiTawa.png", {.at = at, .depth = 6}, hasSlot(kPan, index));
    addFlame(griddle, {.at = {71, 23}, .depth = -1});
    griddle->add<ParticleSystem>({.at = {79, 27}, .depth = 6}, "SamosaKadaiSteamIdle.plist");
    emit(griddle, kWhileCooking, addParticles(griddle, "SamosaKadaiSteamAdd.plist", {79, 27}, 6));

    const auto image = [](int number) { return format("INT1_RotiImg%d.png", number); };
    // Pictures 1, 3 and 4 are the raw, cooked and burnt roti. Picture 2, half done, is laid over
    // the raw one below and fades in during the first half; browning starts at 0.5, just when that
    // fade ends.
    auto* roti = griddle->add<Food>({.at = {70, 51}, .depth = 2}, image(1), image(3), image(4));
    addFilm(roti, "INT1_RotiButter%d.png", 1, 31, 0.1f, {.depth = -1, .scale = 1.06f});
    // Lifts both layers above the half-done picture, which has the default depth and would
    // otherwise cover them.
    roti->cookedLayer()->setDepth(1);
    roti->burntLayer()->setDepth(1);
    Sprite* halfDone = addSprite(roti, image(2), {.at = roti->centre(), .opacity = 0});
    animate(griddle, kWhileFull, halfDone, [](float t) { return fadeIn(0.5f * t); });
    showFood(griddle, {.pieces = {roti}, .brownsFrom = {0.5f}, .motion = [](int, float) {
                           return jitter({{3, 3}, {0, -3}, {-3, 0}}, 0.3f, 0);
                       }});
    // Ends the jitter, so a finished roti lies still.
    griddle->on(Event::Cooked, [roti] { roti->stopActions(); });
    return griddle;
}

void createRoti(Kitchen& kitchen) {
    // The station rows hold the tick and bar places for the double stove. On the single stove the
    // griddle stands elsewhere, so both are placed by hand.
    if (hasSlot(kPan, 1)) {
        addSprite(&kitchen, "INT1_RotiStove.png", {798, 209}, 5);
        addGriddle(kitchen, 0, {780, 286});
    } else {
        addSprite(&kitchen, "INT1_RotiStoveSingle.png", {.at = {801, 195}, .depth = 5, .hidden = !hasSlot(kPan)});
        Station* only = addGriddle(kitchen, 0, {798, 235});
        only->tickMark()->setPosition({791, 244});
        only->bar().setPosition({808, 256});
    }
    // Added with either stove; without the second slot it is not open.
    addGriddle(kitchen, 1, {809, 197});
    addRollingBoard(kitchen, 0, {763, 14});
    addRollingBoard(kitchen, 1, {906, 14});

    Station* dough =
        kitchen.addStation(kDoughPlate, "INT1_DoughPlate.png", {.at = {1056, 65}, .depth = 55}, owns(kDoughItem));
    addCentred(dough, "INT1_DoughImg.png", 1);
    addCentred(dough, "INT1_DoughRoll.png", 1);
    // The roti line announces Used on the dough when a board starts to roll, not when the dough is
    // tapped.
    dough->on(Event::Used, [dough] { dough->squash(); });
}

// Fish

void addFishCounter(Kitchen& kitchen) {
    const bool open = owns(kFishItem);
    addSprite(&kitchen, "INT1_FishBase.png", {.at = {994, 218}, .depth = 5, .hidden = !open});
    addLayers(&kitchen, "INT1_FishMachine%d.png", 1, 3, {.at = {1072, 230}, .depth = 56, .hidden = !open});
    constexpr const char* kFishes = "INT1_FishImgMachine%d.png";
    Station* fish = kitchen.addStation(kRawFish, format(kFishes, 1), {.at = {1083, 204}, .depth = 56}, open);
    // From level 2 on, the second picture is laid over the first.
    if (getItemLevel(RunningCountry, RunningTruck, kFishItem) > 1)
        addCentred(fish, format(kFishes, 2));
}

void addFishGrill(Kitchen& kitchen) {
    // The embers are placed inside the grill's layer, while steam and smoke are in the kitchen's
    // coordinates. That is why their numbers differ so much.
    constexpr struct {
        Placement fish;
        Vec2 embers, steam, smoke;
    } kPlaces[] = {
        {{.at = {940, 276}, .depth = 57, .scale = 0.8f}, {62, 115}, {929, 259}, {932, 263}},
        {{.at = {973, 213}, .depth = 57}, {104, 50}, {974, 181}, {980, 196}},
    };
    const Sprites grill = addLayers(&kitchen, "INT1_FishGrill%d.png", 1, 5,
                                    {.at = {970, 231}, .depth = 56, .hidden = !hasSlot(kRoaster)});
    if (!hasSlot(kRoaster, 1))
        addSprite(grill.back(), "Int1FishLock.png", {101, 59}, 10);

    for (int index = 0; const auto& at : kPlaces) {
        Station* place =
            kitchen.addStation(kGrillPlace + index, "INT1_FishOnGrill1.png", at.fish, hasSlot(kRoaster, index));
        // The station's own picture is not drawn, so an empty place shows no fish; the food added
        // below is its child and is.
        place->drawOnlyChildren();
        // Below this line index already belongs to the next place, so use place and at from here
        // on.
        ++index;
        // An empty place lets taps through, so the invisible fish doesn't catch them.
        place->setTouchTest([place](Vec2 point) { return !place->isFree() && place->isHit(point); });
        showFood(place, {.pieces = {addFood(place, "INT1_FishOnGrill%d.png", 1)}});
        emit(place, kWhileBurnt, addParticles(&kitchen, "GrillStoveBurn.plist", at.smoke, 59));
        // Embers and steam belong to open places, so a locked half of the grill stays cold.
        if (place->isOpen()) {
            grill[2]->add<ParticleSystem>({.at = at.embers}, "GrillStoveParticleSingle.plist");
            kitchen.add<ParticleSystem>({.at = at.steam, .depth = 58}, "FishGrillStema.plist");
        }
    }
}

void createFish(Kitchen& kitchen) {
    addFishCounter(kitchen);
    addFishGrill(kitchen);
    Station* salad =
        kitchen.addStation(kSalad, "INT1_FishSalad1.png", {.at = {943, 145}, .depth = 56}, owns(kSaladItem));
    // Layers 2 to 9 hop one after another; layer 1 is the station itself.
    hopInTurn(salad, addLayers(salad, "INT1_FishSalad%d.png", 2, 9), 0.05f);
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    createBackdrop(kitchen);
    install(kitchen, Dustbin{"INT1_Dustbin1.png", {.at = {588, 141}, .depth = 11}});
    install(kitchen, StoragePlates{.picture = "INT1_StoragePlate.png",
                                   .at = {{{380, 264}, {507, 264}, {635, 264}}},
                                   .front = "INT1_StoragePlateTop.png"});
    createPan(kitchen);
    createTea(kitchen);
    createSamosa(kitchen);
    createStove(kitchen);
    createLassi(kitchen);
    createRoti(kitchen);
    createDahi(kitchen);
    createFish(kitchen);
    // Comes last because the three stations it names must have been added by then.
    drawTicksBehindChef(kitchen, {kRedChutney, kGreenChutney, kPaanPlate});
}

} // namespace quillan::india
