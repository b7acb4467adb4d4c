#pragma once

#include <initializer_list>

#include "play/character.h"
#include "play/chef.h"
#include "restaurants/shared/food_truck.h"
#include "support/level_setup.h"

namespace quillan {

struct ItemLevel {
    int item;
    int level;
};

struct LevelOptions {
    int truck = 1;
    int level = 1;
    bool upgraded = false;
    /// False brings the level's own hints and walk-through.
    bool taught = true;
    /// Set after the upgrades.
    std::vector<ItemLevel> items;
    /// In place of the level's own orders, over and over.
    std::vector<Order> orders;
    /// The level opens with the walk-through of this dish.
    int teaches = kNoDish;
};

/// A game in a restaurant. Whatever cannot be done throws std::runtime_error, which fails the test.
///
///     LevelPlay play({.truck = 1, .level = 5, .orders = {{kBurger}}});
///     play.use(kRawPatties);
///     EXPECT_NEAR(play.secondsUntilReady(kGrillSlot), 5.3, 0.05);
///     play.use({kBun, kGrillSlot});
///     EXPECT_EQ(play.hand(), std::vector{kBurger});
///     play.serve(play.awaitCustomer());
class LevelPlay : public Game {
public:
    LevelPlay() = default;
    explicit LevelPlay(const LevelOptions& options) { start(options); }

    /// Starts a level, also in place of a running one, and waits until the shop is open.
    void start(const LevelOptions& options);

    FoodTruck& truck() const { return *truck_; }
    Station& station(int identity) const { return truck_->kitchen().station(identity); }
    ChefClass& chef() const { return truck_->kitchen().chef(); }
    PATopPanel& panel() const { return *truck_->getTopPanel(); }
    /// The ids of what the chef holds; `chef().hand()` also tells what is burnt.
    std::vector<int> hand() const;
    /// The walk-through's step, or kNoHintStep while there is none.
    int hintStep() const;

    /// Taps a point that reaches the station, inside the spotlight if one is on show. It takes one frame.
    void tapStation(int identity);
    /// Taps, and returns in the frame in which the tap has had its effect.
    void use(int identity);
    void use(std::initializer_list<int> identities);

    /// Waits until somebody with an order can be tapped.
    Character& awaitCustomer();
    void tapCustomer(const Character& customer);
    /// Taps, and returns in the frame in which the chef has been there.
    void serve(const Character& customer);

    /// Waits for the offer, accepts it, and returns when play has resumed.
    void takeSecondChance();
    /// The same, but returns as soon as the offer has closed, which may be before a gift has flown in.
    void acceptSecondChance();

    /// Runs frames until the condition holds, and gives the time that they took.
    double secondsUntil(const std::function<bool()>& condition, double limit = 60);
    double secondsUntilReady(int identity);
    double secondsUntilBurnt(int identity);

private:
    const class Spotlight* litSpotlight() const;
    void awaitChefAt(const Station& station);

    FoodTruck* truck_ = nullptr;
};

} // namespace quillan
