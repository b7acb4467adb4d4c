/*
 * Splits local time into five stored integers and later joins them with the current year to
 * measure the seconds elapsed.
 */
#include "records/stored_time.h"

#include "engine/clock.h"
#include "engine/store.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

// How far below zero a stored minute or second may lie, in that field's own unit.
constexpr int kFurthestBack = 3600;

} // namespace

void StoredTime::setToNow(int minutesBack, int secondsBack) const {
    const std::tm now = localTime();
    store().setInt(monthKey, now.tm_mon);
    store().setInt(dayKey, now.tm_mday);
    store().setInt(hourKey, now.tm_hour);
    // Nothing is borrowed from the hour: ten minutes before 10:05 is stored as hour 10, minute -5,
    // which mktime carries to 9:55 on reading.
    store().setInt(minuteKey, now.tm_min - minutesBack);
    store().setInt(secondKey, now.tm_sec - secondsBack);
    store().flush();
}

double StoredTime::secondsElapsed() const {
    std::tm moment = localTime();
    moment.tm_mon = storedWithin(monthKey, 0, 11);
    moment.tm_mday = storedWithin(dayKey, 0, 31);
    moment.tm_hour = storedWithin(hourKey, 0, 23);
    // A time that was set back has negative minutes or seconds.
    moment.tm_min = storedWithin(minuteKey, -kFurthestBack, 59);
    // The 60 leaves room for a leap second.
    moment.tm_sec = storedWithin(secondKey, -kFurthestBack, 60);
    return std::difftime(currentTime(), std::mktime(&moment));
}

} // namespace quillan
