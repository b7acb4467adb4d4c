/*
 * Supplies the icons and English sentences that present a goal to the player. Each request goes
 * through `lookOf`, which searches one table, and the text is handed out as a string of its own.
 * Advice on the coin goal is the exception: `coinAdvice` works it out from the running level, the
 * kitchen upgrades and the wallet, and may toss a coin, so two calls can give different sentences.
 */
#include "catalogue/goals.h"

#include "catalogue/kitchen_upgrades.h"
#include "engine/random.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

// The defaults fill in what a table row leaves out. Time, OneStar and Inspector get the timer
// icons in this way. Missing texts are empty and not null, because building a `std::string` from a
// null pointer is undefined.
struct GoalLook {
    Goal goal;
    const char* icon = "PAGoalIcon_Timer.png";
    const char* newIcon = "PAGoalIcon_Timer_NEW.png";
    const char* congratulation = "";
    const char* failure = "";
    const char* advice = "";
};

// Rows are found by their `goal`, so their order is free; `Goal::Inspector` is 1243 and could not
// serve as an index. Coins has no advice here because `coinAdvice` provides it, and Inspector has
// no congratulation because it is only a reason for failing.
constexpr GoalLook kLooks[] = {
    {.goal = Goal::Customers,
     .icon = "PAGoalIcon_Customer.png",
     .newIcon = "PAGoalIcon_Customer_NEW.png",
     .congratulation = "Congrats! You Hit The Customer Target.",
     .failure = "Sorry! You Missed Customer Target.",
     .advice = "Firstly, Serve The Priority Customers!"},
    {.goal = Goal::Coins,
     .icon = "PAGoalIcon_Coin.png",
     .newIcon = "PAGoalIcon_Coin_NEW.png",
     .congratulation = "Congrats! You Hit The Coin Target.",
     .failure = "Sorry! You Missed Coin Target."},
    {.goal = Goal::NoDustbin,
     .icon = "PAGoalIcon_DontUseDustbin.png",
     .newIcon = "PAGoalIcon_DontUseDustbin_NEW.png",
     .congratulation = "Congrats! You Didn't Use The Dustbin.",
     .failure = "Sorry! You Used Dustbin.",
     .advice = "No Dustbin Usage / Use Booster"},
    {.goal = Goal::NoLostCustomer,
     .icon = "PAGoalIcon_DontLooseCustomer.png",
     .newIcon = "PAGoalIcon_DontLooseCustomer_NEW.png",
     .congratulation = "Congrats! You Serve All The Customer.",
     .failure = "Sorry! You Lose Customer.",
     .advice = "Patience Booster To Finish This Level."},
    {.goal = Goal::NoBurntFood,
     .icon = "PAGoalIcon_NoBurnFood.png",
     .newIcon = "PAGoalIcon_NoBurnFood_NEW.png",
     .congratulation = "Congrats! You Hit The Target.",
     .failure = "Sorry! You Burned Food.",
     .advice = "Use No Burning Booster To Finish This Target."},
    {.goal = Goal::Likes,
     .icon = "PAGoalIcon_Like2.png",
     .newIcon = "PAGoalIcon_Like2_NEW.png",
     .congratulation = "Congrats! You Hit The Target.",
     .failure = "Sorry! You Earned Insufficient Likes.",
     .advice = "You Got To Keep The Target In The Mind!"},
    {.goal = Goal::Dishes,
     .icon = "PAGoalIcon_Dish.png",
     .newIcon = "PAGoalIcon_Dish_NEW.png",
     .congratulation = "Congrats! You Hit The Dish Target.",
     .failure = "Sorry! You Missed Recipe Target.",
     .advice = "Recipe Must Be Served For Required Times."},
    {.goal = Goal::Time,
     .congratulation = "Congrats! You Hit The Target.",
     .failure = "Sorry! You Run Out Of Time.",
     .advice = "Don't Forget, The Clock Will Be Ticking."},
    {.goal = Goal::Combo,
     .icon = "PAGoalIcon_Combo.png",
     .newIcon = "PAGoalIcon_Combo_NEW.png",
     .congratulation = "Congrats! You Hit The Target.",
     .failure = "Sorry! You Missed Combo Target.",
     .advice = "Serve Required Number Of Combos."},
    {.goal = Goal::OneStar,
     .congratulation = "Congrats! You Hit The Target.",
     .failure = "Sorry! You Missed Coin Target.",
     .advice = "One Star Must Be Earned To Complete Level."},
    {.goal = Goal::Inspector,
     .failure = "Sorry! You Forget To Serve Inspector.",
     .advice = "Use Boosters To Serve Inspector, First!"},
};

// Inclusive: level 4 still gets the hint about priority customers, and level 5 is the first to
// hear of upgrades.
constexpr int kLastLevelWithoutUpgradeAdvice = 4;
constexpr int kWellUpgradedPercent = 70;
constexpr int kPocketMoney = 200;

// Returns a copy, since the fallback is a temporary. The pointers in it refer to string literals
// and outlive the copy.
GoalLook lookOf(Goal goal) {
    for (const GoalLook& look : kLooks)
        if (look.goal == goal)
            return look;
    // A goal without a row gets the timer icons and empty texts.
    return {goal};
}

const char* coinAdvice() {
    if (WhichLevel <= kLastLevelWithoutUpgradeAdvice)
        return "Firstly, Serve The Priority Customers!";
    // Advice to upgrade is of use only if there is something left to upgrade and money to pay for
    // it. At 69 percent with 201 coins the player is sent to the appliances or the recipes at even
    // odds; at 70 percent, or with 200 coins, the booster sentence is given instead.
    if (getKitchenUpgradePercent() >= kWellUpgradedPercent || getCoin() <= kPocketMoney)
        return "Use Booster/Upgrade Recipes To Finish Level";
    return randomBelow(2) == 0 ? "Upgrade Appliances To Finish This Level" : "Upgrade Recipes To Finish This Level";
}

} // namespace

std::string getGoalIconImageName(Goal goal) {
    return lookOf(goal).icon;
}

std::string getGoalIconImageNameNew(Goal goal) {
    return lookOf(goal).newIcon;
}

std::string getGoalMessage(Goal goal, GoalMessage kind) {
    switch (kind) {
    case GoalMessage::Congratulation:
        return lookOf(goal).congratulation;
    case GoalMessage::Failure:
        return lookOf(goal).failure;
    case GoalMessage::Advice:
        return goal == Goal::Coins ? coinAdvice() : lookOf(goal).advice;
    }
    // Reached only by a number cast to `GoalMessage` that matches no enumerator, such as 0, since
    // they start at 1.
    return "";
}

} // namespace quillan
