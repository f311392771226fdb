#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    // Damaged: the file is no database of ours. Unavailable: it may be fine, but the disk or its rights are not.
    enum class Cause { Locked, Damaged, Unavailable };

    DatabaseError(Cause cause, const std::string& message) : std::runtime_error(message), _cause(cause) {}

    Cause GetCause() const { return _cause; }

private:
    Cause _cause;
};

// One connection to an SQLite file, which it makes if need be. Every failure throws DatabaseError.
class Database {
public:
    explicit Database(const std::string& path);

    void Execute(const char* sql);
    // Ends an open transaction without its changes. Never throws.
    void RollBack();
    // Off at first, so that a file which turns out to be damaged is left as it was found.
    void CheckpointOnClose(bool enabled);

private:
    friend class Statement;

    int Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

// One prepared statement. Parameters count from 1 and columns from 0.
class Statement {
public:
    enum class Type { Integer, Real, Text, Null };

    Statement(Database& database, const char* sql);

    void Bind(int parameter, int value);
    void Bind(int parameter, double value);
    // The text must stay in place until the statement has run.
    void Bind(int parameter, const std::string& value);
    // Moves to the next row; false when there is none, which also makes the statement ready to run again.
    bool Next();

    Type TypeOf(int column) const;
    int Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    Database& _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

}  // namespace engine
