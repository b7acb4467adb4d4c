#pragma once

#include <string_view>

// A save or a cloud document may hold any number at all. Records are read through these, so that no rule overflows or
// runs off the end of a table. What is stored is left as it is.

namespace quillan {

/// Beyond anything that play can reach, and small enough to be turned into a percentage.
inline constexpr int kLargestCount = 9'999'999;

/// The nearest number in the range, both ends included.
int storedWithin(std::string_view key, int least, int most);
/// 0 to kLargestCount.
int storedCount(std::string_view key);

} // namespace quillan
