#pragma once

#include <ctime>

#include "engine/clock.h"

namespace quillan {

/// Stops the game's clock at a local time. Months count from 1.
inline void setCalendar(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    std::tm moment{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900,
                   .tm_isdst = -1};
    setClock([now = std::mktime(&moment)] { return now; });
}

inline void advanceCalendar(int seconds) {
    setClock([now = currentTime() + seconds] { return now; });
}

} // namespace quillan
