#pragma once

#include <functional>
#include <sys/types.h>

namespace quillan {

/// Does some work in a copy of this process. The game's state is global, so a restart takes a process of its own.
/// The work fails by throwing, which is reported on standard error.
class ChildProcess {
public:
    /// One that takes longer in real time is taken to hang, and is ended.
    static constexpr unsigned kUsualSeconds = 500;

    explicit ChildProcess(const std::function<void()>& work, unsigned seconds = kUsualSeconds);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the end.
    [[nodiscard]] bool succeeds();
    /// Sends SIGKILL, and says whether it was that which ended the process.
    bool kill();

private:
    int awaitStatus();

    /// 0 once it has ended.
    pid_t id_;
};

} // namespace quillan
