#pragma once

#include <memory>

#include "core/shell.h"
#include "platform/shell/cloud_storage.h"

namespace quillan {

/// The shell of a game on a desktop: no ads, videos that reward at once, a local account, and every pack built in.
/// It is the game's shell for as long as it lives.
class DesktopShell final : public Shell {
public:
    /// Without a cloud folder the documents go inside the save folder, reached from where it is held, and without that
    /// either they stay in memory.
    DesktopShell(const HeldFolder* saveFolder, const std::string& cloudFolder);
    DesktopShell(const DesktopShell&) = delete;
    ~DesktopShell() override;

    std::optional<bool> call(const ShellMethod& method, const ShellArguments& arguments) override;
    bool bundlesPack(int) const override { return true; }

    /// The player has asked to leave the app.
    bool wantsToLeave() const { return wantsToLeave_; }

private:
    std::unique_ptr<CloudStorage> cloud_;
    bool wantsToLeave_ = false;
};

} // namespace quillan
