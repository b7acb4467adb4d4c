/*
 * Runs a command line in a temporary folder whose files serve as its standard streams.
 */
#include "support/program.h"

#include <cstdlib>
#include <filesystem>

#include "engine/format.h"
#include "support/temporary_folder.h"

namespace quillan {

ProgramResult runProgram(const std::string& commandLine, const std::string& input) {
    const TemporaryFolder streams;
    streams.write("in", input);
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The braces make the redirections cover the whole line: in `a; b`, both commands write to
    // out, where otherwise only b would.
    const int status = std::system(format("cd '%s' && PATH='%s':$PATH && { %s; } <in >out 2>err",
                                          streams.path().c_str(), programs.c_str(), commandLine.c_str())
                                       .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, streams.read("out"), streams.read("err")};
}

} // namespace quillan
