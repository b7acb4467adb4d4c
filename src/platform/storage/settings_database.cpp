#include "platform/storage/settings_database.h"

#include <optional>
#include <sqlite3.h>
#include <utility>

namespace quillan {
namespace {

/// Stored in the file, so the numbers never change.
enum class Kind { Bool = 0, Int = 1, Float = 2, Text = 3 };

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS settings "
                                "(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID";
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

} // namespace

bool DatabaseError::meansDamage() const {
    // Our statements are fixed, so a plain error can only come from a table that is not ours.
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

void SettingsDatabase::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SettingsDatabase::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsDatabase::SettingsDatabase(const std::string& path) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection_.reset(connection);
    check(opened);
    if (sqlite3_db_readonly(connection, "main") == 1)
        throw DatabaseError(SQLITE_READONLY, "the save file is read-only");
    verify();
    // With a write-ahead log, NORMAL keeps a transaction whole through any crash and spares the frame a disk sync.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    execute(kSchema);
    upsert_ = prepare("INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)");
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
    try {
        execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            check(bindText(upsert_.get(), kKeyParameter, key));
            check(std::visit(ValueBinder{upsert_.get()}, value));
            check(sqlite3_step(upsert_.get()));
            sqlite3_reset(upsert_.get());
        }
        execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_reset(upsert_.get());
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int SettingsDatabase::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(result, sqlite3_errmsg(connection_.get()));
    return result;
}

void SettingsDatabase::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

SettingsDatabase::Statement SettingsDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void SettingsDatabase::verify() {
    // Closing would fold the log into the file, and a damaged file has to stay as it was found.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    check(sqlite3_step(verdict.get()));
    if (textAt(verdict.get(), 0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

} // namespace quillan
