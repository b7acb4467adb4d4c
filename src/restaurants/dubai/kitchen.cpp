/*
 * Creates the truck's scenery and stations and gives each station its pictures, animations and
 * reactions. buildKitchen calls one function per food; the two poured drinks come from their own
 * functions. Whether a place is open depends on hasSlot for machines and on owns for ingredients,
 * and closed places are still created so that their identities exist. Cooking itself is driven
 * from outside: the pictures follow a station's state and events such as Cooked, Tapped and the
 * full or ready phases. Depth numbers are compared among children of one parent, so the choice of
 * parent matters as much as the number.
 */
#include "restaurants/dubai/description.h"

#include "core/sounds.h"
#include "play/station_feedback.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::dubai {
namespace {

using namespace act;

constexpr const char* kSteam = "SteamFrenchFries.plist";

/// A bowl of three layers, of which the upper two jump when it is used.
void addToppingBowl(Kitchen& kitchen, int identity, int item, const char* pattern, const Placement& placement,
                    const char* name) {
    const Stack bowl = addStackFromOne(kitchen, identity, pattern, 3, placement, owns(item));
    // Layers count from 1, as the picture numbers do, so 2 and 3 are the upper two.
    hopInTurn(bowl.station, bowl.range(2, 3), 0.05f);
    sparkleOnce(bowl.station, name);
}

// Falafel

/// The ball sinks in pale, comes up and browns.
void showFalafel(Station* basket, Sprite* oil, Vec2 at) {
    Food* ball = addFood(oil, "UAT1FalafelImg%d.png", 1, {.at = at, .opacity = 150});
    showFood(basket,
             {.pieces = {ball}, .brownsFrom = {0.5f}, .motion = [ball](int, float t) {
                  // The same ball is used for each portion, so its depth is set back to 1 at the
                  // start, below the oil bubbles at 5. After half the cooking time it goes to 6,
                  // above the bubbles but still under the steam at 7. With t at 8, the fade lasts
                  // 4 and the ball comes up at 4, the point from which brownsFrom lets it brown.
                  ball->setDepth(1);
                  return together({tremble(2), sequence({fadeIn(0.5f * t), call([ball] { ball->setDepth(6); })})});
              }});
}

void addFryer(Kitchen& kitchen) {
    // The handle is placed within the rim, while food and steam are placed within the oil, so the
    // three points of a basket do not share one origin.
    constexpr struct {
        Vec2 handle, food, steam;
    } kBaskets[] = {{{71, 63}, {65, 27}, {57, 4}}, {{207, 62}, {158, 46}, {163, 32}}};
    const auto layer = [](int number) { return format("UAT1FalafelFryer%d.png", number); };

    // The first slot decides whether the fryer is there at all; a missing second slot is marked by
    // the lock picture.
    Sprite* fryer = addSprite(&kitchen, layer(1), {.at = {123, 198}, .depth = 15, .hidden = !hasSlot(kFryer)});
    addCentred(fryer, layer(2));
    // The animated oil takes the place of a third still layer, between layers 2 and 4.
    Sprite* oil = addFilm(fryer, "UAT1_OilFrame%d.png", 1, 31, 0.05f, {.at = {135, 56}});
    oil->add<ParticleSystem>({.at = {107, 35}, .depth = 5, .rotation = -15}, "UAOilBubble.plist");
    Sprite* rim = addCentred(fryer, layer(4));
    sparkleOnce(fryer, "Fryer_Dubai_T1");
    if (!hasSlot(kFryer, 1))
        addSprite(fryer, "UAT1FryerLock1.png", {192, 68}, 100);

    // The index is advanced at the foot of the loop, so a continue added above it would give two
    // baskets the same identity.
    for (int index = 0; const auto& at : kBaskets) {
        const bool open = hasSlot(kFryer, index);
        Station* basket = kitchen.addStationTo(rim, kBasket + index, format("UAT1FalafelFryer4_%d.png", index + 1),
                                               {.at = at.handle, .opacity = open ? 255 : 150}, open);
        // Keeps the basket in view while it is empty; its food is a separate sprite in the oil.
        basket->show();
        showFalafel(basket, oil, at.food);
        if (open)
            oil->add<ParticleSystem>({.at = at.steam, .depth = 7}, kSteam);
        ++index;
    }
}

void createFalafel(Kitchen& kitchen) {
    addFryer(kitchen);
    // The ten balls added below are children of this station, so their points are measured within
    // the bowl.
    const Stack bowl = addStackFromOne(kitchen, kRawFalafel, "UAT1FalafelBowl%d.png", 2, {.at = {93, 66}, .depth = 20},
                                       owns(kFalafelItem));
    bowl[2]->setDepth(1);
    hopInTurn(
        bowl.station,
        addPieces(
            bowl.station, "UAT1FalafelImg1.png",
            {{60, 99}, {95, 98}, {133, 95}, {37, 79}, {74, 79}, {106, 72}, {37, 61}, {73, 57}, {112, 55}, {137, 69}}));
    sparkleOnce(bowl.station, "FalafelBowl_Dubai_T1");
}

// Kebabs and kabsa

void addGrillPlace(Kitchen& kitchen, int index, float x, std::initializer_list<Vec2> skewers) {
    // Only the burner layers belong to the station. Skewers and steam are added to the kitchen,
    // with points in kitchen coordinates, so that they can be ordered against everything else:
    // burner 61, skewers 66, steam 67.
    const Stack grill = addStackFromOne(kitchen, kGrillPlace + index, "UAT1ShishKebabBurner%d.png", 4,
                                        {.at = {x, 27}, .depth = 61, .anchor = kFoot}, hasSlot(kGrill, index));
    grill[2]->add<ParticleSystem>({.at = {59, 34}}, "UABBQParticleContinue.plist");
    if (grill.station->isOpen())
        kitchen.add<ParticleSystem>({.at = {x, 58}, .depth = 67}, kSteam);

    // The motion ignores both dish and time, as the grill has a single dish and trembles evenly
    // throughout.
    FoodLook look{.motion = [](int, float) { return tremble(0.5f, 0.1f, 0.05f); }};
    // Both skewers go into one look, so they are shown and browned as one portion.
    for (Vec2 at : skewers)
        look.pieces.push_back(addFood(&kitchen, "UAT1ShishKebabImg%d.png", 1, {.at = at, .depth = 66}));
    showFood(grill.station, look);
}

void createShishkebab(Kitchen& kitchen) {
    addToppingBowl(kitchen, kLemon, kLemonItem, "UAT1ShishKebabLemon%d.png", {.at = {251, 82}, .depth = 61},
                   "ShishKebabLemon_Dubai_T1");
    addGrillPlace(kitchen, 0, 365, {{342, 75}, {355, 59}});
    addGrillPlace(kitchen, 1, 487, {{465, 75}, {483, 63}});
    sparkleOnce(&kitchen.station(kGrillPlace), "ShishKebabBurner_Dubai_T1");

    Station* plate =
        kitchen.addStation(kRawKebabs, "UAT1KebabPlate.png", {.at = {618, 75}, .depth = 65}, owns(kKebabItem));
    hopInTurn(plate, addLayers(plate, "UAT1KebabPlateIMg%d.png", 1, 7, {.at = {75, 35}}));
    sparkleOnce(plate, "ShishKebabPlate_Dubai_T1");
}

void createChichenKabsa(Kitchen& kitchen) {
    const bool open = hasSlot(kCookingPot);
    Sprite* stove = addSprite(&kitchen, "UAT1KabsaBowlStove.png", {.at = {760, 36}, .depth = 60, .hidden = !open});
    addCentred(stove, "UAT1KabsaBowlStoveShadow.png", -1);

    const Stack pot = addStackFromOne(kitchen, kKabsaPot, "UAT1KabsaBowl%d.png", 3,
                                      {.at = {770, 22}, .depth = 61, .anchor = kFoot}, open);
    Sprite* rice = pot[2];
    rice->setOpacity(150);
    rice->add<ParticleSystem>({.at = {60, 54}, .scale = 0.8f}, kSteam);
    // fadeIn is handed over uncalled, so its length is supplied when the pot fills. The rice
    // starts from the opacity of 150 set above.
    animate(pot.station, kWhileFull, rice, fadeIn);
    sparkleOnce(pot.station, "ChichenKabsaBowl_Dubai_T1");
}

// Manakish

enum Baking { kTopped = 1, kBaked, kCharred };

// The number in the pattern is filled from Baking, so a vegetable bread that is burnt uses
// UAT1ManakishItemWithVeg3.png. Any dish other than the vegetable one gets the second pattern, so
// a third kind of bread would need its own case.
const char* manakishPattern(int dish) {
    return dish == kVegetableManakish ? "UAT1ManakishItemWithVeg%d.png" : "UAT1ManakishItemWithTal%d.png";
}

Vec2 restingPlaceOn(const Node* plate) {
    return plate->centre() + Vec2{0, 3};
}

void addOven(Kitchen& kitchen, int index, float x, float hearthX) {
    const Stack oven = addStackFromOne(kitchen, kOven + index, "UAT1ManakishOven%d.png", 4,
                                       {.at = {x, 191}, .depth = 10, .anchor = kFoot}, hasSlot(kOvens, index));
    oven[2]->run(flicker(180, 1));
    oven[4]->setPosition({70, 135});
    if (oven.station->isOpen()) {
        kitchen.add<ParticleSystem>({.at = {hearthX - 10, 226}, .depth = 11}, "UAOvenParticleContinue.plist");
        kitchen.add<ParticleSystem>({.at = {hearthX, 216}, .depth = 13}, kSteam);
    }

    // The plate belongs to the kitchen rather than the oven, which puts it at depth 12 between the
    // flames at 11 and the steam at 13.
    Sprite* plate = addSprite(&kitchen, "UAT1ManakishOvenPlate.png", {hearthX, 236}, 12);
    reveal(oven.station, kWhileFull, plate);
    // Each oven can hold either bread, so it gets one look per dish. The food is a child of the
    // plate and moves with it.
    for (int dish : {kVegetableManakish, kZaatarManakish})
        showFood(oven.station, {{addFood(plate, manakishPattern(dish), kTopped, {.at = restingPlaceOn(plate)})}, dish});
}

void addServingPlate(Kitchen& kitchen, int index, float x) {
    // Opens with the oven of the same index, so each open oven has a shelf for its bread.
    Station* plate = kitchen.addStation(kServingPlate + index, "UAT1ManakishOvenPlate.png",
                                        {.at = {x, 325}, .depth = 11}, hasSlot(kOvens, index));
    Sprite* bread = addSprite(plate, "", restingPlaceOn(plate));
    plate->add<ParticleSystem>({.at = plate->centre()}, kSteam);
    // The plate is both the station watched and the sprite revealed: it is in view only while it
    // holds bread.
    reveal(plate, kWhileReady, plate);
    // Which picture to use is known only when the bread arrives: the dish comes with the event,
    // and the plate itself tells whether it was burnt.
    plate->on(Event::Cooked, [plate, bread](const Cooking& manakish) {
        bread->setTexture(format(manakishPattern(manakish.dish), plate->getIsBurned() ? kCharred : kBaked));
        Sound_ItemPrepared();
    });
}

void addDoughPlate(Kitchen& kitchen) {
    Station* plate =
        kitchen.addStation(kDoughPlate, "UAT1ManakishPlate.png", {.at = {937, 158}, .depth = 11}, hasSlot(kOvens));
    Sprite* dough = addSprite(plate, "UAT1ManakishItemRaw.png", {65, 60});
    // Raw dough changes to the topped picture, number 1 of the pattern, as soon as a topping makes
    // it one of the two dishes.
    for (int dish : {kVegetableManakish, kZaatarManakish})
        swapPicture(plate, {.from = Event::Cooked, .dish = dish}, dough, format(manakishPattern(dish), kTopped));
    // Tapping dough without a topping brings up a prompt. The kitchen is captured by reference, so
    // it has to outlive this handler.
    plate->on(Event::Tapped, [&kitchen, plate] {
        if (!plate->getIsItemReady())
            addTextPopupGL(kitchen.parent(), "Add Topping", {908, 219});
    });
}

void createMankish(Kitchen& kitchen) {
    // The columns are not quite evenly drawn, so oven, hearth and plate each have their own x: the
    // middle oven stands at 941 and its hearth at 940.
    constexpr struct { float oven, hearth, plate; } kColumns[] = {{807, 807, 805}, {941, 940, 940}, {1075, 1074, 1074}};
    for (int index = 0; const auto& x : kColumns) {
        addOven(kitchen, index, x.oven, x.hearth);
        // The index moves on in this call, so addOven has to come before it to get the same
        // number.
        addServingPlate(kitchen, index++, x.plate);
    }
    sparkleOnce(&kitchen.station(kOven), "ManakishOven_Dubai_T1");
    addDoughPlate(kitchen);
    addToppingBowl(kitchen, kVegetables, kVegetableItem, "UAT1ManakishVegTopping%d.png",
                   {.at = {815, 170}, .depth = 11}, "ManakishVegTopping_Dubai_T1");
    addToppingBowl(kitchen, kZaatar, kZaatarItem, "UAT1ManakishTalTopping%d.png", {.at = {1064, 170}, .depth = 11},
                   "ManakishTalTopping_Dubai_T1");
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    // The third picture, at depth 60, covers the ovens and the fryer at 10 to 20 but stays behind
    // the grill and the kabsa pot, which start at 60 and are added later.
    for (const auto& [picture, depth] : {std::pair{"UAT1_BG1.png", 1}, {"UAT1_BG2.png", 1}, {"UAT1_BG3.png", 60}})
        addSprite(&kitchen, picture, {.at = {kScreenCentre.x, 0}, .depth = depth, .anchor = kFoot});
    install(kitchen, Dustbin{"UAT1_Dustbin1.png", {.at = {621, 84}, .depth = 11, .anchor = kFoot}});
    install(kitchen, StoragePlates{.picture = "UAT1_Storage1.png",
                                   .at = {{{405, 269}, {528, 269}, {651, 269}}},
                                   .unlockName = "StoragePlate_Dubai_T1",
                                   .front = "UAT1_Storage2.png"});
    createQhawa(kitchen);
    createShirkhurma(kitchen);
    createFalafel(kitchen);
    createShishkebab(kitchen);
    createChichenKabsa(kitchen);
    createMankish(kitchen);
    // Comes last, when all the stations above have been created.
    drawTicksBehindChef(kitchen);
}

} // namespace quillan::dubai
