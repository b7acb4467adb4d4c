/*
 * Takes the place of the running shell while it lives, records the calls it supports and plays the
 * platform's part in answering them. Plain questions are answered at once. Requests that expect a
 * callback pass through waiting_, from which answer() or fail() takes them. With holdsAnswers set
 * they stay there until a test settles them.
 */
#include "support/scripted_shell.h"

#include <algorithm>

#include "core/packs.h"
#include "core/shell_callbacks.h"
#include "platform/shell/local_account.h"

namespace quillan {
namespace {

bool isDownload(const std::string& method) {
    return method == "downloadFilesFromURL" || method == "downloadAllFilesFromURL";
}

bool expectsAnswer(const std::string& method) {
    return isDownload(method) || method == "signin" || method == "signout" || method == "readDataFromDocument" ||
           method == "showVideoAd";
}

} // namespace

// The former shell is noted before this one replaces it, and the destructor puts it back, so
// nested ones have to end in reverse order.
ScriptedShell::ScriptedShell() : previous_(&shell()) {
    setShell(this);
}

ScriptedShell::~ScriptedShell() {
    setShell(previous_);
}

std::optional<bool> ScriptedShell::call(const ShellMethod& method, const ShellArguments& arguments) {
    const std::string name = method.name;
    // Returns before the call is recorded, so count() does not see calls to missing methods.
    if (missingMethods.contains(name))
        return std::nullopt;
    calls.push_back({name, arguments});

    if (name == "isInternetConnected")
        return online;
    if (name == "CheckInstalledAppVersion")
        return newVersionInstalled;
    if (name == "isDownloadAllRunning")
        return std::ranges::count(waiting_, "downloadAllFilesFromURL", &Call::method) > 0;
    if (name == "addDataToDocument")
        return local_account::writeDocument(cloud, arguments);
    if (expectsAnswer(name)) {
        // The new request is last, so with two held ones before it, it is answered at index 2 and
        // they stay waiting.
        waiting_.push_back(calls.back());
        if (!holdsAnswers)
            answer(static_cast<int>(waiting_.size()) - 1);
    }
    return true;
}

int ScriptedShell::count(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls, method, &Call::method));
}

void ScriptedShell::answer(int index) {
    // The request leaves waiting_ before its callback runs, because the callback may call the
    // shell again and add another.
    const auto [method, arguments] = take(index);
    if (method == "signin")
        local_account::signIn();
    else if (method == "signout")
        callback::SignOutSuccessfully();
    else if (method == "readDataFromDocument")
        local_account::readDocument(cloud, arguments);
    else if (method == "showVideoAd")
        callback::getReward();
    else if (method == "downloadFilesFromURL")
        deliverPacks({std::get<std::string>(arguments[0])});
    else
        deliverPacks(std::get<std::vector<std::string>>(arguments[0]));
}

void ScriptedShell::answerAll() {
    // Tests the list anew each time, so requests made by the callbacks are answered too.
    while (!waiting_.empty())
        answer();
}

// Sign-in, sign-out and video requests are dropped without any callback.
void ScriptedShell::fail(int index) {
    const std::string method = take(index).method;
    if (method == "readDataFromDocument")
        callback::readDataFailCallback();
    else if (isDownload(method))
        callback::downLoadCancelCallback(true);
}

ScriptedShell::Call ScriptedShell::take(int index) {
    // at() throws std::out_of_range for a bad index, before anything is erased.
    Call request = waiting_.at(index);
    waiting_.erase(waiting_.begin() + index);
    return request;
}

void ScriptedShell::deliverPacks(const std::vector<std::string>& archives) {
    callback::getDownloadPercentage("100");
    for (const std::string& archive : archives) {
        // A pack stops being hidden before its success is reported, so the callback already finds
        // it there.
        std::erase_if(hiddenPacks, [&](int truck) { return getZipFileName(truck, truck) == archive; });
        callback::downloadFIleSuccess(archive);
    }
    callback::DownloadFinishCallback();
}

} // namespace quillan
