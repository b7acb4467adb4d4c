#pragma once

#include <string>

namespace quillan {

/// printf into a string. Stored keys and asset names are formed with it.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

} // namespace quillan
