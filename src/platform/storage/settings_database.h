#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quillan {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const char* message) : std::runtime_error(message), code_(code) {}

    /// Whether the fault is in the file's contents, rather than in the disk or the permissions.
    bool meansDamage() const;

private:
    int code_;
};

/// The stored settings in an SQLite file. Every failure is a DatabaseError.
class SettingsDatabase {
public:
    /// Checks the file before it writes anything to it.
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

    int check(int result) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    void verify();

    std::unique_ptr<sqlite3, Release> connection_;
    Statement upsert_;
};

} // namespace quillan
