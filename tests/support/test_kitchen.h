#pragma once

#include <string>
#include <vector>

#include "hud/top_panel.h"
#include "play/food_truck_layer.h"

namespace quillan {

/// A restaurant without stations: the real top panel, a customer layer, and a log of what it is asked to do.
class TestKitchen : public FoodTruckLayer {
public:
    TestKitchen();

    Node* getCustomerLayer() const override { return customerLayer; }
    PATopPanel* getTopPanel() const override { return panel; }

    void TargetCallback() override;
    void ChefReachCallback(MSSprite*) override { calls.push_back("ChefReachCallback"); }
    void useBooster(BoosterId booster) override;
    void IncChefSpeed() override;
    void TimerOverCallback() override { calls.push_back("TimerOverCallback"); }
    void ResumeTruckAfterFailed(Goal) override { calls.push_back("ResumeTruckAfterFailed"); }
    void resumeAfterBooster() override { calls.push_back("resumeAfterBooster"); }
    void AdvicePopupCallback() override { calls.push_back("AdvicePopupCallback"); }

    /// The stations stand in a row, 20 points to an identity.
    Vec2 getHintPosition(int step) override { return {20 * step, 200}; }
    std::string getHintText(int step) override { return "Station " + std::to_string(step); }
    void removeWalkThrough() override;
    void PatienceHintOver() override { calls.push_back("PatienceHintOver"); }

    void showWalkThroughStep() override { calls.push_back("showWalkThroughStep"); }
    void introduceCustomer(std::string_view, Vec2) override { calls.push_back("introduceCustomer"); }
    void showAutoServeHint(std::string_view) override { calls.push_back("showAutoServeHint"); }

    bool onTouchesBegan(const Touch&) override { return true; }
    void onTouchesEnded(const Touch&) override { ++taps; }

    bool isPaused() const { return !isListening(); }

    Node* const customerLayer;
    PATopPanel* const panel;
    std::vector<std::string> calls;
    /// Those that reached the kitchen.
    int taps = 0;
};

/// Makes the running level the first of the running restaurant that has all these goals, or throws.
void selectLevelWith(const std::vector<Goal>& goals);

} // namespace quillan
