#pragma once

#include <string>

namespace quillan {

/// A point in local time, stored as five integers. It has no year: it is always read as lying in the current one.
struct StoredTime {
    std::string monthKey, dayKey, hourKey, minuteKey, secondKey;

    /// Stores the present moment, or one shortly before it, and flushes.
    void setToNow(int minutesBack = 0, int secondsBack = 0) const;
    /// Negative for a moment later in the year. One that was never stored lies just before the year began.
    double secondsElapsed() const;
};

} // namespace quillan
