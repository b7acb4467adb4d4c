#pragma once

#include <ctime>
#include <functional>

namespace quillan {

/// Hands in the calendar's source of time. Until then it is the system's.
void setClock(std::function<std::time_t()> clock);

std::time_t currentTime();
/// The current time in the local time zone.
std::tm localTime();

} // namespace quillan
