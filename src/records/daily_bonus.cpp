#include "records/daily_bonus.h"

#include "engine/format.h"
#include "engine/store.h"

namespace quillan {
namespace {

constexpr const char* kDayKey = "CurrentAccessDay";
constexpr const char* kWeeksKey = "DailyRewardWeeklyCounter";

std::string collectedKey(int day) {
    return format("DailyBonusCollected%d", day);
}

void Resetvalue() {
    restartBonusWeek();
    store().setInt(kWeeksKey, store().getInt(kWeeksKey) + 1);
}

} // namespace

int nextBonusDay() {
    return store().getInt(kDayKey);
}

bool isBonusCollected(int day) {
    return store().getBool(collectedKey(day));
}

int bonusFactor() {
    return store().getInt(kWeeksKey) + 1;
}

void collectBonus(int day) {
    store().setBool(collectedKey(day), true);
    store().setInt(kDayKey, nextBonusDay() + 1);
    if (nextBonusDay() > kBonusDays)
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
