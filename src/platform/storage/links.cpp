#include "platform/storage/links.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "engine/format.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;

/// As many links as the system follows in one path.
constexpr int kMostLinks = 40;
/// Opened to look at a name, not to read it: a link as itself, and a pipe without waiting for a writer.
constexpr int kLookingAt = O_PATH | O_NOFOLLOW | O_CLOEXEC;

using Steps = std::deque<std::string>;

/// The names of PATH in order, ahead of what is still to be followed. "." stands for nothing.
void prepend(Steps& steps, const std::string& path) {
    Steps parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (const std::string part = path.substr(start, end - start); !part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    steps.insert(steps.begin(), parts.begin(), parts.end());
}

std::string targetOf(const Descriptor& link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlinkat(link.get(), "", target.data(), target.size());
    if (length < 0)
        throw LinkFault(std::strerror(errno));
    if (length == 0)
        throw LinkFault(std::strerror(ENOENT));
    target.resize(length);
    return target;
}

/// Only a link of the player's or of root's counts. The system itself also follows one that the owner of its folder
/// made, who could put anything there anyway; but that owner's links would lead the player's writes out of the folder.
bool mayFollow(const struct stat& link) {
    return link.st_uid == geteuid() || link.st_uid == 0;
}

Descriptor opened(const char* folder) {
    Descriptor found(open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!found)
        throw LinkFault(std::strerror(errno), folder);
    return found;
}

/// Puts what the link NAME in FOLDER leads to in its place among the steps, once the link is judged.
void follow(const Descriptor& link, const struct stat& status, Descriptor& folder, Steps& steps,
            const std::string& name) {
    if (!mayFollow(status))
        throw LinkFault(format("%s is a link that another user made", (folder.shownPath() / name).c_str()));
    const std::string target = targetOf(link);
    if (target.starts_with('/'))
        folder = opened("/");
    prepend(steps, target);
}

/// What a walk is to end on.
enum class Goal { Name, Folder, MadeFolder };

/// Takes STEPS from FOLDER, following and judging each link on the way. A walk to a name ends on its last step, which
/// may be missing; one to a folder ends where the steps run out, making what is missing on the way if need be.
LinkEnd walk(Descriptor folder, Steps steps, Goal goal) {
    bool made = false;
    for (int links = 0; !steps.empty();) {
        std::string step = std::move(steps.front());
        steps.pop_front();
        const bool last = steps.empty() && goal == Goal::Name;
        Descriptor found(openat(folder.get(), step.c_str(), kLookingAt));
        const int error = errno;
        if (!found && error == ENOENT && goal == Goal::MadeFolder && !std::exchange(made, true)) {
            // Whatever has the name by the next look is judged as anything else on the way.
            if (mkdirat(folder.get(), step.c_str(), 0700) != 0 && errno != EEXIST)
                throw LinkFault(std::strerror(errno), folder.shownPath() / step);
            steps.push_front(std::move(step));
            continue;
        }
        made = false;
        if (!found && last && error == ENOENT)
            return {std::move(folder), step, Descriptor(), {}, links > 0};
        if (!found)
            throw LinkFault(std::strerror(error), last ? fs::path() : folder.shownPath() / step);
        struct stat status {};
        if (fstat(found.get(), &status) != 0)
            throw LinkFault(std::strerror(errno));
        if (S_ISLNK(status.st_mode) && ++links > kMostLinks)
            throw LinkFault(std::strerror(ELOOP));
        if (S_ISLNK(status.st_mode))
            follow(found, status, folder, steps, step);
        else if (last)
            return {std::move(folder), step, std::move(found), status, links > 0};
        else if (S_ISDIR(status.st_mode))
            folder = std::move(found);
        else
            throw LinkFault(std::strerror(ENOTDIR), folder.shownPath() / step);
    }
    // Only a name of a folder, such as "..", ends a walk to a name on no name.
    if (goal == Goal::Name)
        throw LinkFault(std::strerror(EISDIR));
    return {std::move(folder)};
}

} // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

Descriptor::~Descriptor() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

std::string Descriptor::path() const {
    return format("/proc/self/fd/%d", descriptor_);
}

bool Descriptor::isShownOpen() const {
    struct stat held {};
    struct stat shown {};
    return fstat(descriptor_, &held) == 0 && stat(path().c_str(), &shown) == 0 && held.st_dev == shown.st_dev &&
           held.st_ino == shown.st_ino;
}

Descriptor Descriptor::duplicate() const {
    Descriptor copy(fcntl(descriptor_, F_DUPFD_CLOEXEC, 0));
    if (!copy)
        throw std::system_error(errno, std::system_category());
    return copy;
}

fs::path Descriptor::shownPath() const {
    std::error_code unknown;
    const fs::path shown = fs::read_symlink(path(), unknown);
    return unknown ? fs::path(path()) : shown;
}

LinkEnd followLinks(const Descriptor& start, const std::string& name) {
    Steps steps;
    prepend(steps, name);
    try {
        return walk(start.duplicate(), std::move(steps), Goal::Name);
    } catch (const std::system_error& error) {
        throw LinkFault(error.code().message());
    }
}

HeldFolder reachFolder(const fs::path& folder, bool make, const HeldFolder* from) {
    Steps steps;
    prepend(steps, folder);
    const bool fromRoot = folder.is_absolute();
    Descriptor start;
    try {
        start = fromRoot ? opened("/") : from ? from->descriptor.duplicate() : opened(".");
    } catch (const std::system_error& error) {
        throw LinkFault(error.code().message());
    }
    LinkEnd end = walk(std::move(start), std::move(steps), make ? Goal::MadeFolder : Goal::Folder);
    return {std::move(end.folder), fromRoot || !from ? folder : from->name / folder};
}

} // namespace quillan
