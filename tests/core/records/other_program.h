// Test helpers of the records tests: a connection of "another program" to a
// records file, straight through SQLite's C API (each statement must succeed),
// and the tables of the file's first version as that version made them.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace kratovan::test {

// The tables of version 1 (no rows, no version number set).
inline const char* const kFirstVersionTables =
    "CREATE TABLE level_records ("
    " collection TEXT NOT NULL, level INTEGER NOT NULL, board_hash TEXT NOT NULL,"
    " solved INTEGER NOT NULL DEFAULT 0,"
    " by_moves_lurd TEXT, by_moves_moves INTEGER, by_moves_pushes INTEGER, by_moves_date TEXT,"
    " by_pushes_lurd TEXT, by_pushes_moves INTEGER, by_pushes_pushes INTEGER, by_pushes_date TEXT,"
    " attempt_lurd TEXT, PRIMARY KEY (collection, level, board_hash));"
    "CREATE TABLE collections (collection TEXT NOT NULL PRIMARY KEY, last_level INTEGER NOT NULL,"
    " played_order INTEGER NOT NULL);";

class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
  ~OtherProgram() { sqlite3_close(db_); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  void execute(const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  // The first column of the first row sql gives; -1 for none.
  long long number(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    long long value = -1;
    if (statement && sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
  }
  long long version() { return number("PRAGMA user_version"); }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace kratovan::test
