#pragma once

#include <string_view>

namespace quillan {

/// Reports a problem that the game survives, as one line on standard error.
void logWarning(std::string_view message);

} // namespace quillan
