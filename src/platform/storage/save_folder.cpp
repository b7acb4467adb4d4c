#include "platform/storage/save_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <span>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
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
bool isThere(const Descriptor& folder, const std::string& name) {
    struct stat found {};
    return fstatat(folder.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
}

/// Only the player's own files are the player's progress: another user's may hold or come to hold anything.
void requireOwn(const struct stat& file, const fs::path& named) {
    if (file.st_uid != geteuid())
        throw unwritableFile(named, "it is another user's");
}

/// The system drops the lock when the process ends, however it ends. The lock is no link, which could lead it to make a
/// file outside the folder, and no pipe or device, which could block; a nonblocking open of one returns at once. Others
/// may not open it, so none can hold it to keep the player out.
class FolderLock {
public:
    explicit FolderLock(const HeldFolder& folder) : folder_{folder.descriptor.duplicate(), folder.name} {
        const fs::path lock = folder.name / kLockName;
        file_ = Descriptor(
            openat(folder_.descriptor.get(), kLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
        if (!file_)
            throw refusal(lock, errno);
        struct stat found {};
        if (fstat(file_.get(), &found) != 0 || !S_ISREG(found.st_mode))
            throw unwritableFile(lock, "not a regular file");
        requireOwn(found, lock);
        if (flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            throw std::runtime_error(
                format("another copy of the game is using the save folder %s", folder.name.c_str()));
    }

    /// The save folder, as it was when it was locked.
    const HeldFolder& folder() const { return folder_; }

private:
    /// A lock that is there is at fault itself; one that cannot be made, its folder.
    std::runtime_error refusal(const fs::path& lock, int error) const {
        if (!isThere(folder_.descriptor, kLockName))
            return unwritable(folder_.name, std::strerror(error));
        // A link is refused before it is followed, and a folder when it is opened for writing.
        return unwritableFile(lock, error == ELOOP || error == EISDIR ? "not a regular file" : std::strerror(error));
    }

    HeldFolder folder_;
    Descriptor file_;
};

/// A save, then what SQLite keeps beside it by its name and opens without following a link.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};
constexpr std::span kLogs = std::span(kCompanions).subspan<1>();

bool anyExists(const Descriptor& folder, const std::string& save) {
    for (const char* suffix : kCompanions)
        if (isThere(folder, save + suffix))
            return true;
    return false;
}

/// Moves the damaged save and its log, as they are, to a name in the folder that none of an older damaged save's files
/// has taken, and returns the new name of the first that it moved. Each file takes its new name before any loses its
/// old one, so a kill on the way leaves every file under one name or both. What the folder refuses is undone and said,
/// so that no start leaves another copy behind. Throws std::runtime_error.
fs::path setAside(const HeldFolder& folder, const std::string& damage) {
    const int at = folder.descriptor.get();
    std::string target;
    for (int number = 1; target.empty() || anyExists(folder.descriptor, target); ++number)
        target = format("damaged-save-%d.db", number);
    struct Move {
        std::string from, to;
        /// Whether the file is under both names.
        bool linked;
    };
    std::vector<Move> moves;
    const auto refused = [&](const char* deed, const std::string& file) {
        const int error = errno;
        for (const Move& move : moves)
            std::ignore =
                move.linked ? unlinkat(at, move.to.c_str(), 0) : renameat(at, move.to.c_str(), at, move.from.c_str());
        return std::runtime_error(format("the saved game is damaged (%s), and cannot be set aside: cannot %s %s: %s",
                                         damage.c_str(), deed, (folder.name / file).c_str(), std::strerror(error)));
    };
    for (const char* suffix : kCompanions) {
        const std::string file = kSaveName + std::string(suffix), copy = target + suffix;
        if (!isThere(folder.descriptor, file))
            continue;
        if (linkat(at, file.c_str(), at, copy.c_str(), 0) == 0)
            moves.push_back({file, copy, true});
        else if (errno != EEXIST && renameat(at, file.c_str(), at, copy.c_str()) == 0) // a file system without links
            moves.push_back({file, copy, false});
        else
            throw refused("move", file);
    }
    // The save goes first: a log left behind alone is set aside again at the next launch.
    for (Move& move : moves) {
        if (move.linked && unlinkat(at, move.from.c_str(), 0) != 0)
            throw refused("remove", move.from);
        move.linked = false;
    }
    return folder.name / (moves.empty() ? target : moves.front().to);
}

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

/// A file that is there must be a regular one of the player's that takes writes.
void requireWritableFile(const LinkEnd& file, const std::string& named) {
    if (!file.file)
        return;
    if (!S_ISREG(file.status.st_mode))
        throw unwritableFile(named, "not a regular file");
    requireOwn(file.status, named);
    if (access(file.file.path().c_str(), W_OK) != 0)
        throw unwritableFile(named, std::strerror(errno));
}

/// Permission is no damage: a save that cannot be written is left as it is, and the game does not start; nor is a file
/// of the save that is no regular file, such as a device or a pipe, which could block or swallow what is written, a
/// link to nothing, another user's link, or another user's file. A save that is a link is judged where it leads, as
/// SQLite opens that file and keeps its log beside it. Returns the file to open.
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

/// SQLite opens files by name, so the save is given to it by a name that leads through the folder held.
const HeldFolder& requireShownOpen(const HeldFolder& folder) {
    if (!folder.descriptor.isShownOpen())
        throw unwritable(folder.name, "the game opens its save through /proc, which is not mounted");
    return folder;
}

class SaveFolder final : public StoreBackend {
public:
    SaveFolder(const HeldFolder& folder, SaveReporter report)
        : lock_(requireShownOpen(folder)), path_(folder.name / kSaveName), report_(std::move(report)) {
        try {
            LinkEnd save = requireWritable(lock_.folder().descriptor, folder.name, path_);
            const fs::path shown = save.linked ? save.shownPath() : path_;
            openDatabase(std::move(save.folder), save.name, shown.parent_path());
        } catch (const NewerFormatError&) {
            report_(format("the saved game %s was written by a newer version of the game. It is left as it is, and "
                           "nothing is saved this time",
                           path_.c_str()));
        } catch (const DatabaseError& error) {
            if (!error.meansDamage())
                throw;
            const fs::path kept = setAside(lock_.folder(), error.what());
            report_(format("the saved game is damaged (%s), so a new one starts. The old one is kept as %s",
                           error.what(), kept.c_str()));
            openDatabase(lock_.folder().descriptor.duplicate(), kSaveName, folder.name);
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
    /// folder's name meanwhile, it writes where the check looked. A file that it is refused is named in the folder
    /// SHOWN.
    void openDatabase(Descriptor folder, const std::string& name, const fs::path& shown) {
        saveFolder_ = std::move(folder);
        try {
            auto database = std::make_unique<SettingsDatabase>(saveFolder_.path() + '/' + name);
            loaded_ = database->readAll();
            database_ = std::move(database);
        } catch (const FileRefused& refused) {
            throw unwritableFile(shown / refused.file(), refused.reason());
        }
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

HeldFolder reachSaveFolder(const std::string& folder) {
    try {
        return reachFolder(folder, /*make=*/true);
    } catch (const LinkFault& fault) {
        throw unwritable(folder, fault.what());
    }
}

std::unique_ptr<StoreBackend> openSaveFolder(const HeldFolder& folder, SaveReporter report) {
    try {
        return std::make_unique<SaveFolder>(folder, std::move(report));
    } catch (const DatabaseError& error) {
        throw unwritable(folder.name, error.what());
    }
}

std::unique_ptr<StoreBackend> openSaveFolder(const std::string& folder, SaveReporter report) {
    return openSaveFolder(reachSaveFolder(folder), std::move(report));
}

} // namespace quillan
