#pragma once

#include <array>

#include "catalogue/goals.h"
#include "core/screen.h"
#include "engine/audio.h"
#include "hud/level_boosters.h"
#include "hud/level_results.h"
#include "play/level_panel.h"
#include "records/boosters.h"

namespace quillan {

class BoosterBar;
class ComboMeter;
class Countdown;
class GoalMeter;
class RisingTexts;
class Sprite;
struct RewardFlight;

inline constexpr int kTopPanelDepth = 1000;

/// The ticking of a timed level's last seconds.
inline SoundId SoundTickSFX = 0;

/// The panel over a running level: its goals, earnings, timer, boosters and buttons. It counts and shows; whether the
/// level is won is for its parent, the restaurant, to decide. Build it after the level has been generated.
class PATopPanel : public Screen, public LevelPanel {
public:
    PATopPanel();

    // Goals

    /// The main goal's target, and the customers or seconds of the second slot.
    void setLevelTarget(int goalTarget, int secondSlotLimit);
    /// The total whose share fills the third star. It starts as the level's total of whatever the main goal counts.
    void setStarTotal(int starTotal);
    /// Adds to the second slot's limit, whatever it counts.
    void IncCustomerTarget(int customers);
    /// Returns whether the level counts that goal. The goal's icon bumps after `delay`.
    bool IncreaseGoalCount(Goal goal, int amount, float delay = 0);

    // Customers

    void IncreaseCustomerCount() override;
    /// A customer has run out of patience.
    void countLostCustomer() { ++customersLost_; }
    /// True while customers may still come.
    bool isCustomerFinish() const override;
    bool checkIsAllCustomerEntered() const { return allCustomersEntered_; }
    /// A second chance brings more customers.
    void clearAllCustomersEntered() { allCustomersEntered_ = false; }
    bool NoMoreCustomerAvailable() const { return noMoreCustomer_; }
    void setNoMoreCustomerAvailable() override { noMoreCustomer_ = true; }

    // Rewards. Points are in the restaurant's space.

    /// One paid order.
    void CoinCollect(Vec2 point, int coins, int tips);
    /// One served dish, worth `units` of a dish goal.
    void DishCollect(Vec2 point, int units = 1);
    /// Counts one serve into the combo and returns whether it earned combo coins.
    bool addCombo(Vec2 point);
    void DecCoin(int coins);
    /// A reward is still on its way to the goal, so the level cannot be judged yet.
    bool hasRewardsInFlight() const { return rewardsInFlight_ > 0 || hasActions(); }

    // Results

    LevelResults results() const;
    /// The main goal's progress and the second slot's count.
    std::array<int, 2> getGoalAchievedValue() const;
    /// The main goal's progress, whatever it counts.
    int getTotalLikeServed() const;
    /// Those who came in, served or not.
    int getCustomerServed() const { return customersEntered_; }
    int getTotalDishServed() const { return dishesServed_; }
    int getEarnCoin() const { return earnedCoins_; }
    int getEarnTips() const { return earnedTips_; }
    int getEarnCombo() const { return earnedComboCoins_; }
    int getEarnStar() const;
    /// Stays true when the progress falls again.
    bool isThirdStarReached() const override;
    int getRemainningSeconds() const;

    // Time

    /// Starts or restarts the timer of a timed level and the combo's drain.
    void ActivateTopPanel();
    void IncTimer(int seconds);
    void stopTimer();
    /// Freezes all that the restaurant holds now. What is added afterwards runs.
    void PauseAllActivity() override;
    void ResumeAllActivity() override;

    // Boosters

    /// Shows the no-burning gift of a second chance, and then calls the restaurant's `resumeAfterBooster`.
    void BoosterGiftAction();
    /// The speed button takes no more taps and shows its turning arrow.
    void markSpeedBoosterUsed();

    // Where things are, in the design space: for flights and hints.

    /// The main goal's icon.
    Vec2 getTargetPosition() const;
    /// The rule's slot, `thirdGoalBack`.
    Vec2 getRulePosition() const;
    /// (0, 0) for a booster without a button.
    Vec2 getBoosterPosition(BoosterId booster) const;

private:
    Goal mainGoal() const { return goals_[0]; }
    Goal secondGoal() const { return goals_[1]; }
    void buildRuleSlot();
    void Timer();
    void BoosterEntry();
    Node* addDimmer();

    // top_panel_rewards.cpp
    void CreateAllLable();
    void creditOnArrival(const RewardFlight& flight, Vec2 from, Goal goal, int amount);
    void payCombo(Vec2 point, int price);

    // top_panel_buttons.cpp
    bool isLocked() const override;
    void buildButtons();
    void onButton(Sprite* button, std::function<void()> action, Tap tap = {.sound = ButtonSound});
    void EnterPausePopup();
    void openRecipeBook();
    void skipPractice();
    void openSpeedBooster();

    std::vector<Goal> goals_;
    int outfitCoinBonus_;

    GoalMeter* goalMeter_ = nullptr;
    ComboMeter* comboMeter_ = nullptr;
    Countdown* secondSlot_ = nullptr;
    BoosterBar* boosterBar_ = nullptr;
    Sprite* speedButton_ = nullptr;
    Sprite* speedArrow_ = nullptr;
    /// Null for the first half second.
    RisingTexts* texts_ = nullptr;

    int earnedCoins_ = 0;
    int earnedTips_ = 0;
    int earnedComboCoins_ = 0;
    int customersEntered_ = 0;
    int customersLost_ = 0;
    int dishesServed_ = 0;
    int rewardsInFlight_ = 0;
    Vec2 lastComboPoint_ = kParked;
    bool allCustomersEntered_ = false;
    bool noMoreCustomer_ = false;
};

} // namespace quillan
