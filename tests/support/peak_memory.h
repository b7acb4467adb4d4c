#pragma once

#include <sys/resource.h>

namespace quillan {

/// The most memory that the process has held so far, in bytes.
inline long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

/// How far the peak has risen since it was `peak`. The address sanitizer keeps memory that is freed for a while, to
/// catch its use, and so what the peak adds up under it tells little of what the code holds: there this is 0.
inline long peakRiseSince([[maybe_unused]] long peak) {
#ifdef __SANITIZE_ADDRESS__
    return 0;
#else
    return peakMemory() - peak;
#endif
}

} // namespace quillan
