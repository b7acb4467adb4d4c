#pragma once

namespace quillan {

/// How often a level has been failed in a row. The count goes by the level's number alone, whatever the restaurant.
int getFailedLevelCounter(int level);
/// Leaves the flush to the caller.
void setFailedLevelCounter(int level, int count);

} // namespace quillan
