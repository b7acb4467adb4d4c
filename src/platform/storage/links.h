#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace quillan {

/// A file descriptor, closed with this object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    /// A name of the same file that the system resolves through this descriptor, whatever has since been renamed.
    std::string path() const;
    /// Whether path() leads to this very file, as it does where /proc is mounted.
    bool isShownOpen() const;
    /// Another descriptor of the same open file. Throws std::system_error.
    Descriptor duplicate() const;
    /// The file's name as the system last knew it, for messages.
    std::filesystem::path shownPath() const;

private:
    int descriptor_ = -1;
};

/// Why a chain of links leads nowhere that may be used, worded for the player.
class LinkFault : public std::runtime_error {
public:
    explicit LinkFault(const std::string& reason, std::filesystem::path folder = {})
        : std::runtime_error(reason), folder_(std::move(folder)) {}

    /// The folder on the way that could not be entered, or empty when the fault is a link's.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

/// Where a chain of links ends: a name in a folder, both held as they were found.
struct LinkEnd {
    Descriptor folder;
    std::string name;
    /// Empty when nothing has that name. Never a link.
    Descriptor file;
    struct stat status {};
    /// Whether a link led here.
    bool linked = false;

    std::filesystem::path shownPath() const { return folder.shownPath() / name; }
};

/// Follows NAME from FOLDER through every link on the way, each judged as it is read: only one that the player or root
/// made is followed. Another user, even one who owns a folder on the way and so may replace what is in it, cannot lead
/// the game anywhere else, and each step works from the folder that the last one found, so no link can be swapped in
/// between. Throws LinkFault.
LinkEnd followLinks(const Descriptor& folder, const std::string& name);

/// A folder reached once and held open, so that whatever takes its name later leads nothing of the game elsewhere.
struct HeldFolder {
    Descriptor descriptor;
    /// The name that it was reached by, for messages.
    std::filesystem::path name;
};

/// Reaches FOLDER one step at a time by the rule of followLinks, from the root or, for a relative name, from FROM or
/// else the working folder. MAKE makes each missing folder on the way, for the player alone. Throws LinkFault.
HeldFolder reachFolder(const std::filesystem::path& folder, bool make, const HeldFolder* from = nullptr);

} // namespace quillan
