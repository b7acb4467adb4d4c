/*
 * Draws the kitchen and creates its stations, giving them the sprites, films, particles and
 * motions that follow the cooking. buildKitchen, the only function here with a use outside, lays
 * the backdrop first and then calls one create function for each cooking area. Those make stations
 * by identity, let hasSlot decide whether a machine's station starts open, and attach effects as
 * callbacks bound to an event or a phase of that station. Many callbacks receive the cook time in
 * seconds and scale their steps by it, so the pictures keep pace when the cook time changes.
 */
#include "restaurants/indonesia/description.h"

#include "restaurants/looks/filling.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/padlocks.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::indonesia {
namespace {

using namespace act;

// Both points are in the coordinates of the pan or fryer that the particles are added to, not of
// the kitchen. Idle bubbles, the extra burst and the smoke share the point, so moving it moves
// them together.
constexpr Vec2 kPanBubbles{72, 87};
constexpr Vec2 kFryerBubbles{121, 64};

// The pieces move only while this dish is cooking, so one station can hold the food of several
// dishes. The motion ignores the piece's index and the cook time: all pieces simmer alike. It
// keeps its own copy of reach.
void showSimmering(Station* slot, int dish, std::vector<Food*> pieces, float reach) {
    showFood(slot,
             {.pieces = std::move(pieces), .dish = dish, .motion = [reach](int, float) { return simmer(reach); }});
}

/// The particles run between two shares of the cook time.
void emitBetween(Station* slot, float from, float until, ParticleSystem* particles) {
    // Both calls count from the start of cooking, so until has to be the larger share. With 0.1
    // and 0.6 and a cook time of 10 seconds, the particles start at 1 second and stop at 6.
    emit(slot, {.from = Event::Started, .after = {from}}, particles);
    during(
        slot, {.from = Event::Started, .after = {until}}, [particles](const Cooking&) { particles->stop(); }, [] {});
}

// Identities run on from kFryPan, which is 11, and kDessertPot is 13, so there is room for two
// pans. The station's place and its touch area are given separately, both in kitchen coordinates,
// and have to be moved together.
void addFryPan(Kitchen& kitchen, int index, Vec2 at, Vec2 touchAt) {
    Station* pan = addStack(kitchen, kFryPan + index, "INT1SFryPan%d.png", 1, {.at = at, .depth = 9},
                            hasSlot(kFryPanMachine, index), kInFrontOfFood)
                       .station;
    addTouchArea(pan, touchAt, {1.2, 1.7});
    addFilm(pan, "INT1SFrypanOil%d.png", 0, 30, 0.1f, {.at = {72, 91}});
    showSplash(pan, addCentred(pan, "INT1SFryPanOilUP.png", 5));
    pan->add<ParticleSystem>({.at = kPanBubbles, .depth = 5}, "ITT1RFryingPanOilBubbleIdle.plist");
    spitAtFirst(pan, 0.5f, addParticles(pan, "ITT1RFryingPanOilBubbleAdd.plist", kPanBubbles, 5));
    showSmoke(pan, {.at = kPanBubbles, .depth = 5});

    // Both dishes have their pieces in each pan, and the dish passed here selects which set is
    // shown. A third fried dish would need its own call.
    showSimmering(pan, kBreadfruit, addFoodPieces(pan, "INT1SBreadfruitINFryer%d_%d.png", 4, {.at = {69, 95}}), 1);
    showSimmering(pan, kPisangGoreng, addFoodPieces(pan, "INT1SPisangINFryer%d_%d.png", 3, {.at = {69, 90}}), 1);
}

void createFrypanFood(Kitchen& kitchen) {
    addTray(kitchen, {kBreadfruitTray, kRawBreadfruit, "INT1SBreadfruitRaw%d.png", 6, {43, 46}, 2},
            {{51, 49}, {1.05, 1.6}});
    // This scenery shares depth 2 with the tray before it, so only the order of adding separates
    // the two. Keep each background part after its tray.
    addSprite(&kitchen, "INT1SBGPart1.png", {75, 54}, 2);
    addTray(kitchen, {kBananaTray, kRawBanana, "INT1SPisangRaw%d.png", 3, {180, 40}, 2}, {{169, 49}, {1.05, 1.6}});
    addSprite(&kitchen, "INT1SBGPart2.png", {184, 57}, 2);
    addFryPan(kitchen, 0, {182, 152}, {184, 170});
    addFryPan(kitchen, 1, {57, 152}, {61, 170});
}

// Juice rises for the first 0.9 of the cook time and the toppings grow in the last 0.1. With 5
// seconds, the glass is full at 4.5 and the toppings reach full size at 5. The two shares have to
// add up to 1, so change them together.
void addGlass(Kitchen& kitchen, int index, Vec2 at, int depth) {
    const Stack glass = addStack(kitchen, kGlass + index, "INT1SEsKapalGlass%d.png", 3, {.at = at, .depth = depth},
                                 hasSlot(kDessertMachine, index), 2);
    showRise(glass.station,
             {.picture = "INT1SEsKapalJuiceINGlass.png", .at = {26, 36}, .emptyOffset = {7, -40}, .lasting = {0.9f}});
    for (Sprite* topping : glass.range(1, 2)) {
        // Toppings start at no size, as the animation only scales them up and they would otherwise
        // show in an empty glass.
        topping->setScale(0);
        animate(glass.station, kWhileFull, topping,
                [](float seconds) { return later(0.9f * seconds, scaleTo(0.1f * seconds, 1)); });
    }
}

// One flag opens the pot and shows the bread and chocolate, so the three appear together once the
// machine is there.
void createEsKapal(Kitchen& kitchen) {
    const bool open = hasSlot(kDessertMachine);
    Station* pot =
        addStack(kitchen, kDessertPot, "INT1SEsKapalPot%d.png", 1, {.at = {157, 315}, .depth = 5}, open, 5).station;
    addFilm(pot, "INT1Sjuice%d.png", 0, 30, 0.1f, {.at = {64, 74}});

    Sprite* bread =
        addSpriteStack(&kitchen, "INT1SEsKapalBread%d.png", 2, {.at = {83, 246}, .depth = 5, .hidden = !open})[0];
    Sprite* chocolate = addSprite(&kitchen, "INT1SEsKapalChoco.png", {.at = {141, 260}, .depth = 5, .hidden = !open});
    // Bread and chocolate have no station of their own: a tap on either counts as a tap on the
    // pot. The handler below gives those two their tap effect, and it copies the pointers, so the
    // sprites must last as long as the pot.
    pot->setTouchAreas({pot, bread, chocolate});
    pot->on(Event::Tapped, [=] {
        TapEffect(bread, 1, 1);
        TapEffect(chocolate, 1, 1);
    });

    addGlass(kitchen, 0, {207, 263}, 8);
    addGlass(kitchen, 1, {251, 294}, 8);
    addGlass(kitchen, 2, {269, 348}, 7);
}

// Each bean is a separate food piece with its own place and turn, in the karahi's coordinates. The
// list is returned so that the caller can animate the beans as part of the dish.
std::vector<Food*> addBeans(Station* karahi) {
    constexpr struct {
        Vec2 at;
        float rotation;
    } kBeans[] = {{{61, 72}, 0},  {{58, 82}, 199}, {{23, 64}, 199}, {{70, 57}, 167},  {{72, 47}, 61}, {{61, 34}, 61},
                  {{76, 36}, 61}, {{90, 43}, 338}, {{91, 34}, 286}, {{103, 39}, 171}, {{113, 50}, 55}};
    std::vector<Food*> beans;
    for (const auto& [at, rotation] : kBeans)
        beans.push_back(addFood(karahi, "INT1SRawonSteanBean%d.png", 0, {.at = at, .rotation = rotation}));
    return beans;
}

void addKarahi(Kitchen& kitchen, int index, Vec2 at) {
    Station* karahi = addStack(kitchen, kKarahi + index, "INT1SKarahiPart%d.png", 1, {.at = at, .depth = 89},
                               hasSlot(kKarahiMachine, index), kInFrontOfFood)
                          .station;
    showSmoke(karahi, {.at = {65, 45}, .depth = 5});
    // Oil is seen only while the karahi is full, unlike the film in the frying pans, which is
    // added without a phase.
    reveal(karahi, kWhileFull, addFilm(karahi, "INT1SKarahiOil%d.png", 0, 30, 0.1f, {.at = {65, 50}}));
    showSimmering(karahi, kRawon, addFoodPieces(karahi, "INT1SRawonStean%d_%d.png", 5), 0.5f);
    // Rawon is shown by two calls, one for the stew and one for the beans. They need the same dish
    // and the same reach to appear and move as one.
    showSimmering(karahi, kRawon, addBeans(karahi), 0.5f);
    showSimmering(karahi, kChickenFeetSoup, addFoodPieces(karahi, "INT1SChickenINKarahi%d_%d.png", 5), 0.5f);
}

void createKarahiFood(Kitchen& kitchen) {
    addKarahi(kitchen, 0, {427, 123});
    addKarahi(kitchen, 1, {564, 123});
    addTray(kitchen, {kRawonTray, kRawRawon, "INT1SRawonSetanRaw%d.png", 4, {287, 83}, 87},
            {{288, 90}, {0.95, 2.7}, 11});
    addTray(kitchen, {kChickenTray, kRawChickenFeet, "INT1SChickenSoupRaw%d.png", 2, {710, 71}, 87},
            {{703, 79}, {0.95, 2.7}, 355});
}

// Positions are in kitchen coordinates, as the cover, the smoke and the food are all added to the
// kitchen.
struct GrillPlace {
    Vec2 slot, cover, smoke, fish, satay;
    /// The far one is drawn smaller.
    float scale;
};

constexpr GrillPlace kGrillPlaces[] = {
    {{815, 232}, {821, 234}, {826, 217}, {816, 239}, {815, 234}, 1},
    {{789, 317}, {794, 320}, {795, 305}, {791, 321}, {790, 318}, 0.9f},
};

// Wobbles between 99% and 100% of the given scale, so food on the far place stays at its smaller
// size: for 0.9 that is 0.891 to 0.9.
Action breathe(float scale) {
    return wobble({{0.99f * scale, 0.99f * scale}, {scale, scale}}, 0.1f, 0.05f);
}

void addGrillSlot(Kitchen& kitchen, int index) {
    const GrillPlace& place = kGrillPlaces[index];
    // The station's sprite serves as a touch area: it lies at depth -1, under the backdrop, and is
    // stretched. What the player sees is added to the kitchen instead, apart from this depth and
    // stretching.
    Station* slot = kitchen.addStation(kGrillSlot + index, "CHT1GrillTouch.png", {.at = place.slot, .depth = -1},
                                       hasSlot(kGrillMachine, index));
    slot->setScale(1.5f, 1.3f);
    addSprite(&kitchen, "INT1SBGGrillCap.png",
              {.at = place.cover, .depth = 5, .scale = place.scale, .hidden = slot->isOpen()});
    showSmoke(slot, {.at = place.smoke,
                     .depth = 6,
                     .white = "INT1SGrillSmoke.plist",
                     .whiteDuring = {.from = Event::Started, .until = Event::Burnt, .after = {0.1f}},
                     .black = "INT1SGrillSmokeBlack.plist",
                     .parent = &kitchen});

    // The fish starts at scale 0 and grows during the first tenth of the cook time, then breathes
    // at the size of its place.
    const auto grow = [scale = place.scale](int, float seconds) {
        return sequence({scaleTo(0.1f * seconds, scale), breathe(scale)});
    };
    showFood(slot,
             {.pieces = {addFood(&kitchen, "INT1SFishONGrill%d.png", 0, {.at = place.fish, .depth = 5, .scale = 0})},
              .dish = kFish,
              .motion = grow});

    // Each skewer waits 0.05 seconds longer than the one before, so skewer 3 starts after 0.15. It
    // is hidden during the wait, or all would hang over the grill at once. It then drops 10 units
    // and shrinks by 0.05 to its place's scale. Capturing place by reference is sound because
    // kGrillPlaces lasts for the whole program.
    const auto dropIn = [&place](int skewer, float seconds) {
        return sequence({hide(), delay(0.05f * static_cast<float>(skewer)), show(),
                         together({moveTo(0.1f * seconds, place.satay), scaleTo(0.1f * seconds, place.scale)}),
                         breathe(place.scale)});
    };
    const Placement held{.at = place.satay + Vec2{0, 10}, .depth = 5, .scale = place.scale + 0.05f};
    showFood(
        slot,
        {.pieces = addFoodPieces(&kitchen, "INT1SMeatONGrill%d_%d.png", 4, held), .dish = kSatay, .motion = dropIn});
}

void createGrillFood(Kitchen& kitchen) {
    constexpr Vec2 kEmbers{815, 243};
    // Glow, flames and grill parts all use depth 3, so the order of these five additions layers
    // them: each fire comes before the part that goes over it. The glow fades to 100 and back to
    // 255 in a cycle of a little over 4 seconds.
    addSprite(&kitchen, "INT1SBGGrillLight.png", kEmbers, 3)
        ->run(loop({fadeTo(2, 100), delay(vary(0.3f, 0.1f)), fadeTo(2, 255)}));
    kitchen.add<ParticleSystem>({.at = {792, 288}, .depth = 3}, "INT1SGrillFire2.plist");
    addSprite(&kitchen, "INT1SBGGrillUpPart1.png", kEmbers, 3);
    kitchen.add<ParticleSystem>({.at = {812, 203}, .depth = 3}, "INT1SGrillFire1.plist");
    addSprite(&kitchen, "INT1SBGGrillUpPart2.png", kEmbers, 3);
    addGrillSlot(kitchen, 0);
    addGrillSlot(kitchen, 1);

    addTray(kitchen, {kFishTray, kRawFish, "INT1SIskanBakarRaw%d.png", 5, {804, 29}, 10}, {{813, 44}, {0.98, 1.5}});
    addTray(kitchen, {kRiceBasket, kRice, "INT1SIskanBakarTopping%d.png", 2, {806, 147}, 8}, {{806, 148}, {1.05, 1.4}});
    addTray(kitchen, {kSatayTray, kRawSatay, "INT1SClopoSatayRaw%d.png", 3, {917, 37}, 10}, {{919, 47}, {1.15, 1.7}});
    addTray(kitchen, {kSauceBowl, kSauce, "INT1SClopoSatayTopping%d.png", 4, {910, 146}, 8},
            {{908, 147}, {0.75, 1.4}, 345});
}

void createBakso(Kitchen& kitchen) {
    Station* pot = addStack(kitchen, kBaksoPot, "INT1SBaksoPot%d.png", 1, {.at = {1016, 328}, .depth = 5},
                            hasSlot(kBaksoMachine), 5)
                       .station;
    addFilm(pot, "INT1SBaksoSoup%d.png", 0, 30, 0.1f, {.at = {72, 95}});

    for (int index = 0; Vec2 at : {Vec2{915, 327}, Vec2{963, 260}, Vec2{1052, 244}}) {
        const Stack bowl = addStack(kitchen, kBaksoBowl + index, "INT1SBaksoBowl%d.png", 2, {.at = at, .depth = 6},
                                    hasSlot(kBaksoMachine, index));
        // The bowls react one after another, with delays of 0, 0.05 and 0.1. The increment sits in
        // this line because the identity and the slot above still need the old index; any further
        // use of index belongs before it.
        const Phase served{.from = Event::Cooked, .after = {0, 0.05f * static_cast<float>(index++)}};
        reveal(bowl.station, served, bowl[1]);
        animate(bowl.station, served, bowl.station, [](float) {
            return together({bump({1.1, 1.1}, 0.05f), hop(0.05f, 10)});
        });
    }
}

void createPopiah(Kitchen& kitchen) {
    const Stack parts = addStack(kitchen, kFryer, "INT1SFryerPart%d.png", 3, {.at = {1047, 149}, .depth = 9},
                                 hasSlot(kFryerMachine), 2);
    Station* fryer = parts.station;
    parts[3]->setDepth(kInFrontOfFood);
    addTouchArea(fryer, {1042, 161}, {1.8, 1.6});
    addFilm(fryer, "INT1SFryerOil%d.png", 0, 30, 0.1f, {.at = {118, 60}});

    Sprite* splash = parts[2];
    splash->setDepth(5);
    splash->setOpacity(0);
    // The splash shows from about 0.1 to 0.6 of the cook time, the same span as the added oil
    // particles below, and is gone by about 0.7.
    animate(fryer, kWhileFull, splash, [](float seconds) {
        return sequence({delay(0.1f * seconds), fadeIn(0.01f), delay(0.5f * seconds), fadeOut(0.1f * seconds)});
    });
    fryer->add<ParticleSystem>({.at = kFryerBubbles, .depth = 9}, "INT1SFryerOilIdel.plist");
    emitBetween(fryer, 0.1f, 0.6f, addParticles(fryer, "INT1SFryerOilAdd.plist", kFryerBubbles, 9));
    showSmoke(fryer, {.at = kFryerBubbles,
                      .depth = 9,
                      .white = "INT1SFryerSmoke.plist",
                      .whiteDuring = {.from = Event::Started, .until = Event::Burnt, .after = {0.1f}},
                      .black = "INT1SFryerBlackSmoke.plist"});

    const Vec2 surface = fryer->centre();
    // Pieces sink from 30 above the oil to 10 below its surface, stay under, then rise. The shares
    // are 0.2, 0.5 and 0.2, so with 10 seconds they are back at the surface at 9, just before the
    // food is done.
    const auto dip = [surface](int, float seconds) {
        const float dive = 0.2f * seconds;
        return sequence({together({moveTo(dive, surface - Vec2{0, 10}), scaleTo(dive, 0.9f), fadeTo(dive, 150)}),
                         delay(0.5f * seconds), moveTo(dive, surface)});
    };
    showFood(fryer, {.pieces = addFoodPieces(fryer, "INT1SPopiahINFryer%d_%d.png", 3,
                                             {.at = surface + Vec2{0, 30}, .depth = 4}),
                     .motion = dip});
    addTray(kitchen, {kPopiahTray, kRawPopiah, "INT1SPopiahRaw%d.png", 2, {1059, 47}, 10}, {{1058, 51}, {1.6, 1.4}});
}

} // namespace

// The create functions rely on the depths set here: the grill's front at 4 covers the embers at 3,
// while its food and covers at 5 lie over it.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "INT1SBG0.png", kScreenCentre, 2);
    addSprite(&kitchen, "INT1SBG1.png", kScreenCentre, 2);
    install(kitchen, Dustbin{"INT1SBGDustbin.png", {.at = {638, 152}, .depth = 2, .anchor = kFoot}});
    // Depth 85 puts this piece over the other scenery but still under the karahi trays at 87 and
    // the karahis at 89.
    addSprite(&kitchen, "INT1SBG2.png", {490, 80}, 85);
    addSprite(&kitchen, "INT1SBGGrill.png", {811, 270}, 4);
    install(kitchen, StoragePlates{.picture = "INT1SBGStorage.png",
                                   .at = {{{393, 258}, {520, 258}, {647, 258}}},
                                   .dishAt = {-5, 20},
                                   .unlockName = "StoragePlate_Indonesia_T1"});
    createFrypanFood(kitchen);
    createEsKapal(kitchen);
    createKarahiFood(kitchen);
    createGrillFood(kitchen);
    createBakso(kitchen);
    createPopiah(kitchen);
    // Comes last because it refers to the two karahis by identity, and createKarahiFood has to
    // have made them.
    padlockUnbought(kitchen, {kKarahi, kKarahi + 1});
}

} // namespace quillan::indonesia
