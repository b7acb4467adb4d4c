#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quillan {

/// Defining one, in any file of this folder, adds it to quillan-bench. Each runs in a process of its own.
///
///     const Benchmark kSums("sums", [] { report("adding up", timeEach(100, addUp).mean(), "ms", 0.5); });
struct Benchmark {
    Benchmark(std::string_view name, void (*run)());

    static const std::vector<const Benchmark*>& all();

    std::string_view name;
    void (*run)();
};

/// Milliseconds of processor time, so that a busy machine distorts them little.
class Timings {
public:
    void time(const std::function<void()>& work);

    double mean() const;
    double percentile(double percent) const;

private:
    std::vector<double> milliseconds_;
};

Timings timeEach(int times, const std::function<void()>& work);
double residentMegabytes();

/// Prints one figure, and whether it is within its budget.
void report(std::string_view what, double value, std::string_view unit, std::optional<double> budget = {});

} // namespace quillan
