/*
 * Fills the dessert corner of a kitchen with a stack of cones, one tub for each row of a table,
 * and a tray of toppings. The tubs share one builder, which hangs the moving parts on the tub's
 * station as its children, so their places count from the tub and not from the kitchen. Those
 * parts run while the tub cooks and get the cook time as an argument, so their steps are shares of
 * it.
 */
#include "restaurants/italy/gelato.h"

#include "restaurants/italy/description.h"
#include "restaurants/looks/phases.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"

namespace quillan::italy {
namespace {

using namespace act;

// A row needs `from` only for the parts that travel, the spoon and the roll. The other parts leave
// it out, and it stays zero.
struct CreamTub {
    struct Part {
        const char* picture;
        Vec2 at;
        /// Where it begins a new scoop.
        Vec2 from;
    };

    int identity;
    int item;
    int depth;
    Part tub, plate, line, spoon, roll;
};

constexpr CreamTub kCreamTubs[] = {
    {.identity = kBlueberryTub,
     .item = kBlueberryCream,
     .depth = 15,
     .tub = {"ITT1RBlueCream.png", {1087, 191}},
     .plate = {"ITT1RBlueCreamPlate.png", {66, 19}},
     .line = {"ITT1RBlueCreamLine.png", {36, 36}},
     .spoon = {"ITT1RCreamSpoon.png", {86, 58}, {35, 79}},
     .roll = {"ITT1RBlueCreamRoll.png", {103, 21}, {49, 35}}},
    {.identity = kChocolateTub,
     .item = kChocolateCream,
     .depth = 14,
     .tub = {"ITT1RChocolateCream.png", {1056, 256}},
     .plate = {"ITT1RChocolateCreamPlate.png", {61, 17}},
     .line = {"ITT1RChocolateCreamLine.png", {31, 34}},
     .spoon = {"ITT1RCreamSpoon.png", {75, 58}, {29, 76}},
     .roll = {"ITT1RChocolateCreamRoll.png", {93, 20}, {41, 33}}},
};

/// After each use the spoon ploughs through the cream and rolls up the next scoop.
void addCreamTub(Kitchen& kitchen, const CreamTub& look) {
    Station* tub = kitchen.addStation(look.identity, look.tub.picture,
                                      {.at = look.tub.at, .depth = look.depth, .scale = 1.1f}, owns(look.item));
    addSprite(tub, look.plate.picture, look.plate.at, -1);

    // The line vanishes and shrinks to half size at once, then waits for the spoon to get going.
    // With a cook time of 2 seconds it starts to fade in at 0.4, is opaque at 0.6 and has its full
    // size at 1.8.
    animate(tub, kWhileCooking, addSprite(tub, look.line.picture, {.at = look.line.at, .anchor = {0.1f, 0.8f}}),
            [](float seconds) {
                return sequence({fadeOut(0), scaleTo(0, 0.5f), delay(0.2f * seconds), fadeIn(0.1f * seconds),
                                 scaleTo(0.6f * seconds, 1)});
            });
    animate(tub, kWhileCooking,
            addSprite(tub, look.spoon.picture, {.at = look.spoon.at, .rotation = 93, .flipX = true}),
            [spoon = look.spoon](float seconds) {
                return sequence({place(spoon.from), moveTo(seconds, spoon.at)});
            });
    // The roll travels for the whole cook time, together with the spoon, but reaches full size at
    // nine tenths of it.
    animate(tub, kWhileCooking, addSprite(tub, look.roll.picture, look.roll.at), [roll = look.roll](float seconds) {
        return sequence(
            {place(roll.from), scaleTo(0, 0.5f), together({moveTo(seconds, roll.at), scaleTo(0.9f * seconds, 1)})});
    });
    tub->on(Event::Started, [&kitchen](const Cooking& scoop) {
        kitchen.play({.name = "ice cream scoop_itally restaurant.mp3", .after = {0.2f}, .lasting = {0.7f}},
                     scoop.seconds);
    });
}

} // namespace

void createGelato(Kitchen& kitchen) {
    const Stack cones = addStack(kitchen, kConeStand, "ITT1GelatoCone%d.png", 4,
                                 {.at = {1069, -41}, .depth = 90, .anchor = {0.5f, 0.1f}}, owns(kWaffle));
    addTouchArea(cones.station, {1084, 69}, {1, 2.3f});
    cones.station->on(Event::Tapped, [cones] {
        // The delay after the bump keeps the station busy a little longer, so quick taps are
        // ignored and don't start the hops again on cones that are still in the air.
        if (cones.station->hasActions())
            return;
        cones.station->run(sequence({bump({1.05f, 1.1f}, 0.15f), delay(0.3f)}));
        runInTurn(cones.range(1, 3), 0.1f, later(0.05f, hop(0.15f, 20)));
    });

    for (const CreamTub& tub : kCreamTubs)
        addCreamTub(kitchen, tub);
    addTray(kitchen, {kGelatoToppingBowl, kGelatoToppings, "ITT1GelatoTopping%d.png", 2, {1005, 329}, 13});
}

} // namespace quillan::italy
