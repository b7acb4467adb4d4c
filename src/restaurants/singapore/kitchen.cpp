/*
 * Builds the picture of the Singapore kitchen: buildKitchen lays the scenery and then calls one
 * create function per drink, two of which live in poured_drinks.cpp. Those functions add stacks of
 * numbered picture layers and register motions on each stack's station. Nothing moves while the
 * kitchen is being built; the motions wait for station events such as Tapped, Loading, Started and
 * Cooked. Most lengths are shares of a time handed over when the motion starts, so a faster
 * machine speeds up its whole show. Drawing order follows depth and, at equal depth, the order in
 * which things are added.
 */
#include "restaurants/singapore/description.h"

#include "engine/progress_timer.h"
#include "restaurants/looks/filling.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/singapore/poured_drinks.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::singapore {
namespace {

using namespace act;

// One layer's part in the answer to a tap: which layer swells, how many seconds after the tap, and
// how far. Differing waits make a group ripple instead of jumping as one.
struct Pop {
    int layer;
    float wait;
    Vec2 scale{1.1, 1.1};
};

/// In place of the tap effect: each of these layers that is at rest swells and shrinks back.
void popWhenTapped(const Stack& stack, std::initializer_list<Pop> pops, float secondsEachWay = 0.15f) {
    // Each pop gets a handler of its own, with the layer and the finished action captured by
    // value, so nothing in it refers to the list, which is gone by the time of a tap.
    for (const Pop& pop : pops)
        stack.station->on(Event::Tapped,
                          [layer = stack[pop.layer], action = later(pop.wait, bump(pop.scale, secondsEachWay))] {
                              runInTurn({layer}, 0, action);
                          });
}

// The liquid starts fully transparent, so whoever calls this must also fade it in as it fills.
ProgressTimer* addLiquid(Node* vessel, const char* picture, Vec2 at) {
    return vessel->add<ProgressTimer>({.at = at, .opacity = 0}, picture, ProgressTimer::Fill::FromBottom);
}

/// Fizz that grows from the bottom of its vessel, as the liquid does.
void showRisingFizz(Station* slot, Phase phase, ParticleSystem* fizz, float width, float share) {
    // Only the height starts at zero; the width is final from the outset. The fizz reaches full
    // height after the given share of the phase: with 0.45 and a phase of 4 seconds, after 1.8.
    fizz->setScale(width, 0);
    emit(slot, phase, fizz);
    animate(slot, phase, fizz, [width, share](float t) { return scaleTo(share * t, width, 1); });
}

// The juicer's motions all meet at 0.75 of its time, when grinding ends and the glasses begin to
// fill. Changing that share means changing it in each motion here and in addOrangeGlass, which
// relies on the last quarter.
void addJuicer(Kitchen& kitchen) {
    const Stack juicer = addStack(kitchen, kJuicer, "SIT1BOrangeMachine%d.png", 10,
                                  {.at = {85, 245}, .depth = 11, .anchor = kFoot}, hasSlot(kJuiceMachine), 1);
    Station* machine = juicer.station;
    popWhenTapped(juicer, {{7, 0}, {6, 0.1f}}, 0.1f);

    // It grinds for three quarters of its time, and then empties into the glasses.
    juicer[1]->setPosition({99, 128});
    juicer[2]->setPosition({121, 127});
    // The shares 0.1, 0.05 and 0.6 add up to 0.75, so the fruit vanishes just as the grinding
    // stops. In a run of 4 seconds it starts to appear at 0.4, is solid at 0.6 and is gone at 3.
    for (Sprite* fruit : juicer.range(1, 2)) {
        fruit->setOpacity(0);
        animate(machine, kWhileCooking, fruit, [](float t) {
            return sequence({delay(0.1f * t), fadeIn(0.05f * t), delay(0.6f * t), hide()});
        });
    }
    juicer[9]->hide();
    // This phase begins 0.1 seconds late, and the same 0.1 is taken off the wait so that the layer
    // still goes at 0.75 of the whole time.
    animate(machine, {Event::Started, Event::Cooked, 0, {0, 0.1f}}, juicer[9],
            [](float t) { return later(0.75f * t - 0.1f, hide()); });
    // Down by 10 in the first tenth, held for 0.65, then put straight back at 0.75. The resting
    // place is captured now, so the return is exact and doesn't depend on where the move ended.
    animate(machine, kWhileCooking, juicer[10], [up = machine->centre()](float t) {
        return sequence({moveBy(0.1f * t, {0, -10}), delay(0.65f * t), place(up)});
    });
    // The count is rounded down and then raised by one, so even a very short run shakes once. With
    // 5 seconds, 3.75 / 0.2 gives 18 whole steps and so 19 bumps.
    animate(machine, kWhileCooking, machine, [](float t) {
        return repeat(1 + static_cast<int>(0.75f * t / 0.2f), bump({1, 0.99}));
    });

    ProgressTimer* juice = addLiquid(machine, "SIT1BOrangeMachine11.png", {116, 111});
    Sprite* foam = addSprite(juice, "SIT1BOrangeMachine12.png", {.at = {48, 19}, .scale = 0.9f, .opacity = 0});
    // The phase starts a tenth of the way in, and t is still the full time: 0.1 of delay, 0.6 of
    // rising, 0.05 of rest and 0.25 of fading make up exactly one run.
    const Phase juicing{.from = Event::Started, .until = Event::Cooked, .after = {0.1f}};
    animate(machine, juicing, juice, [](float t) {
        return sequence(
            {together({fadeIn(0.01f), progressFromTo(0.6f * t, 20, 100)}), delay(0.05f * t), fadeOut(0.25f * t)});
    });
    // The foam is a child of the juice and rides up with its surface. Its fade waits 0.65, the
    // juice's 0.6 and 0.05 together, so that both drain away at once.
    animate(machine, juicing, foam, [](float t) {
        return together({fadeIn(0.01f), moveTo(0.5f * t, {39, 53}), later(0.4f * t, scaleTo(0.1f * t, 1)),
                         later(0.65f * t, fadeOut(0.25f * t))});
    });
    showRisingFizz(machine, juicing, addParticles(machine, "SIT1OrangeJuiceBubble.plist", {121, 85}), 1, 0.45f);
}

// The glass fills while its own station is loading, before it counts as started. The steps are
// timed to end by 0.24 of the juicer's time, just inside the quarter that is available.
void addOrangeGlass(Kitchen& kitchen, int index, Vec2 at) {
    const Stack glass = addStack(kitchen, kOrangeGlass + index, "SIT1BOrangeGlass%d.png", 8,
                                 {.at = at, .depth = 12, .anchor = kFoot}, hasSlot(kJuiceMachine, index), 1);
    Station* slot = glass.station;
    // The shares are of the juicer's time, in whose last quarter the glass fills.
    const auto whileFilled = [slot](Node* node, Motion motion) {
        // The glass's travel time is the juicer's last quarter, so four times that gives the whole
        // time. It is read when the event comes, not at setup. With a travel of 1 second, t is 4
        // and the juice rises in 0.96.
        animate(slot, {Event::Loading}, node, [slot, motion](float) { return motion(4 * slot->cooking().travel); });
    };

    ProgressTimer* juice = addLiquid(slot, "SIT1BOrangeGlass9.png", {30, 65});
    whileFilled(juice, [](float t) { return together({fadeIn(0.01f * t), progressFromTo(0.24f * t, 20, 100)}); });
    whileFilled(addSprite(juice, "SIT1BOrangeGlass10.png", {.at = {33, 12}, .scale = 0.3f, .opacity = 0}), [](float t) {
        return sequence({fadeIn(0.01f * t), together({scaleTo(0.15f * t, 1), moveTo(0.16f * t, {30, 37})})});
    });
    // Layers 2, 3 and 4 turn up one after another as the juice climbs. Each motion hides its layer
    // first, so that a refilled glass doesn't begin with them showing.
    for (int layer = 2; float share : {0.1f, 0.16f, 0.21f}) {
        glass[layer]->hide();
        whileFilled(glass[layer++], [share](float t) { return sequence({hide(), delay(share * t), show()}); });
    }
    for (Sprite* garnish : {glass[6], glass[8]}) {
        garnish->setScale(0);
        whileFilled(garnish, [](float t) { return later(0.23f * t, scaleTo(0.01f * t, 1)); });
    }
    // The straw waits 10 up and to the right of its place and drops in at the very end, together
    // with the garnishes.
    Sprite* straw = glass[7];
    straw->setPosition(slot->centre() + Vec2{10, 10});
    straw->hide();
    whileFilled(straw, [](float t) {
        return sequence({hide(), delay(0.23f * t), show(), moveBy(0.01f * t, {-10, -10})});
    });
}

void createOrangeJuice(Kitchen& kitchen) {
    addJuicer(kitchen);
    for (int index = 0; Vec2 at : {Vec2{200, 247}, {246, 282}, {136, 224}})
        addOrangeGlass(kitchen, index++, at);
}

// This drink has no machine, so the stack depends on owning the item and not on a machine's slot.
void createGreenBeer(Kitchen& kitchen) {
    popWhenTapped(addStack(kitchen, kCedarBottles, "SIT1BGreenBeer%d.png", 5,
                           {.at = {209, 94}, .depth = 58, .anchor = kFoot}, owns(kCedarItem)),
                  {{4, 0}, {2, 0}, {5, 0.1f}, {3, 0.1f}});
}

// The low anchor keeps the foot of the beer nearly still while its height is scaled. The pour
// glass and the finished glasses both use it, so their beer sits at the same spot.
void standOnBottom(Sprite* beer) {
    beer->setAnchor({0.5, 0.25});
    beer->setPosition({36, 25});
}

/// One glass under the tap stands for all that are being filled.
void addPourGlass(Kitchen& kitchen, Station* barrel) {
    const Sprites glass = addSpriteStack(&kitchen, "SIT1BBeerGlass%d.png", 4,
                                         {.at = {798, 195}, .depth = 13, .anchor = kFoot, .scale = 0.9f});
    Sprite* beer = glass[2];
    Sprite* head = glass[4];
    standOnBottom(beer);
    beer->setScale(1, 0);
    head->setOpacity(0);
    ParticleSystem* stream = addParticles(glass[0], "SINT1BeerPour.plist", {32.5, 101});
    addSprite(glass[0], "SIT1BBeerDrumTapUP.png", {.at = {26, 114}, .scale = 1.1f});

    reveal(barrel, kWhileCooking, glass[0]);
    emit(barrel, kWhileCooking, stream);
    // The beer is full at 0.3 seconds plus 0.75 of the time, when the stream is cut and the head
    // begins to show. For 4 seconds it rises from 1.3 to 3.3, and the head is complete at 3.7.
    animate(barrel, kWhileCooking, beer, [stream](float t) {
        return sequence({delay(0.3f + 0.25f * t), scaleTo(0.5f * t, 1), call([stream] { stream->stop(); })});
    });
    animate(barrel, kWhileCooking, head, [](float t) { return later(0.3f + 0.75f * t, fadeIn(0.1f * t)); });
}

void createBeer(Kitchen& kitchen) {
    constexpr struct {
        Vec2 glass, mat;
    } kPlaces[] = {{{812, 151}, {813, 166}}, {{896, 151}, {896, 166}}, {{978, 151}, {979, 166}}};
    // Mats belong to the kitchen, not to a station, so they stay in view when a glass is hidden.
    // Whether one shows is settled here, once, from its owner being open.
    const auto addMat = [&kitchen](Vec2 at, const Station* owner) {
        addSprite(&kitchen, "SIT1BBeerStorage.png", {.at = at, .depth = 13, .hidden = !owner->isOpen()});
    };

    const Stack barrel = addStack(kitchen, kBarrel, "SIT1BBeerDrum%d.png", 1,
                                  {.at = {777, 223}, .depth = 11, .anchor = kFoot}, hasSlot(kBeerMachine));
    barrel[1]->setPosition({72, 107});
    // The mat and the pour glass share depth 13, so the mat must be added first to lie beneath the
    // glass.
    addMat({799, 203}, barrel.station);
    addPourGlass(kitchen, barrel.station);
    for (int index = 0; const auto& at : kPlaces) {
        const Stack glass = addStack(kitchen, kBeerGlass + index, "SIT1BBeerGlass%d.png", 4,
                                     {.at = at.glass, .depth = 14, .anchor = kFoot}, hasSlot(kBeerMachine, index));
        standOnBottom(glass[2]);
        glass.station->add<ParticleSystem>({.at = {32, 22}}, "SIT1BeerBubble.plist");
        // The whole station is hidden until its beer is ready, because addPourGlass does the
        // showing in the meantime. The bubbles are its children and come and go with it.
        reveal(glass.station, kWhileReady, glass.station);
        addMat(at.mat, glass.station);
        ++index;
    }
}

void addCanePress(Kitchen& kitchen) {
    const Stack press = addStack(kitchen, kCanePress, "SIT1BSugarcaneMachine%d.png", 6, {.at = {1043, 97}, .depth = 62},
                                 hasSlot(kCaneMachine));
    Station* machine = press.station;
    const Vec2 outlet{195, machine->height() / 2};
    press[2]->hide();
    press[3]->hide();
    press[6]->setPosition({163, 59});

    // Fits the given number of rounds into the cooking time by shortening each film. At 5 seconds,
    // two rounds of the wheel last 2.5 each, and fifty rounds of a four-frame film last 0.1 each.
    const auto turn = [machine](Sprite* part, const char* pattern, int first, int last, int rounds) {
        animate(machine, kWhileCooking, part,
                [=](float t) { return repeat(rounds, playFilm(pattern, first, last, t / rounds)); });
    };
    turn(press[6], "SugarcaneWheelFrame%d.png", 0, 29, 2);
    turn(press[1], "SIT1BSugarcaneMachine1%d.png", 1, 4, 50);
    turn(press[4], "SIT1BSugarcaneMachine4%d.png", 1, 4, 50);
    // This bump has no end of its own; it runs until the cooking phase is over.
    animate(machine, kWhileCooking, machine, [](float) { return forever(bump({1, 0.95})); });
    // Layers 2 and 3 travel for the full time towards the same outlet, layer 2 arriving 10 lower
    // and finishing its turn at 0.8.
    animate(machine, kWhileCooking, press[2], [outlet](float t) {
        return together({moveTo(t, outlet - Vec2{0, 10}), rotateTo(0.8f * t, 348)});
    });
    animate(machine, kWhileCooking, press[3], [outlet](float t) { return moveTo(t, outlet); });
    playOn(machine, Event::Cooked, "sugarcane juice pour 1 _singapore food truck.mp3");
}

void createSugarcaneJuice(Kitchen& kitchen) {
    addCanePress(kitchen);
    for (int index = 0; Vec2 at : {Vec2{957, 15}, {869, 15}}) {
        Station* glass = addStack(kitchen, kCaneGlass + index, "SugarcaneGlass%d.png", 7,
                                  {.at = at, .depth = 65, .anchor = kFoot}, hasSlot(kCaneMachine, index))
                             .station;
        glass->add<ParticleSystem>({.at = {34, 40}}, "SIT1BeerBubble.plist")->style().count = 40;
        reveal(glass, kWhileReady, glass);
        ++index;
    }
}

// The index sets the identity and the machine's slot, whatever the order of the calls. Four
// glasses take up the identities from kSlingGlass to just below kBerries, so a fifth would collide
// with the berries.
void addSlingGlass(Kitchen& kitchen, int index, Vec2 at) {
    const Stack glass = addStack(kitchen, kSlingGlass + index, "SIT1BSlingGlass%d.png", 5,
                                 {.at = at, .depth = 62, .anchor = kFoot}, hasSlot(kSlingMachine, index));
    Station* slot = glass.station;
    addSprite(&kitchen, "SIT1BSlingGlassStorage.png", {.at = at + Vec2{0, 7}, .depth = 61, .hidden = !slot->isOpen()});
    glass[1]->setAnchor({0.5, 0.2});
    glass[1]->setPosition({31, 22});
    showFilling(slot, glass[1], {0.72, 0});
    reveal(slot, {.from = Event::Started, .after = {0.8f}}, glass[2]);
    reveal(slot, kWhileReady, glass[5]);

    ParticleSystem* fizz = addParticles(slot, "SIT1BeerBubble.plist", {28, 25});
    fizz->style().count = 70;
    showRisingFizz(slot, kWhileFull, fizz, 0.7f, 0.95f);
}

void createSingaporeSling(Kitchen& kitchen) {
    popWhenTapped(addStack(kitchen, kSlingBottles, "SIT1BSlinBottles%d.png", 12, {.at = {514, 42}, .depth = 65},
                           hasSlot(kSlingMachine)),
                  {{4, 0}, {2, 0.05f}, {6, 0.1f}, {8, 0.15f}, {10, 0.2f}});
    // The far glasses first, so that the near ones are drawn over them.
    addSlingGlass(kitchen, 2, {382, 117});
    addSlingGlass(kitchen, 3, {655, 115});
    addSlingGlass(kitchen, 0, {325, 85});
    addSlingGlass(kitchen, 1, {722, 84});

    // The berries ripple from layer 0 upwards and the lemons from layer 2 down, each 0.05 seconds
    // apart.
    constexpr Vec2 kStretched{1, 1.2};
    constexpr Vec2 kSqueezed{0.9, 1.1};
    popWhenTapped(addTray(kitchen, {kBerries, kBerryItem, "SIT1BSlingStrwberry%d.png", 2, {306, 46}, 66}),
                  {{0, 0, {1.01, 0.9}}, {1, 0.05f, kStretched}, {2, 0.1f, kStretched}});
    popWhenTapped(addTray(kitchen, {kLemons, kLemonItem, "SIT1BSlingLemon%d.png", 2, {721, 43}, 66}),
                  {{2, 0, kSqueezed}, {1, 0.05f, kSqueezed}, {0, 0.1f, kSqueezed}});
}

} // namespace

// The order matters where depths are equal: the dustbin shares depth 1 with the back picture and
// has to follow it to be seen.
void buildKitchen(Kitchen& kitchen) {
    addSprite(&kitchen, "SingT1BG1.png", {.at = {kScreenCentre.x, 0}, .depth = 1, .anchor = kFoot});
    install(kitchen, Dustbin{"SingT1DustBin1.png", {.at = {520, 144}, .depth = 1, .anchor = kFoot}});
    // The front picture at depth 60 splits the kitchen: the juicer, beer and bowl stations lie
    // behind it, and the cane, sling and nitro stations in front. The nitro base is also at 60 and
    // shows only because it is added later.
    addSprite(&kitchen, "SingT1BG2.png", {.at = {kScreenCentre.x, 0}, .depth = 60, .anchor = kFoot});
    install(kitchen, StoragePlates{.picture = "SingT1Storage.png",
                                   .at = {{{370, 262}, {504, 262}, {638, 262}}},
                                   .unlockName = "StoragePlate_Singapore_T1"});
    createOrangeJuice(kitchen);
    createGreenBeer(kitchen);
    createPinkJuice(kitchen);
    createBeer(kitchen);
    createSugarcaneJuice(kitchen);
    createSingaporeSling(kitchen);
    createNitroCocktail(kitchen);
}

} // namespace quillan::singapore
