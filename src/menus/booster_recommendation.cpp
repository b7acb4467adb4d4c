/*
 * Chooses the boosters to suggest for a level from its number, its goals and a few coin flips.
 * With three or more goals, the third one leads and the first adds to it only on hard levels;
 * otherwise the first goal decides alone. Repeated calls with equal arguments can differ, so a
 * caller that needs one stable answer has to keep the result.
 */
#include "menus/booster_recommendation.h"

#include "engine/random.h"

namespace quillan {
namespace {

constexpr int kFirstLevelWithAdvice = 6;
constexpr int kFirstHardLevel = 36;

bool coinFlip() {
    return randomBelow(2) == 1;
}

BoosterId drawSpeedBooster() {
    return coinFlip() ? BoosterId::AutoServe : BoosterId::ZeroCookingTime;
}

std::vector<BoosterId> boostersForRule(Goal rule) {
    if (rule == Goal::NoLostCustomer)
        return {BoosterId::PatienceBomb};
    if (rule == Goal::NoDustbin || rule == Goal::NoBurntFood)
        return {BoosterId::NoBurning};
    return {};
}

/// The most helpful comes first.
std::vector<BoosterId> boostersForTarget(Goal target, bool hard) {
    std::vector<BoosterId> boosters;
    if (target == Goal::Coins) {
        boosters.push_back(BoosterId::MoreCustomers);
        if (hard && coinFlip())
            boosters.push_back(drawSpeedBooster());
    } else if (target == Goal::Likes || target == Goal::Dishes) {
        boosters.push_back(drawSpeedBooster());
        if (hard && coinFlip())
            boosters.push_back(BoosterId::MoreCustomers);
    }
    return boosters;
}

} // namespace

BoosterRecommendation recommendBoosters(int level, std::span<const Goal> goals) {
    if (level < kFirstLevelWithAdvice || goals.empty())
        return {};
    const bool hard = level >= kFirstHardLevel;
    const bool hasThirdGoal = goals.size() >= 3;

    BoosterRecommendation result{hasThirdGoal ? boostersForRule(goals[2]) : boostersForTarget(goals[0], hard)};
    if (!result.marked.empty())
        result.advised = result.marked.front();
    // This follows the choice of `advised`, so the third goal's booster stays the advised one.
    // Level 40 with Coins first and NoBurntFood third marks NoBurning, then MoreCustomers, and in
    // half of the draws a speed booster.
    if (hasThirdGoal && hard)
        for (BoosterId booster : boostersForTarget(goals[0], hard))
            result.marked.push_back(booster);
    return result;
}

} // namespace quillan
