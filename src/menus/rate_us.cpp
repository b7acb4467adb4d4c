/*
 * Builds the rating request and handles its two answers. Rating stores a flag that isRateUsTapped
 * reads back, then opens the store's page and removes the popup; complaining opens a mail and
 * removes the popup with no flag set. Whether touches are swallowed is settled a second after the
 * start, by the kind of parent.
 */
#include "menus/rate_us.h"

#include "core/anchors.h"
#include "core/demo_class.h"
#include "core/menu_bar.h"
#include "core/publisher_settings.h"
#include "engine/store.h"

namespace quillan {
namespace {

constexpr const char* kRatedKey = "isRateUsTapped";
constexpr Color kTextBlue{37, 90, 136};

} // namespace

bool isRateUsTapped() {
    return store().getBool(kRatedKey);
}

RateUS::RateUS() : Popup({.panel = "NewUIPopupBG7.png", .panelAt = {575, 359}, .swallows = false}) {
    addTitle("RATE US", 60, {230, 50}, {353, 426});
    addCloseButton("NewUIPopupClose4.png", {910, 548});
    addRequest();

    MSSprite* like = addAnswer("NewRU_BTN.png", {557, 208}, "If You Like Us, Rate Us!", {195, 71}, {185, 61});
    addSprite(like, "NewRU_BTNLike.png", {58, 62});
    // No delay here, because rate waits 0.3 seconds itself.
    onTap(like, [this] { rate(); }, {.delay = 0});
    onTap(addAnswer("NewComplainBTN.png", {782, 208}, "Complain", {200, 75}, {160, 61}), [this] { complain(); });

    // On the menu bar it stands over the level map, which does not know about it.
    after(1, [this] { setSwallowsTouches(dynamic_cast<MenuBar*>(parent()) != nullptr); });
}

void RateUS::addRequest() {
    createLabelTTF(panel(), "Enjoying Quillan Brodvex 2?? Then Please Give Us Feedback!!",
                   {.size = 40, .box = {460, 85}, .at = {434, 351}, .color = kTextBlue, .lineSpacing = -8});
    MSSprite* stars = addSprite(inner(), "NewRUStar5.png", {669, 360});
    createLabelTTF(stars, "Do You Like Us?", {.size = 50, .box = {260, 40}, .at = {181, 50}, .color = kTextBlue});
    addSprite(inner(), "NewRUCharacter_new.png", {330, 368});
}

MSSprite* RateUS::addAnswer(std::string_view picture, Vec2 at, std::string_view caption, Size box, Vec2 captionAt) {
    MSSprite* button = addSprite(inner(), picture, {.at = at, .scale = 0.7f});
    createLabelTTF(button, caption, {.size = 60, .box = box, .at = captionAt, .lineSpacing = -13});
    return button;
}

void RateUS::rate() {
    // Saved before the wait and the page, so the answer is kept even if the app does not come back
    // from the store.
    store().setBool(kRatedKey, true);
    store().flush();
    lockThen(0.3f, [this] {
        openPage(Page::Store);
        remove();
    });
}

void RateUS::complain() {
    // Leaves the flag alone, so isRateUsTapped goes on giving the same answer as before.
    demoClass::OpenEmailComposer();
    remove();
}

} // namespace quillan
