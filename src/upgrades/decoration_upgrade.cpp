/*
 * Builds the popup that sells an interior item level by level and redraws it after each sale. The
 * constructor creates all sprites and labels once, and UpdateItem then fills them from the stored
 * level, so construction and purchase share one path. A purchase stores the new level first, then
 * refreshes the popup and the screen behind it, and saves the truck last. The popup stays open
 * afterwards, so that the next level can be bought straight away.
 */
#include "upgrades/decoration_upgrade.h"

#include "catalogue/interior.h"
#include "catalogue/interior_benefits.h"
#include "core/currency_effects.h"
#include "core/data_save.h"
#include "engine/format.h"
#include "engine/progress_timer.h"
#include "engine/store.h"
#include "hud/insufficent_screen.h"
#include "records/items.h"
#include "records/language.h"
#include "records/running.h"
#include "upgrades/decoration_screen.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

// A caption and its left middle point on the benefit board; the bar's place is derived from the
// same point.
struct BenefitRow {
    const char* caption;
    Vec2 at;
};

/// From kExtraCustomers on.
constexpr BenefitRow kBenefitRows[] = {
    {"Extra Customer", {7, 101}},
    {"Customer Patience Increased", {7, 73}},
    {"Tip Amount Increased", {7, 45}},
    {"Tip Time Increased", {7, 17}},
};
// Added to a row's point to place its bar: the first row, at (7, 101), has its bar at (536, 101).
constexpr Vec2 kBarOffset{529, 0};
constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr float kDotSpacing = 30;
constexpr int kUpgradedOpacity = 200;
constexpr int kShortageDepth = 1000;

} // namespace

DecorationUpgrade::DecorationUpgrade(NewDecorationScreen& screen, int item)
    : Popup({.panel = "NewUIPopupBG7.png", .panelAt = {574, 355}}), screen_(screen), item_(item) {
    addTitle("UPGRADE", 60, {230, 50}, {354, 428});
    addCloseButton("NewUIPopupClose4.png", {909, 543});
    addItemBox();
    addOffer();
    addBenefits();
    // UpdateItem writes to parts made by all three add methods, so it has to come last.
    UpdateItem();
}

void DecorationUpgrade::addItemBox() {
    MSSprite* box = addSprite(inner(), "NewUPItemBox.png", {444, 394});
    const float middle = box->centre().x;
    picture_ = addSprite(box, "", {middle, 100});
    for (int dot = 0; dot < kTopInteriorStep; ++dot) {
        // Spaced around the middle for three dots: dot 0 lies 30 to the left, dot 1 in the middle
        // and dot 2 30 to the right. The back always shows; UpdateItem toggles only the fill on
        // it.
        MSSprite* back = addSprite(box, "NewUPItemDotBGBack.png", {middle + kDotSpacing * (dot - 1.0f), 12});
        dots_[dot] = addSprite(back, "NewUPItemDotBGFill.png", back->centre());
    }
    MSSprite* nameBox = addSprite(box, "NewDecoSmallTitleBoxBig.png", {155, 203});
    createLabelTTF(nameBox, "",
                   {.size = 40,
                    .box = {nameBox->width() - 40, nameBox->height() - 10},
                    .at = nameBox->centre(),
                    .color = {21, 81, 131}})
        ->setText(getInteriorName(item_));
    MSSprite* levelBox = addSprite(box, "NewDecoBigItemLevelBG.png", {66, 176});
    level_ = createLabelTTF(levelBox, "", {.size = 20, .box = {50, 20}, .at = levelBox->centre() + Vec2{0, -3}});
}

void DecorationUpgrade::addOffer() {
    coin_ = addSprite(inner(), "NewUPItemCoin.png", {696, 488});
    // The price is a child of the coin, so hiding the coin in showUpgraded hides the price as
    // well.
    price_ = createLabelTTF(coin_, "",
                            {.size = 35,
                             .box = {120, 50},
                             .at = coin_->centre() + Vec2{40, 0},
                             .color = {0, 72, 125},
                             .align = HAlign::Left,
                             .anchor = kLeftMiddle});
    upgradeButton_ = addSprite(inner(), "NewUPItemUpgradeBTN.png", {746, 414});
    upgradeCaption_ = createLabelTTF(upgradeButton_, "Upgrade",
                                     {.size = 55, .box = {150, 70}, .at = upgradeButton_->centre() + Vec2{0, 5}});
    // Checked at tap time, not once at construction, because the last level may be bought while
    // the popup is open. buy() relies on it and does not test for the top level itself.
    const auto isOnSale = [this] { return !upgradeButton_->hasActions() && !isFullyUpgraded(item_); };
    onTap(upgradeButton_, [this] { buy(); }, {.delay = 0, .when = isOnSale});

    badge_ = addSprite(inner(), "NewUPRecomendBG.png", {.at = Vec2{300, 495}, .depth = 100, .rotation = 315});
    addCaption(badge_, "Recomended", 30, {20, 10}, {0, 3});
}

void DecorationUpgrade::addBenefits() {
    MSSprite* board = addSprite(inner(), "NewUPBigBenefitBG.png", {582, 208});
    createLabelTTF(board, "Interior Upgrades",
                   {.size = 30, .box = {160, 30}, .at = {290, 128}, .outline = {{0, 117, 209}, 1}});
    for (const BenefitRow& row : kBenefitRows) {
        createLabelTTF(board, row.caption,
                       {.size = 20,
                        .box = {300, 20},
                        .at = row.at,
                        .color = {61, 86, 108},
                        .align = HAlign::Left,
                        .anchor = kLeftMiddle});
        MSSprite* back = addSprite(board, "UPItemStatusProgressBG.png", row.at + kBarOffset);
        // The position in bars_ stands for the benefit code, so the rows must keep the order of
        // the codes.
        bars_.push_back(back->add<ProgressTimer>({.at = back->centre()}, "UPItemStatusProgressFill.png",
                                                 ProgressTimer::Fill::FromLeft));
    }
}

void DecorationUpgrade::UpdateItem() {
    const int level = interiorLevel(item_);
    picture_->setTexture(getInteriorImageNameForPopup(item_));
    for (int dot = 0; dot < kTopInteriorStep; ++dot)
        dots_[dot]->setVisible(dot < level);
    // Both numbers are padded to two digits: level 2 of 3 reads "02/03".
    level_->setText(format("%.2d/%.2d", level, kTopInteriorStep));
    badge_->setVisible(isRecomended(item_));
    showBenefits();
    // A fully upgraded item has no next level, so the price code below must not run for it.
    if (isFullyUpgraded(item_))
        return showUpgraded();
    // Runs before the price is read, so that the label shows the price as this call leaves it.
    repairNextLevelPrice(item_);
    price_->setText(std::to_string(nextLevelPrice(item_)));
}

void DecorationUpgrade::showBenefits() {
    // The sums are brought up to date before the bars read them, as a level may just have been
    // bought.
    updateInteriorBenefits();
    // Counts up alongside the bars, which requires the benefit codes to follow one another without
    // gaps.
    int code = kExtraCustomers;
    for (ProgressTimer* bar : bars_) {
        // Held as a double so that the division keeps its fraction: 1 out of 4 fills 25 percent,
        // where whole numbers would give 0.
        const double owned = getInteriorBenefitUpdate(RunningCountry, RunningTruck, code);
        bar->setPercentage(
            static_cast<float>(owned / getInteriorBenefitTotal(RunningCountry, RunningTruck, code) * 100));
        ++code;
    }
}

void DecorationUpgrade::showUpgraded() {
    upgradeButton_->setOpacity(kUpgradedOpacity);
    upgradeCaption_->setText(MultiLanguage("Upgraded"));
    coin_->hide();
}

void DecorationUpgrade::buy() {
    // On a refusal the shortage screen opens on top, and neither the level nor the popup changes.
    if (!canBuyNextLevel(item_)) {
        Sound_TapSound();
        add<InsufficentScreen>({.depth = kShortageDepth}, Currency::Coins);
        return;
    }
    // Read before the level goes up; afterwards the same call would give the price of the
    // following level.
    const int price = nextLevelPrice(item_);
    setItemLevel(RunningCountry, RunningTruck, item_, interiorLevel(item_) + 1);
    store().flush();
    CoinDeductEffect(upgradeButton_, this, price);
    UpdateItem();
    // The room and the tag lie behind this popup and are redrawn by the screen, not from here.
    screen_.UpdateItem(item_);
    DataSave::SaveTruckData(RunningCountry, RunningTruck);
}

void DecorationUpgrade::close() {
    // The screen hears of it first, while the popup has not yet been closed by the base class.
    screen_.upgradeClosed();
    Popup::close();
}

} // namespace quillan
