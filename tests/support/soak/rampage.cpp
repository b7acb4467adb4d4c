/*
 * Lets random taps loose on levels and menus and throws as soon as a balance turns negative.
 * `inRestaurant` and `inMenus` prepare a standing and then alternate between stretches of tapping
 * and `endBout`, which leads out of whatever was opened; `bout` does one such round on the game as
 * it stands. All choices here draw on the same random source, so an added or removed draw changes
 * everything that follows it.
 */
#include "support/soak/rampage.h"

#include <algorithm>
#include <stdexcept>

#include "app/game_application.h"
#include "catalogue/restaurant.h"
#include "core/demo_class.h"
#include "core/navigation.h"
#include "engine/store.h"
#include "play/tutorial_state.h"
#include "records/boosters.h"
#include "records/items.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"
#include "support/bot/bot.h"
#include "support/level_setup.h"
#include "support/memory_save.h"
#include "support/monkey.h"
#include "support/soak/menu_taps.h"
#include "support/soak/way_out.h"
#include "upgrades/practice.h"

namespace quillan {
namespace {

constexpr double kLongestBout = 60;
constexpr double kWorldMapArrival = 1.1;
/// Where the lessons and most walk-throughs are.
constexpr int kEarlyLevels = 8;
constexpr int kLastLevelWithoutMenus = 3;
constexpr int kFortune = 500'000;
constexpr std::time_t kDay = 24 * 60 * 60;

void checkBalances() {
    for (Currency currency : kCurrencies)
        if (balance(currency) < 0)
            throw std::runtime_error(std::string(balanceKey(currency)) + " is negative");
}

std::vector<int> openDishes() {
    std::vector<int> dishes;
    for (int dish : runningOrFirstRestaurant().finalDishIds())
        if (getItemLevel(RunningCountry, RunningTruck, dish) > 0)
            dishes.push_back(dish);
    return dishes;
}

// Gives each earlier level between 1 and `kMaxStars` stars, never 0, so that all of them count as
// won while some still have stars to win.
void reach(Game& game, Standing standing) {
    prepare(game, standing);
    for (int level = 1; level < standing.level; ++level)
        setNumberOfStar(standing.truck, standing.truck, level, 1 + level % kMaxStars);
}

// A fresh career stops after the splash and keeps the first play. The others skip that and start
// from the world map: at level 4 with 100 coins for the upgrade lessons, or far on in two
// restaurants, with a fortune on top for the rich.
void begin(Game& game, Career career) {
    passSplash(game);
    if (career == Career::Fresh)
        return;
    if (career == Career::AtTheUpgradeLessons) {
        reach(game, {.level = 4});
        INCCoin(100);
    } else {
        reach(game, {.truck = 2, .level = 20});
        reach(game, {.level = 40, .upgraded = true, .taught = true});
    }
    setFirstPlayOver();
    if (career == Career::Rich)
        for (Currency currency : kCurrencies)
            credit(currency, kFortune);
    navigation.worldMap.go();
    game.step();
}

} // namespace

void Rampage::inRestaurant(int truck, double seconds) {
    StoredValues newSave;
    // Catches what a new game writes: the commit puts it into `newSave`. The store is then opened
    // again without that pointer, so later play does not alter the template that
    // `enterRandomLevel` reuses.
    store().open(std::make_unique<MemorySave>(StoredValues{}, &newSave));
    passSplash(game_);
    store().commit();
    store().open(std::make_unique<MemorySave>(newSave));
    while (seconds > 0) {
        enterRandomLevel(truck, newSave);
        const Handle<FoodTruck> level = game_.find<FoodTruck>();
        // The bot's time is not taken off `seconds`; only the random tapping counts.
        if (oneIn(2))
            playProperly(random_.unit() * kLongestBout);
        seconds -= monkeyWhile([&] { return static_cast<bool>(level); }, random_.unit() * kLongestBout);
        endBout();
    }
}

void Rampage::inMenus(Career career, bool signedIn, double seconds) {
    begin(game_, career);
    if (signedIn)
        demoClass::signIn();
    const auto isInMenus = [this] { return !game_.find<FoodTruck>(); };
    while (seconds > 0) {
        // Taps may lead into a level. Tapping goes on there until it is left or the time is up,
        // but this does not use up the menus' share.
        if (isInMenus())
            seconds -= monkeyWhile(isInMenus, random_.unit() * kLongestBout);
        else
            monkeyWhile([&] { return !isInMenus(); }, random_.unit() * kLongestBout);
        endBout();
        if (oneIn(10))
            game_.skipTime(kDay);
    }
}

void Rampage::bout(double seconds) {
    monkeyWhile([] { return true; }, seconds);
    endBout();
}

void Rampage::enterRandomLevel(int truck, const StoredValues& newSave) {
    // A new save, so that the lessons that are seen once in a lifetime come again.
    if (oneIn(2)) {
        // An empty layer replaces the old screen first, so that its nodes do not meet records that
        // change beneath them.
        game_.show<Layer>();
        store().open(std::make_unique<MemorySave>(newSave));
    }
    // The way into a level leads over the world map, which tidies up after the last one.
    navigation.worldMap.go();
    game_.wait(kWorldMapArrival);
    isPractice = false;
    // Half of the rounds stay within levels 1 to 8; the others draw from all levels, the early
    // ones included.
    const int level = 1 + random_.below(oneIn(2) ? kEarlyLevels : kLevelCount);
    prepare(game_, {.truck = truck, .level = level, .upgraded = oneIn(2), .taught = oneIn(3)});
    const bool boosted = oneIn(2);
    for (BoosterId booster : kBoosters) {
        // Half of the rounds go without boosters, and in the rest each is taken with even odds.
        // Those not chosen are explicitly deselected, which clears the choice of the round before.
        const bool chosen = boosted && oneIn(2);
        addBooster(booster, chosen ? 2 : 0);
        setBoosterSelectedFromStartUp(booster, chosen);
    }
    INCDiamond(random_.below(30));
    // Only levels 1 to 3 of the tutorial restaurant keep the first play running. Elsewhere one
    // round in five becomes a practice with a random open dish.
    if (!findRestaurant(truck)->isTutorial || level > kLastLevelWithoutMenus)
        setFirstPlayOver();
    if (isFirstPlayRunning() || !oneIn(5)) {
        enter(game_);
        return;
    }
    const std::vector<int> dishes = openDishes();
    startPractice(dishes[random_.below(static_cast<int>(dishes.size()))]);
    game_.step();
}

// Random taps alone would seldom see a full kitchen or a won level.
void Rampage::playProperly(double seconds) {
    const Handle<FoodTruck> level = game_.find<FoodTruck>();
    Bot bot(game_);
    // Ends when the level is gone, the bot is done or the time is up, whichever comes first.
    for (const double end = game_.seconds() + seconds; level && !bot.isOver() && game_.seconds() < end; game_.step())
        bot.act();
}

// Taps in single steps, so the condition and the balances are checked after each one. Returns the
// game time that really passed, which callers subtract from their budget: 0 if the condition fails
// at once, slightly more than `seconds` if the last step runs over.
double Rampage::monkeyWhile(const std::function<bool()>& condition, double seconds) {
    const double start = game_.seconds();
    while (game_.seconds() < start + seconds && condition()) {
        runMonkey(game_, random_, 1);
        checkBalances();
        seen_.insert(game_.screen());
        for (const std::string& popup : game_.popups())
            seen_.insert(popup);
        // About one step in a hundred sends the game to the background and back, with a frame in
        // between.
        if (oneIn(100)) {
            GameApplication().enterBackground();
            game_.step();
            GameApplication().enterForeground();
        }
    }
    return game_.seconds() - start;
}

void Rampage::endBout() {
    ++bouts_;
    // Comes before the last check, so that whatever leaving pays or charges is covered too.
    findWayOut(game_);
    checkBalances();
}

} // namespace quillan
