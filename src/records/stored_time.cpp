#include "records/stored_time.h"

#include "engine/clock.h"
#include "engine/store.h"

namespace quillan {

void StoredTime::setToNow(int minutesBack, int secondsBack) const {
    const std::tm now = localTime();
    store().setInt(monthKey, now.tm_mon);
    store().setInt(dayKey, now.tm_mday);
    store().setInt(hourKey, now.tm_hour);
    store().setInt(minuteKey, now.tm_min - minutesBack);
    store().setInt(secondKey, now.tm_sec - secondsBack);
    store().flush();
}

double StoredTime::secondsElapsed() const {
    std::tm moment = localTime();
    moment.tm_mon = store().getInt(monthKey);
    moment.tm_mday = store().getInt(dayKey);
    moment.tm_hour = store().getInt(hourKey);
    moment.tm_min = store().getInt(minuteKey);
    moment.tm_sec = store().getInt(secondKey);
    return std::difftime(currentTime(), std::mktime(&moment));
}

} // namespace quillan
