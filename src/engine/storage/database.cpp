/*
 * Wraps SQLite so that failures arrive as DatabaseError, sorted by what the caller can do about
 * them. Nearly every library call passes its status through Database::Check, which throws or hands
 * the status back. A Statement keeps a reference to its Database and must not outlive it; Next
 * steps through the rows, and the column readers apply to the row it has reached.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

namespace engine {
namespace {

// Compares primary result codes, which SQLite returns unless extended ones are switched on.
DatabaseError::Cause CauseOf(int status) {
    switch (status) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DatabaseError::Cause::Locked;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // our statements do not fit the file's tables
            return DatabaseError::Cause::Damaged;
        default:
            return DatabaseError::Cause::Unavailable;
    }
}

}  // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the check, because SQLite usually hands out a connection even when opening
    // fails, and that one must be closed too.
    _connection.reset(connection);
    Check(status);
    // The library falls back to reading alone without a word.
    if (sqlite3_db_readonly(connection, "main") == 1) Check(SQLITE_READONLY);
    CheckpointOnClose(false);
}

// Takes several statements in one string and stops at the first that fails. A transaction begun
// before that may still be open, which is what RollBack is for.
void Database::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::RollBack() {
    // Some failures have already ended the transaction, and then there is nothing to do.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::CheckpointOnClose(bool enabled) {
    // The option is worded the other way round: 1 forbids the checkpoint.
    Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr));
}

// Returns the status so that Next can tell a row from the end.
int Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    throw DatabaseError(CauseOf(status), sqlite3_errstr(status));
}

Statement::Statement(Database& database, const char* sql) : _database(database), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    database.Check(sqlite3_prepare_v2(database._connection.get(), sql, -1, &statement, nullptr));
    _statement.reset(statement);
}

void Statement::Bind(int parameter, int value) {
    _database.Check(sqlite3_bind_int(_statement.get(), parameter, value));
}

void Statement::Bind(int parameter, double value) {
    _database.Check(sqlite3_bind_double(_statement.get(), parameter, value));
}

void Statement::Bind(int parameter, const std::string& value) {
    _database.Check(
        sqlite3_bind_text64(_statement.get(), parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Statement::Next() {
    if (_database.Check(sqlite3_step(_statement.get())) == SQLITE_ROW) return true;
    // A reset keeps the bound values, so a rerun needs new ones just where they differ. Without
    // it, SQLite would refuse the next Bind.
    sqlite3_reset(_statement.get());
    return false;
}

// Ask for the type before reading the column: a read may convert the value, after which SQLite
// leaves its type undefined.
Statement::Type Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(_statement.get(), column)) {
        case SQLITE_INTEGER:
            return Type::Integer;
        case SQLITE_FLOAT:
            return Type::Real;
        case SQLITE_NULL:
            return Type::Null;
        default:
            return Type::Text;
    }
}

int Statement::Integer(int column) const {
    return sqlite3_column_int(_statement.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string Statement::Text(int column) const {
    // Read by length, so a zero byte inside does not cut the text short. NULL comes as a null
    // pointer and gives an empty string.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

}  // namespace engine
