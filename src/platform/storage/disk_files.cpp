/*
 * Finds files by name on disk and opens them for reading at any offset. Lookups go through
 * locate(), which tries the assets folder and then the search paths in order, and gives an empty
 * path when neither has the file. An opened file holds its own descriptor, so a later change of
 * search paths does not touch it. The mutex guards the search paths alone, as the sources never
 * change after construction.
 */
#include "platform/storage/disk_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/storage/property_list.h"

namespace quillan {
namespace {

constexpr std::string_view kTranslationTable = "MultiLanguage.plist";
/// Eight times the game's own translation table, which is the largest.
constexpr std::size_t kLargestTextTable = 4 << 20;

/// A regular file, of the size that it had when it was opened.
class FileOnDisk final : public FileStream {
public:
    // Takes over the descriptor, which the destructor closes; a copy would close it twice.
    FileOnDisk(int file, std::uint64_t size) : file_(file), size_(size) {}
    FileOnDisk(const FileOnDisk&) = delete;
    ~FileOnDisk() override { close(file_); }

    std::uint64_t size() const override { return size_; }
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t count) override {
        std::size_t done = 0;
        // Of a file of 100 bytes, asking for 50 at offset 90 gives 10, and at offset 100 or beyond
        // none. Comparing first keeps the unsigned subtraction from wrapping.
        count = offset < size_ ? static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)) : 0;
        while (done < count) {
            const ssize_t read = pread(file_, into + done, count - done, static_cast<off_t>(offset + done));
            if (read < 0 && errno == EINTR)
                continue;
            // Zero here means that the file has shrunk since it was opened. The caller then gets a
            // count shorter than it asked for.
            if (read <= 0)
                break;
            done += static_cast<std::size_t>(read);
        }
        return done;
    }

private:
    const int file_;
    const std::uint64_t size_;
};

// The error code keeps a path that cannot be looked at from throwing; it counts as no file.
bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// An empty folder stays empty, as a slash alone would name the root.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

} // namespace

bool DiskFiles::exists(std::string_view name) {
    return !locate(name).empty();
}

OpenedFile DiskFiles::open(std::string_view name) {
    const std::string path = locate(name);
    if (path.empty())
        return {};
    // Without O_NONBLOCK, a FIFO that took the file's place would hold the game until something wrote to it.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return {nullptr, std::strerror(errno)};
    struct stat status {};
    // Checked on the open descriptor, since the name may have changed hands after locate() looked.
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return {nullptr, "it is not a regular file"};
    }
    return {std::make_unique<FileOnDisk>(file, status.st_size)};
}

void DiskFiles::setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(searchPathsMutex_);
    searchPaths_ = std::move(paths);
}

std::string DiskFiles::writablePath() {
    return withSlash(sources_.writableFolder);
}

TextTable DiskFiles::readTextTable(std::string_view name) {
    if (const std::string path = locate(name); !path.empty()) {
        const FileBytes file = read(name, kLargestTextTable);
        if (auto table = file.fault.empty() ? parseTextTable(file.bytes) : std::nullopt)
            return std::move(*table);
        logWarning(path + " is not a property list and is passed over" + (file.fault.empty() ? "" : ": " + file.fault));
    }
    return name == kTranslationTable ? parseTextTable(sources_.builtInTranslations).value_or(TextTable{}) : TextTable{};
}

std::string DiskFiles::locate(std::string_view name) {
    if (name.starts_with('/'))
        return isFile(std::string(name)) ? std::string(name) : std::string();

    // An empty folder is skipped, or the name would be looked up in the working folder.
    const auto foundIn = [name](const std::string& folder) {
        return !folder.empty() && isFile(withSlash(folder).append(name));
    };
    if (foundIn(sources_.assetsFolder))
        return withSlash(sources_.assetsFolder).append(name);
    const std::lock_guard lock(searchPathsMutex_);
    for (const std::string& folder : searchPaths_)
        if (foundIn(folder))
            return withSlash(folder).append(name);
    return {};
}

} // namespace quillan
