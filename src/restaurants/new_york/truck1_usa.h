#pragma once

#include "records/lessons.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

namespace new_york {
class IdleHand;
}

/// New York, where the game teaches itself: besides the walk-throughs it has lessons on the dustbin, patience, targets,
/// the patience booster, combos and the larger hand, and a hand that points the way in the first levels.
class Truck1_USA : public FoodTruck {
public:
    Truck1_USA();

    bool onTouchesBegan(const Touch& touch) override;
    void useBooster(BoosterId booster) override;
    Vec2 getHintPosition(int step) override;
    std::string getHintText(int step) override;
    void PatienceHintOver() override;
    void removeWalkThrough() override;

private:
    void update(float seconds) override;
    void startPlay() override;
    bool mayCustomerEnter() override;
    void onStationTapped(Station& station) override;
    void onWrongMove() override;
    void onThrownAway() override;
    void onDishServed(bool orderComplete) override;
    void onCustomerDone() override;

    void startDustbinLesson();
    void endStepLesson();
    bool startMessageLesson();
    void showLessonMessage(bool& running, const char* text, float spotScale, std::function<Vec2()> spot);

    void startComboLesson();
    void prepareComboDish(int dish);
    void endComboLesson(bool orderComplete);
    void announceAtTarget(const char* text, Vec2 offset);

    new_york::IdleHand* idleHand_;
    /// Runs the lessons' timed steps, so that they can be stopped together.
    Node* tutorial_ = nullptr;
    /// The kitchen takes no taps while the combo lesson collects its orders.
    bool comboPending_ = false;
    /// How many of the combo lesson's dishes have been served.
    std::size_t isComboCustomerCounter_ = 0;
};

} // namespace quillan
