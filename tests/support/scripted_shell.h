#pragma once

#include <set>

#include "core/shell.h"
#include "platform/shell/cloud_storage.h"

namespace quillan {

/// A shell that a test steers. It takes over from the game's shell for as long as it lives:
///
///     Game game;
///     ScriptedShell shell;
///     shell.hiddenPacks = {2};
///     shell.holdsAnswers = true;
///
/// Like any shell's, its answers reach the game with the next frame.
class ScriptedShell final : public Shell {
public:
    struct Call {
        std::string method;
        ShellArguments arguments;
    };

    ScriptedShell();
    ScriptedShell(const ScriptedShell&) = delete;
    ~ScriptedShell() override;

    std::optional<bool> call(const ShellMethod& method, const ShellArguments& arguments) override;
    bool bundlesPack(int truck) const override { return !hiddenPacks.contains(truck); }

    /// How often the game has called a method.
    int count(std::string_view method) const;

    /// The requests whose answers are being held, oldest first: sign-in and sign-out, reads, videos and downloads.
    const std::vector<Call>& waiting() const { return waiting_; }
    /// Lets a waiting request succeed. A download brings its packs out of hiding.
    void answer(int index = 0);
    void answerAll();
    /// A read fails, a download is cancelled, and the others come to nothing.
    void fail(int index = 0);

    /// Otherwise every request succeeds at once.
    bool holdsAnswers = false;
    bool online = true;
    bool newVersionInstalled = false;
    std::set<int> hiddenPacks;
    std::set<std::string> missingMethods;
    MemoryCloud cloud;
    std::vector<Call> calls;

private:
    Call take(int index);
    void deliverPacks(const std::vector<std::string>& archives);

    Shell* previous_;
    std::vector<Call> waiting_;
};

} // namespace quillan
