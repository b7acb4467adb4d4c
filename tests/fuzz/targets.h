#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillan::fuzz {

/// One of the game's ways into an outside file, taken by each file in turn, in this process.
class Target {
public:
    virtual ~Target() = default;
    virtual void take(const std::string& bytes) = 0;
};

/// "music": streamed, looped past its end, paused, resumed and played again; "effect": checked, decoded, played
/// once and looped; "picture": its size read and then drawn at two scales; "font": a line in three scripts measured
/// and drawn; "fault": a fault of the fuzzer's own that a file names, for testing how each is reported. Null for
/// another kind.
std::unique_ptr<Target> targetOf(std::string_view kind);

} // namespace quillan::fuzz
