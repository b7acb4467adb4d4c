#include "platform/shell/system_opener.h"

#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/format.h"
#include "engine/log.h"

namespace quillan {
namespace {

/// The opener would take anything else for one of its options, or for a file to run.
bool isWebOrMail(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
}

} // namespace

void openWithSystem(std::string_view address) {
    std::string program = "xdg-open";
    std::string argument(address);
    if (!isWebOrMail(address))
        return logWarning(format("not a web or mail address: %s", argument.c_str()));

    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return logWarning(format("cannot open %s with xdg-open: %s", argument.c_str(), std::strerror(error)));
    // The opener may last as long as the browser that it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace quillan
