#pragma once

#include <string>

namespace quillan::fuzz {

/// Names the run that crashes, trips a sanitizer or hangs, on standard error as it was when the watch began; then
/// the process ends. A quiet watch sends what the game and its libraries say there to /dev/null meanwhile.
class Watch {
public:
    explicit Watch(bool quiet);
    Watch(const Watch&) = delete;

    /// From now until the next run, a failure is that of this one; one that takes longer than `kLongestRunSeconds`
    /// until `end` hangs.
    void begin(const std::string& run);
    void end();
    /// On the standard error that the watch began with.
    void say(const std::string& line) const;

    static constexpr int kLongestRunSeconds = 10;
};

} // namespace quillan::fuzz
