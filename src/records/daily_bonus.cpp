/*
 * Steps through a seven-day bonus week by claims. collectBonus flags the day and advances the
 * stored one; after the seventh it clears the flags and adds a completed week, which raises
 * bonusFactor.
 */
#include "records/daily_bonus.h"

#include "engine/format.h"
#include "engine/store.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr const char* kDayKey = "CurrentAccessDay";
constexpr const char* kWeeksKey = "DailyRewardWeeklyCounter";
constexpr int kMostWeeks = 5000;

std::string collectedKey(int day) {
    return format("DailyBonusCollected%d", day);
}

void Resetvalue() {
    restartBonusWeek();
    // bonusFactor() is the stored weeks plus one, so this adds a week: 2 stored becomes 3, and the
    // next factor is 4. collectBonus flushes it.
    store().setInt(kWeeksKey, bonusFactor());
}

} // namespace

int nextBonusDay() {
    const int day = store().getInt(kDayKey);
    return day >= 1 && day <= kBonusDays ? day : 1;
}

bool isBonusCollected(int day) {
    return store().getBool(collectedKey(day));
}

int bonusFactor() {
    return storedWithin(kWeeksKey, 0, kMostWeeks) + 1;
}

void collectBonus(int day) {
    store().setBool(collectedKey(day), true);
    if (nextBonusDay() < kBonusDays)
        store().setInt(kDayKey, nextBonusDay() + 1);
    else
        Resetvalue();
    store().flush();
}

void restartBonusWeek() {
    for (int day = 1; day <= kBonusDays; ++day)
        store().setBool(collectedKey(day), false);
    store().setInt(kDayKey, 1);
    store().flush();
}

} // namespace quillan
