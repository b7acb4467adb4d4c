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
    explicit FolderLock(const fs::path& folder) : folder_(made(folder)) {
        const fs::path lock = folder / kLockName;
        file_ =
            Descriptor(openat(folder_.get(), kLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
        if (!file_)
            throw refusal(folder, lock, errno);
        struct stat found {};
        if (fstat(file_.get(), &found) != 0 || !S_ISREG(found.st_mode))
            throw unwritableFile(lock, "not a regular file");
        if (flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            throw std::runtime_error(format("another copy of the game is using the save folder %s", folder.c_str()));
    }

    /// The save folder, as it was when it was locked.
    const Descriptor& folder() const { return folder_; }

private:
    static Descriptor made(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw unwritable(folder, error.message());
        try {
            return openFolder(folder);
        } catch (const std::system_error& refused) {
            throw unwritable(folder, refused.code().message());
        }
    }

    /// A lock that is there is at fault itself; one that cannot be made, its folder.
    static std::runtime_error refusal(const fs::path& folder, const fs::path& lock, int error) {
        if (!isThere(lock))
            return unwritable(folder, std::strerror(error));
        // A link is refused before it is followed, and a folder when it is opened for writing.
        return unwritableFile(lock, error == ELOOP || error == EISDIR ? "not a regular file" : std::strerror(error));
    }

    Descriptor folder_;
    Descriptor file_;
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

/// SQLite keeps these beside a save, by its name, and opens them without following a link.
constexpr const char* kLogs[] = {"-wal", "-shm", "-journal"};

std::runtime_error unwritableFolderOf(const fs::path& folder, const fs::path& save, const std::string& reason) {
    return std::runtime_error(format("cannot write to the folder %s, where the save file %s leads: %s", folder.c_str(),
                                     save.c_str(), reason.c_str()));
}

/// Where the links from the save lead, as SQLite would follow them to keep the log beside the file they end at, which
/// need not be there yet. Another user's link is the save's fault.
LinkEnd saveFile(const Descriptor& folder, const fs::path& save) {
    try {
        return followLinks(folder, kSaveName);
    } catch (const LinkFault& fault) {
        if (fault.folder().empty())
            throw unwritableFile(save, fault.what());
        throw unwritableFolderOf(fault.folder(), save, fault.what());
    }
}

/// A file that is there must be a regular one that takes writes.
void requireWritableFile(const LinkEnd& file, const std::string& named) {
    if (!file.file)
        return;
    if (!S_ISREG(file.status.st_mode))
        throw unwritableFile(named, "not a regular file");
    if (access(file.file.path().c_str(), W_OK) != 0)
        throw unwritableFile(named, std::strerror(errno));
}

/// Permission is no damage: a save that cannot be written is left as it is, and the game does not start; nor is a file
/// of the save that is no regular file, such as a device or a pipe, which could block or swallow what is written, a
/// link to nothing, or another user's link. A save that is a link is judged where it leads, as SQLite opens that file
/// and keeps its log beside it. Returns the file to open.
LinkEnd requireWritable(const Descriptor& folder, const fs::path& shownFolder, const fs::path& save) {
    if (faccessat(folder.get(), ".", W_OK | X_OK, 0) != 0)
        throw unwritable(shownFolder, std::strerror(errno));
    LinkEnd file = saveFile(folder, save);
    const fs::path shown = file.linked ? file.shownPath() : save;
    requireWritableFile(file,
                        file.linked ? format("%s, which leads to %s", save.c_str(), shown.c_str()) : save.string());
    for (const char* suffix : kLogs) {
        const std::string log = shown.string() + suffix;
        LinkEnd found;
        try {
            found = followLinks(file.folder, file.name + suffix);
        } catch (const LinkFault& fault) {
            throw unwritableFile(log, fault.what());
        }
        if (found.linked && !found.file)
            throw unwritableFile(log, std::strerror(ENOENT));
        requireWritableFile(found, log);
    }
    if (file.linked && faccessat(file.folder.get(), ".", W_OK | X_OK, 0) != 0)
        throw unwritableFolderOf(shown.parent_path(), save, std::strerror(errno));
    return file;
}

class SaveFolder final : public StoreBackend {
public:
    SaveFolder(const fs::path& folder, SaveReporter report)
        : lock_(folder), path_(folder / kSaveName), report_(std::move(report)) {
        try {
            LinkEnd save = requireWritable(lock_.folder(), folder, path_);
            openDatabase(std::move(save.folder), save.name);
        } catch (const NewerFormatError&) {
            report_(format("the saved game %s was written by a newer version of the game. It is left as it is, and "
                           "nothing is saved this time",
                           path_.c_str()));
        } catch (const DatabaseError& error) {
            if (!error.meansDamage())
                throw;
            report_(format("the saved game is damaged (%s), so a new one starts. The old one is kept as %s",
                           error.what(), setAside(path_).c_str()));
            openDatabase(lock_.folder().duplicate(), kSaveName);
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
    /// SQLite opens the save, and later its log and journal, through the folder that was checked: whatever takes the
    /// folder's name meanwhile, it writes where the check looked.
    void openDatabase(Descriptor folder, const std::string& name) {
        saveFolder_ = std::move(folder);
        auto database = std::make_unique<SettingsDatabase>(saveFolder_.path() + '/' + name);
        loaded_ = database->readAll();
        database_ = std::move(database);
    }

    FolderLock lock_;
    fs::path path_;
    SaveReporter report_;
    /// Outlives the database, which opens files through it.
    Descriptor saveFolder_;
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
