#pragma once

#include <span>

#include "play/chef.h"
#include "play/level_state.h"
#include "restaurants/shared/food_truck.h"

namespace quillan::bot {

inline constexpr float kNever = 1000;

/// What is on a station.
struct Stock {
    enum State { Empty, Coming, Ready, Burnt };

    State state = Empty;
    int item = 0;
    /// In seconds.
    float readyIn = 0;
    float burnsIn = kNever;
    /// A tap that is under way concerns it.
    bool touched = false;

    bool isGood() const { return state == Coming || state == Ready; }
};

struct Guest {
    const Character* customer;
    Station* place;
    Order order;
    float patience;
};

/// The station's tap takes effect without the chef.
bool isDirect(const Station& station);

/// The level as it will be once the taps that are under way have had their effect.
class Outlook {
public:
    Outlook(const FoodTruck& truck, std::span<Station* const> underWay);

    /// The open ones.
    const std::vector<Station*>& stations() const { return stations_; }
    const Stock& at(const Station& station) const { return stocks_[station.getIdentity()]; }
    /// Those who still want something, walking in or waiting.
    const std::vector<Guest>& guests() const { return guests_; }
    const std::vector<HeldItem>& hand() const { return hand_; }
    int handCapacity() const { return handCapacity_; }
    int roomInHand() const { return handCapacity_ - static_cast<int>(hand_.size()); }
    Vec2 chefAt() const { return chefAt_; }
    int walksUnderWay() const { return walksUnderWay_; }

    /// The pair that a tap on a topping, on a slot whose food goes onto a held dish or on a part would apply; or null.
    const ToppingPair* pairAppliedBy(const Station& station) const;
    /// The places in the hand of what a storage plate and the dustbin would take; -1 for nothing.
    int nextToStore() const;
    int nextToThrowAway() const;

private:
    Stock& stock(const Station& station) { return stocks_[station.getIdentity()]; }
    const Station* plateFor(const Station& part) const;

    void apply(Station& station);
    void serve(const Station& place);
    void useSource(const Station& source);
    void useSlot(const Station& slot);
    void useStoragePlate(const Station& plate);
    void changeHeldDish(const Station& station);

    std::vector<Station*> stations_;
    std::vector<Stock> stocks_;
    std::vector<Guest> guests_;
    std::vector<HeldItem> hand_;
    int handCapacity_;
    Vec2 chefAt_;
    int walksUnderWay_ = 0;
};

} // namespace quillan::bot
