/*
 * Clamps stored integers as they are read: in a range of 0 to 50, a stored 70 gives 50.
 */
#include "records/stored_numbers.h"

#include <algorithm>

#include "engine/store.h"

namespace quillan {

// std::clamp requires that least is not above most.
int storedWithin(std::string_view key, int least, int most) {
    return std::clamp(store().getInt(key), least, most);
}

int storedCount(std::string_view key) {
    return storedWithin(key, 0, kLargestCount);
}

} // namespace quillan
