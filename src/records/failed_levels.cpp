#include "records/failed_levels.h"

#include "engine/format.h"
#include "engine/store.h"

namespace quillan {
namespace {

std::string failedLevelKey(int level) {
    return format("FailedLevel_%d", level);
}

} // namespace

int getFailedLevelCounter(int level) {
    return store().getInt(failedLevelKey(level));
}

void setFailedLevelCounter(int level, int count) {
    store().setInt(failedLevelKey(level), count);
}

} // namespace quillan
