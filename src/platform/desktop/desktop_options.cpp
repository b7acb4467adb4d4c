/*
 * Reads the command line into DesktopOptions, leaving the defaults for flags that are not given.
 */
#include "platform/desktop/desktop_options.h"

#include <CLI/CLI.hpp>

namespace quillan {

std::optional<DesktopOptions> parseFlags(int argc, char** argv) {
    DesktopOptions options;
    CLI::App flags("Quillan: run a food truck in 27 countries.", "quillan");
    flags.add_option("--save-dir", options.saveDir, "Where progress is kept (default: ~/.local/share/Quillan)")
        ->option_text("DIR");
    flags
        .add_option("--cloud-dir", options.cloudDir,
                    "Where signing in keeps progress (default: inside the save folder)")
        ->option_text("DIR");
    // The folder must already exist, or parsing fails; the two folders above are not checked here.
    flags.add_option("--assets", options.assetsDir, "Images, sounds, fonts and texts that replace the built-in ones")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    flags.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    flags.add_flag("--mute", options.mute, "Play without sound");
    flags.set_version_flag("--version", "Quillan " QUILLAN_VERSION);
    // CLI11 reports help and version requests by throwing Success, which is itself a ParseError,
    // so it has to be caught first. Its exit prints the requested text.
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        flags.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Rethrown as a plain runtime_error, so callers need not know the library.
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    return options;
}

} // namespace quillan
