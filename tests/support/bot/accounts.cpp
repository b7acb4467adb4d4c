#include "support/bot/accounts.h"

#include <utility>

#include "engine/format.h"
#include "play/character.h"
#include "play/chef.h"
#include "restaurants/shared/food_truck.h"

namespace quillan::bot {
namespace {

std::string describe(Goal goal) {
    switch (goal) {
    case Goal::Customers:
        return format("%d customers", LevelTotalCustomer);
    case Goal::Coins:
        return format("%d coins", LevelGoalCoin);
    case Goal::Likes:
        return format("%d likes", LevelGoalLike);
    case Goal::Dishes:
        return format("%d dishes", LevelGoalDish);
    case Goal::Combo:
        return format("%d combo coins", LevelGoalComboCoin);
    case Goal::Time:
        return format("%d seconds", LevelTotalSeconds);
    case Goal::NoDustbin:
        return "no dustbin";
    case Goal::NoLostCustomer:
        return "no lost customer";
    case Goal::NoBurntFood:
        return "no burnt food";
    case Goal::OneStar:
        return "one star";
    default:
        return "the inspector";
    }
}

std::string describe(const Station& station) {
    const char* state = station.getIsBurned() ? "burnt" : station.getIsItemReady() ? "ready" : "busy";
    return format(" %d:%d(%s)", station.getIdentity(), station.getReceipe(), state);
}

} // namespace

std::string describeResult(const FoodTruck& truck, bool won) {
    std::string text = won ? "won" : "failed on " + describe(truck.failReason());
    const char* separator = "; goals: ";
    for (Goal goal : levelGoals())
        text += std::exchange(separator, ", ") + describe(goal);
    const LevelResults results = truck.getTopPanel()->results();
    return text + format("; reached %d with %d dishes, %d customers came, %d lost", results.goalProgress,
                         results.dishes, results.customers, results.customersLost);
}

std::string describeKitchen(const FoodTruck& truck) {
    std::string text;
    if (const WalkThroughHint* steps = truck.guide().steps())
        text += format("hint step %d (%s); ", steps->getCurrentHint(), steps->isVisible() ? "shown" : "hidden");
    text += "hand";
    for (const HeldItem& item : truck.kitchen().chef().hand())
        text += format(" %d%s", item.id, item.burnt ? "(burnt)" : "");
    text += "; orders";
    for (const Character* customer : truck.getCustomerLayer()->customers())
        for (int dish : customer->getActivityList())
            text += format(" %d", dish);
    text += "; stations";
    for (const Station* station : truck.kitchen().stations())
        if (station->isOpen() && !station->isFree() && station->duty().role != Role::Topping)
            text += describe(*station);
    return text;
}

} // namespace quillan::bot
