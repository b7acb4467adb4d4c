/*
 * Draws one tag of the decoration screen and turns touches on it into folding, unfolding or a
 * request to buy. A touch on the box toggles the panel, while a touch on the price passes the item
 * number to the screen. The tag itself remembers only whether it is open; level, price and
 * recommendation are read afresh in UpdateItem, which therefore has to run after each purchase.
 * Unfolding goes through the screen, so that the other tags fold first.
 */
#include "upgrades/decoration_tag.h"

#include "catalogue/interior.h"
#include "core/labels.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "records/language.h"
#include "upgrades/decoration_screen.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

// Indexed by level dot, so it needs at least kTopInteriorStep entries.
constexpr Vec2 kDots[] = {{16, 27}, {33, 27}, {52, 27}};
constexpr Vec2 kPanelAt{32, 20};
constexpr Vec2 kHintAbove{0, 88};
constexpr Vec2 kHintBelow{0, -72};
constexpr Vec2 kBubbleOffset{0, 10};
constexpr Color kNameColor{0, 25, 108};
constexpr int kUpgradedOpacity = 200;
constexpr float kFoldSeconds = 0.1f;
constexpr float kRaysTurnSeconds = 10;

} // namespace

DecorationSmallPopup::DecorationSmallPopup(NewDecorationScreen& screen, int item, const TagSpot& spot)
    : screen_(screen), item_(item), spot_(spot),
      box_(addSprite(this, "NewDecoSmallBox.png", {.anchor = Vec2{0.5f, 1}})) {
    for (int dot = 0; dot < kTopInteriorStep; ++dot)
        dots_[dot] = addSprite(box_, "NewDecoSmallDot.png", kDots[dot]);
    addMark();
    addPanel();
    if (spot.opensUpwards)
        ChangeSide();
    // The parts must exist by now: setOpen reaches for the mark, and UpdateItem for the dots, the
    // sign, the coin and the price.
    setOpen(false);
    UpdateItem();
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void DecorationSmallPopup::addMark() {
    mark_ = addSprite(this, "DecoExlamation.png", {.depth = -1, .anchor = Vec2{0.2f, 0.2f}});
    addSprite(mark_, "DecoExlamationRays.png", mark_->centre(), -1)
        ->run(act::forever(act::rotateBy(kRaysTurnSeconds, 360)));
}

// The open panel covers the other tags, and its own mark.
void DecorationSmallPopup::setOpen(bool open) {
    open_ = open;
    setDepth(open ? 1 : 0);
    mark_->setGlobalDepthOfTree(spot_.markStandsOut && !open ? 1 : 0);
}

void DecorationSmallPopup::addPanel() {
    // Folded means scaled to 0. With its top edge as the anchor, the panel grows downwards from
    // the box.
    panel_ = addSprite(box_, "NewDecoSmallSubBox.png", {.at = kPanelAt, .anchor = Vec2{0.5f, 1}, .scale = 0});
    MSSprite* nameBox = addSprite(panel_, "NewDecoSmallTitleBox.png", {99, 101});
    createLabelTTF(nameBox, getInteriorName(item_),
                   {.size = 35,
                    .box = {nameBox->width() - 5, nameBox->height() - 5},
                    .at = nameBox->centre() + Vec2{0, 2},
                    .color = kNameColor});
    priceButton_ = addSprite(panel_, "NewDecoSmallPriceBTN.png", {96, 37});
    sign_ = addSprite(priceButton_, "NewDecoSmallPriceBTNSign.png", {19, 25});
    coin_ = addSprite(priceButton_, "NewDecoSmallPriceBTNCoin.png", {43, 24});
    price_ = createLabelTTF(priceButton_, "", {.size = 35, .box = {75, 30}, .at = {88, priceButton_->centre().y + 3}});
}

// Anchors the panel by its bottom edge at the top of the box, so that the same scaling unfolds it
// upwards.
void DecorationSmallPopup::ChangeSide() {
    panel_->setAnchor({0.5f, 0});
    panel_->setPosition({kPanelAt.x, box_->height()});
}

Vec2 DecorationSmallPopup::hintPoint() const {
    return toWorld(spot_.opensUpwards ? kHintAbove : kHintBelow);
}

void DecorationSmallPopup::UpdateItem() {
    // At level 2, dots 0 and 1 show and a third stays hidden.
    for (int dot = 0; dot < kTopInteriorStep; ++dot)
        dots_[dot]->setVisible(dot < interiorLevel(item_));
    ShowExlMark();
    if (isFullyUpgraded(item_))
        showUpgraded();
    else
        price_->setText(std::to_string(nextLevelPrice(item_)));
}

// Works one way: UpdateItem does not bring the sign, the coin or the narrower price box back.
void DecorationSmallPopup::showUpgraded() {
    sign_->hide();
    coin_->hide();
    priceButton_->setOpacity(kUpgradedOpacity);
    price_->setBox({100, 30});
    price_->setText(MultiLanguage("Upgraded"));
    price_->setPosition(priceButton_->centre() + Vec2{0, 2});
}

void DecorationSmallPopup::ShowExlMark() {
    mark_->setVisible(isRecomended(item_));
}

void DecorationSmallPopup::ShowPopup() {
    // This must come before setOpen(true), or the tag would fold itself along with the others.
    screen_.HideAllPopup();
    screen_.HideInfoPopup();
    setOpen(true);
    panel_->stopActions();
    // Height goes to 0.2 in 0.1 s, then to 1 in another 0.1 s with a slight overshoot. Only the
    // first unfolding also widens the panel, since HidePopup leaves the width at 1.
    panel_->run(act::sequence(
        {act::scaleTo(kFoldSeconds, 1, 0.2f), act::ease(Ease::BackOut, act::scaleTo(kFoldSeconds, 1, 1))}));
}

void DecorationSmallPopup::HidePopup() {
    // HideAllPopup reaches closed tags too, and they must not replay the folding.
    if (!open_)
        return;
    setOpen(false);
    panel_->stopActions();
    panel_->run(act::ease(Ease::BackIn, act::scaleTo(kFoldSeconds, 1, 0)));
}

// Claims only the touches on its own parts, so that a price never also opens the tag that lies under it.
bool DecorationSmallPopup::onTouchesBegan(const Touch& touch) {
    if (!screen_.acceptsTaps())
        return false;
    // The price comes before the box, because the panel overlaps it. HidePopup clears open_ at
    // once, so a panel that is still folding sells nothing.
    if (open_ && priceButton_->worldBox().contains(touch.location)) {
        pressPrice();
        return true;
    }
    if (box_->isHit(touch.location) || (mark_->isVisible() && mark_->isHit(touch.location))) {
        pressBox();
        return true;
    }
    return false;
}

void DecorationSmallPopup::pressPrice() {
    // A tap during the button's animation is dropped here, though onTouchesBegan still claims it.
    if (priceButton_->hasActions())
        return;
    if (isFullyUpgraded(item_)) {
        screen_.ShowInfoPopup(priceButton_->worldPosition() + kBubbleOffset, "This Item Is Full Upgraded!!");
        return;
    }
    Sound_TapSound();
    TapEffect(priceButton_);
    screen_.openUpgrade(item_);
}

void DecorationSmallPopup::pressBox() {
    // The lock holds only the folding; the price of an open tag can still be pressed.
    if (box_->hasActions() || screen_.areTagsLocked())
        return;
    Sound_TapSound();
    TapEffect(box_);
    if (open_)
        HidePopup();
    else
        ShowPopup();
}

} // namespace quillan
