/*
 * Tells whether the update prompt or the daily reward is due, using flags in memory and a stored
 * day.
 */
#include "menus/greetings.h"

#include "core/demo_class.h"
#include "core/navigation.h"
#include "engine/clock.h"
#include "engine/store.h"

namespace quillan {
namespace {

constexpr const char* kLastOfferDayKey = "ChangeDailyReward";

} // namespace

bool isUpdatePromptDue() {
    return AppUpdate && demoClass::isNewVersionOfAppInstalled();
}

bool isDailyRewardDue() {
    return DailyRewardAfterLevel && store().getInt(kLastOfferDayKey) != localTime().tm_mday;
}

void noteDailyRewardOffered() {
    // Storing the day blocks further offers that day, even after a restart; the flag below waits
    // for the next level.
    store().setInt(kLastOfferDayKey, localTime().tm_mday);
    store().flush();
    DailyRewardAfterLevel = false;
}

} // namespace quillan
