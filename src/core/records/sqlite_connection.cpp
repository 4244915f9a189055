/*
 * Wraps SQLite's C calls so that a failure comes out as a Status naming the database file. A
 * connection opens the file and prepares statements; a statement is bound, stepped and read, and
 * must be reset before it is bound again. Both hold their handle in a unique_ptr whose deleter
 * calls SQLite's own release function. Error text is read from the connection, so it has to be
 * fetched before another call on that connection replaces it.
 */
#include "records/sqlite_connection.h"

#include <cstring>

#include <sqlite3.h>

namespace kratovan {
namespace {

bool isFileProblem(int primary) {
  return primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
         primary == SQLITE_PERM;
}

// The Status of code, returned by a call on db (which may be null when even
// opening failed).
Status sqliteFailure(sqlite3* db, int code, const std::string& path) {
  // An extended result code keeps its primary code in the low byte: SQLITE_READONLY_ROLLBACK is
  // 776, or 0x308, and the mask leaves 8, SQLITE_READONLY.
  const int primary = code & 0xff;
  std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return recordsFileError(path, "is in use by another program (" + detail + ")");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return recordsFileError(path, "is damaged (" + detail + ")", StatusCode::kCorrupt);
    case SQLITE_FULL:
      return recordsFileError(path, "cannot be written: the disk is full");
    default:
      break;
  }
  // The system's error number can be left over from an earlier failure, so it is added only for
  // primary codes that concern access to the file.
  const int systemError = db ? sqlite3_system_errno(db) : 0;
  if (systemError != 0 && isFileProblem(primary)) detail += ": " + std::string(std::strerror(systemError));
  return recordsFileError(path, "cannot be used (" + detail + ")");
}

}  // namespace

Status recordsFileError(const std::string& path, const std::string& problem, StatusCode code) {
  return Status::error(code, "Records file \"" + path + "\" " + problem);
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SqliteStatement::noteBind(int code) {
  // Binds are chained and return no code, so the first failure is kept for step() to report and
  // later ones do not replace it.
  if (code != SQLITE_OK && bindFailure_ == 0) bindFailure_ = code;
}

SqliteStatement& SqliteStatement::bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's string may be a
  // temporary.
  noteBind(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, long long number) {
  noteBind(sqlite3_bind_int64(statement_.get(), index, number));
  return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
  noteBind(sqlite3_bind_null(statement_.get(), index));
  return *this;
}

Result<bool> SqliteStatement::step() {
  if (bindFailure_ != 0) return sqliteFailure(db_, bindFailure_, path_);
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  return sqliteFailure(db_, code, path_);
}

Status SqliteStatement::run() {
  for (;;) {
    const Result<bool> row = step();
    if (!row.isOk()) return row.status();
    if (!row.value()) return Status::ok();
  }
}

void SqliteStatement::reset() {
  // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter left unbound
  // in the next run is then NULL and not a leftover.
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
  bindFailure_ = 0;
}

bool SqliteStatement::isNull(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::string SqliteStatement::text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_.get(), column);
  if (!text) return {};
  // The size is asked for after sqlite3_column_text, which may convert the value to UTF-8 and so
  // change its length in bytes.
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_.get(), column));
}

long long SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

// With sqlite3_close_v2 the real close waits until the last statement is finalized, so a
// connection may be destroyed before its statements.
void SqliteConnection::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Result<SqliteConnection> SqliteConnection::open(const std::string& path, Access access, int busyTimeoutMs) {
  const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still yields a handle. The message is read from it before it is
    // closed; closing a null handle does nothing.
    const Status failure = sqliteFailure(db, code, path);
    sqlite3_close_v2(db);
    return failure;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, busyTimeoutMs);
  return SqliteConnection(path, db);
}

Result<SqliteStatement> SqliteConnection::prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(statement);
    return failure(code);
  }
  return SqliteStatement(db_.get(), path_, statement);
}

Status SqliteConnection::execute(const char* sql) const {
  const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Status::ok() : failure(code);
}

Status SqliteConnection::failure(int code) const { return sqliteFailure(db_.get(), code, path_); }

bool SqliteConnection::lastFailureNeedsRecovery() const {
  return sqlite3_extended_errcode(db_.get()) == SQLITE_READONLY_ROLLBACK;
}

}  // namespace kratovan
