#include "platform/storage/save_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/format.h"
#include "platform/storage/links.h"
#include "platform/storage/settings_database.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "save.db";
constexpr const char* kLockName = "save.lock";

std::runtime_error unwritable(const fs::path& folder, const std::string& reason) {
    return std::runtime_error(format("cannot write to the save folder %s: %s", folder.c_str(), reason.c_str()));
}

std::runtime_error unwritableFile(const std::string& file, const std::string& reason) {
    return std::runtime_error(format("cannot write to the save file %s: %s", file.c_str(), reason.c_str()));
}

/// A link counts as a file of its own, wherever it leads. A file that cannot be looked at is not there for this.
bool isThere(const std::string& file) {
    std::error_code unseen;
    return fs::exists(fs::symlink_status(file, unseen));
}

/// The system drops the lock when the process ends, however it ends. The lock is no link, which could lead it to make a
/// file outside the folder, and no pipe or device, which could block; a nonblocking open of one returns at once.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw unwritable(folder, error.message());
        const fs::path lock = folder / kLockName;
        file_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (file_ < 0)
            throw refusal(folder, lock, errno);
        struct stat found {};
        if (fstat(file_, &found) != 0 || !S_ISREG(found.st_mode)) {
            close(file_);
            throw unwritableFile(lock, "not a regular file");
        }
        if (flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(file_);
            throw std::runtime_error(format("another copy of the game is using the save folder %s", folder.c_str()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(file_); }

private:
    /// A lock that is there is at fault itself; one that cannot be made, its folder.
    static std::runtime_error refusal(const fs::path& folder, const fs::path& lock, int error) {
        if (!isThere(lock))
            return unwritable(folder, std::strerror(error));
        // A link is refused before it is followed, and a folder when it is opened for writing.
        return unwritableFile(lock, error == ELOOP || error == EISDIR ? "not a regular file" : std::strerror(error));
    }

    int file_;
};

constexpr const char* kCompanions[] = {"", "-wal", "-shm"};

bool anyExists(const fs::path& file) {
    for (const char* suffix : kCompanions)
        if (isThere(file.string() + suffix))
            return true;
    return false;
}

/// Moves a save and its log, as they are, to a name that none of an older damaged save's files has taken, and returns
/// the new name of the first that it moved. Each file takes its new name before any loses its old one, so a kill on the
/// way leaves every file under one name or both.
fs::path setAside(const fs::path& save) {
    fs::path target;
    for (int number = 1; target.empty() || anyExists(target); ++number)
        target = save.parent_path() / format("damaged-save-%d.db", number);
    std::vector<std::string> linked, moved;
    for (const char* suffix : kCompanions) {
        const std::string file = save.string() + suffix, copy = target.string() + suffix;
        if (!isThere(file))
            continue;
        std::error_code unlinkable;
        fs::create_hard_link(file, copy, unlinkable);
        if (unlinkable) // a file system without links
            fs::rename(file, copy);
        else
            linked.push_back(file);
        moved.push_back(copy);
    }
    // The save goes first: a log left behind alone is set aside again at the next launch.
    for (const std::string& file : linked)
        fs::remove(file);
    return moved.empty() ? target : fs::path(moved.front());
}

/// Where the links from `save` end, as SQLite follows them to keep the log beside the file they end at, which need
/// not be there yet.
fs::path destination(const fs::path& save) {
    try {
        const fs::path file = endOfLinks(save);
        return file == save ? save : fs::weakly_canonical(file);
    } catch (const fs::filesystem_error& error) {
        throw unwritableFile(save, error.code().message());
    }
}

/// Permission is no damage: a save that cannot be written is left as it is, and the game does not start; nor is a file
/// of the save that is no regular file, such as a device or a pipe, which could block or swallow what is written, or a
/// link to nothing. A save that is a link is judged where it leads, as SQLite opens that file and keeps its log beside
/// it. Returns the file to open.
fs::path requireWritable(const fs::path& folder, const fs::path& save) {
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw unwritable(folder, std::strerror(errno));
    const fs::path file = destination(save);
    const std::string named =
        file == save ? save.string() : format("%s, which leads to %s", save.c_str(), file.c_str());
    for (const char* suffix : kCompanions) {
        const std::string companion = file.string() + suffix;
        const std::string& name = *suffix ? companion : named;
        std::error_code error;
        const fs::file_status status = fs::status(companion, error);
        if (isThere(companion) && !fs::exists(status))
            throw unwritableFile(name, error.message());
        if (fs::exists(status) && !fs::is_regular_file(status))
            throw unwritableFile(name, "not a regular file");
        if (access(companion.c_str(), W_OK) != 0 && errno != ENOENT)
            throw unwritableFile(name, std::strerror(errno));
    }
    if (file != save && access(file.parent_path().c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error(format("cannot write to the folder %s, where the save file %s leads: %s",
                                        file.parent_path().c_str(), save.c_str(), std::strerror(errno)));
    return file;
}

class SaveFolder final : public StoreBackend {
public:
    SaveFolder(const fs::path& folder, SaveReporter report)
        : lock_(folder), path_(folder / kSaveName), report_(std::move(report)) {
        try {
            openDatabase(requireWritable(folder, path_));
        } catch (const NewerFormatError&) {
            report_(format("the saved game %s was written by a newer version of the game. It is left as it is, and "
                           "nothing is saved this time",
                           path_.c_str()));
        } catch (const DatabaseError& error) {
            if (!error.meansDamage())
                throw;
            report_(format("the saved game is damaged (%s), so a new one starts. The old one is kept as %s",
                           error.what(), setAside(path_).c_str()));
            openDatabase(path_);
        }
    }

    StoredValues load() override { return std::exchange(loaded_, {}); }

    /// A save of a newer format is not written: the game plays on in memory.
    bool save(const StoredValues& changes) override {
        if (!database_)
            return true;
        try {
            database_->write(changes);
            failing_ = false;
        } catch (const DatabaseError& error) {
            if (!std::exchange(failing_, true))
                report_(format("cannot save to %s (%s). The game will keep trying", path_.c_str(), error.what()));
        }
        return !failing_;
    }

private:
    void openDatabase(const fs::path& file) {
        auto database = std::make_unique<SettingsDatabase>(file.string());
        loaded_ = database->readAll();
        database_ = std::move(database);
    }

    FolderLock lock_;
    fs::path path_;
    SaveReporter report_;
    std::unique_ptr<SettingsDatabase> database_;
    StoredValues loaded_;
    bool failing_ = false;
};

} // namespace

std::unique_ptr<StoreBackend> openSaveFolder(const std::string& folder, SaveReporter report) {
    try {
        return std::make_unique<SaveFolder>(folder, std::move(report));
    } catch (const DatabaseError& error) {
        throw unwritable(folder, error.what());
    }
}

} // namespace quillan
