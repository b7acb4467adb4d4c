/*
 * Keeps one cool-down for each prefix. Only its start is stored; the time left is worked out at
 * each reading.
 */
#include "records/video_cooldown.h"

#include <algorithm>

#include "engine/format.h"
#include "records/stored_time.h"

namespace quillan {
namespace {

StoredTime cooldownStart(const std::string& prefix) {
    // The keys must follow the order of StoredTime's members: month, day, hour, minute, second.
    return {format("%s_TimerSavedMonth", prefix.c_str()), format("%s_TimerSavedMonthOfTheDay", prefix.c_str()),
            format("%s_TimerSavedHour", prefix.c_str()), format("%s_TimerSavedMin", prefix.c_str()),
            format("%s_TimerSavedSec", prefix.c_str())};
}

} // namespace

void SetVideoTime(const std::string& prefix, int minutesBack, int secondsBack) {
    cooldownStart(prefix).setToNow(minutesBack == -1 ? 0 : minutesBack, secondsBack == -1 ? 0 : secondsBack);
}

float getVideoTime(const std::string& prefix, float duration) {
    // A start that lies ahead counts as no time elapsed, so the full duration is left. Of 300
    // seconds, 120 elapsed leave 180.
    const double elapsed = std::max(cooldownStart(prefix).secondsElapsed(), 0.0);
    return static_cast<float>(std::max(duration - elapsed, 0.0));
}

} // namespace quillan
