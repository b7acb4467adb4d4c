/*
 * Shows the dining room with a tag on each item that can be upgraded, and leads from a tag to the
 * upgrade window and back. The tags call openUpgrade, the window reports through UpdateItem and
 * upgradeClosed, and each of these steps also moves the tutorial on. Start-up and leaving depend
 * on the parent: a menu bar hosts the screen and replaces it, while elsewhere the screen opens a
 * bar of its own and removes itself.
 */
#include "upgrades/decoration_screen.h"

#include "core/info_bubble.h"
#include "core/navigation.h"
#include "engine/audio.h"
#include "hud/level_complete_screen.h"
#include "records/language.h"
#include "upgrades/decoration_tag.h"
#include "upgrades/decoration_upgrade.h"
#include "upgrades/dining_room.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

constexpr int kBackButtonDepth = 1000;
constexpr int kUpgradeDepth = 1000;
constexpr int kOwnBarDepth = 11000;
// Recommended items at this price or above are passed over by suggestedTag.
constexpr int kSuggestedPriceLimit = 50000;

constexpr float kStartUpDelay = 0.5f;
constexpr float kUpgradeDelay = 0.1f;
constexpr float kBackLockSeconds = 1;
constexpr float kPressedSeconds = 0.1f;
constexpr float kLeaveDelay = 0.4f;
constexpr float kMarkDelay = 0.5f;

} // namespace

NewDecorationScreen::NewDecorationScreen()
    : room_(add<DiningRoom>({}, DiningRoom::Use::Showroom)), info_(createInfo(this, kHangingBubble)),
      tutorial_(add<InteriorTutorial>({})) {
    // The tags are placed from the room's furnishings and DefaultShow picks among the tags, so
    // this order matters.
    addTags();
    addBackButton();
    DefaultShow();
    after(kStartUpDelay, [this] { startUp(); });
}

// The tags hang in a layer above the room, not on their items, so that no furniture ever covers one.
void NewDecorationScreen::addTags() {
    Node* layer = add<Node>({});
    for (const DiningRoom::Furnishing& furnishing : room_->furnishings()) {
        const RoomItem& item = *furnishing.item;
        if (!item.tag)
            continue;
        // As the tag is no child of its item, the item's transform and scale are applied by hand:
        // an item at 0.8 with a tag at 0.5 gives 0.4.
        const Placement place{.at = furnishing.sprite->transform().apply(item.tag->at),
                              .scale = item.place.scale * item.tag->scale};
        tags_.push_back(layer->add<DecorationSmallPopup>(place, *this, item.id, *item.tag));
    }
}

void NewDecorationScreen::addBackButton() {
    backButton_ = addSprite(this, "DecoBackBTN1.png",
                            {.at = Vec2{0, kScreen.height}, .depth = kBackButtonDepth, .anchor = Vec2{0, 1}});
    setLockNode(backButton_);
    onTap(backButton_, [this] { pressBack(); }, {.delay = 0});
}

DecorationSmallPopup* NewDecorationScreen::suggestedTag() const {
    // The first tag stands in when no recommended item is cheap enough; without tags the result is
    // null.
    DecorationSmallPopup* suggested = tags_.empty() ? nullptr : tags_.front();
    int lowestPrice = kSuggestedPriceLimit;
    for (DecorationSmallPopup* tag : tags_) {
        // The comparison is strict, so of two equal prices the earlier tag wins.
        if (isRecomended(tag->item()) && nextLevelPrice(tag->item()) < lowestPrice) {
            suggested = tag;
            lowestPrice = nextLevelPrice(tag->item());
        }
    }
    return suggested;
}

void NewDecorationScreen::DefaultShow() {
    if (DecorationSmallPopup* tag = suggestedTag())
        tag->ShowPopup();
}

MenuBar* NewDecorationScreen::hostingBar() const {
    return dynamic_cast<MenuBar*>(parent());
}

// The tutorial only lets the player buy its item, so it could never end with one that is too dear or at its top level.
bool NewDecorationScreen::canStartTutorial() const {
    return hostingBar() && InteriorTutorial::isDue() && canBuyNextLevel(suggestedTag()->item());
}

void NewDecorationScreen::startUp() {
    // From here on areTagsLocked goes by the tutorial itself and no longer by whether one might
    // start.
    startedUp_ = true;
    if (!hostingBar()) {
        ownBar_ = navigation.menuBar.open(this, {.depth = kOwnBarDepth});
        if (ownBar_) {
            ownBar_->HideAllOtherItem();
            ownBar_->DisableTouch();
        }
    } else if (canStartTutorial() && acceptsTaps()) {
        DecorationSmallPopup* target = suggestedTag();
        if (!target->isOpen())
            target->ShowPopup();
        tutorial_->start(*parent(), target->hintPoint(), backButton_->worldPosition());
    }
}

bool NewDecorationScreen::acceptsTaps() const {
    // The upgrade window opens a moment after its tap, so the scheduled step counts as open too.
    // Otherwise a second tap in that gap would get through.
    return !leaving_ && !upgrade_ && !isScheduled("upgrade");
}

bool NewDecorationScreen::areTagsLocked() const {
    // Before start-up the tags are already locked if a tutorial is coming, so that the player
    // cannot get ahead of it.
    return tutorial_->isUnderWay() || (!startedUp_ && InteriorTutorial::isAwaited() && canStartTutorial());
}

bool NewDecorationScreen::isLocked() const {
    return Screen::isLocked() || leaving_;
}

void NewDecorationScreen::HideAllPopup() {
    for (DecorationSmallPopup* tag : tags_)
        tag->HidePopup();
}

void NewDecorationScreen::ShowInfoPopup(Vec2 point, std::string_view text) {
    info_->ShowInfoPopup(point, MultiLanguage(text));
}

void NewDecorationScreen::HideInfoPopup() {
    info_->HideInfoPopup();
}

void NewDecorationScreen::HideExlamationMark() {
    // A showing that is still pending would bring the marks back up to half a second after they
    // were hidden.
    unschedule("mark");
    for (DecorationSmallPopup* tag : tags_)
        if (tag->markStandsOut())
            tag->HideExlMark();
}

void NewDecorationScreen::ShowExlamationMark() {
    scheduleOnce("mark", kMarkDelay, [this] {
        for (DecorationSmallPopup* tag : tags_)
            tag->ShowExlMark();
    });
}

void NewDecorationScreen::openUpgrade(int item) {
    HideAllPopup();
    HideExlamationMark();
    lockFor(kBackLockSeconds);
    scheduleOnce("upgrade", kUpgradeDelay, [this, item] {
        upgrade_ = add<DecorationUpgrade>({.depth = kUpgradeDepth}, *this, item);
        // The hint moves on to the price once the window has been added.
        tutorial_->HintChange(InteriorTutorial::Step::Price);
    });
}

void NewDecorationScreen::UpdateItem(int item) {
    // The room and the item's tag each show its level, so both are refreshed after a purchase.
    room_->UpdateItem(item);
    for (DecorationSmallPopup* tag : tags_)
        if (tag->item() == item)
            tag->UpdateItem();
    HideExlamationMark();
    tutorial_->HintChange(InteriorTutorial::Step::Upgrade);
}

void NewDecorationScreen::upgradeClosed() {
    tutorial_->HintChange(InteriorTutorial::Step::Close);
    ShowExlamationMark();
}

void NewDecorationScreen::pressBack() {
    // Set first, so that acceptsTaps and isLocked refuse further input, and a start-up still to
    // come leaves the tutorial alone.
    leaving_ = true;
    tutorial_->finish();
    backButton_->setTexture("DecoBackBTN2.png");
    backButton_->after(kPressedSeconds, [this] { backButton_->setTexture("DecoBackBTN1.png"); });
    // A tap that comes before the room has turned the music down must not leave it off.
    room_->stopActions();
    audio().setMusicVolume(music);
    lockThen(kLeaveDelay, [this] { leave(); });
}

// The hosting bar also closes the screen by itself, to open a shop.
void NewDecorationScreen::onExit() {
    audio().setMusicVolume(music);
}

void NewDecorationScreen::leave() {
    leaving_ = false;
    if (MenuBar* bar = hostingBar())
        return bar->AddLevelscreen();
    // The results screen is told while this screen is still its child; remove comes last because
    // nothing here may be used after it.
    if (auto* results = dynamic_cast<LevelCompleteScreen*>(parent()))
        results->UpgradeCallback();
    remove();
}

} // namespace quillan
