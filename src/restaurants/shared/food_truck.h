#pragma once

#include "hud/top_panel.h"
#include "play/food_truck_layer.h"
#include "restaurants/shared/guide.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/shared/service.h"

namespace quillan {

/// One level in the running restaurant, from set-up to result. Each restaurant derives from it with its description.
class FoodTruck : public FoodTruckLayer, KitchenListener, ServiceListener {
public:
    const Description& description() const { return description_; }
    Kitchen& kitchen() const { return *kitchen_; }
    const Guide& guide() const { return guide_; }
    Service* getCustomerLayer() const override { return service_; }
    PATopPanel* getTopPanel() const override { return topPanel_; }
    /// Why the level was last failed.
    Goal failReason() const { return failReason_; }
    /// Neither failing nor over.
    bool isPlaying() const { return phase_ == Phase::Playing; }

    /// What a tap at a point would reach: a station, a customer or neither.
    struct Target {
        Station* station = nullptr;
        Character* customer = nullptr;
    };
    Target targetAt(Vec2 point) const;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void TargetCallback() override;
    void ChefReachCallback(MSSprite* station) override;
    void useBooster(BoosterId booster) override;
    void IncChefSpeed() override;
    void TimerOverCallback() override;
    void ResumeTruckAfterFailed(Goal reason) override;
    void resumeAfterBooster() override;
    void AdvicePopupCallback() override;

    Vec2 getHintPosition(int step) override;
    std::string getHintText(int step) override;
    HintLook getHintLook(int step) override;
    void removeWalkThrough() override;
    void showWalkThroughStep() override;
    void introduceCustomer(std::string_view text, Vec2 spot) override;
    void showAutoServeHint(std::string_view text) override;

protected:
    explicit FoodTruck(const Description& description);

    // Where a restaurant with lessons of its own steps in.

    /// Starts the clock and the appliances, unless a lesson comes first.
    virtual void startPlay();
    /// Before each attempt to let a customer in. Returns whether one may come.
    virtual bool mayCustomerEnter();
    virtual void onStationTapped(Station&) {}
    void onThrownAway() override;
    void onDishServed(bool orderComplete) override;
    void onCustomerDone() override;
    void update(float seconds) override;

    /// Where the spotlight stands to show a customer.
    Vec2 spotOf(const Character& customer) const;
    void startCustomers();
    void stopCustomers();
    /// Food burns again, unless the booster or an early level forbids it.
    void restoreBurning();
    /// Pauses play and shows a message that any tap closes.
    void announce(const SingleHint& hint);

    Guide guide_;

private:
    /// A failure is under way from its cause until the second chance is taken. Over is for good.
    enum class Phase { Playing, Failing, Over };

    const HouseRules& rules() const { return description_.rules; }

    // food_truck.cpp
    void setUpGoals();
    void StartView();
    void callGenerateCust();
    void onCustomerGone() override;

    // food_truck_taps.cpp
    /// For a tap that no station has taken.
    bool dismissesWalkThrough() const;
    void tapStation(Station& tapped);
    void tapCustomer(Character& customer);
    void workWithoutChef(Station& station);
    bool work(Station& station);
    void workAndGuide(Station& station);

    // food_truck_hints.cpp
    WalkThroughHint& pauseForMessage();
    void showRuleHint();
    void showStorageHint();
    void endWalkThrough(float timerStartsAfter);
    void onFoodCooked(Station& slot) override;

    // food_truck_ending.cpp
    void watchForLevelEnd(float interval);
    void checkLevelDone();
    void levelDone();
    std::optional<Goal> missedGoal() const;
    void win();
    void showResult(std::optional<Goal> failure);
    void loseCustomer(Character& customer);
    void onFoodBurnt(Station& slot) override;
    void breakRule(Goal rule, const char* message, Vec2 spot);
    bool beginFailure();
    void LevelFailed(Goal reason);
    void haltForPopup();
    void grantExtraCustomers();

    const Description& description_;
    PATopPanel* topPanel_ = nullptr;
    Kitchen* kitchen_ = nullptr;
    Service* service_ = nullptr;
    Phase phase_ = Phase::Playing;
    Goal failReason_ = Goal::Coins;
    bool isFailedOnce_ = false;
};

} // namespace quillan
