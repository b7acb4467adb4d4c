#pragma once

#include "engine/layer.h"
#include "restaurants/shared/house_rules.h"
#include "restaurants/shared/payment.h"

namespace quillan {

class Character;
class ChefClass;
class PATopPanel;

/// What the level hears from its counter.
class ServiceListener {
public:
    virtual void onDishServed(bool orderComplete) = 0;
    /// A served customer no longer needs the restaurant's attention.
    virtual void onCustomerDone() = 0;
    virtual void onCustomerGone() = 0;

protected:
    ~ServiceListener() = default;
};

/// The layer of the customers, and all that the restaurant does for them: serving, taking payment, seeing them off.
class Service : public Layer {
public:
    Service(const HouseRules& rules, PATopPanel& panel, ServiceListener& listener);

    /// In play, in tag order.
    std::vector<Character*> customers() const;
    /// The first who takes a tap there, or null.
    Character* customerAt(Vec2 point) const;
    /// The first who takes a tap and has his body there, above the line; or null.
    Character* customerWithBodyAt(Vec2 point, float line) const;
    /// The one who waits at the place, or null.
    Character* customerAtPlace(int place) const;
    /// Whether the end of the level has anybody to wait for.
    bool isAnybodyWaiting() const;

    /// Hands over every good dish in the chef's hand that the customer has ordered. Returns whether there was one.
    bool serve(Character& customer, ChefClass& chef);
    /// A sleeper who has eaten pays and goes.
    void wake(Character& sleeper);
    /// At closing time.
    void sendEverybodyAway();
    void refillPatience();

    // The boosters. Each returns whether it found a customer to act on.
    bool AutoServeCustomer();
    bool dropPatienceBomb();

private:
    /// Of those who take a tap, the first who is there.
    Character* firstTakingTaps(const std::function<bool(const Character&)>& isThere) const;
    void credit(Character& customer, int dish, int minimumTip, int assuredTip = 0);
    void completeOrder(Character& customer);
    void collectPayment(Character& customer);
    void seeOff(Character& customer);
    void letSleep(Character& sleeper);
    void autoServe(Character& customer);
    void launch(const char* particles, Vec2 from, Vec2 to, float wait, std::function<void()> onLanding);

    const HouseRules& rules_;
    PATopPanel& panel_;
    ServiceListener& listener_;
    TipTerms tipTerms_;
};

} // namespace quillan
