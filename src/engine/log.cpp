/*
 * Prints warnings to standard error; the explicit length means a message needs no terminating
 * null.
 */
#include "engine/log.h"

#include <cstdio>

namespace quillan {

void logWarning(std::string_view message) {
    std::fprintf(stderr, "quillan: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace quillan
