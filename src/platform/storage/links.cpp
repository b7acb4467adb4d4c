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

/// The rule of the system for folders that everyone may write: a link counts if its owner follows it, or owns its
/// folder and so could have put anything there anyway.
bool mayFollow(const struct stat& link, const Descriptor& folder) {
    struct stat owner {};
    return link.st_uid == geteuid() || (fstat(folder.get(), &owner) == 0 && link.st_uid == owner.st_uid);
}

Descriptor rootFolder() {
    Descriptor root(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!root)
        throw LinkFault(std::strerror(errno));
    return root;
}

/// Puts what the link NAME in FOLDER leads to in its place among the steps, once the link is judged.
void follow(const Descriptor& link, const struct stat& status, Descriptor& folder, Steps& steps,
            const std::string& name) {
    if (!mayFollow(status, folder))
        throw LinkFault(format("%s is a link that another user made", (folder.shownPath() / name).c_str()));
    const std::string target = targetOf(link);
    if (target.starts_with('/'))
        folder = rootFolder();
    prepend(steps, target);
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

Descriptor openFolder(const fs::path& folder) {
    Descriptor opened(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!opened)
        throw std::system_error(errno, std::system_category());
    return opened;
}

LinkEnd followLinks(const Descriptor& start, const std::string& name) {
    Steps steps;
    prepend(steps, name);
    Descriptor folder;
    try {
        folder = start.duplicate();
    } catch (const std::system_error& error) {
        throw LinkFault(error.code().message());
    }
    for (int links = 0; !steps.empty();) {
        const std::string step = std::move(steps.front());
        steps.pop_front();
        const bool last = steps.empty();
        Descriptor found(openat(folder.get(), step.c_str(), kLookingAt));
        const int error = errno;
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
    // Only a name of a folder, such as "..", ends on no name.
    throw LinkFault(std::strerror(EISDIR));
}

} // namespace quillan
