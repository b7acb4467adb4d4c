/*
 * Leads the player by spotlight through a first upgrade, or to the Interior tab. The map calls
 * start once and then reports what happens: tabShown and foodBought move the lesson from food tab
 * to food card to kitchen tab to kitchen card, and kitchenBuyTapped ends it. The existence of
 * hint_ means that a lesson is running, and step_ counts only then. In return, wantedTab and
 * allowsPurchase tell the map which taps to let through.
 */
#include "menus/map_tutorial.h"

#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "menus/affordable_upgrades.h"
#include "menus/upgrade_card.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"
#include "upgrades/interior_tutorial.h"

namespace quillan {
namespace {

constexpr const char* kUpgradeLessonSeenKey = "LevelScreenUpgradeHint";
constexpr int kTaughtAtLevel = 4;
constexpr int kFewestCoinsForLesson = 33;

constexpr int kMenuHintDepth = 10000;
constexpr float kTabSpot = 0.7f;
constexpr float kCardSpot = 0.8f;
constexpr Vec2 kTabSpotOffset{-14, 0};

bool isUpgradeLessonAwaited() {
    return runningOrFirstRestaurant().isTutorial && getReachLevel(RunningTruck, RunningTruck) == kTaughtAtLevel &&
           store().getBool("isHintShowTime") && !store().getBool(kUpgradeLessonSeenKey) &&
           getCoin() >= kFewestCoinsForLesson;
}

} // namespace

MapTutorial::MapTutorial(std::span<const MapTab> tabs, UpgradeList& food, UpgradeList& kitchen)
    : tabs_(tabs), food_(food), kitchen_(kitchen) {}

std::optional<MapTutorial::Step> MapTutorial::firstStep() const {
    // The interior lesson goes first, and it has a single step: showing that tab stops it.
    if (InteriorTutorial::isAwaited() && isDecorationUpgradeAvailWithCoin())
        return Step::InteriorTab;
    const UpgradeCard* food = food_.suggestedCard();
    const UpgradeCard* appliance = kitchen_.suggestedCard();
    // The food card must be affordable now, because the lesson waits for a real purchase. The
    // appliance only needs a level left to buy, since the last step ends on the tap alone.
    if (isUpgradeLessonAwaited() && food && food->canBeBought() && appliance && !appliance->isFullyUpgraded())
        return Step::FoodTab;
    return std::nullopt;
}

void MapTutorial::start(Node& host) {
    const std::optional<Step> first = firstStep();
    if (!first)
        return;
    hint_ = WalkThroughHint::CreateHintFor(host, {}, kMenuHintDepth);
    // A card must not be dragged out of the spotlight.
    food_.setTouchEnabled(false);
    kitchen_.setTouchEnabled(false);
    showStep(*first);
}

// Does nothing without a running lesson, so callers need not ask first. Otherwise it gives back
// the dragging that start took from both lists.
void MapTutorial::stop() {
    if (!hint_)
        return;
    hint_->remove();
    food_.setTouchEnabled(true);
    kitchen_.setTouchEnabled(true);
}

std::optional<LevelScreenTab> MapTutorial::wantedTab() const {
    if (!hint_)
        return std::nullopt;
    if (step_ == Step::InteriorTab)
        return LevelScreenTab::Interior;
    // Relies on the order of the steps: both food steps have to come before both kitchen steps in
    // the enum.
    return step_ <= Step::FoodUpgrade ? LevelScreenTab::Food : LevelScreenTab::Kitchen;
}

bool MapTutorial::allowsPurchase() const {
    // Without a lesson purchases are free. While the spotlight is on a tab they are blocked, so a
    // purchase cannot overtake the step that should lead to it.
    return !hint_ || isAt(Step::FoodUpgrade) || isAt(Step::KitchenUpgrade);
}

// Only the tab that the current step waits for moves the lesson on; showing Food again during a
// kitchen step changes nothing.
void MapTutorial::tabShown(LevelScreenTab tab) {
    if (tab == LevelScreenTab::Interior)
        stop();
    else if (tab == LevelScreenTab::Food && isAt(Step::FoodTab))
        showStep(Step::FoodUpgrade);
    else if (tab == LevelScreenTab::Kitchen && isAt(Step::KitchenTab))
        showStep(Step::KitchenUpgrade);
}

void MapTutorial::foodBought() {
    if (isAt(Step::FoodUpgrade))
        showStep(Step::KitchenTab);
}

bool MapTutorial::kitchenBuyTapped() {
    if (!isAt(Step::KitchenUpgrade))
        return false;
    // Written only at the last step, so a lesson broken off earlier is offered again. The flush
    // puts it in storage before the player goes on into a level.
    store().setBool(kUpgradeLessonSeenKey, true);
    store().flush();
    stop();
    return true;
}

void MapTutorial::showStep(Step step) {
    step_ = step;
    switch (step) {
    case Step::InteriorTab:
        return pointAtTab(LevelScreenTab::Interior, "Tap Here For Interiror Upgrade");
    case Step::FoodTab:
        return pointAtTab(LevelScreenTab::Food, "Tap Here For Upgrade Food");
    case Step::FoodUpgrade:
        return pointAtCard(food_, "Tap Here For Upgrade Food");
    case Step::KitchenTab:
        return pointAtTab(LevelScreenTab::Kitchen, "Tap Here For Upgrade Appliance");
    case Step::KitchenUpgrade:
        return pointAtCard(kitchen_, "Tap Here For Upgrade Appliances");
    }
}

void MapTutorial::pointAtTab(LevelScreenTab tab, std::string_view text) {
    // The tabs lie in enum order, so the value serves as the index.
    const Vec2 spot = tabs_[static_cast<std::size_t>(tab)].button()->worldPosition() + kTabSpotOffset;
    hint_->NewCmplsryHint(kTabSpot, kTabSpot, text, spot);
}

void MapTutorial::pointAtCard(UpgradeList& list, std::string_view text) {
    // The upgrade lesson starts only if both lists suggest a card, and the unchecked pointer below
    // depends on that.
    const UpgradeCard* card = list.suggestedCard();
    // The player cannot drag the list during a lesson, so a card reaching past its right edge is
    // scrolled in here. This must happen before the button's world position is read, or the
    // spotlight would fall on the old place.
    if (card->box().right() > list.width())
        list.scrollToPoint(card->box().centre());
    hint_->NewCmplsryHint(kCardSpot, kCardSpot, text, card->buyButton()->worldPosition());
}

} // namespace quillan
