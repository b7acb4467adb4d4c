/*
 * Puts up two dough sources and the short scene that plays when one is used. Each create function
 * adds a tray, a touch area and sprites, then hands its scene to performWhenUsed, which ties it to
 * the station's Used event. The sprites are made once and reused, so a scene first resets what the
 * last one changed. Its sprites then run side by side on timelines of their own, which have to
 * agree in seconds.
 */
#include "restaurants/afghanistan/doughs.h"

#include "restaurants/afghanistan/description.h"
#include "restaurants/looks/motions.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"

namespace quillan::afghanistan {
namespace {

using namespace act;

constexpr Vec2 kSheetAt{462, 25};
constexpr Vec2 kFlapRaised{29, 45};
constexpr Vec2 kFlapFlat{29, 12};
constexpr Vec2 kLumpAt{1044, 47};
constexpr Vec2 kLumpLands{1043, 27};
constexpr Vec2 kPinNear{1061, 22};
constexpr Vec2 kPinFar{1040, 37};

/// A use within `seconds` of the last performance does not start another.
void performWhenUsed(Station* source, float seconds, std::function<void()> perform) {
    // The lock is an empty node that only runs a delay. While it runs, further uses start nothing,
    // and they are dropped, not queued.
    source->on(Event::Used, [lock = source->add<Node>({}), seconds, perform = std::move(perform)] {
        if (lock->hasActions())
            return;
        lock->run(delay(seconds));
        perform();
    });
}

/// A sheet is slapped on the board and folded into a dumpling.
void MantuRawAction(Node* sheet, Node* flap, Node* dumpling) {
    sheet->setScale(1);
    // Sheet and flap both vanish at 0.08 + 0.05 + 0.02 = 0.15 seconds, just when the dumpling
    // shows. Its film takes 0.6 more, so the scene ends at 0.75, within the lock of 1 second.
    sheet->run(sequence({show(), delay(0.08f), scaleTo(0.05f, 1.05f), scaleTo(0.02f, 1.02f), hide()}));
    flap->setScale(1);
    flap->setPosition(kFlapRaised);
    flap->run(sequence({show(), moveTo(0.08f, kFlapFlat), scaleTo(0.05f, 0.95f), scaleTo(0.02f, 0.98f), hide()}));
    dumpling->hide();
    dumpling->run(sequence({delay(0.15f), show(), playFilm("AFT1KMantuRotiAnim%d.png", 0, 2, 0.6f)}));
}

/// A lump drops on the counter, and the pin rolls it out and is put back.
void GoshEFilRawAction(Node* lump, Node* pin, Node* restingPin, Node* dough) {
    lump->setPosition(kLumpAt);
    lump->setScale(1.05f);
    lump->run(sequence({show(), together({moveTo(0.08f, kLumpLands), scaleTo(0.08f, 0.95f)}), scaleTo(0.02f, 1),
                        delay(0.05f), hide()}));
    // Three rounds of 0.2 seconds keep the pin busy from 0.1 to 0.7. The resting pin is hidden for
    // the same 0.6 seconds, so a change in the rounds must be made there and in the dough's growth
    // too.
    pin->run(
        sequence({delay(0.1f), show(), repeat(3, sequence({moveTo(0.1f, kPinFar), moveTo(0.1f, kPinNear)})), hide()}));
    restingPin->run(sequence({delay(0.1f), hide(), delay(0.6f), show()}));
    dough->hide();
    dough->setScale(0.7f);
    dough->run(sequence(
        {delay(0.105f), show(), together({scaleTo(0.6f, 1), playFilm("AFT1KGoshEFilDoughAnim%d.png", 0, 2, 0.6f)})}));
}

} // namespace

void createMantuDough(Kitchen& kitchen) {
    const bool locked = !owns(kRawMantu);
    addSprite(&kitchen, "AFT1KBGWood1.png", {.at = {433, 25}, .depth = 88, .hidden = locked});
    addSprite(&kitchen, "AFT1KMantuWhitePowder.png", {.at = {466, 22}, .depth = 88, .hidden = locked});
    const Stack tray = addTray(kitchen, {kMantuTray, kRawMantu, "AFT1KMantuRaw%d.png", 1, {410, 50}, 89});
    tray.place(1, 1, {40, 12});
    addTouchArea(tray.station, {425, 40}, {1.3, 1.3});

    const Sprites sheet =
        addSpriteStack(&kitchen, "AFT1KMantuRoti%d.png", 1, {.at = kSheetAt, .depth = 89, .hidden = true});
    sheet[1]->setAnchor(kFoot);
    // This is picture 2 of the pattern that the film uses, so an open board shows a dumpling
    // before the first use.
    Sprite* dumpling = addSprite(&kitchen, "AFT1KMantuRotiAnim2.png", {.at = kSheetAt, .depth = 89, .hidden = locked});
    performWhenUsed(tray.station, 1, [=] { MantuRawAction(sheet[0], sheet[1], dumpling); });
}

void createGoshEFilDough(Kitchen& kitchen) {
    const Stack bowl = addTray(kitchen, {kDoughBowl, kDough, "AFT1KGoshEFillRaw%d.png", 1, {1034, 66}, 1});
    bowl.place(1, 1, {85, 1});
    bowl[1]->setDepth(-1);
    addTouchArea(bowl.station, {1058, 40}, {1.1, 1.5});

    Sprite* lump = addSprite(&kitchen, "AFT1KGoshEFilDoughRoll.png", {.depth = 5, .hidden = true});
    Sprite* dough =
        addSprite(&kitchen, "AFT1KGoshEFilDoughAnim2.png", {.at = {1047, 25}, .depth = 5, .hidden = !owns(kDough)});
    Sprite* pin =
        addSprite(&kitchen, "AFT1KGoshEFillRaw1.png", {.at = kPinNear, .depth = 5, .rotation = 80, .hidden = true});
    // The dough is done at 0.105 + 0.6 = 0.705 seconds, so a lock of 0.75 keeps one scene from
    // cutting into the next.
    performWhenUsed(bowl.station, 0.75f, [=] { GoshEFilRawAction(lump, pin, bowl[1], dough); });
}

} // namespace quillan::afghanistan
