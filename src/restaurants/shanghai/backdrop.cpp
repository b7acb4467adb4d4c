/*
 * Adds the Shanghai truck's scenery to the kitchen and starts its endless motions: swaying trees
 * and lanterns, blinking lights, dragon flames. buildBackdrop is the way in; it walks a table of
 * two mirrored tea houses, passes them to addTeaHouse, and then adds the counters, the dustbin and
 * the dragons. Depth settles what covers what, and between equal depths the order of adding does,
 * so the calls can't be shuffled freely.
 */
#include "restaurants/shanghai/backdrop.h"

#include "restaurants/looks/phases.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"

namespace quillan::shanghai {
namespace {

using namespace act;

// The angles are absolute, so each turn starts where the last one stopped, and a list that ends at
// 0 can be repeated without a jump. Four angles at 0.4 seconds take 1.6 seconds.
Action swing(float secondsEach, std::initializer_list<float> angles) {
    std::vector<Action> turns;
    for (float angle : angles)
        turns.push_back(rotateTo(secondsEach, angle));
    return sequence(std::move(turns));
}

Action treeInTheWind() {
    return loop({swing(0.4f, {1.5, 0, -1.5, 0}), swing(0.65f, {3, 0, -2, 0}), repeat(3, swing(0.4f, {1, -1, 0})),
                 rotateTo(0.2f, 0), repeat(3, swing(0.5f, {3, 0, -3, 0})), delay(vary(0.2f, 0.3f))});
}

Action lanternInTheWind() {
    return loop({rotateTo(0.32f, -3), rotateTo(0.23f, 0), swing(0.22f, {-1, 0, 2, 0}),
                 repeat(3, swing(0.32f, {-2, 0, -1, 0})), delay(vary(0.3f, 0.5f))});
}

struct TeaHouse {
    Vec2 at;
    bool mirrored;
    Vec2 lantern, lanternHook, eaves, fairyLights;
};

constexpr TeaHouse kTeaHouses[] = {
    {{1064, 469}, false, {1110, 521}, {0.65, 0.95}, {1064, 548}, {1031, 520}},
    {{71, 469}, true, {25, 521}, {0.35, 0.95}, {71, 548}, {105, 519}},
};

void addTeaHouse(Kitchen& kitchen, const TeaHouse& house) {
    const auto add = [&](const char* picture, Vec2 at) {
        return addSprite(&kitchen, picture, {.at = at, .depth = 1, .flipX = house.mirrored});
    };
    add("CHT1SBGTree.png", house.at)->run(treeInTheWind());
    add("CHT1SBGHomeSpace.png", house.at);
    Sprite* lantern = add("CHT1SBGLightBall.png", house.lantern);
    // The lantern turns about its anchor, so this puts the pivot near its top; the mirrored house
    // uses 1 - 0.65 = 0.35 across.
    lantern->setAnchor(house.lanternHook);
    lantern->run(lanternInTheWind());
    add("CHT1SBGHomeTop.png", house.at);
    add("CHT1SBGHomeLight.png", house.eaves);

    // The two houses blink in turn.
    std::vector<std::string> lights{"CHT1SBGHomeLight2.png", "CHT1SBGHomeLight1.png"};
    // The swap makes the two houses start on opposite pictures, and the shared frame time of 0.3
    // seconds keeps them opposite.
    if (house.mirrored)
        std::swap(lights[0], lights[1]);
    addSprite(&kitchen, lights[1], {.at = house.fairyLights, .depth = 1, .flipX = !house.mirrored})
        ->run(forever(animate(lights, 0.3f)));
}

/// Its flame comes out between its body and its jaw.
void addDragon(Kitchen& kitchen, Vec2 at, Vec2 mouth, bool mirrored) {
    for (int part : {0, 1})
        addSprite(&kitchen, format("CHT1SBGDragonPart%d.png", part), {.at = at, .depth = 90 + part, .flipX = mirrored});
    ParticleSystem* flame = addParticles(&kitchen, "CHT1S_DragonFlame_Particle.plist", mouth, 90);
    flame->setScale(mirrored ? -1 : 1, 1);
    flame->run(loop({delay(4), call([flame] { flame->restart(); })}));
}

} // namespace

void buildBackdrop(Kitchen& kitchen) {
    addSprite(&kitchen, "CHT1SBG1.png", {.at = {512, 102}, .depth = 1, .anchor = kFoot});
    for (const TeaHouse& house : kTeaHouses)
        addTeaHouse(kitchen, house);
    addSprite(&kitchen, "CHT1SBG2.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    install(kitchen,
            Dustbin{"CHT1SDustbin1.png", {.at = {614, 140}, .depth = 1, .anchor = kFoot}, "CHT1SDustbin2.png"});
    // Depths 78 and 80 leave 79 free between them for the grill's slots.
    addSprite(&kitchen, "CHT1SBGGrillPart.png", {.at = {491, 0}, .depth = 78, .anchor = kFoot});
    addSprite(&kitchen, "CHT1SBG3.png", {.at = {491, 0}, .depth = 80, .anchor = kFoot});
    addDragon(kitchen, {243, 94}, {230, 84}, false);
    addDragon(kitchen, {739, 94}, {756, 88}, true);
}

} // namespace quillan::shanghai
