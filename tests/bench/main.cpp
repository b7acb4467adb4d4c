/*
 * Runs the benchmarks named on the command line, or every registered one if no name is given. They
 * run one after another, each in a forked child whose wait status tells how it ended. The program
 * succeeds only if each name was found and its child ended with status 0.
 */
#include <algorithm>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/benchmark.h"

namespace quillan {
namespace {

/// The game's state is global, so each benchmark gets a process.
bool runApart(const Benchmark& benchmark) {
    // std::endl empties the buffer before the fork. Otherwise the child would inherit the
    // unwritten name and print it a second time from std::exit.
    std::cout << benchmark.name << std::endl;
    const pid_t child = fork();
    if (child == 0) {
        benchmark.run();
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

bool runNamed(std::string_view name) {
    const auto& all = Benchmark::all();
    if (const auto found = std::ranges::find(all, name, &Benchmark::name); found != all.end())
        return runApart(**found);
    std::cerr << "quillan-bench: no benchmark is called " << name << ". There are:";
    for (const Benchmark* benchmark : all)
        std::cerr << ' ' << benchmark->name;
    std::cerr << '\n';
    return false;
}

} // namespace
} // namespace quillan

int main(int argc, char** argv) {
    using namespace quillan;
    std::vector<std::string_view> names(argv + 1, argv + argc);
    if (names.empty())
        for (const Benchmark* benchmark : Benchmark::all())
            names.push_back(benchmark->name);
    return std::ranges::count_if(names, runNamed) == std::ssize(names) ? EXIT_SUCCESS : EXIT_FAILURE;
}
