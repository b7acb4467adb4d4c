/*
 * Reads calendar time from a replaceable source, or from the system clock while that source is
 * empty, and splits it into local fields.
 */
#include "engine/clock.h"

namespace quillan {
namespace {

std::function<std::time_t()> timeSource;

} // namespace

void setClock(std::function<std::time_t()> clock) {
    timeSource = std::move(clock);
}

std::time_t currentTime() {
    return timeSource ? timeSource() : std::time(nullptr);
}

std::tm localTime() {
    const std::time_t now = currentTime();
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
}

} // namespace quillan
