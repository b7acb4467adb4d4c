#include "platform/storage/save_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/format.h"
#include "platform/storage/settings_database.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "save.db";
constexpr const char* kLockName = "save.lock";

std::runtime_error unwritable(const fs::path& folder, const std::string& reason) {
    return std::runtime_error(format("cannot write to the save folder %s: %s", folder.c_str(), reason.c_str()));
}

/// The system drops the lock when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw unwritable(folder, error.message());
        file_ = open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (file_ < 0)
            throw unwritable(folder, std::strerror(errno));
        if (flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(file_);
            throw std::runtime_error(format("another copy of the game is using the save folder %s", folder.c_str()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(file_); }

private:
    int file_;
};

constexpr const char* kCompanions[] = {"", "-wal", "-shm"};

/// A link counts as a file of its own, wherever it leads.
bool isThere(const std::string& file) {
    return fs::exists(fs::symlink_status(file));
}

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

std::runtime_error unwritableFile(const std::string& file, const std::string& reason) {
    return std::runtime_error(format("cannot write to the save file %s: %s", file.c_str(), reason.c_str()));
}

/// Permission is no damage: a save that cannot be written is left as it is, and the game does not start; nor is a file
/// of the save that is no regular file, such as a device or a pipe, which could block or swallow what is written. A
/// save that is a link is judged where it leads, as SQLite opens that file and keeps its log beside it. Returns the
/// file to open.
fs::path requireWritable(const fs::path& folder, const fs::path& save) {
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw unwritable(folder, std::strerror(errno));
    std::error_code error;
    const fs::path file = fs::is_symlink(fs::symlink_status(save)) ? fs::weakly_canonical(save, error) : save;
    if (error)
        throw unwritableFile(save, error.message());
    const std::string named =
        file == save ? save.string() : format("%s, which leads to %s", save.c_str(), file.c_str());
    for (const char* suffix : kCompanions) {
        const std::string companion = file.string() + suffix;
        const std::string& name = *suffix ? companion : named;
        if (const fs::file_status status = fs::status(companion, error);
            fs::exists(status) && !fs::is_regular_file(status))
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
