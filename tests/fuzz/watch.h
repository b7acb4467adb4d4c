#pragma once

#include <string>

namespace quillan::fuzz {

/// Names the run that crashes, trips a sanitizer or hangs, on standard error as it was when the watch began, beside
/// what the sanitizer reports or the stack of where the run hangs, whatever the game does with standard error
/// meanwhile; then the process ends. A quiet watch sends what the game and its libraries say to /dev/null.
class Watch {
public:
    explicit Watch(bool quiet);
    Watch(const Watch&) = delete;

    /// From now until the next run, a failure is that of this one; one that takes longer than `kLongestRunSeconds`
    /// until `end` hangs.
    void begin(const std::string& run);
    /// The last run again, for what it left behind as that ends.
    void resume();
    void end();
    /// On the standard error that the watch began with.
    void say(const std::string& line) const;

    static constexpr int kLongestRunSeconds = 10;
};

} // namespace quillan::fuzz
