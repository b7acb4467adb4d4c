#pragma once

#include <sys/resource.h>

namespace quillan {

/// The most memory that the process has held so far, in bytes.
inline long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

} // namespace quillan
