/*
 * Plays by looking at the screen and doing one sensible thing at a time. `actUntil` repeats `act`
 * until its condition holds, and `act` chooses by the front popup first and by the screen behind
 * it otherwise. No step assumes that the last one worked: a tap that missed is simply followed by
 * another look. Only a few notes persist between turns, such as the last level and whether
 * decorating has been tried since.
 */
#include "support/soak/player.h"

#include <algorithm>
#include <utility>

#include "catalogue/item_values.h"
#include "catalogue/kitchen_upgrades.h"
#include "catalogue/prices.h"
#include "catalogue/restaurant.h"
#include "hud/level_complete_screen.h"
#include "hud/upgrade_shortcut.h"
#include "menus/affordable_upgrades.h"
#include "menus/countries.h"
#include "menus/level_grid.h"
#include "menus/map_tab.h"
#include "menus/upgrade_card.h"
#include "records/items.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"
#include "rewards/gift_bowl.h"
#include "support/soak/menu_taps.h"
#include "upgrades/decoration_screen.h"
#include "upgrades/decoration_tag.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

constexpr double kLongestWayToALevel = 1200;
/// The world map opens the level map or the daily reward by itself.
constexpr double kWorldMapArrival = 2;

// Adds the prices from the step after the present level up to the last open one. At level 2 with 4
// steps open, it counts steps 3 and 4; with nothing left open it gives 0. The restaurant's number
// serves as its country's too.
int priceOfOpenSteps(int item, int topStep) {
    const int truck = RunningTruck;
    const int open = countOpenSteps(truck, truck, item, topStep, getReachLevel(truck, truck));
    int price = 0;
    for (int step = getItemLevel(truck, truck, item) + 1; step <= open; ++step)
        price += getItemUnlockPrice(truck, truck, item, step);
    return price;
}

int priceOfAllOpenSteps() {
    int price = 0;
    for (const std::vector<int>& items : {getUpgradeFoodList(), getUpgradeAppliancesList()})
        for (int item : items)
            price += priceOfOpenSteps(item, getTopStep(item));
    for (int item : runningOrFirstRestaurant().interiorIds())
        price += priceOfOpenSteps(item, kTopInteriorStep);
    return price;
}

/// The next new level; when there is none, the next after `last` that has a star left to win.
int levelToPlay(int last) {
    // A top level without stars is new and is returned at once. Otherwise the search goes round:
    // with 5 levels reached and 3 played last, it tries 4, 5, 1, 2 and 3. If all have full stars,
    // the top level is played again.
    const auto stars = [](int level) { return getNumberOfStar(RunningCountry, RunningTruck, level); };
    const int reach = getReachLevel(RunningCountry, RunningTruck);
    for (int ahead = 0; stars(reach) > 0 && ahead < reach; ++ahead)
        if (const int level = (last + ahead) % reach + 1; stars(level) < kMaxStars)
            return level;
    return reach;
}

// Searches from the back of the drawing order, so the front-most close button wins. Without one
// nothing is tapped, and the player tries again on its next turn.
void closePopup(Game& game, const Node& popup) {
    const std::vector<ShownItem> items = shownItemsOf(popup);
    const auto button = std::find_if(items.rbegin(), items.rend(), isCloseButton);
    if (button != items.rend())
        press(game, button->visibleBox.centre());
}

} // namespace

Attempt Player::playNextLevel() {
    actUntil([this] { return isLevelWaiting(); });
    hasDecorated_ = false;
    lastLevel_ = WhichLevel;
    // Braces evaluate their parts from left to right, so the wallet and the prices are read before
    // the bot plays and changes them.
    return {RunningTruck, WhichLevel, getCoin(), priceOfAllOpenSteps(), Bot(game_).play()};
}

void Player::visit(int truck) {
    // The choice stays, so later calls of `playNextLevel` keep to this restaurant as well.
    truck_ = truck;
    actUntil([&] { return RunningTruck == truck && game_.find<LevelGrid>(); });
}

void Player::actUntil(const std::function<bool()>& condition) {
    game_.launch();
    // The limit is in the game's own seconds. The condition is tested before each act, so nothing
    // is tapped when it already holds.
    for (const double end = game_.seconds() + kLongestWayToALevel; !condition(); game_.wait(0.1)) {
        if (game_.seconds() > end)
            failAtScreen(game_, "the player gets no further");
        act();
    }
}

// The level is still there beneath its result screen, so finding the level alone would take a
// finished one for a new one.
bool Player::isLevelWaiting() const {
    return game_.find<FoodTruck>() && !game_.find<LevelCompleteScreen>();
}

// A popup comes first because the screen behind it is not what a tap would reach.
void Player::act() {
    if (Node* popup = frontPopup())
        return actOnPopup(*popup);
    if (game_.screen() == "MainScreenNew")
        return pressIfShown(game_, "MSPlayBTN.png");
    if (game_.find<NewDecorationScreen>())
        return decorate();
    // Tapping a card too early would collide with a popup that opens by itself. If one comes
    // within the wait, the next turn handles it.
    if (game_.screen() == "NewCountrySceen" && !game_.waitUntil(frontPopup, kWorldMapArrival))
        pressCard(game_, truck_ ? truck_ : lastOpenTruck());
}

// Hints and results are told by their type, the rest by class name. The level map of a restaurant
// other than the wanted one falls through to `closePopup`, which leads back to the world map and
// its cards.
void Player::actOnPopup(Node& popup) {
    const std::string name = classNameOf(popup);
    if (const auto* hint = dynamic_cast<const WalkThroughHint*>(&popup))
        followHint(*hint);
    else if (const auto* result = dynamic_cast<const LevelCompleteScreen*>(&popup))
        pressIfShown(game_, result->isSuccess() ? "LCNextBTN.png" : "LFReplayBTN.png");
    else if (name == "FreeBowlGift")
        pickGift(popup);
    else if (name == "DailyReward")
        pressIfShown(game_, "NewExitBtnConti.png");
    else if (name == "StartScreen")
        startLevel();
    else if (name == "LevelScreen1" && RunningTruck == (truck_ ? truck_ : lastOpenTruck()))
        useLevelMap();
    else
        closePopup(game_, popup);
}

// A hint may not react to the first of its lit points, so each turn tries the next: 0, 1, 2, then
// 0 again for three points. The counter runs on from hint to hint.
void Player::followHint(const WalkThroughHint& hint) {
    const std::vector<Vec2> points = litPoints(hint);
    press(game_, points[hintTaps_++ % points.size()]);
}

void Player::pickGift(Node& popup) {
    if (std::ranges::any_of(shownItemsOf(popup), isCloseButton))
        return closePopup(game_, popup);
    if (const std::vector<GiftBowl*> bowls = shownNodes<GiftBowl>(); !bowls.empty())
        press(game_, bowls.back()->worldBox().centre());
}

void Player::startLevel() {
    // Without tools a level cannot be started, so time is moved on until some have refilled.
    if (getTools() < 1)
        game_.skipTime(kEnergyRefillSeconds);
    pressIfShown(game_, "SSPlayButton.png");
}

// Spends before it plays: an upgrade first, then one look at the decorations, then the level.
// After a purchase it returns, and the next turn starts afresh, as more may be affordable.
void Player::useLevelMap() {
    // A lesson may be about to start.
    const Node* map = frontPopup();
    if (game_.waitUntil([map] { return frontPopup() != map; }, 1.2) || buyUpgrade())
        return;
    const int reach = getReachLevel(RunningCountry, RunningTruck);
    // The exchange sets the flag even if the other conditions fail, so this is tried once per
    // level. Without it, a screen left without buying would be opened over and over.
    if (!std::exchange(hasDecorated_, true) && reach >= kFirstInteriorLevel && isDecorationUpgradeAvailWithCoin())
        return pressIfShown(game_, "NewLevel_InteriorBackTabBtn.png");
    pickLevel();
}

bool Player::buyUpgrade() {
    if (getReachLevel(RunningCountry, RunningTruck) < firstUpgradeLevel())
        return false;
    // Only shown cards are searched below, so the tab has to be opened first. Food goes before
    // machines when both are affordable.
    if (isFoodUpgradeAvailWithCoin())
        pressIfShown(game_, "NewLevel_FoodBackTabBtn.png");
    else if (isMachineUpgradeAvailWithCoin())
        pressIfShown(game_, "NewLevel_KitchenBackTabBtn.png");
    for (const UpgradeCard* card : shownNodes<UpgradeCard>()) {
        if (card->isRecommended() && card->canBeBought()) {
            pressInList(game_, *card->buyButton());
            return true;
        }
    }
    return false;
}

// Buys at most one step per call and leaves by the back button once no tag is both recommended and
// affordable.
void Player::decorate() {
    if (game_.waitUntil(frontPopup, 1))
        return;
    for (const DecorationSmallPopup* tag : shownNodes<DecorationSmallPopup>()) {
        if (!isRecomended(tag->item()) || !canBuyNextLevel(tag->item()))
            continue;
        // An unfolded tag may cover this one.
        for (const DecorationSmallPopup* other : shownNodes<DecorationSmallPopup>())
            if (other->isOpen() != (other == tag))
                press(game_, other->closedBox()->worldBox().centre());
        press(game_, tag->priceButton()->worldBox().centre());
        game_.wait(0.5);
        return pressIfShown(game_, "NewUPItemUpgradeBTN.png");
    }
    pressIfShown(game_, "DecoBackBTN1.png");
}

void Player::pickLevel() {
    pressIfShown(game_, "NewLevel_levelBackTabBtn.png");
    // Levels count from 1 and the grid's children from 0. The back of the list is the front-most
    // grid.
    if (const std::vector<LevelGrid*> grids = shownNodes<LevelGrid>(); !grids.empty())
        pressInList(game_, *grids.back()->content()->children()[levelToPlay(lastLevel_) - 1]);
}

} // namespace quillan
