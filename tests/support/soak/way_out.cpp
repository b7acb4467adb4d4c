#include "support/soak/way_out.h"

#include <algorithm>
#include <map>

#include "engine/format.h"
#include "hud/level_complete_screen.h"
#include "play/counter.h"
#include "play/customer_flow.h"
#include "play/level_state.h"
#include "records/running.h"
#include "support/bot/bot.h"
#include "support/soak/menu_taps.h"

namespace quillan {
namespace {

constexpr int kMostMoves = 400;
constexpr double kBetweenLooks = 0.5;

/// Whether nothing lies over the kitchen that the bot cannot deal with.
bool isLevelInPlay(const Game& game) {
    const auto isPartOfPlay = [](const std::string& popup) {
        return popup == "WalkThroughHint" || popup == "TodaysTarget";
    };
    return game.find<FoodTruck>() && std::ranges::all_of(game.popups(), isPartOfPlay);
}

/// Only a served customer's walk-out ends a practice run: once all have come and gone unserved, Skip is the way out.
bool isPracticeOverUnserved() {
    return isPractice && CustCountGL >= LevelTotalCustomer && std::ranges::none_of(CounterStateGL, std::identity{});
}

/// Until a popup comes or the scene goes, as a practice run's does at its end.
void playOn(Game& game) {
    const Handle<FoodTruck> truck = game.find<FoodTruck>();
    Bot bot(game);
    for (const double end = game.seconds() + Bot::kLongestLevel; truck && isLevelInPlay(game);) {
        if (isPracticeOverUnserved())
            pressIfShown(game, "Skip");
        if (game.seconds() > end)
            failAtScreen(game, format("level %d of restaurant %d%s never ends: %s", WhichLevel, RunningTruck,
                                      isPractice ? " (practice)" : "", bot.situation().c_str()));
        for (const double look = game.seconds() + kBetweenLooks; truck && game.seconds() < look; game.step())
            bot.act();
    }
}

bool opensLevelMap(Game& game) {
    pressCard(game, 1);
    return game.waitForPopup("LevelScreen1", 1);
}

bool leadsOn(const ShownItem& item) {
    return isCloseButton(item) || item.name == "LCNextBTN.png" || item.name == "LFReplayBTN.png" ||
           item.name == "MSPlayBTN.png";
}

/// The likeliest first.
std::vector<Vec2> pointsToTry() {
    std::vector<Vec2> points;
    const Node* popup = frontPopup();
    if (const auto* hint = dynamic_cast<const WalkThroughHint*>(popup))
        return litPoints(*hint);
    std::vector<ShownItem> items = popup ? shownItemsOf(*popup) : shownItems();
    std::ranges::reverse(items);
    std::ranges::stable_partition(items, leadsOn);
    for (const ShownItem& item : items)
        points.push_back(item.visibleBox.centre());
    return points;
}

} // namespace

void findWayOut(Game& game) {
    const std::string start = describeScreen(game);
    const Handle<LevelCompleteScreen> firstResult = game.find<LevelCompleteScreen>();
    std::map<std::string, std::size_t> visits;
    for (int move = 0; move < kMostMoves; ++move) {
        const LevelCompleteScreen* result = game.find<LevelCompleteScreen>();
        if (result && result != firstResult.get())
            return;
        const std::string here = describeScreen(game);
        if (here == "NewCountrySceen" && !game.shows("DecoBackBTN1.png") && opensLevelMap(game))
            return;
        if (isLevelInPlay(game)) {
            playOn(game);
            continue;
        }
        // Every other tap is the likeliest again, which may have come too early.
        const std::vector<Vec2> points = pointsToTry();
        const std::size_t visit = visits[here]++;
        press(game, points.empty() ? kScreenCentre : points[visit % 2 == 0 ? 0 : visit / 2 % points.size()]);
    }
    failAtScreen(game, "no way out of " + start);
}

} // namespace quillan
