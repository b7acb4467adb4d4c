/*
 * Implements the registry, timer and report behind the benchmarks. Constructing a Benchmark
 * records its address, so the object has to stay alive, and all() lists what was recorded.
 */
#include "bench/benchmark.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <unistd.h>

namespace quillan {
namespace {

std::vector<const Benchmark*>& registry() {
    // A local static is built on first use, so benchmarks defined in other files can register
    // during static initialisation in any order.
    static std::vector<const Benchmark*> benchmarks;
    return benchmarks;
}

double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace

Benchmark::Benchmark(std::string_view name, void (*run)()) : name(name), run(run) {
    registry().push_back(this);
}

const std::vector<const Benchmark*>& Benchmark::all() {
    return registry();
}

void Timings::time(const std::function<void()>& work) {
    const double start = processorMilliseconds();
    work();
    milliseconds_.push_back(processorMilliseconds() - start);
}

double Timings::mean() const {
    return std::accumulate(milliseconds_.begin(), milliseconds_.end(), 0.0) / milliseconds_.size();
}

double Timings::percentile(double percent) const {
    std::vector<double> sorted = milliseconds_;
    std::sort(sorted.begin(), sorted.end());
    // Truncates to a whole index without interpolating: for 300 samples the 99th percentile is 299
    // * 99 / 100 = 296.01, so index 296.
    return sorted.at(static_cast<std::size_t>((sorted.size() - 1) * percent / 100));
}

Timings timeEach(int times, const std::function<void()>& work) {
    Timings timings;
    while (times-- > 0)
        timings.time(work);
    return timings;
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The first two fields of statm count pages, total and then resident, hence the multiplication
    // by the page size below.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

void report(std::string_view what, double value, std::string_view unit, std::optional<double> budget) {
    // A string_view need not end in a null character, which %s relies on, so both are copied into
    // strings first.
    std::printf("  %-60s %9.3f %-3s", std::string(what).c_str(), value, std::string(unit).c_str());
    if (budget)
        std::printf(" (%s %g)", value <= *budget ? "within" : "OVER", *budget);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace quillan
