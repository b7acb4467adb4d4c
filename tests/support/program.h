#pragma once

#include <string>

namespace quillan {

struct ProgramResult {
    /// -1 when a signal ended it.
    int status;
    std::string output;
    std::string errors;
};

/// Runs a shell command line that finds this build's programs first on its path.
ProgramResult runProgram(const std::string& commandLine, const std::string& input = {});

} // namespace quillan
