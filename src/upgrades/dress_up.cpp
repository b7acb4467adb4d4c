/*
 * Runs the dress-up screen, where outfits are previewed, bought with chef caps or borrowed for a
 * video. Taps on thumbs, tab changes, purchases and loans all pass through ChangeScroll, which
 * puts the outfit on if that is allowed and then refreshes the list, the offer and the totals.
 * Each part's list remembers its previewed outfit, and openPart_ tells which list the shared offer
 * panel, the buy button and the video button refer to. A video's reward is not delivered by a
 * callback; update() polls for it.
 */
#include "upgrades/dress_up.h"

#include <algorithm>

#include "core/currency_effects.h"
#include "core/data_save.h"
#include "core/info_bubble.h"
#include "core/navigation.h"
#include "core/rewarded_video.h"
#include "core/tap_effects.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/format.h"
#include "hud/insufficent_screen.h"
#include "records/language.h"
#include "records/outfit_benefits.h"
#include "rewards/video_offer.h"
#include "upgrades/dress_up_model.h"
#include "upgrades/outfit_list.h"
#include "upgrades/outfit_offer.h"
#include "upgrades/outfit_totals.h"

namespace quillan {
namespace {

// Indexed by part number, like the tabs and the lists.
constexpr const char* kPartCaptions[kOutfitPartCount] = {"Dress", "Hair", "Apron", "Shoes", "Earrings"};
// Indexed by benefitIndex() of the benefit code.
constexpr const char* kBenefitTexts[] = {"Increase coin", "Increase Level Time", "Increase Customer Patience",
                                         "Increase Chef Speed"};

constexpr Placement kModelPlace{.at = Vec2{286, 95}, .depth = 100};
constexpr Placement kBarPlace{.depth = 100};
constexpr Placement kShortagePlace{.depth = 1000};
constexpr Vec2 kCloseAt{1104, 611};
constexpr Vec2 kPanelAt{796, 348};
constexpr Vec2 kListBackAt{682, 377};
constexpr Vec2 kListAt{494, 257};
constexpr float kListMargin = 6;
constexpr Vec2 kFirstTabAt{552, 197};
constexpr float kTabOverlap = 16;
constexpr Vec2 kFlippedBubbleTextOffset{-10, 0};
constexpr float kMusicStopsAfter = 0.2f;
constexpr float kPressedSeconds = 0.1f;
constexpr float kPurchaseLockSeconds = 1;
constexpr float kLeavingLockSeconds = 5;

std::string tabPicture(int part, bool open) {
    return format(open ? "NewDUMainThumb_%d_1.png" : "NewDUMainThumb_%d_0.png", part);
}

// Stores the outfit as worn only if it is owned or on loan; otherwise the earlier choice stands
// and the outfit is merely previewed. Owning an outfit clears its loan mark. The benefits are
// recalculated in either case.
void wearIfAllowed(int part, int outfit) {
    const bool owned = isOutfitOwned(part, outfit);
    if (owned)
        setDressUpOneTime(part, outfit, 0);
    if (owned || getDressUpOneTime(part, outfit) == 1)
        setSelectedDressUp(part, outfit);
    calculateDressBenefitsT1();
}

} // namespace

DressUp::DressUp() {
    after(kMusicStopsAfter, [] { audio().stopMusic(); });
    addSprite(this, "NewDressUPBG.png", kScreenCentre);
    model_ = add<DressUpModel>(kModelPlace);
    totals_ =
        add<OutfitTotals>({}, [this](Node* box, DressUpBenefitCode code) { SidePanelQuestionPressed(box, code); });
    bubble_ = createInfo(this);
    createPopup();
    // Needs the offer and the totals, whose buttons it connects.
    addButtons();
    bar_ = navigation.menuBar.open(this, kBarPlace);
    // The menu bar may be missing, so each use of bar_ checks for it.
    if (bar_)
        bar_->HideAllOtherItem();
    scheduleUpdate();

    for (int part = 0; part < kOutfitPartCount; ++part) {
        // Where she wears nothing, the model tries the first outfit on.
        const int outfit = std::max(getSelectedDressUp(part), 0);
        ChangeScroll(part, outfit);
        model_->ChangeCharDress(part, outfit);
    }
    // Must follow the loop: each ChangeScroll there overwrote the one offer panel, which would
    // otherwise show the last part. openTab also reads the previews that the loop has set.
    openTab(kClothesPart);
}

void DressUp::createPopup() {
    MSSprite* panel = addSprite(this, "NewUIPopupBG11.png", kPanelAt);
    title_ = createLabelTTF(panel, "", {.size = 40, .box = {230, 40}, .at = {330, 408}, .outline = kTitleOutline});
    addTabs();
    const MSSprite* back = addSprite(this, "NewDUScrollBG.png", kListBackAt);
    const Size window{back->width() - kListMargin, back->height() - kListMargin};
    for (int part = 0; part < kOutfitPartCount; ++part)
        lists_[part] = add<OutfitList>({}, part, window, [this, part](int outfit) { DressThumbPressed(part, outfit); });
    offer_ = add<OutfitOffer>({});
}

void DressUp::addTabs() {
    Vec2 at = kFirstTabAt;
    for (int part = 0; part < kOutfitPartCount; ++part) {
        tabs_[part] = add<Button>({.at = at, .anchor = {0, 0.5f}}, tabPicture(part, false),
                                  [this, part] { MainThumbPressed(part); });
        // Tabs are anchored at their left edge and overlap by 16: a first tab 116 wide, at x 552,
        // puts the next at 652.
        at.x += tabs_[part]->width() - kTabOverlap;
    }
}

void DressUp::addButtons() {
    for (MSSprite* mark : offer_->questionMarks()) {
        // A question mark carries its benefit code as its identity.
        const auto explain = [this, mark] { ShowInfoPopup(mark, DressUpBenefitCode{mark->getIdentity()}, true); };
        onTap(mark, explain, {.delay = 0});
    }
    MSSprite* close = addSprite(this, "DressupClose1.png", kCloseAt, 1);
    onTap(close, [this, close] { leave(close); }, {.delay = 0});
    onTap(offer_->buyButton(), [this] { buy(); }, {.delay = 0, .when = [this] { return offer_->isOnSale(); }});
    const auto watch = [this] {
        // Holds the screen for a second, so that a double tap does not ask for two videos. The
        // loan itself is made later, in update().
        lockFor(kPurchaseLockSeconds);
        requestVideo(VideoPurpose::DressupVideo);
    };
    onTap(offer_->videoButton(), watch, {.delay = 0, .when = isVideoOnOffer});
    onTap(totals_->toggle(), [this] { totals_->slide(); },
          {.delay = 0, .when = [this] { return !totals_->toggle()->hasActions(); }});
}

// The bar's shops let touches through.
bool DressUp::isLocked() const {
    // A popup opened from the bar is a child of the bar, not of this screen, so the base class
    // check is supplemented by a search among the bar's children.
    const auto isPopup = [](const auto& child) { return dynamic_cast<const Popup*>(child.get()) != nullptr; };
    return Screen::isLocked() || (bar_ && std::any_of(bar_->children().begin(), bar_->children().end(), isPopup));
}

void DressUp::update(float) {
    if (takeVideoReward(VideoPurpose::DressupVideo))
        lend();
}

void DressUp::MainThumbPressed(int part) {
    if (isLocked() || part == openPart_)
        return;
    Sound_TapSound();
    TapEffect(tabs_[part]);
    bubble_->HideInfoPopup();
    openTab(part);
    // Jumps to the far end and runs back to the start within 0.1 s, so that the newly opened list
    // visibly moves.
    lists_[part]->scrollToPercent(100);
    lists_[part]->scrollToPercent(0, 0.1f);
}

void DressUp::DressThumbPressed(int part, int outfit) {
    if (isLocked())
        return;
    Sound_TapSound();
    bubble_->HideInfoPopup();
    // The model changes even if the outfit is not owned, while ChangeScroll decides whether it is
    // also stored as worn.
    ChangeScroll(part, outfit);
    TapEffect(lists_[part]->thumb(outfit));
    model_->ChangeCharDress(part, outfit);
}

void DressUp::SidePanelQuestionPressed(Node* box, DressUpBenefitCode code) {
    if (isLocked())
        return;
    Sound_TapSound();
    TapEffect(box);
    ShowInfoPopup(box, code, false);
}

void DressUp::openTab(int part) {
    openPart_ = part;
    title_->setText(MultiLanguage(kPartCaptions[part]));
    for (int each = 0; each < kOutfitPartCount; ++each) {
        tabs_[each]->setTexture(tabPicture(each, each == part));
        // The lists of the other parts stay alive off to the side and keep their previews for when
        // their tab is opened again.
        lists_[each]->setPosition(each == part ? kListAt : kParked);
    }
    // Brings the shared offer panel back to what was last previewed in this part.
    ChangeScroll(part, previewedOutfit());
}

void DressUp::ChangeScroll(int part, int outfit) {
    // Goes first, so that the parts refreshed below see the new selection and benefits.
    wearIfAllowed(part, outfit);
    lists_[part]->preview(outfit);
    offer_->ChangeBenefitIcon(part, outfit);
    offer_->ChangePurchaseBTN(part, outfit);
    totals_->updateLeftPanel();
}

void DressUp::ShowInfoPopup(const Node* node, DressUpBenefitCode code, bool flipped) {
    // A flipped bubble is moved left by its own width, so that it ends at the node: for a node at
    // x 900 and a bubble 200 wide, the point is at 700.
    const Vec2 point = node->worldPosition() + Vec2{flipped ? -bubble_->width() : 0, node->height() / 2};
    bubble_->ShowInfoPopup(point, MultiLanguage(kBenefitTexts[benefitIndex(code)]), flipped);
    // The label is placed on every showing, because the same bubble serves both directions and
    // their offsets differ.
    bubble_->label()->setPosition(bubble_->centre() + (flipped ? kFlippedBubbleTextOffset : kSideBubble.textOffset));
}

int DressUp::previewedOutfit() const {
    return lists_[openPart_]->previewed();
}

void DressUp::buy() {
    // Locks before anything else, so that a second tap cannot buy again while the first is being
    // handled.
    lockFor(kPurchaseLockSeconds);
    const int outfit = previewedOutfit();
    const int price = getDressUpPrice(openPart_, outfit);
    // An exact amount is enough: 50 caps buy an outfit priced at 50.
    if (getChefCap() < price) {
        add<InsufficentScreen>(kShortagePlace, Currency::ChefCaps);
        return;
    }
    setDressUpPurchase(openPart_, outfit, 1);
    // The outfit counts as owned by now, so this call also puts it on and refreshes the buy
    // button.
    ChangeScroll(openPart_, outfit);
    ChefCapDeductEffect(offer_->buyButton(), this, price);
}

void DressUp::lend() {
    // The cooldown starts even if the outfit turns out to be owned and no loan is needed.
    startVideoCooldown();
    // The loan goes to whatever is previewed when the reward arrives.
    const int outfit = previewedOutfit();
    if (!isOutfitOwned(openPart_, outfit))
        setDressUpOneTime(openPart_, outfit, 1);
    // The loan mark has to be set before this, or wearIfAllowed would refuse an outfit that is not
    // owned.
    ChangeScroll(openPart_, outfit);
}

void DressUp::leave(Sprite* closeButton) {
    // The 5 s lock far outlasts the 0.1 s for which the pressed picture shows, so no other tap
    // gets in while the screen is leaving.
    lockFor(kLeavingLockSeconds);
    closeButton->setTexture("DressupClose2.png");
    lockThen(kPressedSeconds, [closeButton] {
        closeButton->setTexture("DressupClose1.png");
        isNavigateToLevelScreen = false;
        // Purchases, loans and selections are saved here, before the world map takes over.
        DataSave::SaveGlobalData();
        navigation.worldMap.go();
    });
}

} // namespace quillan
