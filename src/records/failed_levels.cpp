/*
 * Stores how often a level was failed under a key made from its number; the setter replaces the
 * count and does not add to it.
 */
#include "records/failed_levels.h"

#include "engine/format.h"
#include "engine/store.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

std::string failedLevelKey(int level) {
    return format("FailedLevel_%d", level);
}

} // namespace

int getFailedLevelCounter(int level) {
    return storedCount(failedLevelKey(level));
}

void setFailedLevelCounter(int level, int count) {
    store().setInt(failedLevelKey(level), count);
}

} // namespace quillan
