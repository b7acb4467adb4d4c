#pragma once

#include <optional>
#include <string>

namespace quillan {

struct DesktopOptions {
    /// Without one, the system's folder for preferences.
    std::string saveDir;
    /// Without one, a folder inside the save folder.
    std::string cloudDir;
    std::string assetsDir;
    bool fullscreen = false;
    bool mute = false;
};

/// Gives nothing when the flags only asked for the help or the version, which it prints.
/// Throws std::runtime_error for a bad flag.
std::optional<DesktopOptions> parseFlags(int argc, char** argv);

} // namespace quillan
