#pragma once

#include <string_view>

namespace quillan {

/// True only the first time that it is asked for a stored flag, which it sets.
bool claimOnce(std::string_view key);

} // namespace quillan
