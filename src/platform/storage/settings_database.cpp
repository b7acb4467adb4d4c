#include "platform/storage/settings_database.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/format.h"

namespace quillan {
namespace {

/// Stored in the file, so the numbers never change.
enum class Kind { Bool = 0, Int = 1, Float = 2, Text = 3 };

/// An extended result code keeps the plain one in its low byte.
constexpr int kPrimaryCode = 0xff;
/// A log begins with a header of this size; the frames that follow it hold what the save lacks.
constexpr std::uintmax_t kLogHeaderSize = 32;
/// Stamped as the file's user version when it is made; files made before the stamp read 0.
constexpr int kFormat = 1;
constexpr const char* kSchema =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID";
/// Each object in a file, as SQLite keeps the statement that made it. The statistics that SQLite itself gathers for its
/// planner, as ANALYZE and PRAGMA optimize do, are its own and change nothing of what is written or read.
constexpr const char* kObjects = "SELECT type, name, tbl_name, sql FROM sqlite_schema "
                                 "WHERE NOT (type = 'table' AND name IN ('sqlite_stat1', 'sqlite_stat4')) "
                                 "ORDER BY type, name";
constexpr int kObjectColumns = 4;
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)";
enum Column { kKeyColumn, kKindColumn, kValueColumn };
enum Parameter { kKeyParameter = 1, kKindParameter, kValueParameter };

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<StoredValue> valueOf(sqlite3_stmt* row) {
    const auto kind = static_cast<Kind>(sqlite3_column_int(row, kKindColumn));
    const int type = sqlite3_column_type(row, kValueColumn);
    if (kind == Kind::Text && type == SQLITE_TEXT)
        return textAt(row, kValueColumn);
    if (kind == Kind::Float && type == SQLITE_FLOAT)
        return static_cast<float>(sqlite3_column_double(row, kValueColumn));
    if (type != SQLITE_INTEGER)
        return std::nullopt;
    const sqlite3_int64 number = sqlite3_column_int64(row, kValueColumn);
    if (kind == Kind::Bool)
        return number != 0;
    if (kind == Kind::Int && std::in_range<int>(number))
        return static_cast<int>(number);
    return std::nullopt;
}

/// Under a key that the game never uses.
StoredValues trialValue() {
    return {{"\1trial", true}};
}

int bindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

struct ValueBinder {
    sqlite3_stmt* statement;

    int operator()(bool value) const {
        return bindKind(Kind::Bool, sqlite3_bind_int(statement, kValueParameter, value));
    }
    int operator()(int value) const { return bindKind(Kind::Int, sqlite3_bind_int(statement, kValueParameter, value)); }
    int operator()(float value) const {
        return bindKind(Kind::Float, sqlite3_bind_double(statement, kValueParameter, value));
    }
    int operator()(const std::string& value) const {
        return bindKind(Kind::Text, bindText(statement, kValueParameter, value));
    }
    int bindKind(Kind kind, int result) const {
        return result == SQLITE_OK ? sqlite3_bind_int(statement, kKindParameter, static_cast<int>(kind)) : result;
    }
};

/// The file of the save that SQLite was last refused, for the error that follows.
thread_local std::optional<FileRefused> refused;

int checked(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    if (refused)
        throw FileRefused(*std::exchange(refused, std::nullopt));
    throw DatabaseError(result, sqlite3_errmsg(connection));
}

/// Ours is never the default.
sqlite3_vfs* systemFiles() {
    return sqlite3_vfs_find(nullptr);
}

int fullNameAsGiven(sqlite3_vfs*, const char* name, int size, char* full) {
    if (name[0] != '/')
        return systemFiles()->xFullPathname(systemFiles(), name, size, full);
    sqlite3_snprintf(size, full, "%s", name);
    return std::strlen(name) < static_cast<std::size_t>(size) ? SQLITE_OK : SQLITE_CANTOPEN;
}

/// A file of the save that SQLite is opening on this thread.
struct Opening {
    /// The save itself, rather than its log or journal.
    bool save;
    /// Why the system last refused to open it.
    int error = 0;
};
thread_local Opening* opening = nullptr;
/// Each save opened on this thread as it was opened, by the name that SQLite knows it by.
thread_local std::map<std::string, struct stat, std::less<>> savesOpened;

/// The system calls that SQLite would make, ours standing in their place.
using OpenCall = int (*)(const char*, int, int);
using StatusCall = int (*)(const char*, struct stat*);
OpenCall systemOpen = nullptr;
StatusCall systemStatus = nullptr;

/// Only a regular file of the player's is the player's progress. A log or journal with another name is refused too, as
/// its frames would go into whatever file that name is of; so is an empty save with another, which a new save would
/// fill. A save may have other names, as backups by hard links give it: what is written to it stays the save.
const char* faultOf(const struct stat& file, bool save) {
    if (!S_ISREG(file.st_mode))
        return "not a regular file";
    if (file.st_uid != geteuid())
        return "it is another user's";
    if (file.st_nlink > 1 && !save)
        return "it has other hard links";
    if (file.st_nlink > 1 && file.st_size == 0)
        return "it is empty and has other hard links";
    return nullptr;
}

/// Gives an open descriptor back the mode that its open asked for.
int blockingAsAsked(int descriptor, int flags) {
    if (!(flags & O_NONBLOCK))
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

/// A file of the save is judged by what was opened, whatever had its name before or has it after: another user may
/// put a file of theirs under one of its names until the very moment that SQLite opens it, which it does without
/// following a link. Whatever it is, the open returns at once: a FIFO would wait for its other end, a file that another
/// holds a lease on for the lease to be given up. Only a file that passes goes on as SQLite asked for it.
int openJudged(const char* name, int flags, int mode) {
    const int descriptor = systemOpen(name, flags | O_NONBLOCK, mode);
    if (descriptor < 0) {
        if (opening)
            opening->error = errno;
        return descriptor;
    }
    if (!opening)
        return blockingAsAsked(descriptor, flags);
    struct stat found {};
    const char* fault = fstat(descriptor, &found) == 0 ? faultOf(found, opening->save) : std::strerror(errno);
    if (!fault) {
        if (opening->save)
            savesOpened.insert_or_assign(name, found);
        return blockingAsAsked(descriptor, flags);
    }
    close(descriptor);
    refused.emplace(std::filesystem::path(name).filename(), fault);
    errno = opening->error = EACCES;
    return -1;
}

/// SQLite gives a log or journal that it makes the mode of the save, and when run by root its owner, looking the save
/// up by its name. It gets those of the save that was opened, whatever has its name by then, so that no other user's
/// file lends them.
int statusJudged(const char* name, struct stat* status) {
    if (opening && !opening->save)
        if (const auto save = savesOpened.find(name); save != savesOpened.end()) {
            *status = save->second;
            return 0;
        }
    return systemStatus(name, status);
}

/// What is wrong with a file of the save as the system opened it, or would not, beyond what it was judged by: one that
/// takes no writes is refused, rather than read and then found to fail, which would look like damage; so is one that
/// the system would not open as no regular file, such as a link that took its place after the check.
const char* faultOfOpening(int opened, int asked, int given, int error) {
    if (opened != SQLITE_OK)
        return error == ELOOP || error == EISDIR || error == ENXIO ? "not a regular file" : nullptr;
    return (asked & SQLITE_OPEN_READWRITE) && (given & SQLITE_OPEN_READONLY) ? std::strerror(error) : nullptr;
}

/// Each file of the save is opened for writing as what it was judged to be, or not at all.
int openOwnFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    int given = 0;
    if (!name)
        return systemFiles()->xOpen(systemFiles(), name, file, flags, outFlags ? outFlags : &given);
    Opening scope{.save = (flags & SQLITE_OPEN_MAIN_DB) != 0};
    opening = &scope;
    const int opened = systemFiles()->xOpen(systemFiles(), name, file, flags, &given);
    opening = nullptr;
    if (outFlags)
        *outFlags = given;
    if (!refused)
        if (const char* fault = faultOfOpening(opened, flags, given, scope.error))
            refused.emplace(std::filesystem::path(name).filename(), fault);
    if (!refused)
        return opened;
    if (opened == SQLITE_OK) {
        file->pMethods->xClose(file);
        file->pMethods = nullptr;
    }
    return SQLITE_PERM;
}

/// Puts ours in the place of the system's.
template <typename Call>
Call replaceSystemCall(sqlite3_vfs& files, const char* name, Call ours) {
    const auto system = reinterpret_cast<Call>(files.xGetSystemCall(&files, name));
    files.xSetSystemCall(&files, name, reinterpret_cast<sqlite3_syscall_ptr>(ours));
    return system;
}

/// The system's own, but for the full names of files and how the save's files are opened. SQLite resolves every link
/// in the name of a file that it opens, and names the log and journal from what it found. A save is opened by a name
/// that leads through the folder that was checked, held open, so that its log and journal are where the check looked,
/// and not where the folder's path leads by then.
const char* namesAsGiven() {
    static sqlite3_vfs own = [] {
        sqlite3_vfs copy = *systemFiles();
        copy.zName = "quillan-names-as-given";
        copy.xFullPathname = fullNameAsGiven;
        copy.xOpen = openOwnFile;
        systemOpen = replaceSystemCall(copy, "open", &openJudged);
        systemStatus = replaceSystemCall(copy, "stat", &statusJudged);
        return copy;
    }();
    static const int registered = sqlite3_vfs_register(&own, 0);
    return registered == SQLITE_OK ? own.zName : nullptr;
}

} // namespace

bool DatabaseError::meansDamage() const {
    // Our statements are fixed, so any error but those of the disk, the permissions and the locks comes from what the
    // file holds: a table, a constraint, a trigger or a file format that we did not put there.
    switch (code_ & kPrimaryCode) {
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOLFS:
    case SQLITE_NOMEM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return false;
    case SQLITE_READONLY:
        // Each extended code names a file or folder that takes no write; the plain one, a file format.
        return code_ == SQLITE_READONLY;
    default:
        return true;
    }
}

FileRefused::FileRefused(std::string file, std::string reason)
    : DatabaseError(SQLITE_PERM, format("%s: %s", file.c_str(), reason.c_str()).c_str()), file_(std::move(file)),
      reason_(std::move(reason)) {}

void SettingsDatabase::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SettingsDatabase::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsDatabase::SettingsDatabase(const std::string& path) {
    const std::string log = path + "-wal";
    const bool logFound = std::filesystem::exists(log);
    // SQLite deletes the log of an empty file on its first read, and opening would make an empty file of a missing
    // one: either way the frames in the log would be lost.
    if (logFound && !std::filesystem::exists(path))
        throw DatabaseError(SQLITE_CORRUPT, "its log has no save beside it");
    std::error_code unreadable;
    if (logFound && std::filesystem::file_size(path, unreadable) == 0 &&
        std::filesystem::file_size(log, unreadable) > kLogHeaderSize)
        throw DatabaseError(SQLITE_CORRUPT, "its log has an empty save beside it");
    try {
        open(path);
    } catch (...) {
        // Reading a file that keeps a log makes an empty one, and a file that fails is left as it was found.
        upsert_.reset();
        connection_.reset();
        std::error_code ignored;
        if (!logFound && std::filesystem::file_size(log, ignored) == 0)
            std::filesystem::remove(log, ignored);
        throw;
    }
}

void SettingsDatabase::open(const std::string& path) {
    refused.reset();
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(
        path.c_str(), &connection,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW, namesAsGiven());
    connection_.reset(connection);
    check(opened);
    // Until the file has passed, nothing may change it or its log. Exclusive from the start, the connection keeps the
    // log's index in memory instead of in a file beside it; and closing must not fold the log into the file.
    execute("PRAGMA locking_mode = EXCLUSIVE");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const bool made = !verify();
    // With a write-ahead log, NORMAL keeps a transaction whole through any crash and spares the frame a disk sync.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (made) {
        execute(format("BEGIN; %s; PRAGMA user_version = %d; COMMIT", kSchema, kFormat).c_str());
        upsert_ = prepare(kUpsert);
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

StoredValues SettingsDatabase::readAll() {
    StoredValues values;
    const Statement rows = prepare("SELECT key, kind, value FROM settings");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW)
        if (auto value = valueOf(rows.get()))
            values.emplace(textAt(rows.get(), kKeyColumn), std::move(*value));
    return values;
}

void SettingsDatabase::write(const StoredValues& changes) {
    apply(changes, "COMMIT");
}

void SettingsDatabase::apply(const StoredValues& changes, const char* ending) {
    try {
        execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            check(bindText(upsert_.get(), kKeyParameter, key));
            check(std::visit(ValueBinder{upsert_.get()}, value));
            check(sqlite3_step(upsert_.get()));
            sqlite3_reset(upsert_.get());
        }
        execute(ending);
    } catch (const DatabaseError&) {
        sqlite3_reset(upsert_.get());
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int SettingsDatabase::check(int result) const {
    return checked(connection_.get(), result);
}

void SettingsDatabase::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

SettingsDatabase::Statement SettingsDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

int SettingsDatabase::number(const char* sql) {
    const Statement row = prepare(sql);
    check(sqlite3_step(row.get()));
    return sqlite3_column_int(row.get(), 0);
}

std::vector<std::string> SettingsDatabase::objectsOf(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    checked(connection, sqlite3_prepare_v2(connection, kObjects, -1, &statement, nullptr));
    const Statement rows(statement);
    std::vector<std::string> objects;
    while (checked(connection, sqlite3_step(rows.get())) == SQLITE_ROW)
        for (int column = 0; column < kObjectColumns; ++column)
            objects.push_back(textAt(rows.get(), column));
    return objects;
}

/// Read from a new database rather than written out here, as SQLite words and adds to what it keeps: the index of a
/// key, for one.
std::vector<std::string> SettingsDatabase::gameObjects() {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(":memory:", &connection);
    const std::unique_ptr<sqlite3, Release> fresh(connection);
    checked(connection, opened);
    checked(connection, sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr));
    return objectsOf(connection);
}

/// True when the file holds our table already, false when it is new and empty.
bool SettingsDatabase::verify() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    check(sqlite3_step(verdict.get()));
    if (textAt(verdict.get(), 0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    if (number("PRAGMA user_version") > kFormat)
        throw NewerFormatError(SQLITE_OK, "written by a newer version of the game");
    const std::vector<std::string> objects = objectsOf(connection_.get());
    if (objects.empty()) {
        // A stamped file whose table is gone: to write over it would lose what it held.
        if (number("PRAGMA user_version") > 0)
            throw DatabaseError(SQLITE_CORRUPT, "it holds no saved settings");
        return false;
    }
    // Another program's file, or ours with a table of another shape or beside an object that the game did not make:
    // any of them may drop, refuse or change what is written.
    if (objects != gameObjects())
        throw DatabaseError(SQLITE_CORRUPT, "it holds something other than the game's settings");
    upsert_ = prepare(kUpsert);
    // What keeps the file from taking a write, such as a format that is read only. Undone before it ends, the trial
    // leaves nothing in the file or its log.
    apply(trialValue(), "ROLLBACK");
    return true;
}

} // namespace quillan
