#include "platform/shell/desktop_shell.h"

#include <string_view>

#include "core/publisher_settings.h"
#include "core/shell_callbacks.h"
#include "platform/shell/local_account.h"

namespace quillan {
namespace {

std::unique_ptr<CloudStorage> openCloud(const HeldFolder* saveFolder, const std::string& cloudFolder) {
    if (!cloudFolder.empty())
        return std::make_unique<CloudFolder>(cloudFolder);
    if (saveFolder)
        return std::make_unique<CloudFolder>("cloud", saveFolder);
    return std::make_unique<MemoryCloud>();
}

} // namespace

DesktopShell::DesktopShell(const HeldFolder* saveFolder, const std::string& cloudFolder)
    : cloud_(openCloud(saveFolder, cloudFolder)) {
    setShell(this);
    callback::GetCurrentVersion(QUILLAN_VERSION);
}

DesktopShell::~DesktopShell() {
    setShell(nullptr);
}

std::optional<bool> DesktopShell::call(const ShellMethod& method, const ShellArguments& arguments) {
    const std::string_view name = method.name;
    if (name == "getInstance")
        wantsToLeave_ = true;
    else if (name == "showVideoAd")
        callback::getReward();
    else if (name == "signin")
        local_account::signIn();
    else if (name == "signout")
        callback::SignOutSuccessfully();
    else if (name == "readDataFromDocument")
        local_account::readDocument(*cloud_, arguments);
    else if (name == "addDataToDocument")
        return local_account::writeDocument(*cloud_, arguments) ? std::optional(true) : std::nullopt;
    else if (name == "OpenEmailComposer")
        openPage(Page::SupportMail);
    else if (name == "MoreAppBTNOnClickListenerF")
        openPage(Page::Developer);
    else if (name == "isInternetConnected")
        return true; // The local account is always within reach.
    else
        return std::nullopt;
    return true;
}

} // namespace quillan
