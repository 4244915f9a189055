// A thin owner of one SQLite connection and its prepared statements: opening
// with a busy timeout, statements with bound parameters, and SQLite's result
// codes turned into Status values that name the database file. Used only by the
// records database; it knows no table and never builds SQL from values.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "io/status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kratovan {

class SqliteConnection;

// One prepared statement: bind parameters (1-based), step through the rows,
// read the columns (0-based) of the current row.
class SqliteStatement {
 public:
  SqliteStatement(SqliteStatement&&) noexcept = default;
  SqliteStatement& operator=(SqliteStatement&&) noexcept = default;

  // Binds a value to parameter index; a failure is reported by the next step().
  SqliteStatement& bind(int index, const std::string& text);
  SqliteStatement& bind(int index, long long number);
  SqliteStatement& bindNull(int index);

  // Runs the statement one row further: true with a row, false when done.
  Result<bool> step();
  // Runs a statement that returns no rows to its end.
  Status run();
  // Makes the statement ready to run again with new parameters.
  void reset();

  // Columns of the current row; NULL reads as "" or 0.
  bool isNull(int column) const;
  std::string text(int column) const;
  long long integer(int column) const;

 private:
  friend class SqliteConnection;
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  SqliteStatement(sqlite3* db, std::string path, sqlite3_stmt* statement)
      : db_(db), path_(std::move(path)), statement_(statement) {}
  void noteBind(int code);

  sqlite3* db_;
  std::string path_;
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  int bindFailure_ = 0;
};

// One connection to a database file.
class SqliteConnection {
 public:
  enum class Access { ReadOnly, ReadWrite };

  // Opens (ReadWrite also creates) the database file at path and sets the busy
  // timeout: how long a call waits for another connection's lock.
  static Result<SqliteConnection> open(const std::string& path, Access access, int busyTimeoutMs);

  SqliteConnection(SqliteConnection&&) noexcept = default;
  SqliteConnection& operator=(SqliteConnection&&) noexcept = default;

  // Compiles one SQL statement (a constant text; values go in as parameters).
  Result<SqliteStatement> prepare(const char* sql) const;
  // Runs SQL that takes no parameters and returns no rows (BEGIN, schema).
  Status execute(const char* sql) const;

  // The Status of a failed call that returned code: locked, damaged, full disk
  // or another failure, each naming the file.
  Status failure(int code) const;
  // Whether the last call failed because the file holds an interrupted
  // transaction that only a read-write connection can roll back.
  bool lastFailureNeedsRecovery() const;

  const std::string& path() const { return path_; }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  SqliteConnection(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

  std::string path_;
  std::unique_ptr<sqlite3, Closer> db_;
};

// Messages about the records file at path, shared by the checks around SQLite.
Status recordsFileError(const std::string& path, const std::string& problem,
                        StatusCode code = StatusCode::kIoError);

}  // namespace kratovan
