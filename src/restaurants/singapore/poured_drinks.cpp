/*
 * Builds the two drinks whose tool visits the glasses in turn: a spoon for the pink juice and a
 * shaker for the nitro cocktail. The pink glasses return their stops, which createPinkJuice passes
 * to showPour to drive the spoon. The shaker is driven here by station events: the base's Used
 * starts the shake, each glass's Loading brings the shaker over, its Started swaps in a pouring
 * film, and the base's Emptied sends it home. All those handlers move one shared shaker sprite, so
 * several stop its running actions before giving it new ones.
 */
#include "restaurants/singapore/poured_drinks.h"

#include "core/game_actions.h"
#include "engine/progress_timer.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/singapore/description.h"

namespace quillan::singapore {
namespace {

using namespace act;

// Used for the shaker's first position, for the low point of each stroke and for its return, so
// that all three agree.
constexpr Vec2 kShakerHome{80, 165};

// Adds one glass with its own tipped spoon, and returns what showPour needs to stop there: the
// station, the place for the travelling spoon and the tipped one.
PourLook::Stop addPinkGlass(Kitchen& kitchen, int index, Vec2 at, Vec2 spoonAt) {
    const Stack glass = addStack(kitchen, kPinkGlass + index, "SIT1BPinkJuiceGlass%d.png", 6,
                                 {.at = at, .depth = 13, .anchor = kFoot}, hasSlot(kBowlMachine, index), 1);
    Station* slot = glass.station;
    glass[2]->setPosition({53, 61});
    glass[2]->run(film("SIT1BBDFrame%d.png", 25));
    for (int layer : {2, 4, 5, 6})
        reveal(slot, kWhileReady, glass[layer]);

    auto* juice = slot->add<ProgressTimer>({.at = {49, 57}, .hidden = true}, "SIT1BPinkJuiceGlassLiquid.png",
                                           ProgressTimer::Fill::FromBottom);
    // The juice rises in the second half of the pour only, leaving time for the stream to reach
    // the glass. In a pour of 2 seconds it starts at 1 and is full at 2.
    animate(slot, {.from = Event::Started, .after = {0.5f}}, juice,
            [](float pour) { return progressFromTo(0.5f * pour, 0, 100); });

    const Placement tipped{.at = {87, 133}, .depth = 2, .rotation = 135, .flipX = true};
    Sprite* spoon = addSprite(slot, "SIT1BPinkJuiceSpoon.png", tipped);
    ParticleSystem* stream = addParticles(slot, "SINT1PinkJuice.plist", {51, 126}, 2);
    reveal(slot, kWhileCooking, addSprite(slot, "SIT1BPinkJuiceSpoonTop.png", tipped));
    // The stream is restarted at each pour and cut off at 0.7 of it, while the juice is still
    // rising.
    slot->on(Event::Started, [stream](const Cooking& pour) {
        stream->restart();
        stream->after(0.7f * pour.seconds, [stream] { stream->stop(); });
    });
    return {slot, spoonAt, spoon};
}

// The pace is read at every start, since it can change between rounds. With 2 seconds the shaker
// is raised by 0.66, its three strokes of 0.34 end at 1.68, and the lid lifts from 1.66 to 2.
void NitroActionStart(Sprite* shaker, Sprite* lid) {
    constexpr Vec2 kRaised{100, 185};
    const float seconds = shakerPace().shake;
    const float stroke = 0.17f * seconds;
    shaker->stopActions();
    // The sound runs on the shaker's parent, so stopping the shaker's own actions doesn't cancel
    // it.
    shaker->parent()->run(later(0.34f * seconds, SoundAction("vodka shake_singapore food truck.mp3", seconds - 0.1f)));
    // Three strokes and the lid's coming off fit into the time before the first glass.
    shaker->run(sequence({glide(0.33f * seconds, kRaised, 30),
                          repeat(3, sequence({moveTo(stroke / 2, kShakerHome), moveTo(stroke / 2, kRaised)}))}));
    // Once hidden, the lid is put back at the shaker's centre, so NitroActionEnd need only show
    // it.
    lid->run(sequence({delay(0.83f * seconds), moveBy(stroke, {20, 20}), hide(), place(shaker->centre())}));
}

// The last pour may have left the shaker hidden or in mid-glide, so it is stopped and shown before
// it goes home. The lid returns only on arrival.
void NitroActionEnd(Sprite* shaker, Sprite* lid) {
    shaker->stopActions();
    shaker->show();
    shaker->run(sequence({glide(shakerPace().wayBack, kShakerHome, 0), call([lid] { lid->show(); })}));
}

/// The shaker leans over the glass, and a film of it pouring takes its place.
void showShakerAt(Station* glass, Sprite* shaker, float x) {
    const Vec2 leaning{x, 158};
    const Vec2 upturned{x - 5, 150};
    // The swing ends exactly when the travel does. With a pour of 2 seconds and a travel of 0.8,
    // the shaker waits 0.3 and swings for 0.5; with a travel of 0.4 it swings at once for all of
    // it.
    glass->on(Event::Loading, [=](const Cooking& pour) {
        const float swing = std::min(0.25f * pour.seconds, pour.travel);
        shaker->run(later(pour.travel - swing, glide(swing, leaning, 70)));
    });

    Sprite* pouring = addSprite(glass, "SIT1BNitroShaker28.png", {.at = {-1, 104}, .hidden = true});
    animate(glass, kWhileCooking, pouring, [glass](float) {
        return sequence({playFilm("SIT1BNitroShaker%d.png", 0, 28, 0.8f * glass->cooking().readyAfter), hide()});
    });
    // While hidden, the shaker is set to the film's final pose. It reappears after 0.8 of the
    // time, just as the film ends, and rights itself in the remaining 0.2, so the exchange isn't
    // noticed.
    glass->on(Event::Started, [=](const Cooking& pour) {
        shaker->stopActions();
        shaker->hide();
        shaker->setPosition(upturned);
        shaker->setRotation(100);
        shaker->run(sequence({delay(0.8f * pour.readyAfter), show(), glide(0.2f * pour.readyAfter, leaning, 70)}));
    });
}

Station* addNitroGlass(Kitchen& kitchen, int index, Vec2 at) {
    const Stack glass = addStack(kitchen, kNitroGlass + index, "SIT1BNitroCocktailGlass%d.png", 5,
                                 {.at = at, .depth = 65, .anchor = kFoot}, hasSlot(kNitroMachine, index));
    Sprite* drink = glass[2];
    drink->setAnchor({0.53, 0.43});
    drink->setPosition({36, 42});
    drink->setScale(0);
    animate(glass.station, kWhileFull, drink, [](float pour) { return later(0.1f * pour, scaleTo(0.5f * pour, 1)); });

    Sprite* smoke = addSprite(glass.station, "SIT1BNitroSmoke31.png", {.at = {34, 56}, .scale = 0.8f, .hidden = true});
    // The 31 opening frames take 1.55 seconds, and then 15 frames loop every 1.2. An endless
    // action can't be a step that a sequence finishes, so a call starts it on the smoke
    // separately.
    animate(glass.station, kWhileReady, smoke, [smoke](float) {
        const Action lingering = forever(act::animate(frames("SIT1BNitroSmoke%d.png", 31, 45), 0.08f));
        return sequence(
            {act::animate(frames("SIT1BNitroSmoke%d.png", 0, 30), 0.05f), call([=] { smoke->run(lingering); })});
    });
    return glass.station;
}

} // namespace

void createPinkJuice(Kitchen& kitchen) {
    const bool open = hasSlot(kBowlMachine);
    const Stack bowl =
        addStack(kitchen, kPinkBowl, "SIT1BPinkBowl%d.png", 6, {.at = {1034, 310}, .depth = 10, .anchor = kFoot}, open);
    bowl[6]->setPosition({67, 98});
    for (int number = 0; Vec2 at : {Vec2{934, 319}, {1005, 281}, {1060, 271}})
        addSprite(&kitchen, format("SIT1BPinkDecorItem%d.png", number++),
                  {.at = at, .depth = 12, .anchor = kFoot, .hidden = !open});

    // The stops are built in braces, which are evaluated left to right, so the glasses are added
    // in index order. The mover's depth of 14 carries it over the glasses at 13.
    showPour(
        bowl.station,
        {.mover = addSprite(&kitchen, "SIT1BPinkJuiceSpoon.png", {.at = {1041, 409}, .depth = 14, .hidden = true}),
         .resting = bowl[6],
         .tilt = 33,
         .returnSeconds = 0.2f,
         .stops = {addPinkGlass(kitchen, 0, {864, 282}, {909, 410}), addPinkGlass(kitchen, 1, {941, 236}, {987, 365}),
                   addPinkGlass(kitchen, 2, {1039, 218}, {1083, 346})}});
}

void createNitroCocktail(Kitchen& kitchen) {
    // Each shakerX lies 24 or 25 to the left of its glass, so moving a glass means moving both
    // numbers.
    constexpr struct {
        Vec2 glass;
        float shakerX;
    } kGlasses[] = {{{178, 23}, 154}, {{107, 23}, 82}, {{32, 23}, 8}};

    const bool open = hasSlot(kNitroMachine);
    const Stack base = addStack(kitchen, kNitroBase, "SIT1BNitroCocktailRaw%d.png", 3,
                                {.at = {42, 97}, .depth = 60, .anchor = kFoot}, open);
    // The three layers start 0, 0.05 and 0.07 seconds after the tap, and only the first two hop.
    base.station->on(Event::Tapped, [base] {
        const Action stretch = bump({1, 1.1}, 0.15f);
        runInTurn({base[1]}, 0, together({stretch, hop(0.3f, 10)}));
        runInTurn({base[2]}, 0, later(0.05f, together({stretch, hop(0.3f, 5)})));
        runInTurn({base[3]}, 0, later(0.07f, stretch));
    });

    Sprite* shaker =
        addSprite(&kitchen, "SIT1BNitroCocktailShaker0.png", {.at = kShakerHome, .depth = 61, .hidden = !open});
    Sprite* lid = addCentred(shaker, "SIT1BNitroCocktailShaker1.png");
    base.station->on(Event::Used, [=] { NitroActionStart(shaker, lid); });
    base.station->on(Event::Emptied, [=] { NitroActionEnd(shaker, lid); });
    for (int index = 0; const auto& at : kGlasses)
        showShakerAt(addNitroGlass(kitchen, index++, at.glass), shaker, at.shakerX);
}

} // namespace quillan::singapore
