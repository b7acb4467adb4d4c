#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quillan {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const char* message) : std::runtime_error(message), code_(code) {}

    /// Whether the fault is in the file's contents, rather than in the disk, the permissions or a lock: the file cannot
    /// be read, or takes no write for a reason that will not pass.
    bool meansDamage() const;

private:
    int code_;
};

/// The file was made by a newer version of the game, which may keep in it what this one would misread or spoil.
class NewerFormatError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// A file of the save that is not the player's to use, as SQLite opened it: another user's, not a regular file, a log
/// or journal with other names, an empty save with other names, or one that takes no writes. Nothing was read from it
/// or written to it.
class FileRefused : public DatabaseError {
public:
    FileRefused(std::string file, std::string reason);

    /// Its name in the folder of the save.
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string reason_;
};

/// The stored settings in an SQLite file. Every failure is a DatabaseError.
class SettingsDatabase {
public:
    /// Checks the file, its log included, and leaves them as they were found unless they pass: sound, of a format this
    /// version knows, holding the game's table as the game makes it and nothing else, and taking a trial write. Stamps
    /// the format of a file that it makes.
    explicit SettingsDatabase(const std::string& path);

    /// Leaves out the rows whose value is not of their kind.
    StoredValues readAll();
    /// One transaction.
    void write(const StoredValues& changes);

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void open(const std::string& path);
    int check(int result) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    int number(const char* sql);
    /// One transaction, which `ending` commits or undoes.
    void apply(const StoredValues& changes, const char* ending);
    /// The type, name, table and making of each object in the database, as SQLite keeps them.
    static std::vector<std::string> objectsOf(sqlite3* connection);
    /// What a file that holds the game's table and nothing else holds.
    static std::vector<std::string> gameObjects();
    bool verify();

    std::unique_ptr<sqlite3, Release> connection_;
    Statement upsert_;
};

} // namespace quillan
