/*
 * Plays a script from a file or from standard input on a Driver set up by the command-line
 * options. runScript passes on one line at a time and prints each answer as it comes. The first
 * error ends the run: runScript puts the line number in front, and main prints the message and
 * returns 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "driver/driver.h"

namespace quillan {
namespace {

void runScript(Driver& driver, std::istream& script) {
    std::string line;
    // Blank and comment lines are counted too, so the number matches the line in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Ending with std::endl flushes each answer, so a program at the other end of a pipe
            // can read it before it sends the next line.
            if (const auto answer = driver.run(line))
                std::cout << *answer << std::endl;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

int drive(int argc, char** argv) {
    HeadlessOptions options;
    std::string scriptPath;
    CLI::App flags("Plays Quillan without a window, at 60 frames per virtual second.", "quillan-drive");
    flags.add_option("--save-dir", options.saveDir, "Where progress is kept (default: in memory)");
    flags.add_option("--cloud-dir", options.cloudDir, "Where cloud documents are kept (default: with the save)");
    flags.add_option("--assets", options.assetsDir, "Files that replace the built-in ones")
        ->check(CLI::ExistingDirectory);
    flags.add_option("--seed", options.seed, "Seed of the random numbers")->capture_default_str();
    flags.add_option("--now", options.now, "Local time at the start")->capture_default_str();
    flags.add_option("script", scriptPath, "One command a line (default: standard input)")->check(CLI::ExistingFile);
    flags.footer("Commands:" + Driver::usage());
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests such as --help arrive as CLI::Success. Real parse errors are not caught here;
        // they derive from std::runtime_error and so reach main.
        return flags.exit(request);
    }

    std::ifstream file(scriptPath);
    // Without a path the stream fails to open as well, which is no error then, because standard
    // input is used.
    if (!scriptPath.empty() && !file)
        throw std::runtime_error("cannot read " + scriptPath);
    Driver driver(options);
    runScript(driver, scriptPath.empty() ? std::cin : file);
    return 0;
}

} // namespace
} // namespace quillan

int main(int argc, char** argv) {
    try {
        return quillan::drive(argc, argv);
    } catch (const std::runtime_error& error) {
        std::cerr << "quillan-drive: " << error.what() << '\n';
        return 1;
    }
}
