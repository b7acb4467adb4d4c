/*
 * Books the coins, tips, dishes and combos that serving brings in. Coins on a coin level and
 * dishes on a dish level are credited through creditOnArrival when their flight lands; other coins
 * go straight to earnedCoins_, and combos are credited at once. Practice credits none of these.
 */
#include <utility>

#include "engine/actions.h"
#include "engine/store.h"
#include "hud/combo_meter.h"
#include "hud/goal_meter.h"
#include "hud/reward_flight.h"
#include "hud/rising_texts.h"
#include "hud/top_panel.h"
#include "play/level_state.h"
#include "records/challenges.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kRisingTextDepth = 15;
constexpr Vec2 kPraiseOffset{-20, 50};
constexpr Vec2 kTipsOffset{0, -30};
constexpr Vec2 kComboOffset{0, -40};
/// The level is not judged sooner than this after a reward, however short its flight.
constexpr float kSettleSeconds = 2;

constexpr std::array kComboSounds{"combo 1 quillan brodvex 2.mp3", "combo 2 quillan brodvex 2.mp3",
                                  "combo 3 quillan brodvex 2.mp3"};

// Each payment counts as one served customer. The flush comes once, after all three values have
// changed.
void countTowardsChallenges(int coins, int tips) {
    incDailyChallangeValue(DailyChallengeKind::ServeCustomers, 1);
    incDailyChallangeValue(DailyChallengeKind::EarnCoins, coins);
    incDailyChallangeValue(DailyChallengeKind::EarnTips, tips);
    store().flush();
}

} // namespace

void PATopPanel::CreateAllLable() {
    // The reward methods test texts_ first, so rewards are still credited, only without their
    // texts, while it is null.
    texts_ = parent()->add<RisingTexts>({.depth = kRisingTextDepth});
}

void PATopPanel::CoinCollect(Vec2 point, int coins, int tips) {
    if (texts_)
        texts_->showAppriciationText(point + kPraiseOffset);
    if (isPractice)
        return;

    // The test prevents a division by zero. Fractions are dropped: a bonus of 50 over 8 customers
    // adds 6 coins to each payment.
    if (LevelTotalCustomer > 0)
        coins += outfitCoinBonus_ / LevelTotalCustomer;
    // A dish level pays its tips too, but as plain coins.
    const int countedTips = mainGoal() == Goal::Dishes ? 0 : tips;
    countTowardsChallenges(coins, countedTips);
    earnedTips_ += countedTips;
    if (texts_ && countedTips > 0)
        texts_->ShowTipsText(point + kTipsOffset, tips);

    // Without a coin goal the money is booked at once and nothing flies. On a dish level, 20 coins
    // with the outfit share included and 5 tips add 25 to earnedCoins_ and nothing to earnedTips_.
    if (mainGoal() != Goal::Coins) {
        earnedCoins_ += coins + tips;
        return;
    }
    creditOnArrival(coinFlight(), point, Goal::Coins, coins + tips);
    if (texts_)
        texts_->ShowCoinText(point, coins);
}

void PATopPanel::DishCollect(Vec2 point, int units) {
    if (isPractice)
        return;
    // This grows by one per call, whatever `units` is; the units matter only to a dish goal.
    ++dishesServed_;
    if (mainGoal() == Goal::Dishes)
        creditOnArrival(dishFlight(), point, Goal::Dishes, units);
}

void PATopPanel::creditOnArrival(const RewardFlight& flight, Vec2 from, Goal goal, int amount) {
    const Vec2 to = toLocal(getTargetPosition());
    run(act::delay(kSettleSeconds));
    // Raised before the launch and lowered first thing on landing, so the count covers the whole
    // flight, even one that outlasts the delay above.
    ++rewardsInFlight_;
    launch(flight, *this, from, to, [=, this] {
        --rewardsInFlight_;
        IncreaseGoalCount(goal, amount, flightSeconds(from, to));
    });
}

bool PATopPanel::addCombo(Vec2 point) {
    if (isPractice)
        return false;
    // Two dishes for one customer would put two texts on one spot.
    const float textDelay = std::exchange(lastComboPoint_, point) == point ? 0.5f : 0;
    const int count = comboMeter_->addServe();
    if (count < ComboMeter::kFirstPayingServe)
        return false;

    // The count picks the sound in rotation: 4 gives index 1, 5 gives index 2 and 6 gives index 0
    // again.
    audio().playEffect(kComboSounds[count % kComboSounds.size()]);
    if (texts_)
        texts_->after(textDelay, [=, this] { texts_->ShowComboText(point + kComboOffset, count); });
    payCombo(point, getComboPrice(count));
    return true;
}

// The price goes to earnedCoins_ only if IncreaseGoalCount returns false for the combo goal. The
// flight gets no landing callback, so it is mere show and the money is already booked when it
// starts.
void PATopPanel::payCombo(Vec2 point, int price) {
    const Vec2 to = toLocal(getTargetPosition());
    earnedComboCoins_ += price;
    if (!IncreaseGoalCount(Goal::Combo, price, flightSeconds(point, to)))
        earnedCoins_ += price;
    if (mainGoal() == Goal::Coins)
        goalMeter_->advance(price);
    launch(comboFlight(), *this, point, to);
}

void PATopPanel::DecCoin(int coins) {
    // On a coin level the meter steps back by the same amount as the earnings.
    if (mainGoal() == Goal::Coins)
        goalMeter_->advance(-coins);
    earnedCoins_ -= coins;
}

} // namespace quillan
