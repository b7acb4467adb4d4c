/*
 * Forks a child that runs the work and exits with its result, which the parent reads from the wait
 * status; the child is reaped once, by `succeeds`, `kill` or the destructor.
 */
#include "support/child_process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace quillan {
namespace {

int statusOf(const std::function<void()>& work) {
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

ChildProcess::ChildProcess(const std::function<void()>& work, unsigned seconds) {
    // Otherwise text still buffered would be copied into the child and printed twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0)
        throw std::runtime_error("cannot start a process");
    if (id_ == 0) {
        // SIGALRM ends the child, so a hang counts as failure.
        alarm(seconds);
        // Not _exit: the leak check runs on the way out.
        std::exit(statusOf(work));
    }
}

ChildProcess::~ChildProcess() {
    // With an id of 0, ::kill would signal the whole process group.
    if (id_ != 0)
        kill();
}

bool ChildProcess::succeeds() {
    const int status = awaitStatus();
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "the process ended by a signal: %s\n", strsignal(WTERMSIG(status)));
    return status == 0;
}

bool ChildProcess::kill() {
    ::kill(id_, SIGKILL);
    // False if the child had already ended by itself.
    const int status = awaitStatus();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::awaitStatus() {
    int status = -1;
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
}

} // namespace quillan
