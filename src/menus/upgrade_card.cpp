/*
 * Builds the cards on which a restaurant's items are upgraded, and the scrolling row that holds
 * them. A card creates its sprites and labels once, mostly blank, and `refresh` then fills them
 * from the saved level. A press on the button hands the card to the list owner's callback, and
 * `buy` does the purchase: it takes the coins, raises the level, saves and refreshes. Levels are
 * read from the records for the current country and truck at each use, so those two must still
 * name the card's restaurant when it is bought from.
 */
#include "menus/upgrade_card.h"

#include <algorithm>

#include "catalogue/kitchen_upgrades.h"
#include "catalogue/prices.h"
#include "core/currency_effects.h"
#include "core/data_save.h"
#include "core/labels.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/format.h"
#include "engine/store.h"
#include "records/items.h"
#include "records/language.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr Size kListWindow{640, 305};
/// Narrow enough for a fourth card to peep in, which shows that the list scrolls.
constexpr float kCardGap = 20;

constexpr Vec2 kPictureAt{95, 205};
constexpr float kTallestPicture = 96;
constexpr Vec2 kCountAt{52, 270};
constexpr Placement kBadgePlace{.at = Vec2{91, 246}, .depth = 100, .scale = 0.7f};
constexpr Vec2 kDividerAt{90, 107};
// The first row has its icon on the left and the second on the right, at one height, while their
// texts stand one above the other between them.
constexpr Vec2 kBenefitIconsAt[] = {{22, 136}, {167, 136}};
constexpr Vec2 kBenefitTextsAt[] = {{93, 97}, {93, 78}};
constexpr float kBenefitIconSide = 50;
constexpr Vec2 kButtonAt{95, 32};
constexpr Vec2 kCoinAt{44, 36};

constexpr LabelStyle kName{.size = 22, .box = {104, 44}, .at = {95, 145}, .color = {0, 28, 109}, .lineSpacing = -4};
constexpr LabelStyle kPrice{.size = 45, .box = {100, 45}, .at = {117, 38}, .outline = {{255, 21, 0}, 1}};

} // namespace

UpgradeCard::UpgradeCard(int item, float pictureSide, OnBuy onBuy)
    : MSSprite("NewUPBox.png"), item_(item), picture_(addSprite(this, getUpgradeImageName(item), kPictureAt)) {
    // The smaller of two scales wins: the fit to the given square, and the one that keeps the
    // height within 96. A picture 120 high is thus scaled to 0.8 at most. The floor of 1 prevents
    // a division by zero for a picture without height.
    picture_->setScale(
        std::min(getAdjustScale1(picture_, pictureSide), kTallestPicture / std::max(picture_->height(), 1.0f)));
    createLabelTTF(this, getItemName(item), kName);
    addStatus();
    addBenefitRows();
    addBuyButton(std::move(onBuy));
    // Comes last, since it writes to labels and sprites that the three calls above create.
    refresh();
}

void UpgradeCard::addStatus() {
    MSSprite* chip = addSprite(this, "NewUPCountBG.png", kCountAt);
    count_ =
        createLabelTTF(chip, "", {.size = 40, .box = {50, 26}, .at = chip->centre(), .outline = {{43, 125, 204}, 1}});
    badge_ = addSprite(this, "NewUPRecomendBG.png", kBadgePlace);
    addCaption(badge_, item_ >= kFirstAppliance ? "Recomended" : "Recommended", 30, {20, 10});
}

void UpgradeCard::addBenefitRows() {
    addSprite(this, "NewUPline.png", kDividerAt);
    for (std::size_t row = 0; row < benefits_.size(); ++row) {
        const LabelStyle style{.size = 17, .box = {174, 20}, .at = kBenefitTextsAt[row], .color = {70, 94, 114}};
        benefits_[row] = {addSprite(this, "", kBenefitIconsAt[row], 1), createLabelTTF(this, "", style)};
    }
}

void UpgradeCard::addBuyButton(OnBuy onBuy) {
    // The press changes neither coins nor level; whoever supplied `onBuy` decides whether to call
    // `buy`.
    button_ = add<Button>({.at = kButtonAt}, "NewUPBoxButton1.png", [this, onBuy = std::move(onBuy)] { onBuy(*this); });
    coin_ = addSprite(button_, "NewUPCoin.png", kCoinAt, 1);
    price_ = createLabelTTF(button_, "", kPrice);
}

Node* UpgradeCard::buyButton() const {
    return button_;
}

int UpgradeCard::level() const {
    return getItemLevel(RunningCountry, RunningTruck, item_);
}

// The price of the next level, so it has a meaning only below the top one. The callers
// `canBeBought` and `refresh` test isFullyUpgraded first.
int UpgradeCard::price() const {
    return getItemUnlockPrice(RunningCountry, RunningTruck, item_, level() + 1);
}

bool UpgradeCard::isFullyUpgraded() const {
    return level() >= getTopStep(item_);
}

bool UpgradeCard::isRecommended() const {
    return !isFullyUpgraded() && getIsItemRecomened(item_);
}

bool UpgradeCard::canBeBought() const {
    return !isFullyUpgraded() && getCoin() >= price();
}

void UpgradeCard::refresh() {
    // Level 1 counts as no upgrade yet, so level 3 of 5 reads "2/4".
    count_->setText(format("%d/%d", level() - 1, getTopStep(item_) - 1));
    badge_->setVisible(isRecommended());
    showBenefits();
    // Runs after showBenefits, because showFullyUpgraded replaces the first row's text.
    if (isFullyUpgraded())
        showFullyUpgraded();
    else
        price_->setText(std::to_string(price()));
}

// Shows what the next level brings. Codes beyond the second are dropped, and rows without a code
// are blanked, which clears what an earlier level left there.
void UpgradeCard::showBenefits() {
    const std::vector<int> codes = getUpgradeBenefits(item_, level() + 1);
    for (std::size_t row = 0; row < benefits_.size(); ++row) {
        const auto [icon, text] = benefits_[row];
        const bool used = row < codes.size();
        icon->setTexture(used ? getUpgradeIconImageName(codes[row]) : "");
        // The scale is worked out anew after the texture changes, since the icons may differ in
        // size.
        AdjustScale1(icon, kBenefitIconSide);
        text->setText(used ? getUpgradeText(codes[row]) : "");
    }
}

// Nothing here turns the card back: once the top is reached the button stays disabled. With the
// coin hidden, the text gets a wider box and moves to the button's middle.
void UpgradeCard::showFullyUpgraded() {
    button_->setTexture("NewUPBoxButton2.png");
    button_->setTouchEnabled(false);
    coin_->hide();
    price_->setText(MultiLanguage("Max Level"));
    price_->setOutline(kTitleOutline.color, 1);
    price_->setBox({140, 36});
    price_->setPosition({button_->centre().x, kPrice.at.y});
    benefits_[0].text->setText(MultiLanguage("Fully Upgraded"));
}

// Checks neither the balance nor the top level, so ask `canBeBought` first. The coins must go
// before the level rises, because `price` looks at the level: at level 2 it gives the cost of
// level 3, and afterwards that of level 4.
void UpgradeCard::buy(Node* layer) {
    CoinDeductEffect(button_, layer, price());
    setItemLevel(RunningCountry, RunningTruck, item_, level() + 1);
    store().flush();
    DataSave::SaveTruckData(RunningCountry, RunningTruck);
    refresh();
    celebrate();
}

// Grows and fades a copy, so the card's own picture stays in place. The copy removes itself at the
// end; otherwise an invisible sprite would pile up with each purchase.
void UpgradeCard::celebrate() {
    addSprite(this, picture_->pictureName(), {.at = kPictureAt, .scale = picture_->scaleX()})
        ->run(act::sequence({act::together({act::scaleTo(0.5f, 5), act::fadeOut(0.4f)}), act::removeSelf()}));
    addBurst(this, "UpgradeParticle.plist", centre());
}

UpgradeList::UpgradeList(std::span<const int> items, float pictureSide, const UpgradeCard::OnBuy& onBuy)
    : ScrollView(Direction::Horizontal, kListWindow, kListWindow) {
    float left = 0;
    for (int item : items) {
        const Placement place{.at = Vec2{left, 0}, .anchor = Vec2{0, 0}};
        cards_.push_back(content()->add<UpgradeCard>(place, item, pictureSide, onBuy));
        // With cards 100 wide, the left edges fall at 0, 120 and 240. The content then becomes 360
        // wide, including a gap after the last card.
        left += cards_.back()->width() + kCardGap;
    }
    setContentSize({left, kListWindow.height});
}

// Judged afresh at each call, so the answer can change after a purchase.
UpgradeCard* UpgradeList::suggestedCard() const {
    const auto found = std::find_if(cards_.begin(), cards_.end(), std::mem_fn(&UpgradeCard::isRecommended));
    if (found != cards_.end())
        return *found;
    return cards_.empty() ? nullptr : cards_.front();
}

} // namespace quillan
