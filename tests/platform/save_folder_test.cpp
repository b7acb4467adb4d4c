/*
 * Runs the save folder code against real files, links, users and SQLite, and checks what it loads,
 * what it reports and what it leaves on disk. Tests in the fixture share a temporary folder and a
 * list of reports. The usual path is to open and save once, alter the files as something else
 * might, record them by name and contents, open again, and compare. A store must be dropped before
 * the same folder is opened again, as it holds the lock while it lives. Tests that need a second
 * user skip themselves where one cannot be stood in for, and the checks that run in a child
 * process come back through its exit.
 */
#include "platform/storage/save_folder.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/format.h"
#include "platform/storage/links.h"
#include "platform/storage/settings_database.h"
#include "support/child_process.h"
#include "support/other_user.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// With keys of 53 to 55 characters, 300 of them come to 16390 bytes of key text alone (10 x 53 +
// 90 x 54 + 200 x 55). The tests that overwrite the middle of a save, limit the size of a file or
// kill a writer rely on a frame being that large.
constexpr int kKeysPerFrame = 300;
constexpr uid_t kNobody = 65534;
/// The bytes of a log before its first frame.
constexpr std::size_t kLogHeader = 32;

/// A journal that SQLite is done with and leaves where it is: its first byte is zero.
std::string doneWith(std::string_view journal) {
    // Built by count, since a string made from the literal "\0" would stop at its zero byte and be
    // empty.
    std::string done(1, '\0');
    return done.append(journal);
}

// Every key of a frame holds the same number, so a save that mixes two frames equals neither of
// them. That is how the test with the killed writer recognises a frame written in part.
StoredValues frameOf(int number) {
    StoredValues values;
    for (int key = 0; key < kKeysPerFrame; ++key)
        values.emplace(format("a key long enough to spread a frame over many pages %d", key), number);
    return values;
}

/// The other user, over and over, takes FOLDER away, puts their link to TARGET in its place, and brings it back.
ChildProcess swappedForALink(const std::string& folder, const std::string& target) {
    // The strings are captured by value, so the loop does not depend on the arguments of this
    // function, which are gone once it returns. The loop has no end of its own: a test that starts
    // it has to kill the child.
    return ChildProcess(other_user::acting([=] {
        const std::string away = folder + ".away", link = folder + ".link";
        // The overloads that take an error code let a step fail without ending the loop, which
        // will happen when the game is busy in the same folder.
        for (std::error_code ignored;;) {
            fs::create_symlink(target, link, ignored);
            // The folder has to be out of the way first, because rename cannot put a link over a
            // directory. A failed step mends itself: if this rename fails, the next two fail too,
            // as one of their names is a directory and the other a link, and the folder stays
            // where it was.
            fs::rename(folder, away, ignored);
            fs::rename(link, folder, ignored);
            fs::rename(folder, link, ignored);
            fs::rename(away, folder, ignored);
            // A link left over would make the next round's create_symlink fail.
            fs::remove(link, ignored);
        }
    }));
}

/// That the game does not start for what is wrong with FILE, which it names.
auto refusesFile(const std::string& file, const std::string& reason) {
    // Matching the end of the message pins both the path and the reason, so a refusal that blames
    // another file of the save fails the test.
    return ThrowsMessage<std::runtime_error>(
        testing::EndsWith("cannot write to the save file " + file + ": " + reason));
}

/// Runs SQL on a save as another program would, which may leave its log and the log's index beside it.
void runOn(const std::string& save, const std::string& sql, bool keepLog = true) {
    sqlite3* connection = nullptr;
    sqlite3_open(save.c_str(), &connection);
    // When the last connection closes, SQLite normally folds the log into the database and deletes
    // the log and its index. With the switch on, both stay, so the change made by SQL lives in the
    // log alone. It has to be set before the close that it governs.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keepLog, nullptr);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(connection);
}

/// Files may be added to an append-only folder, but none taken away; an append-only file takes writes only at its end.
/// Says whether the file system allows it.
bool setAppendOnly(const std::string& path, bool appendOnly) {
    // Opened to be read, because a file that is already append-only refuses an ordinary open to
    // write, and the flags can be changed through such a descriptor as well.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK));
    int flags = 0;
    if (ioctl(file.get(), FS_IOC_GETFLAGS, &flags) != 0)
        return false;
    // The other flags of the file are read first and written back as they were. A false result,
    // from either ioctl, is what the tests take as their cue to skip.
    flags = appendOnly ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    return ioctl(file.get(), FS_IOC_SETFLAGS, &flags) == 0;
}

/// While it lives, the other user's file THEIRS takes the place of a file of the save, FOLDER/NAME, just as SQLite
/// makes the system call CALL with that name, and gives it back as the call returns: a swap between any look by name
/// and the call. The call takes the name and then ARGUMENTS.
template <typename... Arguments>
class SwappedAtEachCall {
public:
    // The hook goes in last, since from then on SQLite may call it, and it needs both the names
    // and the real call in place. The default VFS is shared by the whole process, so set-up
    // through SQLite belongs before the object is made. CALL is kept as a pointer and has to
    // outlive the object, as a literal does.
    SwappedAtEachCall(const char* call, const std::string& folder, const std::string& name, const std::string& theirs)
        : call_(call) {
        swapped = {folder + '/' + name, name, theirs};
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        next = reinterpret_cast<Call>(files->xGetSystemCall(files, call));
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(&swappedCall));
    }
    // A copy would put the system call back a second time, while the first object still counts on
    // its hook.
    SwappedAtEachCall(const SwappedAtEachCall&) = delete;
    // Puts back the call that the constructor found, so that connections opened afterwards meet
    // the files as they stand.
    ~SwappedAtEachCall() {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, call_, reinterpret_cast<sqlite3_syscall_ptr>(next));
    }

private:
    using Call = int (*)(const char*, Arguments...);
    struct Swap {
        std::string file, name, theirs;

        // The exchange is a single step in which neither name is ever absent, and doing it twice
        // restores both. Both names must exist, or it fails and changes nothing, so the tests see
        // to it that the player has a file under the name too.
        void exchange() const { renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, theirs.c_str(), RENAME_EXCHANGE); }
    };

    // Stands in for the system call. It compares the last part of the path alone, so a path that
    // reaches the folder by another route still counts, and calls for other files pass straight
    // through.
    static int swappedCall(const char* path, Arguments... arguments) {
        const bool swapping = fs::path(path).filename() == swapped.name;
        if (swapping)
            swapped.exchange();
        const int result = next(path, arguments...);
        // The second exchange may change errno, which SQLite reads after a failed call to learn
        // why it failed.
        const int error = errno;
        if (swapping)
            swapped.exchange();
        errno = error;
        return result;
    }

    // SQLite calls a plain function pointer with no room for an object, so the state is static.
    // Each list of argument types has its own copy, and two live objects with the same list would
    // overwrite each other's.
    static inline Swap swapped;
    static inline Call next = nullptr;
    const char* call_;
};
using SwappedAtOpen = SwappedAtEachCall<int, int>;
using SwappedAtStatus = SwappedAtEachCall<struct stat*>;

// Each test gets a new fixture, and so an empty folder and no reports. Tests that loop empty the
// reports with std::exchange, so that a round is judged by its own messages.
class SaveFolderTest : public testing::Test {
protected:
    // The callback refers to the fixture, so the store must not outlive it. Used as a temporary,
    // as in open()->save(...), the store is destroyed at the end of the statement, which releases
    // the lock and lets the next open() in.
    std::unique_ptr<StoreBackend> open() {
        return openSaveFolder(folder.path(), [this](std::string_view message) { reports.emplace_back(message); });
    }

    void runOnSave(const std::string& sql, bool keepLog = true) const { runOn(folder / "save.db", sql, keepLog); }

    /// Every file but the lock, by name.
    std::map<std::string, std::string> files() const {
        // Contents as well as names are kept, so two of these maps are equal only if nothing was
        // added, removed or rewritten in between. The lock is left out because opening makes one
        // even where it then leaves the save alone.
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (const std::string name = entry.path().filename(); name != "save.lock")
                found.emplace(name, folder.read(name));
        return found;
    }

    /// Whether the save's files were moved to `aside`, each as it was found, and none of them was made on the way.
    bool setAsideAsFound(const std::map<std::string, std::string>& found, const std::string& aside) const {
        // Looks for the four names that a save can have on disk, and lets other files in the
        // folder be.
        const std::map<std::string, std::string> now = files();
        for (const std::string name : {"save.db", "save.db-wal", "save.db-shm", "save.db-journal"}) {
            const auto before = found.find(name);
            // "save.db" has 7 characters, so what follows them is the suffix: "save.db-wal" found
            // before is looked for as "damaged-save-1.db-wal", and "save.db" itself as
            // "damaged-save-1.db".
            const auto after = now.find(aside + name.substr(7));
            // Presence must agree both ways: a file that was there has to turn up under the new
            // name, and one that was not must not appear. Contents are compared after that, when
            // both iterators are known to point at a file.
            if ((before == found.end()) != (after == now.end()) ||
                (after != now.end() && after->second != before->second))
                return false;
        }
        return true;
    }

    /// The file that a report of a set-aside save names.
    static std::string keptAs(const std::string& report) {
        // Takes all that follows the phrase, so the path has to end the message. Without the
        // phrase the result is empty, which names no existing file, and the check in the caller
        // fails instead of throwing.
        constexpr std::string_view kKeptAs = "kept as ";
        const std::size_t at = report.find(kKeptAs);
        return at == std::string::npos ? std::string() : report.substr(at + kKeptAs.size());
    }

    TemporaryFolder folder;
    std::vector<std::string> reports;
};

TEST_F(SaveFolderTest, KeepsValuesAndTheirTypes) {
    // The values are picked for what storage could lose: 2.0 must not come back as the integer 2,
    // nor an empty text as nothing. The last text has digits, a zero byte and a letter of two
    // bytes, 5 in all, and its length is given because the zero would otherwise end it. Its key
    // would end a quoted SQL string if it were pasted into one.
    const StoredValues values{{"flag", true},           {"one", 1},
                              {"whole", 2.0f},          {"tenth", 0.1f},
                              {"empty", std::string()}, {"'); DROP TABLE settings; --", std::string("12\0é", 5)}};
    // Saved as a text first, so the second save has to replace the type of "one" along with its
    // value.
    ASSERT_TRUE(open()->save({{"one", std::string("replaced later")}}));
    ASSERT_TRUE(open()->save(values));
    EXPECT_EQ(open()->load(), values);
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, LeavesOutRowsThatMakeNoSense) {
    open()->save({{"good", 7}});
    sqlite3* connection = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &connection);
    // The rows fit the table, so the save as a whole counts as sound and just these rows are
    // dropped: a number too large for an int, a text where kind 1 goes with a number, and a kind
    // that the game does not use.
    ASSERT_EQ(sqlite3_exec(connection,
                           "INSERT INTO settings VALUES ('huge', 1, 99999999999), ('word', 1, 'x'), ('odd', 9, 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    EXPECT_EQ(open()->load(), (StoredValues{{"good", 7}}));
}

TEST_F(SaveFolderTest, SetsEachDamagedSaveAsideUntouchedWithItsJournal) {
    open()->save(frameOf(1));
    const std::string sound = folder.read("save.db");
    // The last two keep the start of the file, so they still look like a database there. One is
    // cut in half; the other has bytes 8192 to 12287 overwritten, which is the third page at
    // SQLite's usual page size of 4096.
    const std::string damaged[] = {"this is not a database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(8192, 4096, 4096, 'x')};
    // Beside a new save, SQLite would delete the journal.
    const std::string journal = doneWith("a journal of the damaged save");
    int number = 0;
    for (const std::string& contents : damaged) {
        folder.write("save.db", contents);
        folder.write("save.db-journal", journal);
        // The store stays open while the files are checked, so the new save is in use beside the
        // one set aside. The saves set aside in earlier rounds stay too, which is why the expected
        // number rises from 1 to 3.
        const auto save = open();
        const std::string aside = format("damaged-save-%d.db", ++number);
        EXPECT_TRUE(save->load().empty());
        EXPECT_TRUE(save->save({{"coins", 1}}));
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(folder.read(aside) == contents) << aside;
        EXPECT_EQ(folder.read(aside + "-journal"), journal) << aside;
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(HasSubstr(folder / aside)));
    }
}

TEST_F(SaveFolderTest, ADamagedSaveTakesANumberThatNoFileOfAnOlderOneHas) {
    // A journal beside a set-aside save would be played back into it by whoever opened it.
    folder.write("damaged-save-1.db-journal", "an older journal");
    folder.write("save.db", "this is not a database at all");
    open();
    // Number 1 is passed over although there is no damaged-save-1.db: the journal alone is enough
    // to take it.
    EXPECT_THAT(reports, ElementsAre(HasSubstr(folder / "damaged-save-2.db")));
    EXPECT_EQ(folder.read("damaged-save-1.db-journal"), "an older journal");
    EXPECT_EQ(folder.read("damaged-save-2.db"), "this is not a database at all");
}

TEST_F(SaveFolderTest, SetsASaveOfAnotherShapeOrThatTakesNoWriteAsideWithItsLog) {
    // A case either runs SQL on the save and leaves the result in the log, or, with
    // readOnlyFormat, changes a byte of the file itself and has no log.
    struct Case {
        const char* sql;
        bool readOnlyFormat;
    };
    const Case cases[] = {
        {"DROP TABLE settings; CREATE TABLE settings "
         "(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value, since INTEGER NOT NULL) WITHOUT ROWID; "
         "INSERT INTO settings VALUES ('coins', 1, 5, 0)",
         false},
        {"CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'not today'); END", false},
        {"DROP TABLE settings; CREATE TABLE settings (key INTEGER PRIMARY KEY, kind INTEGER NOT NULL, value); "
         "INSERT INTO settings VALUES (1, 1, 5)",
         false},
        // These two take a number but not a text, or turn a text of digits into a number.
        {"DROP TABLE settings; CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value INTEGER) "
         "STRICT; INSERT INTO settings VALUES ('coins', 1, 5)",
         false},
        {"DROP TABLE settings; CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value INTEGER); "
         "INSERT INTO settings VALUES ('coins', 1, 5)",
         false},
        {"DROP TABLE settings; CREATE TABLE settings (name TEXT, amount); INSERT INTO settings VALUES ('coins', 5)",
         false},
        // These take the trial write: some then drop or refuse what the game writes, and all hold what it does not
        // make.
        {"DROP TABLE settings; CREATE TABLE settings (key TEXT, kind INTEGER, value); "
         "INSERT INTO settings VALUES ('coins', 1, 5)",
         false},
        {"DROP TABLE settings; CREATE VIRTUAL TABLE settings USING fts5(key, kind, value); "
         "INSERT INTO settings VALUES ('coins', 1, 5)",
         false},
        {"CREATE TRIGGER keep BEFORE INSERT ON settings WHEN NEW.key = 'coins' BEGIN SELECT RAISE(IGNORE); END", false},
        {"DROP TABLE settings; CREATE TABLE settings "
         "(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value CHECK (key <> 'coins' OR value < 6)) WITHOUT ROWID; "
         "INSERT INTO settings VALUES ('coins', 1, 5)",
         false},
        {"DROP TABLE settings; CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value); "
         "INSERT INTO settings VALUES ('coins', 1, 5)",
         false},
        {"CREATE TABLE notes (line); INSERT INTO notes VALUES (1)", false},
        {"CREATE INDEX by_kind ON settings (kind)", false},
        {"CREATE VIEW coins AS SELECT value FROM settings WHERE key = 'coins'", false},
        {"", true},
    };
    open()->save({{"coins", 5}});
    // An older damaged save's leftover log keeps its number taken.
    folder.write("damaged-save-1.db-wal", "an older log");
    // Starts at 1 because the older log holds that number, so the first case expects
    // damaged-save-2.db.
    int number = 1;
    for (const auto& [sql, readOnlyFormat] : cases) {
        if (readOnlyFormat) {
            // The store of the round before is closed by now and its log folded in, so the file
            // alone is the whole save.
            std::string contents = folder.read("save.db");
            contents[18] = 3; // a write version above 2 leaves the file to be read only
            folder.write("save.db", contents);
        } else {
            runOnSave(sql);
            // Makes sure that the change really is in the log. Had it been folded into the save,
            // the case would say nothing about moving the log along.
            ASSERT_FALSE(folder.read("save.db-wal").empty()) << sql;
        }
        const std::map<std::string, std::string> found = files();
        const auto save = open();
        const std::string aside = format("damaged-save-%d.db", ++number);
        EXPECT_TRUE(save->load().empty()) << sql;
        // Shows that the new save takes writes, and also prepares the next case, whose SQL expects
        // a settings table that holds 5 coins.
        EXPECT_TRUE(save->save({{"coins", 5}}));
        // The found files include the log's index, so looking into the damaged save may not have
        // folded in its log or altered the index.
        EXPECT_TRUE(setAsideAsFound(found, aside)) << sql;
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(HasSubstr(folder / aside)));
    }
    EXPECT_EQ(folder.read("damaged-save-1.db-wal"), "an older log");
}

TEST_F(SaveFolderTest, SetsAsideASaveThatHoldsNoSettingsWithTheLogThatMadeItSo) {
    // Puts the log of an unrelated database beside the save. Nothing in a log says which database
    // it belongs to, so SQLite reads its pages as newer pages of the save, which then seems to
    // hold notes and no settings.
    const auto foreignLog = [this] {
        sqlite3* other = nullptr;
        sqlite3_open((folder / "other.db").c_str(), &other);
        sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(other,
                               "PRAGMA journal_mode = WAL; CREATE TABLE notes (line); INSERT INTO notes VALUES (1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(other);
        folder.write("save.db-wal", folder.read("other.db-wal"));
        std::filesystem::remove(folder / "other.db");
        std::filesystem::remove(folder / "other.db-wal");
    };
    const std::function<void()> damages[] = {
        [this] { runOnSave("ALTER TABLE settings RENAME TO old_settings"); },
        [this] { runOnSave("DROP TABLE settings"); }, // only the stamp is left
        foreignLog,
    };
    int number = 0;
    for (const auto& damage : damages) {
        // Removes the new save that the round before left in place, so that each damage starts
        // from a fresh save. In the first round there is none, and remove simply returns false.
        std::filesystem::remove(folder / "save.db");
        open()->save({{"coins", 5}});
        damage();
        const std::map<std::string, std::string> found = files();
        const auto save = open();
        const std::string aside = format("damaged-save-%d.db", ++number);
        EXPECT_TRUE(save->load().empty()) << aside;
        EXPECT_TRUE(setAsideAsFound(found, aside)) << aside;
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(folder / aside))));
    }
}

TEST_F(SaveFolderTest, KeepsALogThatHasNoSaveOrAnEmptyOneBesideIt) {
    // A kill halfway through setting a save aside leaves no save; a copy cut short, an empty one. A new save is
    // empty only before its log holds a frame.
    struct Case {
        bool saveFound;
        // How many bytes of the log are left: npos keeps it whole, 32 keeps the header without a
        // frame, and 0 empties it. A log without a frame holds no progress, so those rows expect a
        // new save and no report.
        std::size_t logKept;
        bool told;
    };
    const Case cases[] = {
        {false, std::string::npos, true}, {true, std::string::npos, true}, {true, kLogHeader, false}, {true, 0, false}};
    for (const auto& [saveFound, logKept, told] : cases) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry);
        open()->save({{"coins", 5}});
        runOnSave("UPDATE settings SET value = 6");
        // Done with no connection open, so SQLite meets the shortened log as it would after a
        // crash.
        folder.write("save.db-wal", folder.read("save.db-wal").substr(0, logKept));
        if (saveFound)
            folder.write("save.db", "");
        else
            std::filesystem::remove(folder / "save.db");
        const std::map<std::string, std::string> found = files();
        EXPECT_TRUE(open()->load().empty()) << logKept;
        if (!told) {
            EXPECT_THAT(std::exchange(reports, {}), ElementsAre()) << logKept;
            continue;
        }
        // Where no save was found, this also demands that no damaged-save-1.db was made to go with
        // the log.
        EXPECT_TRUE(setAsideAsFound(found, "damaged-save-1.db")) << saveFound;
        ASSERT_THAT(reports, ElementsAre(HasSubstr(folder / "damaged-save-1.db")));
        // With no save to move, the log is what was kept, and the path in the report has to name a
        // file that exists. The check above would accept a bare damaged-save-1.db, as it looks for
        // a part of the message.
        EXPECT_TRUE(std::filesystem::exists(keptAs(std::exchange(reports, {})[0]))) << saveFound;
    }
}

TEST_F(SaveFolderTest, LeavesASaveThatItCannotWriteAsItIsAndSaysWhichFile) {
    const TemporaryFolder elsewhere;
    // Root may write anything, so the refusals are tried as another user.
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(elsewhere.path().c_str(), kNobody, kNobody), 0);
    }
    // Zero means "run the checks here", both in the child that fork makes and in a process that
    // was not root to begin with. Any other value is the parent, which waits for the child and
    // returns.
    const pid_t user = asRoot ? fork() : 0;
    ASSERT_GE(user, 0);
    if (user != 0) {
        int status = 0;
        waitpid(user, &status, 0);
        EXPECT_EQ(status, 0) << "the failures above are the other user's";
        return;
    }
    // The group goes first, because once the user is given up the process may no longer change its
    // group. Leaving by _exit skips destructors and exit handlers, for objects that the parent has
    // as well.
    if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(2);

    const std::string save = folder / "save.db";
    const std::string lock = folder / "save.lock";
    // Gives the two steps of a case, one that brings the refusal about and one that lifts it. The
    // path is copied into both, as they run long after this returns.
    const auto chmodding = [](const std::string& path, mode_t refused, mode_t allowed) {
        return std::pair{[=] { chmod(path.c_str(), refused); }, [=] { chmod(path.c_str(), allowed); }};
    };
    // A file of the save moves elsewhere, and the save folder keeps a link in its place.
    const auto linkInPlaceOf = [&](const std::string& name, const std::string& target) {
        std::filesystem::rename(folder / name, elsewhere / name);
        std::filesystem::create_symlink(target, folder / name);
    };
    const auto bringBack = [&](const std::string& name) {
        std::filesystem::remove(folder / name);
        std::filesystem::rename(elsewhere / name, folder / name);
    };
    // Nothing may be made where a link in place of the lock leads.
    const auto lockReplacedBy = [&](const std::function<void()>& make) {
        // MAKE is copied because it is a temporary of the table below, whereas the locals of the
        // test taken by reference live as long as the cases do.
        return std::pair{[&, make] {
                             std::filesystem::remove(lock);
                             make();
                         },
                         [&] {
                             EXPECT_FALSE(std::filesystem::exists(elsewhere / "save.lock"));
                             std::filesystem::remove(lock);
                         }};
    };
    sqlite3* otherProgram = nullptr;
    struct Case {
        // The message has to end with this text, a colon and the reason, so it may hold more than
        // a path, such as where a link leads.
        std::string named;
        std::string reason;
        std::pair<std::function<void()>, std::function<void()>> refuseThenAllow;
    };
    const Case cases[] = {
        {folder.path(), "Permission denied", chmodding(folder.path(), 0555, 0755)},
        {save, "Permission denied", chmodding(save, 0444, 0644)},
        {save + "-wal", "Permission denied", chmodding(save + "-wal", 0444, 0644)},
        {folder.path(),
         "database is locked",
         {[&] {
              // BEGIN IMMEDIATE takes SQLite's write lock and holds it until the connection is
              // closed, which rolls the transaction back. The pointer is kept outside the case so
              // that its second step can close what the first one opened.
              sqlite3_open(save.c_str(), &otherProgram);
              sqlite3_exec(otherProgram, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
          },
          [&] { sqlite3_close_v2(std::exchange(otherProgram, nullptr)); }}},
        {save + ", which leads to /dev/null",
         "not a regular file",
         {[&] { linkInPlaceOf("save.db", "/dev/null"); }, [&] { bringBack("save.db"); }}},
        {save + "-wal",
         "not a regular file",
         {[&] { linkInPlaceOf("save.db-wal", "/dev/null"); }, [&] { bringBack("save.db-wal"); }}},
        {elsewhere.path() + "/missing, where the save file " + save + " leads",
         "No such file or directory",
         {[&] { linkInPlaceOf("save.db", elsewhere / "missing/save.db"); }, [&] { bringBack("save.db"); }}},
        {save + "-wal",
         "No such file or directory",
         {[&] { linkInPlaceOf("save.db-wal", elsewhere / "missing/save.db-wal"); }, [&] { bringBack("save.db-wal"); }}},
        {elsewhere.path() + ", where the save file " + save + " leads",
         "Permission denied",
         {[&] {
              // The 6 coins are in the log, which would be left behind if the save alone moved.
              // The folder that the link leads to then refuses new files, so SQLite cannot make a
              // log there. This case does not bring the save back, so the cases of the lock below
              // run with a save that is reached by a link.
              runOnSave("SELECT count(*) FROM settings", false); // folds the log into the save
              linkInPlaceOf("save.db", elsewhere / "save.db");
              chmod(elsewhere.path().c_str(), 0555);
          },
          [&] { chmod(elsewhere.path().c_str(), 0755); }}},
        {lock, "Permission denied", chmodding(lock, 0444, 0644)},
        {lock, "not a regular file",
         lockReplacedBy([&] { std::filesystem::create_symlink(elsewhere / "save.lock", lock); })},
        {lock, "not a regular file", lockReplacedBy([&] { std::filesystem::create_directory(lock); })},
        {lock, "not a regular file", lockReplacedBy([&] { mkfifo(lock.c_str(), 0644); })},
    };
    for (const auto& [named, reason, refuseThenAllow] : cases) {
        // Leaves 5 coins in the save and 6 in its log, so the final load tells whether the log
        // survived the refusal: a lost log would give 5.
        open()->save({{"coins", 5}});
        runOnSave("UPDATE settings SET value = 6");
        refuseThenAllow.first();
        // Recorded after the refusal is set up, as that may itself move files or put links in
        // their place.
        const std::map<std::string, std::string> found = files();
        EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(
                                         AllOf(HasSubstr("cannot write"), testing::EndsWith(named + ": " + reason))));
        EXPECT_TRUE(files() == found) << named;
        refuseThenAllow.second();
        EXPECT_EQ(open()->load(), (StoredValues{{"coins", 6}})) << named;
    }
    EXPECT_THAT(reports, ElementsAre());
    // The parent cannot see failures recorded in the child, so they travel in the exit status: 0
    // is a pass, 1 a failed check and 2 a failure to change user.
    if (asRoot)
        _exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST_F(SaveFolderTest, LeavesASaveAmongWhoseFilesAnotherUserPutALinkAsItIs) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    const TemporaryFolder home;
    fs::create_directory(folder / "sub");
    const std::string save = folder / "save.db";
    // The first three targets do not exist, so a file made through such a link would show up in
    // the other folder, which has to stay empty.
    const struct {
        const char* name;
        std::string target;
        /// Whether the save itself moves to the folder below, where the player's link leads.
        bool below = false;
    } rows[] = {
        {"save.db", home / "made.db"},
        {"save.db-wal", home / "log"},
        {"save.db-journal", home / "journal"},
        {"sub", home.path(), true},
    };
    for (const auto& [name, target, below] : rows) {
        open()->save({{"coins", 5}});
        // The player's own link leads to sub/save.db. Taking the real sub away frees its name for
        // the other user's link, which then stands in the middle of the path to the save.
        if (below) {
            fs::rename(save, folder / "sub/save.db");
            fs::create_symlink("sub/save.db", save);
            fs::rename(folder / "sub", folder / "moved");
        }
        // What the other user replaces stays in the folder, to be brought back.
        const bool replaced = fs::exists(folder / name);
        if (replaced)
            fs::rename(folder / name, folder / "kept");
        other_user::makeLink(target, folder / name);
        const std::map<std::string, std::string> found = files();
        EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(
                                         AllOf(HasSubstr("cannot write to the save file " + save),
                                               HasSubstr(folder / name + " is a link that another user made"))))
            << name;
        EXPECT_TRUE(files() == found) << name;
        EXPECT_TRUE(fs::is_empty(home.path())) << name;
        fs::remove(folder / name);
        if (replaced)
            fs::rename(folder / "kept", folder / name);
        // Undone in the reverse order: sub has to be back before the save can be moved out of it,
        // and the player's link is removed to free the name for the file.
        if (below) {
            fs::rename(folder / "moved", folder / "sub");
            fs::remove(save);
            fs::rename(folder / "sub/save.db", save);
        }
        EXPECT_EQ(open()->load(), (StoredValues{{"coins", 5}})) << name;
    }
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, AnotherUserWhoSwapsLinksInWhileThePlayerPlaysMakesNothingOfThePlayers) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    constexpr int kRounds = 400;
    const TemporaryFolder home;
    fs::permissions(folder.path(), fs::perms(0755));
    other_user::share(folder.path());
    // The player's save leads to a folder below, which the other user may take away and replace by a link.
    const std::string below = folder / "sub";
    fs::create_directory(below);
    fs::create_symlink("sub/save.db", folder / "save.db");
    other_user::share(below);
    ChildProcess swapper = swappedForALink(below, home.path());
    // Runs many rounds because the swap has to fall between two steps of the game, and stops early
    // once something has been made where the link leads, as the test has failed by then.
    for (int round = 0; round < kRounds && fs::is_empty(home.path()); ++round) {
        try {
            open()->save(frameOf(round));
        } catch (const std::runtime_error&) {
            // Refused for the other user's link, or for a folder that was not there at that moment.
        }
    }
    // The swapping ends before the folders are looked at, so nothing moves during the check.
    EXPECT_TRUE(swapper.kill());
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(SaveFolderTest, ADamagedSaveIsSetAsideInTheFolderReachedWhateverTakesItsNameSince) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    constexpr int kRounds = 200;
    const TemporaryFolder home;
    // This folder holds a real save of its own, so a start that followed the link would show up as
    // a changed, added or missing file there.
    openSaveFolder(home.path())->save({{"GameCoin", 777777}});
    const auto homeFiles = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(home.path()))
            found.emplace(entry.path().filename(), home.read(entry.path().filename().string()));
        return found;
    };
    const std::map<std::string, std::string> before = homeFiles();
    // The player's save folder in a folder that the other user may write, and the player's own damaged save in it,
    // which each start sets aside before it plays.
    fs::permissions(folder.path(), fs::perms(0755));
    other_user::share(folder.path());
    const std::string game = folder / "game";
    fs::create_directory(game);
    // The descriptor stands for the directory itself and not for its name, so each round can put a
    // damaged save into the player's folder even while the name leads elsewhere or is gone.
    const Descriptor held(::open(game.c_str(), O_PATH | O_DIRECTORY));
    ChildProcess swapper = swappedForALink(game, home.path());
    int started = 0;
    for (int round = 0; round < kRounds && homeFiles() == before; ++round) {
        std::ofstream(held.path() + "/save.db") << "this is not a database at all";
        try {
            openSaveFolder(game, [](std::string_view) {})->save({{"GameCoin", round}});
            ++started;
        } catch (const std::runtime_error&) {
            // Refused for the other user's link.
        }
    }
    EXPECT_TRUE(swapper.kill());
    EXPECT_TRUE(homeFiles() == before);
    // Refused rounds are allowed, but if none had started, the unchanged files above would prove
    // nothing about setting a save aside.
    EXPECT_GT(started, 0);
}

TEST_F(SaveFolderTest, TheFolderIsReachedOnlyByLinksThatThePlayerOrRootMade) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    const TemporaryFolder home;
    const std::string shared = folder / "shared", game = folder / "shared/game";
    fs::permissions(folder.path(), fs::perms(0755));
    const auto own = [](const std::string& target, const std::string& link) { fs::create_symlink(target, link); };
    const struct {
        const char* row;
        std::function<void()> make;
        std::string given;
        bool reached;
    } rows[] = {
        {"another user's link as the folder", [&] { other_user::makeLink(home.path(), game); }, game, false},
        {"another user's link on the way", [&] { other_user::makeLink(home.path(), game); }, game + "/saves", false},
        {"a link of the owner of the folder that it stands in",
         [&] {
             // The link's owner also owns the folder that it stands in, which must not be enough
             // to have it followed.
             ASSERT_EQ(chown(shared.c_str(), other_user::kId, other_user::kGroup), 0);
             other_user::makeLink(home.path(), game);
         },
         game, false},
        {"the player's link", [&] { own(home.path(), game); }, game, true},
        {"the player's link on the way", [&] { own(home.path(), game); }, game + "/saves", true},
    };
    for (const auto& [row, make, given, reached] : rows) {
        // Clears what an earlier row may have left behind the link, since the rows that are
        // refused expect that folder to be empty.
        fs::remove_all(shared);
        fs::remove_all(home / "saves");
        fs::remove(home / "save.lock");
        fs::create_directory(shared);
        other_user::share(shared);
        make();
        if (reached) {
            openSaveFolder(given)->save({{"coins", 5}});
            // Opens the target directly to show that the link was followed. What is left of the
            // given path after the link is empty for the folder itself and "/saves" for the other
            // row. The store of the line before is closed by then, or its lock would refuse this
            // one.
            EXPECT_EQ(openSaveFolder(home / given.substr(game.size()))->load(), (StoredValues{{"coins", 5}})) << row;
            continue;
        }
        EXPECT_THAT([&] { openSaveFolder(given); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("cannot write to the save folder " + given),
                                                            HasSubstr(game + " is a link that another user made"))))
            << row;
        EXPECT_TRUE(fs::is_empty(home.path())) << row;
    }
}

TEST_F(SaveFolderTest, ReachesTheFolderThroughRootsLinksAndThroughFortyLinksButNoMore) {
    // A player who is not root, for whom root's links count, as the system's own do.
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    fs::permissions(folder.path(), fs::perms(0755));
    const std::string saves = folder / "saves";
    fs::create_directory(saves);
    ASSERT_EQ(chown(saves.c_str(), other_user::kId, other_user::kGroup), 0);
    fs::create_symlink(saves, folder / "by root");
    std::string chain = saves;
    // Link 1 leads to the folder and each later link to the one before it, so "saves by 40 links"
    // takes 40 steps to resolve. lchown gives the link itself to the player, where chown would
    // follow it and change the folder.
    for (int link = 1; link <= 41; ++link) {
        const std::string next = folder / format("saves by %d links", link);
        fs::create_symlink(chain, next);
        ASSERT_EQ(lchown(next.c_str(), other_user::kId, other_user::kGroup), 0);
        chain = next;
    }
    ChildProcess player(other_user::acting([&] {
        openSaveFolder(folder / "by root")->save({{"coins", 5}});
        // The store is a temporary of this condition, so its lock is released before the next
        // open. That leaves the number of links as the thing to be refused.
        if (openSaveFolder(folder / "saves by 40 links")->load() != StoredValues{{"coins", 5}})
            throw std::runtime_error("not reached by 40 links");
        try {
            openSaveFolder(folder / "saves by 41 links");
        } catch (const std::runtime_error& refused) {
            // A refusal for another reason falls through to the throw below and fails the child,
            // just as a folder that opened would.
            if (std::string(refused.what()).ends_with("Too many levels of symbolic links"))
                return;
        }
        throw std::runtime_error("reached by 41 links");
    }));
    EXPECT_TRUE(player.succeeds());
}

TEST_F(SaveFolderTest, AFileOfAnotherUsersAmongTheSavesIsAFaultOfThatFile) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    // In a sticky folder that others may write too, the other user may add files, though not replace the player's.
    const struct {
        const char* name;
        std::function<void()> make;
        /// Whether SQLite opens it, and so also refuses one that comes after the check, as a log still to be made may.
        bool opened;
    } rows[] = {
        // Before the player's first start, a save that the other user may empty at will.
        {"save.db",
         [&] {
             runOnSave("CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID; "
                       "INSERT INTO settings VALUES ('GameCoin', 1, 99999)",
                       false);
         },
         true},
        {"save.db-wal", [&] { runOnSave("UPDATE settings SET value = 88888"); }, true},
        {"save.db-shm", [&] { folder.write("save.db-shm", std::string(32768, '\0')); }, false},
        {"save.db-journal", [&] { folder.write("save.db-journal", "a journal of theirs"); }, true},
        {"save.lock", [&] { folder.write("save.lock", ""); }, false},
    };
    // The refusal must not depend on who owns the folder, so the rows run once in a folder of the
    // player's and once in one of the other user's.
    for (const uid_t owner : {geteuid(), other_user::kId}) {
        for (const auto& [name, make, opened] : rows) {
            fs::remove_all(folder.path());
            fs::create_directory(folder.path());
            ASSERT_EQ(chown(folder.path().c_str(), owner, other_user::kGroup), 0);
            fs::permissions(folder.path(), fs::perms(03775));
            // Compared as a std::string, because comparing the two literals would compare their
            // addresses. In this row the player has no save yet, so none is made first and none is
            // expected back.
            const bool firstStart = name == std::string("save.db");
            if (!firstStart)
                open()->save({{"GameCoin", 5}});
            make();
            const std::string file = folder / name;
            ASSERT_EQ(chown(file.c_str(), other_user::kId, other_user::kGroup), 0);
            const std::map<std::string, std::string> found = files();
            EXPECT_THAT([&] { open(); }, refusesFile(file, "it is another user's")) << name;
            EXPECT_TRUE(files() == found) << name;
            // Opens the database directly, past the checks that openSaveFolder makes, to show that
            // opening through SQLite refuses the file as well.
            if (opened) {
                EXPECT_THAT([&] { SettingsDatabase database(folder / "save.db"); },
                            ThrowsMessage<DatabaseError>(HasSubstr(std::string(name) + ": it is another user's")))
                    << name;
            }
            fs::remove(file);
            if (!firstStart) {
                // The 88888 coins of the row with the log were in the removed file, so 5 is what
                // the player's own save still holds.
                EXPECT_EQ(open()->load(), (StoredValues{{"GameCoin", 5}})) << name;
            }
        }
    }
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, AFileThatAnotherUsersSwapPutsUnderANameOfTheSavesAsItIsOpenedIsAFaultOfThatFile) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    // In a folder that the other user may write, their forgery may stand under a name of the save's for the moment of
    // the open alone, and the player's own file under it at every other.
    const TemporaryFolder forger;
    forger.write("notes", "the player's notes");
    const auto theirs = [](const std::string& file, const std::string& contents) {
        std::ofstream(file, std::ios::binary) << contents;
        ASSERT_EQ(chown(file.c_str(), other_user::kId, other_user::kGroup), 0);
        fs::permissions(file, fs::perms(0666));
    };
    // Builds a believable forgery from the player's current save. With the log kept, the 99999
    // coins are in the log and that is returned; otherwise they are folded in and the whole
    // database is.
    const auto forged = [&](bool keepLog) {
        fs::copy_file(folder / "save.db", forger / "save.db", fs::copy_options::overwrite_existing);
        runOn(forger / "save.db", "UPDATE settings SET value = 99999", keepLog);
        return forger.read(keepLog ? "save.db-wal" : "save.db");
    };
    const struct {
        const char* name;
        std::function<void(const std::string& file)> make;
        const char* reason;
    } rows[] = {
        {"save.db", [&](const std::string& file) { theirs(file, forged(false)); }, "it is another user's"},
        {"save.db-wal", [&](const std::string& file) { theirs(file, forged(true)); }, "it is another user's"},
        {"save.db-journal",
         [&](const std::string& file) {
             folder.write("save.db-journal", doneWith("the player's journal"));
             theirs(file, "a journal of theirs");
         },
         "it is another user's"},
        {"save.db-wal", [&](const std::string& file) { other_user::makeLink(forger / "notes", file); },
         "not a regular file"},
    };
    for (const auto& [name, make, reason] : rows) {
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry);
        open()->save({{"GameCoin", 5}});
        const std::string file = folder / "theirs";
        // Made before the player's log is written, so that a forgery is a copy of a settled save.
        // The next line then leaves the player a log of their own, which the exchange needs as a
        // partner.
        make(file);
        runOnSave("UPDATE settings SET value = 6");
        const std::map<std::string, std::string> found = files();
        {
            // Confined to a block so that the real call is back before the files are compared and
            // the save is opened again. The recorded files include the other user's, so an
            // exchange that was not undone would show.
            const SwappedAtOpen swap("open", folder.path(), name, file);
            EXPECT_THAT([&] { open(); }, refusesFile(folder / name, reason)) << name;
        }
        EXPECT_TRUE(files() == found) << name;
        fs::remove(file);
        EXPECT_EQ(open()->load(), (StoredValues{{"GameCoin", 6}})) << name;
    }
    EXPECT_EQ(forger.read("notes"), "the player's notes");
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, NothingPutUnderANameOfTheSavesAsItIsOpenedMakesTheGameWait) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    // The player is not root here, as players are, and root's files are another user's. Where the open of a FIFO to
    // write fails, SQLite tries again to read it, which would wait for a writer for ever; an open to write waits until
    // whoever holds a lease on the file gives it up.
    constexpr unsigned kLongestStart = 30;
    const TemporaryFolder elsewhere;
    const std::string fifo = elsewhere / "fifo", leased = elsewhere / "leased";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    elsewhere.write("leased", "");
    fs::permissions(leased, fs::perms(0666));
    // Where the file system gives no leases, that row is one of another user's file.
    const Descriptor lease(::open(leased.c_str(), O_RDONLY));
    // The kernel tells the holder of a lease by SIGIO that someone wants the file, and that signal
    // would end the process. Ignoring it keeps the lease in place, so an open to write would have
    // to wait.
    std::signal(SIGIO, SIG_IGN);
    fcntl(lease.get(), F_SETLEASE, F_RDLCK);
    // Both folders become the player's, since the child runs as that user and has to make, move
    // and remove files in them.
    for (const std::string& player : {folder.path(), elsewhere.path()})
        ASSERT_EQ(chown(player.c_str(), other_user::kId, other_user::kGroup), 0);
    const struct {
        const char* name;
        const std::string& theirs;
        const char* reason;
        /// Whether the save is the player's link to a file elsewhere, beside which SQLite keeps its log.
        bool linked = false;
    } rows[] = {
        {"save.db", fifo, "not a regular file"},         {"save.db-wal", fifo, "not a regular file"},
        {"save.db-journal", fifo, "not a regular file"}, {"kept.db-wal", fifo, "not a regular file", true},
        {"save.db-wal", leased, "it is another user's"},
    };
    // Runs in the child as the player. Its checks and reports stay in that process, so it turns a
    // failure into an exception at the end, which is what the parent can see.
    const auto play = [&] {
        for (const auto& [name, theirs, reason, linked] : rows) {
            for (const auto& entry : fs::directory_iterator(folder.path()))
                fs::remove(entry);
            open()->save({{"GameCoin", 5}});
            // The folder where SQLite keeps the log and journal: for a linked save it is the one
            // that the link leads to, so the swap has to happen there.
            const std::string& at = linked ? elsewhere.path() : folder.path();
            const std::string save = at + (linked ? "/kept.db" : "/save.db");
            if (linked) {
                fs::rename(folder / "save.db", save);
                fs::create_symlink(save, folder / "save.db");
            }
            // SQLite opens a journal that it finds to see whether it is done with.
            std::ofstream(save + "-journal") << doneWith("the player's journal");
            runOnSave("UPDATE settings SET value = 6");
            const std::map<std::string, std::string> found = files();
            {
                const SwappedAtOpen swap("open", at, name, theirs);
                EXPECT_THAT([&] { open(); }, refusesFile(at + '/' + name, reason)) << name;
            }
            EXPECT_TRUE(files() == found) << name;
            EXPECT_EQ(open()->load(), (StoredValues{{"GameCoin", 6}})) << name;
        }
        EXPECT_THAT(reports, ElementsAre());
        if (testing::Test::HasFailure())
            throw std::runtime_error("the failures above are the player's");
    };
    // The time limit turns a start that waits into a failure, where the test would otherwise hang.
    ChildProcess playing(other_user::acting(play), kLongestStart);
    EXPECT_TRUE(playing.succeeds());
}

TEST_F(SaveFolderTest, ALogThatSQLiteMakesIsThePlayersWithTheModeOfTheSaveThatWasOpened) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    // SQLite gives a new log the mode of the save, and as root its owner, looking it up by its name.
    open()->save({{"GameCoin", 5}});
    // Differs from the 0666 of the other user's file, so the mode of the log tells which of the
    // two files it was taken from.
    fs::permissions(folder / "save.db", fs::perms(0640));
    const std::string theirs = folder / "theirs";
    folder.write("theirs", "");
    ASSERT_EQ(chown(theirs.c_str(), other_user::kId, other_user::kGroup), 0);
    fs::permissions(theirs, fs::perms(0666));
    {
        // While SQLite asks for the status of save.db by name, it is told the owner and mode of
        // the other user's file. The log must take its mode from the save that is actually open.
        const SwappedAtStatus swap("stat", folder.path(), "save.db", theirs);
        const auto save = open();
        struct stat log {};
        ASSERT_EQ(lstat((folder / "save.db-wal").c_str(), &log), 0);
        // The mask drops the bits that hold the type of the file, leaving its permissions.
        EXPECT_EQ(log.st_mode & 07777, 0640);
        EXPECT_EQ(log.st_uid, geteuid());
        EXPECT_TRUE(save->save({{"GameCoin", 6}}));
    }
    EXPECT_EQ(open()->load(), (StoredValues{{"GameCoin", 6}}));
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, ALogOrJournalWithOtherHardLinksIsAFaultOfThatFileThoughTheSaveMayHaveThem) {
    // Another user who may write to the folder may link a file of the player's there, under a name of the save's.
    const TemporaryFolder elsewhere;
    elsewhere.write("notes", "the player's notes");
    open()->save({{"GameCoin", 5}});
    // A write to either file would go into the player's notes, which share its contents under
    // another name.
    for (const char* name : {"save.db-wal", "save.db-journal"}) {
        fs::create_hard_link(elsewhere / "notes", folder / name);
        const std::map<std::string, std::string> found = files();
        EXPECT_THAT([&] { open(); }, refusesFile(folder / name, "it has other hard links")) << name;
        EXPECT_TRUE(files() == found) << name;
        fs::remove(folder / name);
    }
    EXPECT_EQ(elsewhere.read("notes"), "the player's notes");
    // Before the first start, a new save would fill an empty file.
    fs::rename(folder / "save.db", elsewhere / "kept.db");
    elsewhere.write("empty", "");
    fs::create_hard_link(elsewhere / "empty", folder / "save.db");
    // Being empty is what makes the difference here: further down, a save that has contents and a
    // second hard link is opened and written as usual.
    EXPECT_THAT([&] { open(); }, refusesFile(folder / "save.db", "it is empty and has other hard links"));
    EXPECT_EQ(fs::file_size(elsewhere / "empty"), 0);
    fs::remove(folder / "save.db");
    fs::rename(elsewhere / "kept.db", folder / "save.db");
    // As backups by hard links leave it.
    fs::create_hard_link(folder / "save.db", elsewhere / "backup.db");
    EXPECT_TRUE(open()->save({{"GameCoin", 6}}));
    EXPECT_EQ(open()->load(), (StoredValues{{"GameCoin", 6}}));
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, AFileOfTheSaveThatTakesNoWritesIsAFaultOfThatFileAndNoDamage) {
    open()->save({{"GameCoin", 5}});
    // Leaves a log beside the save, so the second round has a file to make append-only.
    runOnSave("UPDATE settings SET value = 6");
    for (const std::string name : {"save.db", "save.db-wal"}) {
        // Such a file may be opened to be read, but not to be written where SQLite writes.
        if (!setAppendOnly(folder / name, true))
            GTEST_SKIP() << "a file cannot be made append-only here";
        const std::map<std::string, std::string> found = files();
        EXPECT_THAT([&] { open(); }, refusesFile(folder / name, "Operation not permitted")) << name;
        // Lifted before the checks, since a file in this state can be neither renamed nor removed,
        // and the next round and the clean-up need it free.
        setAppendOnly(folder / name, false);
        EXPECT_TRUE(files() == found) << name;
    }
    EXPECT_EQ(open()->load(), (StoredValues{{"GameCoin", 6}}));
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, FoldersThatItMakesAreThePlayersAloneAndThoseThereKeepTheirModes) {
    // Fixes the mask so that the result does not depend on who runs the test. Under 022 a folder
    // made with the usual mode would be 0755, so the 0700 expected below has to be asked for by
    // the game.
    const mode_t mask = umask(022);
    open();
    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(folder / "save.lock", fs::perms(0644));
    // The second open finds the folder and the lock with wider modes than the game would give
    // them, and must leave them so.
    open();
    openSaveFolder(folder / "made/saves");
    umask(mask);
    const auto mode = [](const std::string& file) { return fs::symlink_status(file).permissions(); };
    EXPECT_EQ(mode(folder.path()), fs::perms(0755));
    EXPECT_EQ(mode(folder / "save.lock"), fs::perms(0644));
    EXPECT_EQ(mode(folder / "made"), fs::perms(0700));
    EXPECT_EQ(mode(folder / "made/saves"), fs::perms(0700));
    EXPECT_EQ(mode(folder / "made/saves/save.lock"), fs::perms(0600));
}

TEST_F(SaveFolderTest, SaysWhatTheFolderRefusesAsItSetsADamagedSaveAside) {
    // Written before the folder becomes append-only. From then on new files can still be made in
    // it, but the damaged one cannot leave its name.
    folder.write("save.db", "this is not a database at all");
    if (!setAppendOnly(folder.path(), true))
        GTEST_SKIP() << "the folder cannot be made append-only here";
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(
                                     AllOf(HasSubstr("the saved game is damaged"),
                                           testing::EndsWith("cannot be set aside: cannot remove " +
                                                             folder / "save.db" + ": Operation not permitted"))));
    // Without this the files made in the folder could not be removed afterwards.
    setAppendOnly(folder.path(), false);
    EXPECT_EQ(folder.read("save.db"), "this is not a database at all");
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, SaysThatItNeedsProcWhereItIsNotMounted) {
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can take /proc away";
    // In mounts of the test's own, where what is mounted on /proc reaches no other process. The root need not be a
    // mount of its own, as in a chroot it is not.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/proc", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "/proc cannot be taken away here: " << std::strerror(errno);
    ChildProcess withoutProc([&] {
        // An empty file system mounted over /proc hides what was there, for this process and
        // others in the same private mounts.
        if (mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            throw std::runtime_error("cannot take /proc away");
        // Stands if open() does not throw, so the failure message says what happened in that case
        // too.
        std::string said = "nothing: it opened";
        try {
            open();
        } catch (const std::runtime_error& refused) {
            said = refused.what();
        }
        // The leak check reads /proc on the way out.
        umount("/proc");
        if (said != "cannot write to the save folder " + folder.path() +
                        ": the game opens its save through /proc, which is not mounted")
            throw std::runtime_error("said " + said);
    });
    EXPECT_TRUE(withoutProc.succeeds());
    // The refusal has to come before anything is made, the lock included.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(SaveFolderTest, KeepsASaveOnWhichSQLiteGatheredItsStatistics) {
    open()->save({{"coins", 5}});
    // ANALYZE makes SQLite add a table of its own to the file. A table that another program adds
    // gets a save set aside, as the cases further up show, but this one must not.
    runOnSave("ANALYZE; PRAGMA optimize");
    EXPECT_EQ(open()->load(), (StoredValues{{"coins", 5}}));
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SaveFolderTest, StampsItsFormatAndLeavesASaveOfANewerOneAsItIs) {
    open()->save({{"coins", 5}});
    EXPECT_EQ(folder.read("save.db").substr(60, 4), std::string("\0\0\0\1", 4)); // the user version
    // Each case stamps the save with a version and may run more SQL. PLAYS says whether the game
    // uses the save or leaves it alone.
    struct Case {
        int stamp;
        bool keepLog;
        bool plays;
        const char* sql = "";
    };
    // Stamp 0 is what SQLite gives a database that was never stamped, and it still plays. The case
    // that adds a table comes last, as nothing takes the table out again.
    const Case cases[] = {{0, true, true},
                          {1, true, true},
                          {2, true, false},
                          {3, false, false},
                          // A newer version may keep in the file more than this one knows of.
                          {4, true, false, "CREATE TABLE kept_by_a_newer_version (line)"}};
    for (const auto& [stamp, keepLog, plays, sql] : cases) {
        runOnSave(format("PRAGMA user_version = %d; %s", stamp, sql), keepLog);
        const std::map<std::string, std::string> found = files();
        auto save = open();
        EXPECT_EQ(save->load(), (plays ? StoredValues{{"coins", 5}} : StoredValues{})) << stamp;
        // Reports success for a newer save too, although the comparison below shows that nothing
        // was written to it.
        EXPECT_TRUE(save->save({{"coins", 5}}));
        // Closed before the files are compared, so that a write or a folded log at closing would
        // be noticed as well.
        save.reset();
        if (plays) {
            EXPECT_THAT(std::exchange(reports, {}), ElementsAre());
            continue;
        }
        EXPECT_THAT(std::exchange(reports, {}),
                    ElementsAre(AllOf(HasSubstr(folder / "save.db"), HasSubstr("newer version"))));
        // Checks the set-up: with the log kept there are the save, its log and the log's index,
        // and without it the save alone.
        EXPECT_EQ(found.size(), keepLog ? 3 : 1) << stamp;
        EXPECT_TRUE(files() == found) << stamp;
    }
}

TEST_F(SaveFolderTest, RefusesASecondCopyAndAnUnwritableFolder) {
    auto first = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(open());

    // A regular file where a folder is needed stops root as well, so this part needs no change of
    // user.
    folder.write("file", "");
    EXPECT_THAT([&] { openSaveFolder(folder / "file/saves"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

TEST_F(SaveFolderTest, KeepsOutASecondCopyOfTheFolderReachedWhateverTakesItsNameSince) {
    const std::string game = folder / "game", moved = folder / "moved";
    // Holds on to the folder that was reached, before the next two lines give its name to another
    // one.
    const HeldFolder held = reachSaveFolder(game);
    fs::rename(game, moved);
    fs::create_directory(game);
    const auto first = openSaveFolder(held);
    EXPECT_TRUE(fs::exists(moved + "/save.lock"));
    EXPECT_TRUE(fs::is_empty(game));
    // The lock went into the folder that was held, so a second copy that comes to it by its new
    // name meets the same lock.
    EXPECT_THAT([&] { openSaveFolder(moved); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

TEST_F(SaveFolderTest, ReportsAFullDiskOnceAndRecovers) {
    auto save = open();
    // A write past the limit raises SIGXFSZ, which would end the process. Ignored, it leaves the
    // write to fail with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The limit is for the size of a single file, and 16384 bytes is less than the key text of one
    // frame. The hard limit keeps its value so that the soft one can be raised again.
    const rlimit full{.rlim_cur = 16384, .rlim_max = roomy.rlim_max};

    setrlimit(RLIMIT_FSIZE, &full);
    // The second save runs because the first one fails, so the two failures must produce the
    // single report expected below. If either succeeded, saved would be true.
    const bool saved = save->save(frameOf(1)) || save->save(frameOf(1));
    // Raised before the expectations, so that output written by the test itself is not cut short.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_FALSE(saved);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("cannot save")));

    // The same store has to recover, without being opened again.
    EXPECT_TRUE(save->save(frameOf(2)));
    save.reset();
    EXPECT_EQ(open()->load(), frameOf(2));
}

TEST_F(SaveFolderTest, AKilledWriterLeavesWholeFrames) {
    for (int round = 0; round < 25; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const auto save = open();
            // A frame's number goes into the pipe after its save has returned true, so what the
            // parent reads is confirmed to be stored.
            for (int frame = 1; save->save(frameOf(frame)) && write(channel[1], &frame, sizeof frame) > 0;)
                ++frame;
            _exit(1);
        }
        // The parent's copy of the writing end has to be closed, or the reads below would go on
        // waiting after the writer is dead.
        close(channel[1]);
        int confirmed = 0;
        // Waits for the first confirmed frame, so the kill cannot come before there is a save to
        // look at.
        ASSERT_GT(read(channel[0], &confirmed, sizeof confirmed), 0);
        // The delay grows from 0 to 8880 microseconds over the rounds, so that the kill lands at
        // different points of a save.
        usleep(round * 370);
        kill(writer, SIGKILL);
        // Once the child is gone its lock is gone too, so the open below is not refused as a
        // second copy.
        waitpid(writer, nullptr, 0);
        // Empties the pipe until its end, which leaves the last number that the writer confirmed.
        while (read(channel[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(channel[0]);

        const StoredValues found = open()->load();
        // The writer may die after a save is stored but before its number is sent. If 7 was the
        // last number read, the save holds frame 7 or frame 8 whole; a mixture of the two equals
        // neither.
        EXPECT_TRUE(found == frameOf(confirmed) || found == frameOf(confirmed + 1)) << "round " << round;
    }
    // A log left by a killed writer is an ordinary state to recover from and must not be reported
    // as damage.
    EXPECT_THAT(reports, ElementsAre());
}

} // namespace
} // namespace quillan
