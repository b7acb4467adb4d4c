/*
 * Shows a customer's order in a bubble that is built once and reused. The constructor creates the
 * pictures, bar, sparkles and like icon; after that, methods only show, hide and animate them.
 * popUp fills the slots and grows the bubble, then popDishesIn brings in the pictures; tickOff
 * empties a slot and lets ArrangeItem regroup the rest. The number of filled slots selects the
 * layout, so slots must be up to date before anything is placed or scaled. The flags up_ and
 * isOrderShown_ turn true from within the animations, not when popUp returns.
 */
#include "play/order_bubble.h"

#include <algorithm>

#include "catalogue/goals.h"
#include "catalogue/restaurant.h"
#include "core/anchors.h"
#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/particles.h"
#include "play/dish_picture.h"
#include "play/patience_bar.h"
#include "play/tutorial_state.h"

namespace quillan {
namespace {

struct DishLayout {
    /// Where the pictures stand, bottom first.
    float heights[3];
    float pictureSize;
    float questionMarkSize;
};

/// By the number of dishes.
constexpr DishLayout kLayouts[] = {
    {{}, 95, 85},
    {{74}, 95, 85},
    {{25, 115}, 95, 85},
    {{17, 83, 151}, 90, 70},
};
constexpr float kDishColumn = 91;
constexpr Vec2 kQuestionMarkAt{kDishColumn, 74};
constexpr Vec2 kBarAt{42, 99};
constexpr Vec2 kLikeAt{40, 200};
/// An animated dish has room for its fumes in the picture.
constexpr Vec2 kAnimatedDishShift{0, -10};
constexpr float kTickSize = 40;

constexpr std::string_view kStopSparkles = "stopSparkles";

// Tilts to one side and then the other, 0.3 seconds each, until the node's actions are stopped.
Action wobble() {
    const auto swing = [](float degrees) { return act::together({act::hop(0.3f, 10), act::rotateTo(0.3f, degrees)}); };
    return act::loop({swing(5), swing(-5)});
}

Action growTo(float seconds, float scale) {
    return act::ease(Ease::BackOut, act::scaleTo(seconds, scale));
}

} // namespace

OrderBubble::OrderBubble() : Sprite("CommonThinkingNewGreen.png") {
    setAnchor({0, 0.7f});
    dishes_ = add<Node>({});
    for (Slot& slot : slots_)
        slot.itemPicture = dishes_->add<Sprite>({.anchor = kFoot});
    questionMark_ = add<Sprite>({.anchor = kFoot}, "CommonQueMarkNew.png");
    progressBar_ = add<PatienceBar>({.at = isFirstPlayRunning() ? kParked : kBarAt});
    constexpr auto kStopped = ParticleSystem::Start::Stopped;
    // The first system belongs to the bubble, the second to the bar, so the latter moves and
    // scales with the bar.
    sparkles_ = {
        add<ParticleSystem>({.at = Vec2{width() / 2 + 15, 10}}, "ProgressFillBToT.plist", kStopped),
        progressBar_->add<ParticleSystem>({.at = progressBar_->centre(), .depth = 2}, "ProgressFill.plist", kStopped)};
    likeIcon_ = add<Sprite>({.depth = 10}, getGoalIconImageName(Goal::Likes));
    reset();
}

// Leaves the bubble at scale 0 with empty slots, which popUp relies on: it grows from there and
// fills only as many slots as the order has.
void OrderBubble::reset() {
    stopActions();
    setScale(0);
    up_ = isOrderShown_ = false;
    for (Slot& slot : slots_) {
        slot.dish = kNoDish;
        slot.itemPicture->stopActions();
        slot.itemPicture->setScale(0);
    }
    setOrderHidden(false);
    stopSparkles();
    progressBar_->hide();
    likeIcon_->hide();
}

// Dishes beyond the third are dropped. The slots must be empty beforehand, since a leftover dish
// would be counted and change the layout.
void OrderBubble::popUp(const Order& order, std::function<void()> onUp) {
    for (std::size_t i = 0; i < std::min(order.size(), slots_.size()); ++i) {
        slots_[i].dish = order[i];
        showDish(*slots_[i].itemPicture, order[i]);
    }
    // Has to wait until all slots are filled, because the heights depend on the final count.
    placeDishes();
    stopActions();
    setRotation(-10);
    run(act::sequence({act::together({growTo(0.3f, 1), act::rotateTo(0.2f, 0)}), act::call([this] {
                           up_ = true;
                           popDishesIn();
                       }),
                       act::call(std::move(onUp))}));
}

void OrderBubble::shrinkAway() {
    up_ = isOrderShown_ = false;
    stopActions();
    // Cancels the pending timer of popDishesIn, which would otherwise set isOrderShown_ again. The
    // slots keep their dishes, so shows() still finds them until the next reset.
    dishes_->stopActions();
    run(act::ease(Ease::BackIn, act::scaleTo(0.2f, 0)));
}

int OrderBubble::dishCount() const {
    return static_cast<int>(std::ranges::count_if(slots_, [](const Slot& slot) { return slot.dish != kNoDish; }));
}

// Hands out heights to filled slots only, from the bottom up. If the middle one of three dishes is
// gone, the other two move to 25 and 115.
void OrderBubble::placeDishes() {
    const float* height = kLayouts[dishCount()].heights;
    for (const Slot& slot : slots_)
        if (slot.dish != kNoDish)
            slot.itemPicture->setPosition({kDishColumn, *height++});
}

void OrderBubble::popDishesIn() {
    constexpr float kStagger = 0.1f, kGrowSeconds = 0.3f;
    float wait = 0;
    for (const Slot& slot : slots_) {
        if (slot.dish == kNoDish)
            continue;
        // Three dishes start at 0.1, 0.2 and 0.3 seconds, so isOrderShown_ turns true 0.6 seconds
        // after the bubble is up.
        wait += kStagger;
        slot.itemPicture->run(
            act::sequence({act::delay(wait), growTo(kGrowSeconds, fittedScale(slot)), act::call([&slot] {
                               if (animateDish(*slot.itemPicture, slot.dish))
                                   slot.itemPicture->setPosition(slot.itemPicture->position() + kAnimatedDishShift);
                           })}));
    }
    // Not on the bubble itself, whose running actions lock its tap effect.
    dishes_->after(wait + kGrowSeconds, [this] { isOrderShown_ = true; });
}

// Uses the current dish count: a picture gets 90 among three dishes but 95 once one has gone, plus
// any extra size of its own.
float OrderBubble::fittedScale(const Slot& slot) const {
    const Dish* dish = findRunningDish(slot.dish);
    return getAdjustScale1(slot.itemPicture, kLayouts[dishCount()].pictureSize + (dish ? dish->extraSizeInOrder : 0));
}

bool OrderBubble::shows(int dish) const {
    return std::ranges::count(slots_, dish, &Slot::dish) > 0;
}

void OrderBubble::tickOff(int dish) {
    // Takes the first match only, so a dish ordered twice needs two calls.
    const auto slot = std::ranges::find(slots_, dish, &Slot::dish);
    if (slot == slots_.end())
        return;
    // Cleared at once, so shows() and dishCount() already leave the dish out while its tick is
    // still on display. The others move up only at the end of the sequence, about 0.4 seconds
    // later.
    slot->dish = kNoDish;
    Sprite* picture = slot->itemPicture;
    const auto becomeTick = [picture] {
        picture->setTexture("NewDRightMark.png");
        AdjustScale1(picture, kTickSize);
    };
    picture->stopActions();
    picture->run(act::sequence({act::delay(0.1f), act::scaleTo(0.1f, 0), act::call(becomeTick), growTo(0.1f, 1),
                                act::delay(0.1f), act::scaleTo(0, 0), act::call([this] { ArrangeItem(); })}));
}

void OrderBubble::ArrangeItem() {
    placeDishes();
    for (const Slot& slot : slots_)
        if (slot.dish != kNoDish)
            slot.itemPicture->setScale(fittedScale(slot));
}

void OrderBubble::setOrderHidden(bool hidden) {
    dishes_->setVisible(!hidden);
    questionMark_->setVisible(hidden);
    // Comes before the early return so that the wobble ends when the dishes come back, and a
    // second call to hide doesn't start another on top.
    questionMark_->stopActions();
    if (!hidden)
        return;
    // A wobble stopped in mid-hop leaves the mark off its place, so the position is set anew.
    questionMark_->setPosition(kQuestionMarkAt);
    AdjustScale1(questionMark_, kLayouts[dishCount()].questionMarkSize);
    questionMark_->run(wobble());
}

void OrderBubble::sparkle() {
    for (ParticleSystem* sparkles : sparkles_)
        sparkles->restart();
    scheduleOnce(kStopSparkles, 3, [this] { stopSparkles(); });
}

void OrderBubble::stopSparkles() {
    for (ParticleSystem* sparkles : sparkles_)
        sparkles->stop();
}

// Undoes what dropLike leaves behind: the icon has moved down, turned upside down and faded out.
void OrderBubble::raiseLike() {
    likeIcon_->stopActions();
    likeIcon_->setOpacity(255);
    likeIcon_->setScale(1);
    likeIcon_->setPosition(kLikeAt);
    likeIcon_->show();
}

void OrderBubble::dropLike() {
    likeIcon_->stopActions();
    // The negative vertical scale flips the icon. The fade lasts longest, so the icon is still
    // visible when it lands.
    likeIcon_->run(
        act::together({act::jumpBy(0.5f, {0, -100}, 50), act::scaleTo(0.2f, 1.25f, -1.25f), act::fadeOut(0.9f)}));
}

Vec2 OrderBubble::takeLike() {
    // Hiding doesn't move the icon, so its position can still be read afterwards.
    likeIcon_->hide();
    return likeIcon_->worldPosition();
}

} // namespace quillan
