#include "fuzz/watch.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>

/// Leaks of the libraries would drown the reports; a decoder that asks for gigabytes is told no, as it would be on a
/// small machine; and one that takes them all the same ends the run.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=2048:hard_rss_limit_mb=3072";
}

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
#endif

namespace quillan::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

int reports = STDERR_FILENO;
/// The run that is under way or was the last, as a signal handler can read it: what a run leaves to the mixing
/// thread may fail after it.
char run[512];
std::atomic<Clock::rep> startedAt = 0;

void tell(const char* text) {
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = write(reports, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void tellRun(const char* what) {
    if (run[0] == '\0')
        return;
    tell("quillan-fuzz: ");
    tell(run);
    tell(what);
}

void tellFailure() {
    tellRun(" failed\n");
}

void onSignal(int signal) {
    tellFailure();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watchForHangs() {
    const auto longest = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(Watch::kLongestRunSeconds));
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Clock::rep began = startedAt;
        if (began != 0 && Clock::now().time_since_epoch().count() - began > longest.count()) {
            tellRun(" hangs\n");
            std::signal(SIGABRT, SIG_DFL);
            std::abort();
        }
    }
}

} // namespace

Watch::Watch(bool quiet) {
    if (quiet) {
        reports = dup(STDERR_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    }
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(reports)));
    __sanitizer_set_death_callback(tellFailure);
    // The sanitizers take the other signals, and call back.
    const int signals[] = {SIGABRT, SIGILL};
#else
    const int signals[] = {SIGABRT, SIGILL, SIGSEGV, SIGBUS, SIGFPE};
#endif
    for (const int signal : signals)
        std::signal(signal, onSignal);
    std::thread(watchForHangs).detach();
}

void Watch::begin(const std::string& what) {
    std::snprintf(run, sizeof run, "%s", what.c_str());
    startedAt = Clock::now().time_since_epoch().count();
}

void Watch::end() {
    startedAt = 0;
}

void Watch::say(const std::string& line) const {
    tell((line + "\n").c_str());
}

} // namespace quillan::fuzz
