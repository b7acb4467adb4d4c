/*
 * Runs the game with the options from its command line and exits with success where there are none
 * or play() returns true, otherwise with failure.
 */
#include <stdexcept>

#include "engine/log.h"
#include "platform/desktop/desktop_platform.h"

int main(int argc, char** argv) {
    using namespace quillan;
    try {
        const std::optional<DesktopOptions> options = parseFlags(argc, argv);
        if (!options || DesktopPlatform(*options).play())
            return EXIT_SUCCESS;
        logWarning("the latest progress could not be saved");
    } catch (const StartRefusal&) {
    } catch (const std::runtime_error& error) {
        logWarning(error.what());
    }
    return EXIT_FAILURE;
}
