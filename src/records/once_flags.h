#pragma once

#include <string_view>

namespace quillan {

/// For a flag that keeps a set-up from wiping progress a second time: a value of another type counts as set.
bool isOnceFlagSet(std::string_view key);
/// True only the first time that it is asked for a stored flag, which it sets.
bool claimOnce(std::string_view key);

} // namespace quillan
