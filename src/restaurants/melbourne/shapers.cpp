/*
 * Turns a tap on a gelato tub into a pressed plate of spaghetti, and draws the machines on which
 * this happens. The appliance changes only the state of the stations: it cooks on a shaper and
 * reserves a plate with a slightly longer time, so that the plate fills just after the press ends.
 * The sprites are not driven by the appliance; they listen to the events of their station and read
 * the flavour from the cooking that comes with the event. The sprites have to be created first,
 * because the appliance looks its stations up by identity when it is constructed.
 */
#include "restaurants/melbourne/shapers.h"

#include "restaurants/looks/phases.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/melbourne/description.h"
#include "restaurants/shared/kitchen.h"

namespace quillan::melbourne {
namespace {

using namespace act;

constexpr Vec2 kNoSpaceAt{506, 138};
constexpr CookingSound kPressing{"noodles machine_australia melborn.mp3", {0, 0.05f}, {0.95f}};
/// From the shaper to the plate.
constexpr float kHandOverSeconds = 0.1f;

// Keeps no record of what is in progress. Each tap asks the stations themselves which of them are
// free.
class Shapers : public Appliance {
public:
    // The duty given to a tub carries its dish, which press() reads back, so one code path serves
    // both flavours. The shapers get no duty here; only tubs and plates do.
    explicit Shapers(Kitchen& kitchen)
        : Appliance(kitchen), shapers_(kitchen.slots({kShaper, kShaper + 1, kShaper + 2})),
          plates_(kitchen.slots({kSpaghettiPlate, kSpaghettiPlate + 1, kSpaghettiPlate + 2})) {
        kitchen.station(kRoseTub).assign(*this, {Role::Source, kRoseSpaghetti, plates_});
        kitchen.station(kCoconutTub).assign(*this, {Role::Source, kCoconutSpaghetti, plates_});
        for (Station* plate : plates_)
            plate->assign(*this, {Role::Slot});
    }

    // Two roles are handed out above, so whatever is not a Source is a plate. The tap counts as
    // handled whatever pickUp() does.
    bool act(Station& station) override {
        if (station.duty().role == Role::Source)
            return press(station);
        pickUp(station, "noodles pick_australia melborn.mp3");
        return true;
    }

private:
    // Both searches come before any change, so a refused tap leaves no plate reserved without a
    // shaper, nor a shaper running without a plate.
    bool press(Station& gelato) {
        Station* plate = firstFree(plates_);
        Station* shaper = firstFree(shapers_);
        if (!plate || !shaper)
            return kitchen_.noSpace(kNoSpaceAt);

        const int dish = gelato.duty().dish;
        const float seconds = cookTime(dish);
        gelato.announce(Event::Used);
        kitchen_.play(kPressing, seconds);
        // The shaper empties itself as soon as it is done, so the player has nothing to collect
        // there and only a full plate holds up the work.
        shaper->cook({.dish = dish, .seconds = seconds, .source = &gelato}, [shaper] { shaper->empty(); });
        // For a dish that takes 5 seconds, the shaper works for 5 and the plate's travel is 5.1.
        // The callbacks copy the dish and the pointers, as the locals are gone by then.
        plate->reserve({.dish = dish, .seconds = seconds, .travel = seconds + kHandOverSeconds, .showsBar = false},
                       [plate, dish] { plate->fill(dish); });
        return true;
    }

    // The stations are not owned here, and both lists stay as they were at construction.
    const std::vector<Station*> shapers_;
    const std::vector<Station*> plates_;
};

// The place of the shaper is in the kitchen; plunger, bowl and strands are placed relative to the
// shaper's own sprite.
struct ShaperLayout {
    Vec2 at;
    int depth;
    Vec2 plunger;
    Vec2 bowl;
    float bowlScale;
    /// Where each strand comes to rest.
    Vec2 strands[6];
};

// The row number is added to kShaper and also selects the pictures and the slot to be unlocked. It
// does not run from left to right: row 2 stands in the middle at x 508, whereas the middle plate
// has index 1.
constexpr ShaperLayout kShapers[] = {
    {{397, 0}, 81, {90, 138}, {90, 14}, 1, {{81, 45}, {84, 52}, {90, 53}, {91, 46}, {96, 51}, {99, 46}}},
    {{608, 0}, 81, {33, 138}, {33, 14}, 1, {{24, 47}, {27, 52}, {33, 54}, {35, 46}, {40, 53}, {42, 46}}},
    {{508, -18}, 82, {29, 128}, {31, 14}, 0.8f, {{20, 45}, {23, 51}, {29, 53}, {30, 45}, {36, 51}, {38, 46}}},
};

/// The sprite takes the colour of the gelato that the station has been given.
void showFlavour(Station* station, Event event, Sprite* sprite, std::string rose, std::string coconut) {
    // Captures by value, because the event comes long after the parameters are gone. A dish other
    // than kRoseSpaghetti gets the coconut picture.
    station->on(event,
                [=](const Cooking& gelato) { sprite->setTexture(gelato.dish == kRoseSpaghetti ? rose : coconut); });
}

void addStrand(Station* shaper, int kind, Vec2 end) {
    const std::string rose = format("AUT1MRedSpagLine%d.png", kind);
    Sprite* strand = addSprite(shaper, rose, {.at = end + Vec2{0, 75}, .depth = 3, .hidden = true});
    showFlavour(shaper, Event::Started, strand, rose, format("AUT1MWhiteSpagLine%d.png", kind));
    // With 4 seconds of cooking the strand moves from the start but stays hidden for 0.4, arrives
    // at 3.4 and has faded out by 3.8.
    animate(shaper, kWhileCooking, strand, [end](float seconds) {
        return together({sequence({hide(), delay(0.1f * seconds), show()}),
                         sequence({moveTo(0.85f * seconds, end), fadeOut(0.1f * seconds)})});
    });
}

void addShaperBowl(Station* shaper, const ShaperLayout& layout) {
    Sprite* bowl = addSprite(shaper, "SpaghettiSpaceBowl.png", {.at = layout.bowl, .scale = layout.bowlScale});
    reveal(shaper, kWhileCooking, bowl);
    for (int index = 0;
         Sprite * coil : addLayers(bowl, "AUT1MRedSpaghettiInBowl%d.png", 0, 12, {.at = {43, 50}, .opacity = 0})) {
        // The white name is built from the index, so the count must start at 0 and follow the
        // order of the layers.
        showFlavour(shaper, Event::Started, coil, std::string(coil->pictureName()),
                    format("AUT1MWhiteSpaghettiInBowl%d.png", index));
        // Only the first wait scales with the cooking; the 0.08 between coils is fixed. At 5
        // seconds coil 0 starts at 3.5 and coil 5 at 3.9, so shorter cooking leaves less room for
        // the later coils.
        animate(shaper, kWhileCooking, coil,
                [index](float seconds) { return later(0.7f * seconds + 0.08f * index, fadeIn(0.1f)); });
        ++index;
    }
}

void addShaper(Kitchen& kitchen, int index, const ShaperLayout& layout) {
    const auto part = [index](int number) { return format("AUT1MSpaghettiMachine%d_%d.png", index, number); };
    Station* shaper =
        kitchen.addStation(kShaper + index, part(0), {.at = layout.at, .depth = layout.depth, .anchor = kFoot},
                           hasSlot(kShaperMachine, index));
    addCentred(shaper, part(1));
    Sprite* plunger = addSprite(shaper, part(2), layout.plunger, 5);
    // A child of the plunger, so it goes down with it.
    addSprite(plunger, part(3), {15, 24});
    addCentred(shaper, part(4), 10);
    animate(shaper, kWhileCooking, plunger, [](float seconds) {
        return later(0.1f * seconds, moveBy(0.8f * seconds, {0, -13}));
    });

    addShaperBowl(shaper, layout);
    for (int strand = 0; Vec2 end : layout.strands)
        addStrand(shaper, strand++ % 2, end);
}

void addPlate(Kitchen& kitchen, int index, Vec2 at) {
    constexpr const char* kRoseServing = "SpaghettiSpaceBowlSpaghettiRed.png";
    // In front of the middle shaper, which would hide what is on the middle plate.
    Station* plate = kitchen.addStation(kSpaghettiPlate + index, "SpaghettiSpace.png", {.at = at, .depth = 83},
                                        hasSlot(kShaperMachine, index));
    Sprite* bowl = addSprite(plate, "SpaghettiSpaceBowl.png", {.at = {58, 57}, .scale = 0.5f, .hidden = true});
    // A plate is reserved rather than cooked on, so its flavour comes with Loading and not with
    // Started.
    showFlavour(plate, Event::Loading, addSprite(bowl, kRoseServing, {42, 40}), kRoseServing,
                "SpaghettiSpaceBowlSpaghettiWhite.png");
    // The bowl grows from half to full size in the same 0.1 seconds that press() adds to the
    // plate's travel.
    animate(plate, {.from = Event::Loading, .after = {1}}, bowl,
            [](float) { return ease(Ease::BackOut, scaleTo(kHandOverSeconds, 1)); });
}

void addSyrup(Kitchen& kitchen) {
    const bool open = owns(kChocoSyrup);
    const auto standing = [open](Vec2 at) {
        return Placement{.at = at, .depth = 16, .anchor = kFoot, .hidden = !open};
    };
    Station* base =
        kitchen.addStation(kSyrupBowl, "AUT1MChocolateToppingBase.png", {.at = {258, 181}, .depth = 16}, open);
    Sprite* strawberry = addSprite(&kitchen, "AUT1MChocolateStrawBerry.png", standing({272, 199}));
    Sprite* bowl = addSprite(&kitchen, "AUT1MChocolateBowl.png", standing({256, 150}));
    const Sprites pieces = addLayers(&kitchen, "AUT1MChocolatePiece%d.png", 0, 2, standing({245, 136}));
    base->on(Event::Tapped, [=] {
        if (base->hasActions())
            return;
        // This empty wait is the lock: while it runs, hasActions() is true and further taps are
        // ignored.
        base->run(delay(0.5f));
        runInTurn({pieces.rbegin(), pieces.rend()}, 0.1f, bump({1.1, 1}));
        bowl->run(later(0.1f, hop(0.1f, 15)));
        strawberry->run(later(0.17f, bump({1.1, 1})));
    });
}

} // namespace

void createSpaghetti(Kitchen& kitchen) {
    for (int index = 0; const ShaperLayout& layout : kShapers)
        addShaper(kitchen, index++, layout);
    addPlate(kitchen, 0, {347, 119});
    addPlate(kitchen, 1, {506, 119});
    addPlate(kitchen, 2, {661, 119});

    // This part lies outside the tray, so it has to be hidden by the same ownership check.
    addSprite(&kitchen, "AUT1MRedSpaghettiRawWhitePart.png",
              {.at = {236, 27}, .depth = 81, .hidden = !owns(kRoseGelato)});
    addTray(kitchen, {kRoseTub, kRoseGelato, "AUT1MRedSpaghettiRaw%d.png", 2, {270, 44}, 82}).place(1, 1, {-2, 32});
    addSprite(&kitchen, "AUT1MWhiteSpaghettiRawWhitePart.png",
              {.at = {762, 27}, .depth = 81, .hidden = !owns(kCoconutGelato)});
    addTray(kitchen, {kCoconutTub, kCoconutGelato, "AUT1MWhiteSpaghettiRaw%d.png", 2, {725, 44}, 82})
        .place(1, 1, {112, 30});
    addSyrup(kitchen);
}

void installShapers(Kitchen& kitchen) {
    kitchen.addAppliance(std::make_unique<Shapers>(kitchen));
}

} // namespace quillan::melbourne
