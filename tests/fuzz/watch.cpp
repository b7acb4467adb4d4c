#include "fuzz/watch.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace quillan::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

/// Standard error as the watch found it.
int reports = STDERR_FILENO;
/// The run that is under way or was the last, as a signal handler can read it: what a run leaves to the mixing
/// thread may fail after it.
char run[512];
std::atomic<Clock::rep> startedAt = 0;
/// When a sanitizer last printed: a report that is being written is not a hang.
std::atomic<Clock::rep> spokeAt = 0;
std::atomic<bool> overdue = false;
std::atomic<bool> told = false;
pthread_t runner;

Clock::rep now() {
    return Clock::now().time_since_epoch().count();
}

Clock::rep ticks(std::chrono::seconds span) {
    return std::chrono::duration_cast<Clock::duration>(span).count();
}

void tell(const char* text, std::size_t left) {
    while (left > 0) {
        const ssize_t written = write(reports, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

/// Made whole first, so that the line stays whole beside what another thread reports meanwhile.
void tellRun(std::string_view what) {
    constexpr std::string_view kName = "quillan-fuzz: ";
    const std::size_t runBytes = strnlen(run, sizeof run);
    char line[kName.size() + sizeof run + 16];
    if (runBytes == 0 || what.size() > sizeof line - kName.size() - runBytes)
        return;
    std::memcpy(line, kName.data(), kName.size());
    std::memcpy(line + kName.size(), run, runBytes);
    std::memcpy(line + kName.size() + runBytes, what.data(), what.size());
    tell(line, kName.size() + runBytes + what.size());
}

/// Once, however many threads fail.
void tellFailure() {
    if (!told.exchange(true))
        tellRun(overdue ? " hangs\n" : " failed\n");
}

[[maybe_unused]] void onSignal(int signal) {
    tellFailure();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// A sanitizer that is printing, maybe a report, is given a little longer, though not for ever: it may be warning
/// of each allocation that it refuses to a decoder that hangs.
bool isOverdue() {
    const Clock::rep began = startedAt;
    const Clock::rep late = now() - began - ticks(std::chrono::seconds(Watch::kLongestRunSeconds));
    const Clock::rep grace = ticks(std::chrono::seconds(2));
    return began != 0 && late > 0 && (now() - spokeAt > grace || late > 2 * grace);
}

/// Aborts the thread of the runs, whose handler of the signal shows where it is; if that does not end the process,
/// as where it is holds a lock that reporting needs, the process ends without it.
void watchForHangs() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!isOverdue())
            continue;
        overdue = true;
        pthread_kill(runner, SIGABRT);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        tellFailure();
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    }
}

} // namespace
} // namespace quillan::fuzz

#ifdef __SANITIZE_ADDRESS__
namespace {

/// Whether standard error leads elsewhere than where the watch found it, such as to /dev/null.
bool errorsAreElsewhere() {
    struct stat errors {};
    struct stat found {};
    return fstat(STDERR_FILENO, &errors) != 0 || fstat(quillan::fuzz::reports, &found) != 0 ||
           errors.st_dev != found.st_dev || errors.st_ino != found.st_ino;
}

} // namespace

/// Leaks of the libraries would drown the reports; a decoder that asks for gigabytes is told no, as it would be on a
/// small machine; and one that takes them all the same ends the run. An abort, such as a failed assertion of the
/// standard library, is reported with its stack as a crash is.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=2048:hard_rss_limit_mb=3072:"
           "handle_abort=1:handle_sigill=1";
}

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Every sanitizer prints through this as well as to its own file, which may be standard error sent elsewhere, or a
/// descriptor that is closed: GCC's two sanitizers are libraries of their own, each with its own file, and the
/// undefined-behaviour one sets the other's back to standard error when it first reports.
extern "C" [[gnu::visibility("default")]] void __sanitizer_on_print(const char* text) {
    using namespace quillan::fuzz;
    spokeAt = now();
    if (errorsAreElsewhere())
        tell(text, std::strlen(text));
}

/// The undefined-behaviour sanitizer of GCC ends the process without the other's call at death.
extern "C" [[gnu::visibility("default")]] void __ubsan_on_report() {
    quillan::fuzz::tellFailure();
}
#endif

namespace quillan::fuzz {

Watch::Watch(bool quiet) {
    reports = dup(STDERR_FILENO);
    if (quiet)
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    runner = pthread_self();
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers report every deadly signal themselves, and call back.
    __sanitizer_set_death_callback(tellFailure);
#else
    for (const int signal : {SIGABRT, SIGILL, SIGSEGV, SIGBUS, SIGFPE})
        std::signal(signal, onSignal);
#endif
    std::thread(watchForHangs).detach();
}

void Watch::begin(const std::string& what) {
    std::snprintf(run, sizeof run, "%s", what.c_str());
    startedAt = now();
}

void Watch::resume() {
    startedAt = now();
}

void Watch::end() {
    startedAt = 0;
}

void Watch::say(const std::string& line) const {
    tell((line + "\n").c_str(), line.size() + 1);
}

} // namespace quillan::fuzz
