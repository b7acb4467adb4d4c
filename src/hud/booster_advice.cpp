/*
 * Runs a popup that shows a booster with its stock and one action button. A tap goes to
 * useOrBuy(), which accepts at once when there is stock, opens the diamonds screen when the player
 * is short, and otherwise buys one and accepts after a short wait. accept() tells the caller and
 * closes the popup.
 */
#include "hud/booster_advice.h"

#include "core/currency_effects.h"
#include "hud/insufficent_screen.h"
#include "hud/offer_outlines.h"

namespace quillan {
namespace {

/// In diamonds, in the order of kBoosters.
constexpr int kPrices[] = {35, 30, 15, 25, 20};
constexpr float kSecondsToShowPurchase = 0.3f;

constexpr Vec2 kPictureAt{228, 229};
constexpr Vec2 kActionAt{205, 12};
constexpr Vec2 kCloseAt{405, 213};
constexpr LabelStyle kMessage{
    .size = 50, .box = {285, 95}, .at = {210, 115}, .outline = kTitleOutline, .lineSpacing = -5};
constexpr LabelStyle kActionCaption{.size = 50, .box = {170, 60}, .at = {115, 47}, .outline = kGreenButtonOutline};
constexpr Vec2 kRoomForDiamond{25, -7};

int priceOf(BoosterId booster) {
    return kPrices[boosterIndex(booster)];
}

} // namespace

// The label's box is the badge less the margin, and its place is the badge's middle plus the
// offset: a 40 by 40 badge with margin {5, 5} and offset {-2.5, 2.5} gives a 35 by 35 box at
// {17.5, 22.5}.
Label* addBoosterCount(Node* picture, Vec2 at, std::string_view count, const CountLook& look) {
    MSSprite* badge = addSprite(picture, "New_CommonBoosterCountBG.png", at, 10);
    return createLabelTTF(badge, count,
                          {.size = look.size,
                           .box = {badge->width() - look.margin.width, badge->height() - look.margin.height},
                           .at = badge->centre() + look.offset,
                           .outline = {{126, 0, 128}, 1}});
}

BoosterAdvice::BoosterAdvice(BoosterId booster, std::function<void()> onAccepted)
    : Popup({.panel = "DW_PopupBG.png", .panelAt = {574, 374}, .actsOn = TouchPhase::Ended}), booster_(booster),
      onAccepted_(std::move(onAccepted)) {
    addBoosterPicture();
    createLabelTTF(panel(), "Finding Level Difficult? This Booster Might help Try It Now", kMessage);
    addActionButton();
    closeOnTap(addSprite(panel(), "NewUIPopupClose1.png", kCloseAt));
}

void BoosterAdvice::addBoosterPicture() {
    MSSprite* picture = addSprite(panel(), getBoosterImage(booster_), kPictureAt);
    count_ = addBoosterCount(picture, {80, 20}, std::to_string(getBooster(booster_)), {35, {5, 5}, {-2.5f, 2.5f}});
}

void BoosterAdvice::addActionButton() {
    const bool owned = getBooster(booster_) > 0;
    MSSprite* button = addSprite(panel(), "NewBABuyButton.png", kActionAt);
    // Made even when it stays hidden, so diamond_ is set whichever caption the button gets.
    diamond_ = addSprite(button, "New_BoostBuyIcon.png", {.at = Vec2{55, 40}, .hidden = owned});
    Label* caption = createLabelTTF(button, owned ? "USE" : std::to_string(priceOf(booster_)), kActionCaption);
    if (!owned)
        caption->setPosition(caption->position() + kRoomForDiamond);
    onTap(button, [this] { useOrBuy(); });
}

void BoosterAdvice::useOrBuy() {
    if (getBooster(booster_) > 0)
        return accept();
    if (getDiamond() < priceOf(booster_)) {
        parent()->add<InsufficentScreen>({.depth = depth() + 1}, Currency::Diamonds);
        return;
    }
    DiamondDeductEffect(diamond_, this, priceOf(booster_));
    addBooster(booster_, 1);
    count_->setText(std::to_string(getBooster(booster_)));
    // Leaves the new count in view for 0.3 seconds before the popup closes.
    lockThen(kSecondsToShowPurchase, [this] { accept(); });
}

void BoosterAdvice::accept() {
    // Called without a test, so the constructor must be given a function that isn't empty; an
    // empty one would throw.
    onAccepted_();
    close();
}

} // namespace quillan
