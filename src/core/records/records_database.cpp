#include "records/records_database.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>

#include <sys/stat.h>

namespace kratovan {
namespace {

// Version 1: one row per level key, one row per collection for resuming. A new
// file is made at version 1 and then taken through every upgrade step, as an
// old file is, so that both end with the same tables.
const char* const kCreateSchema =
    "CREATE TABLE level_records ("
    " collection TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " board_hash TEXT NOT NULL,"
    " solved INTEGER NOT NULL DEFAULT 0,"
    " by_moves_lurd TEXT, by_moves_moves INTEGER, by_moves_pushes INTEGER, by_moves_date TEXT,"
    " by_pushes_lurd TEXT, by_pushes_moves INTEGER, by_pushes_pushes INTEGER, by_pushes_date TEXT,"
    " attempt_lurd TEXT,"
    " PRIMARY KEY (collection, level, board_hash));"
    "CREATE TABLE collections ("
    " collection TEXT NOT NULL PRIMARY KEY,"
    " last_level INTEGER NOT NULL,"
    " played_order INTEGER NOT NULL);";

// The steps from each version to the next: kUpgradeSteps[v - 1] takes a file of
// version v to version v + 1. Each keeps every row; the columns it adds read as
// their defaults in rows written before.
// 1 -> 2: whether each best was finished from a solver's solution (helped), and
// where in its last attempt the player was and from which move on the attempt
// holds a solver's solution.
const char* const kUpgradeTo2 =
    "ALTER TABLE level_records ADD COLUMN by_moves_helped INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE level_records ADD COLUMN by_pushes_helped INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE level_records ADD COLUMN attempt_position INTEGER;"
    "ALTER TABLE level_records ADD COLUMN attempt_solver_from INTEGER;";

// 2 -> 3: the collection index (records/collection_index.h), one row per
// collection file read and one per level of it. Keyed by file name as the
// records are; a level's row joins its records by (collection, level,
// board_hash).
const char* const kAddCollectionIndex =
    "CREATE TABLE indexed_files ("
    " collection TEXT NOT NULL PRIMARY KEY,"
    " file_size INTEGER NOT NULL,"
    " modified_ns INTEGER NOT NULL,"
    " indexed_ns INTEGER NOT NULL,"
    " listed INTEGER NOT NULL,"
    " level_count INTEGER NOT NULL,"
    " title TEXT NOT NULL,"
    " text_encoding INTEGER NOT NULL);"
    "CREATE TABLE indexed_levels ("
    " collection TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " board_hash TEXT NOT NULL,"
    " width INTEGER NOT NULL,"
    " height INTEGER NOT NULL,"
    " boxes INTEGER NOT NULL,"
    " title TEXT NOT NULL,"
    " picture TEXT NOT NULL,"
    " PRIMARY KEY (collection, level)) WITHOUT ROWID;";
const char* const kUpgradeSteps[] = {kUpgradeTo2, kAddCollectionIndex};
static_assert(std::size(kUpgradeSteps) == RecordsDatabase::kSchemaVersion - 1,
              "one upgrade step for each version after the first");

// The columns rowRecord reads, in this order.
const char* const kSelectRecord =
    "SELECT collection, level, board_hash, solved,"
    " by_moves_lurd, by_moves_moves, by_moves_pushes, by_moves_date,"
    " by_pushes_lurd, by_pushes_moves, by_pushes_pushes, by_pushes_date, attempt_lurd,"
    " by_moves_helped, by_pushes_helped, attempt_position, attempt_solver_from"
    " FROM level_records WHERE collection = ?1 AND level = ?2 AND board_hash = ?3";
const char* const kSelectRecords =
    "SELECT collection, level, board_hash, solved,"
    " by_moves_lurd, by_moves_moves, by_moves_pushes, by_moves_date,"
    " by_pushes_lurd, by_pushes_moves, by_pushes_pushes, by_pushes_date, attempt_lurd,"
    " by_moves_helped, by_pushes_helped, attempt_position, attempt_solver_from"
    " FROM level_records WHERE ?1 = '' OR collection = ?1 ORDER BY collection, level, board_hash";

const char* const kWriteBests =
    "INSERT INTO level_records (collection, level, board_hash, solved,"
    " by_moves_lurd, by_moves_moves, by_moves_pushes, by_moves_date,"
    " by_pushes_lurd, by_pushes_moves, by_pushes_pushes, by_pushes_date, by_moves_helped, by_pushes_helped)"
    " VALUES (?1, ?2, ?3, 1, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"
    " ON CONFLICT (collection, level, board_hash) DO UPDATE SET solved = 1,"
    " by_moves_lurd = excluded.by_moves_lurd, by_moves_moves = excluded.by_moves_moves,"
    " by_moves_pushes = excluded.by_moves_pushes, by_moves_date = excluded.by_moves_date,"
    " by_pushes_lurd = excluded.by_pushes_lurd, by_pushes_moves = excluded.by_pushes_moves,"
    " by_pushes_pushes = excluded.by_pushes_pushes, by_pushes_date = excluded.by_pushes_date,"
    " by_moves_helped = excluded.by_moves_helped, by_pushes_helped = excluded.by_pushes_helped";

const char* const kSelectSolved =
    "SELECT solved FROM level_records WHERE collection = ?1 AND level = ?2 AND board_hash = ?3";
const char* const kSaveAttempt =
    "INSERT INTO level_records (collection, level, board_hash, attempt_lurd, attempt_position, attempt_solver_from)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT (collection, level, board_hash) DO UPDATE SET attempt_lurd = excluded.attempt_lurd,"
    " attempt_position = excluded.attempt_position, attempt_solver_from = excluded.attempt_solver_from";
const char* const kForgetAttempt =
    "UPDATE level_records SET attempt_lurd = NULL, attempt_position = NULL, attempt_solver_from = NULL WHERE collection = ?1 AND level = ?2 AND board_hash = ?3";
const char* const kSelectAttempt =
    "SELECT attempt_lurd FROM level_records WHERE collection = ?1 AND level = ?2 AND board_hash = ?3";

// played_order is a counter, not a clock: the collection played now gets the largest value so far
// plus 1. With orders 1, 2 and 3 stored, playing the first collection again moves it to 4, and
// kSelectLastCollection then returns it.
const char* const kSetLastPlayed =
    "INSERT INTO collections (collection, last_level, played_order)"
    " VALUES (?1, ?2, (SELECT COALESCE(MAX(played_order), 0) + 1 FROM collections))"
    " ON CONFLICT (collection) DO UPDATE SET last_level = excluded.last_level,"
    " played_order = excluded.played_order";
const char* const kSelectLastCollection =
    "SELECT collection FROM collections ORDER BY played_order DESC LIMIT 1";
const char* const kSelectLastLevel = "SELECT last_level FROM collections WHERE collection = ?1";

const char* const kSelectIndexedFiles =
    "SELECT collection, file_size, modified_ns, indexed_ns, listed, level_count, title, text_encoding"
    " FROM indexed_files ORDER BY collection";
const char* const kForgetIndexedFile = "DELETE FROM indexed_files WHERE collection = ?1";
const char* const kForgetIndexedLevels = "DELETE FROM indexed_levels WHERE collection = ?1";
const char* const kInsertIndexedFile =
    "INSERT INTO indexed_files (collection, file_size, modified_ns, indexed_ns, listed, level_count, title,"
    " text_encoding) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
const char* const kInsertIndexedLevel =
    "INSERT INTO indexed_levels (collection, level, board_hash, width, height, boxes, title, picture)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// The columns rowIndexedLevel reads, in this order.
const char* const kSelectIndexedLevels =
    "SELECT level, board_hash, width, height, boxes, title, CASE WHEN ?2 THEN picture ELSE '' END"
    " FROM indexed_levels WHERE collection = ?1 ORDER BY level";
const char* const kSelectIndexedLevel =
    "SELECT level, board_hash, width, height, boxes, title, picture"
    " FROM indexed_levels WHERE collection = ?1 AND level = ?2";
const char* const kSelectIndexedSolved =
    "SELECT r.collection, COUNT(*) FROM level_records r JOIN indexed_levels l"
    " ON l.collection = r.collection AND l.level = r.level AND l.board_hash = r.board_hash"
    " WHERE r.solved = 1 GROUP BY r.collection ORDER BY r.collection";

// Write transactions take the write lock at once, so that a locked file fails
// before anything is read, and the read and the write see the same rows.
const char* const kBeginWrite = "BEGIN IMMEDIATE";
// Takes no lock until the first read; from then on all reads of the transaction see the same state
// of the file.
const char* const kBeginRead = "BEGIN";

// Runs body inside a transaction begun by begin: committed when body succeeds,
// rolled back otherwise.
template <typename Body>
Status inTransaction(const SqliteConnection& connection, const char* begin, Body body) {
  // When the transaction cannot begin, body does not run and there is nothing to roll back.
  if (Status begun = connection.execute(begin); !begun.isOk()) return begun;
  Status status = body();
  if (status.isOk()) status = connection.execute("COMMIT");
  // After a failed COMMIT the transaction is still open; after some errors
  // SQLite has rolled back already, and this ROLLBACK fails harmlessly.
  if (!status.isOk()) (void)connection.execute("ROLLBACK");
  return status;
}

// SQLite integers have 64 bits; a stored 3000000000 becomes 2147483647 here instead of wrapping to
// a negative number.
int clampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Fills parameters 1 to 3, which the statements for a single level row number alike; their further
// values start at ?4.
void bindKey(SqliteStatement& statement, const LevelKey& key) {
  statement.bind(1, key.collection).bind(2, static_cast<long long>(key.level)).bind(3, key.boardHash);
}

// Fills four parameters from first on: LURD, moves, pushes, date. writeBests passes 4 and 8, which
// covers ?4 to ?7 and ?8 to ?11.
void bindSolution(SqliteStatement& statement, int first, const std::optional<SolutionRecord>& solution) {
  if (!solution) {
    for (int i = 0; i < 4; ++i) statement.bindNull(first + i);
    return;
  }
  statement.bind(first, solution->lurd)
      .bind(first + 1, static_cast<long long>(solution->moves))
      .bind(first + 2, static_cast<long long>(solution->pushes))
      .bind(first + 3, solution->date);
}

// The solution in columns first..first + 3 of row, helped as column helped says.
std::optional<SolutionRecord> solutionAt(const SqliteStatement& row, int first, int helped) {
  if (row.isNull(first)) return std::nullopt;
  return SolutionRecord{row.text(first), clampToInt(row.integer(first + 1)), clampToInt(row.integer(first + 2)),
                        row.text(first + 3), row.integer(helped) != 0};
}

// A mark of the attempt read back: within 0..the attempt's moves, 0 when none.
int attemptMark(const SqliteStatement& row, int column, const std::string& attempt) {
  if (row.isNull(column)) return 0;
  return static_cast<int>(std::clamp<long long>(row.integer(column), 0, static_cast<long long>(attempt.size())));
}

// The record in the current row of kSelectRecord or kSelectRecords.
LevelRecord rowRecord(const SqliteStatement& row) {
  LevelRecord record;
  record.key = LevelKey{row.text(0), clampToInt(row.integer(1)), row.text(2)};
  record.solved = row.integer(3) != 0;
  record.bestByMoves = solutionAt(row, 4, 13);
  record.bestByPushes = solutionAt(row, 8, 14);
  if (!row.isNull(12)) {
    record.attempt = row.text(12);
    record.attemptMarks = AttemptMarks{attemptMark(row, 15, *record.attempt), attemptMark(row, 16, *record.attempt)};
  }
  return record;
}

IndexedLevel rowIndexedLevel(const SqliteStatement& row) {
  IndexedLevel level;
  level.number = clampToInt(row.integer(0));
  level.boardHash = row.text(1);
  level.width = clampToInt(row.integer(2));
  level.height = clampToInt(row.integer(3));
  level.boxes = clampToInt(row.integer(4));
  level.title = row.text(5);
  level.picture = row.text(6);
  return level;
}

// A tie in both counts is no improvement, so the older solution and its date stay. Against a
// stored 30 moves and 8 pushes, 30 and 7 wins but another 30 and 8 does not.
bool fewerMoves(const SolutionRecord& a, const SolutionRecord& b) {
  return a.moves < b.moves || (a.moves == b.moves && a.pushes < b.pushes);
}

// The same order with pushes first: 7 pushes in 40 moves beat 8 pushes in 30, although fewerMoves
// prefers the latter.
bool fewerPushes(const SolutionRecord& a, const SolutionRecord& b) {
  return a.pushes < b.pushes || (a.pushes == b.pushes && a.moves < b.moves);
}

// Called before the database is touched; readRecord and writeBests do not check the key again.
Status checkKey(const LevelKey& key) {
  if (key.collection.empty() || key.level < 1 || key.boardHash.empty()) {
    return Status::invalidArgument("A level record needs a collection, a level number from 1 and a board hash");
  }
  return Status::ok();
}

// Also true for empty text, so callers deal with that case themselves: checkSolution rejects it,
// and saveAttempt takes it as a wish to forget the attempt.
bool isPlainLurd(const std::string& lurd) { return lurd.find_first_not_of("lurdLURD") == std::string::npos; }

Status checkSolution(const SolutionRecord& solution) {
  // Every letter is a move and an upper-case one is also a push, so "rrRd" has to come with 4
  // moves and 1 push.
  const auto pushes = std::count_if(solution.lurd.begin(), solution.lurd.end(),
                                    [](char c) { return c >= 'A' && c <= 'Z'; });
  if (solution.lurd.empty() || !isPlainLurd(solution.lurd) ||
      static_cast<long long>(solution.lurd.size()) != solution.moves || pushes != solution.pushes) {
    return Status::invalidArgument("A recorded solution needs plain LURD letters matching its " +
                         std::to_string(solution.moves) + " moves and " + std::to_string(solution.pushes) +
                         " pushes");
  }
  return Status::ok();
}

// The one value of a statement that returns at most one row, or nothing.
template <typename Value, typename Read>
Result<std::optional<Value>> singleValue(Result<SqliteStatement> statement, Read read) {
  // Taking the whole Result of prepare lets callers hand over a failed one and get its status
  // back. read runs only when there is a row, and may itself return nothing, as for a NULL column.
  if (!statement.isOk()) return statement.status();
  const Result<bool> row = statement.value().step();
  if (!row.isOk()) return row.status();
  if (!row.value()) return std::optional<Value>();
  return read(statement.value());
}

// SQLite keeps this number in the file and reports 0 until it is set, so a new, empty file has
// version 0.
Result<int> userVersion(const SqliteConnection& connection) {
  auto version = singleValue<int>(connection.prepare("PRAGMA user_version"), [](const SqliteStatement& row) {
    return std::optional<int>(clampToInt(row.integer(0)));
  });
  if (!version.isOk()) return version.status();
  return version.value().value_or(0);
}

// Checks that this version can read a file of the given format: a newer
// format is left untouched, and a negative one was never written by KRATOVAN.
Status checkNotNewer(const std::string& path, int version) {
  if (version < 0) {
    return recordsFileError(path, "has an unknown format (" + std::to_string(version) + ") and is left untouched",
                            StatusCode::kCorrupt);
  }
  if (version <= RecordsDatabase::kSchemaVersion) return Status::ok();
  return recordsFileError(path, "comes from a newer version of KRATOVAN (format " + std::to_string(version) +
                                    "; this version reads format " +
                                    std::to_string(RecordsDatabase::kSchemaVersion) + ") and is left untouched");
}

// Reads the version of an existing file through a read-only connection, so that
// a file of a newer version is never opened for writing.
Status checkExistingVersion(const std::string& path, const RecordsOptions& options) {
  auto probe = SqliteConnection::open(path, SqliteConnection::Access::ReadOnly, options.busyTimeoutMs);
  if (!probe.isOk()) return probe.status();
  const Result<int> version = userVersion(probe.value());
  if (!version.isOk()) {
    // An interrupted write is rolled back by the read-write connection, which
    // checks the version again afterwards.
    return probe.value().lastFailureNeedsRecovery() ? Status::ok() : version.status();
  }
  return checkNotNewer(path, version.value());
}

// The file's kind: an error for anything but a regular file or no file at all.
Status checkFileKind(const std::string& path, bool& exists) {
  struct stat info {};
  exists = ::stat(path.c_str(), &info) == 0;
  if (!exists) {
    const int error = errno;
    if (error == ENOENT) return Status::ok();
    return recordsFileError(path, std::string("cannot be used (") + std::strerror(error) + ")");
  }
  if (!S_ISREG(info.st_mode)) return recordsFileError(path, "is not a regular file", StatusCode::kNotRegularFile);
  return Status::ok();
}

Status checkIntegrity(const SqliteConnection& connection) {
  // SQLite answers with the single row "ok" or with one row per problem; the first row is enough
  // to refuse the file and say why.
  auto verdict = singleValue<std::string>(connection.prepare("PRAGMA integrity_check"),
                                          [](const SqliteStatement& row) { return std::optional(row.text(0)); });
  if (!verdict.isOk()) return verdict.status();
  // A check that returns no row at all counts as damage too.
  const std::string first = verdict.value().value_or("no answer");
  if (first == "ok") return Status::ok();
  return recordsFileError(connection.path(), "is damaged (integrity check: " + first + ")",
                          StatusCode::kCorrupt);
}

}  // namespace

Result<RecordsDatabase> RecordsDatabase::open(const std::string& path, const RecordsOptions& options) {
  bool exists = false;
  if (Status kind = checkFileKind(path, exists); !kind.isOk()) return kind;
  if (exists) {
    if (Status version = checkExistingVersion(path, options); !version.isOk()) return version;
  }
  // Reached only when there is no file, when its version is acceptable, or when it needs recovery
  // first; prepareSchema therefore reads the version again on this connection.
  auto connection = SqliteConnection::open(path, SqliteConnection::Access::ReadWrite, options.busyTimeoutMs);
  if (!connection.isOk()) return connection.status();
  RecordsDatabase database(std::move(connection.value()));
  // Each commit reaches the disk before the call returns.
  if (Status sync = database.connection_.execute("PRAGMA synchronous = FULL"); !sync.isOk()) return sync;
  if (Status schema = database.prepareSchema(); !schema.isOk()) return schema;
  return Result<RecordsDatabase>(std::move(database));
}

Result<std::optional<RecordsDatabase>> RecordsDatabase::openExisting(const std::string& path,
                                                                     const RecordsOptions& options) {
  bool exists = false;
  if (Status kind = checkFileKind(path, exists); !kind.isOk()) return kind;
  if (!exists) return std::optional<RecordsDatabase>();
  auto opened = open(path, options);
  if (!opened.isOk()) return opened.status();
  return std::optional<RecordsDatabase>(std::move(opened.value()));
}

Status RecordsDatabase::prepareSchema() {
  const Result<int> version = userVersion(connection_);
  if (!version.isOk()) return version.status();
  if (Status newer = checkNotNewer(path(), version.value()); !newer.isOk()) return newer;
  if (Status integrity = checkIntegrity(connection_); !integrity.isOk()) return integrity;
  if (version.value() == kSchemaVersion) return Status::ok();
  // The whole upgrade is one transaction: a kill leaves the file as it was.
  return inTransaction(connection_, kBeginWrite, [this]() -> Status {
    // Read again under the write lock: another program may have created or
    // upgraded it meanwhile.
    const Result<int> now = userVersion(connection_);
    if (!now.isOk()) return now.status();
    if (now.value() == kSchemaVersion) return Status::ok();
    if (Status newer = checkNotNewer(path(), now.value()); !newer.isOk()) return newer;
    int at = now.value();
    if (at == 0) {
      if (Status created = createFirstVersion(); !created.isOk()) return created;
      at = 1;
    }
    for (; at < kSchemaVersion; ++at) {
      if (Status step = connection_.execute(kUpgradeSteps[at - 1]); !step.isOk()) return step;
    }
    return connection_.execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  });
}

Status RecordsDatabase::createFirstVersion() {
  auto tables = singleValue<long long>(connection_.prepare("SELECT COUNT(*) FROM sqlite_schema"),
                                       [](const SqliteStatement& row) { return std::optional(row.integer(0)); });
  if (!tables.isOk()) return tables.status();
  if (tables.value().value_or(0) != 0) return recordsFileError(path(), "holds other data than records", StatusCode::kCorrupt);
  return connection_.execute(kCreateSchema);
}

// Begins no transaction of its own, so recordSolution can call it inside the one it holds.
Result<std::optional<LevelRecord>> RecordsDatabase::readRecord(const LevelKey& key) {
  auto statement = connection_.prepare(kSelectRecord);
  // After a failed prepare there is nothing to bind; singleValue passes that failure on.
  if (statement.isOk()) bindKey(statement.value(), key);
  return singleValue<LevelRecord>(std::move(statement),
                                  [](const SqliteStatement& row) { return std::optional(rowRecord(row)); });
}

Status RecordsDatabase::writeBests(const LevelKey& key, const LevelRecord& record) {
  auto statement = connection_.prepare(kWriteBests);
  if (!statement.isOk()) return statement.status();
  bindKey(statement.value(), key);
  bindSolution(statement.value(), 4, record.bestByMoves);
  bindSolution(statement.value(), 8, record.bestByPushes);
  statement.value().bind(12, static_cast<long long>(record.bestByMoves && record.bestByMoves->helped ? 1 : 0));
  statement.value().bind(13, static_cast<long long>(record.bestByPushes && record.bestByPushes->helped ? 1 : 0));
  return statement.value().run();
}

Result<BestsImproved> RecordsDatabase::recordSolution(const LevelKey& key, const SolutionRecord& solution) {
  if (Status valid = checkKey(key); !valid.isOk()) return valid;
  if (Status valid = checkSolution(solution); !valid.isOk()) return valid;
  BestsImproved improved;
  const Status status = inTransaction(connection_, kBeginWrite, [&]() -> Status {
    auto current = readRecord(key);
    if (!current.isOk()) return current.status();
    // A level without a row starts from an empty record, so its first solution becomes both bests.
    LevelRecord record = current.value().value_or(LevelRecord{});
    // Each best is judged on its own. With 30 moves and 8 pushes stored by moves, and 40 and 6 by
    // pushes, a solution of 28 and 7 replaces only the first.
    improved.byMoves = !record.bestByMoves || fewerMoves(solution, *record.bestByMoves);
    improved.byPushes = !record.bestByPushes || fewerPushes(solution, *record.bestByPushes);
    if (improved.byMoves) record.bestByMoves = solution;
    if (improved.byPushes) record.bestByPushes = solution;
    // Skips the write when it would change nothing. A row not yet marked as solved is written even
    // without a better solution, because writeBests also sets solved.
    if (record.solved && !improved.byMoves && !improved.byPushes) return Status::ok();
    return writeBests(key, record);
  });
  // improved is filled in before the commit, so it is handed out only once the commit has
  // succeeded.
  if (!status.isOk()) return status;
  return improved;
}

Result<std::optional<LevelRecord>> RecordsDatabase::record(const LevelKey& key) {
  if (Status valid = checkKey(key); !valid.isOk()) return valid;
  return readRecord(key);
}

Result<int> RecordsDatabase::solvedCount(const std::vector<LevelKey>& levels) {
  int count = 0;
  // One read transaction around all lookups keeps a write by another program from falling between
  // them and mixing old and new rows in the count.
  const Status status = inTransaction(connection_, kBeginRead, [&]() -> Status {
    auto statement = connection_.prepare(kSelectSolved);
    if (!statement.isOk()) return statement.status();
    for (const LevelKey& key : levels) {
      SqliteStatement& lookup = statement.value();
      // The one prepared statement serves every key. SQLite refuses new bindings on a statement
      // that has been stepped and not reset, so the reset comes before bindKey.
      lookup.reset();
      bindKey(lookup, key);
      const Result<bool> row = lookup.step();
      if (!row.isOk()) return row.status();
      // A level without a row counts as unsolved, and a key listed twice is counted twice.
      if (row.value() && lookup.integer(0) != 0) ++count;
    }
    return Status::ok();
  });
  if (!status.isOk()) return status;
  return count;
}

Status RecordsDatabase::saveAttempt(const LevelKey& key, const std::string& lurd, const AttemptMarks& marks) {
  if (Status valid = checkKey(key); !valid.isOk()) return valid;
  if (!isPlainLurd(lurd)) return Status::invalidArgument("An attempt is kept as plain LURD letters");
  const auto moves = static_cast<long long>(lurd.size());
  if (marks.position < 0 || marks.position > moves || marks.solverFrom < 0 || marks.solverFrom > moves) {
    return Status::invalidArgument("An attempt's position and the solver's first move lie within its moves");
  }
  auto statement = connection_.prepare(lurd.empty() ? kForgetAttempt : kSaveAttempt);
  if (!statement.isOk()) return statement.status();
  bindKey(statement.value(), key);
  if (!lurd.empty()) {
    statement.value().bind(4, lurd).bind(5, static_cast<long long>(marks.position));
    if (marks.solverFrom > 0) statement.value().bind(6, static_cast<long long>(marks.solverFrom));
    else statement.value().bindNull(6);
  }
  return statement.value().run();
}

Result<std::optional<std::string>> RecordsDatabase::attempt(const LevelKey& key) {
  if (Status valid = checkKey(key); !valid.isOk()) return valid;
  auto statement = connection_.prepare(kSelectAttempt);
  if (statement.isOk()) bindKey(statement.value(), key);
  return singleValue<std::string>(std::move(statement), [](const SqliteStatement& row) {
    // A row can exist without an attempt, for example when only a solution was recorded; that
    // gives the same empty answer as no row.
    return row.isNull(0) ? std::nullopt : std::optional(row.text(0));
  });
}

Status RecordsDatabase::setLastPlayed(const std::string& collection, int level) {
  if (collection.empty() || level < 1) {
    return Status::invalidArgument("The last level played needs a collection and a level from 1");
  }
  // A single statement needs no transaction around it: SQLite runs it as a whole, including the
  // subquery that finds the next played_order.
  auto statement = connection_.prepare(kSetLastPlayed);
  if (!statement.isOk()) return statement.status();
  statement.value().bind(1, collection).bind(2, static_cast<long long>(level));
  return statement.value().run();
}

// Empty until setLastPlayed has stored a first collection.
Result<std::optional<std::string>> RecordsDatabase::lastCollection() {
  return singleValue<std::string>(connection_.prepare(kSelectLastCollection),
                                  [](const SqliteStatement& row) { return std::optional(row.text(0)); });
}

// The name is not checked here; a collection that was never played simply has no row and gives
// nothing.
Result<std::optional<int>> RecordsDatabase::lastLevel(const std::string& collection) {
  auto statement = connection_.prepare(kSelectLastLevel);
  if (statement.isOk()) statement.value().bind(1, collection);
  return singleValue<int>(std::move(statement), [](const SqliteStatement& row) {
    return row.isNull(0) ? std::nullopt : std::optional(clampToInt(row.integer(0)));
  });
}

Result<std::vector<LevelRecord>> RecordsDatabase::records(const std::string& collection) {
  // One SELECT sees a single state of the file from its first row to its last, so the loop needs
  // no transaction around it.
  auto statement = connection_.prepare(kSelectRecords);
  if (!statement.isOk()) return statement.status();
  statement.value().bind(1, collection);
  std::vector<LevelRecord> result;
  for (;;) {
    const Result<bool> row = statement.value().step();
    // A failure midway discards the rows gathered so far, so a caller gets the whole list or an
    // error.
    if (!row.isOk()) return row.status();
    if (!row.value()) return result;
    result.push_back(rowRecord(statement.value()));
  }
}

// --- the collection index

Result<std::vector<IndexedFile>> RecordsDatabase::indexedFiles() {
  auto statement = connection_.prepare(kSelectIndexedFiles);
  if (!statement.isOk()) return statement.status();
  std::vector<IndexedFile> files;
  for (;;) {
    const Result<bool> row = statement.value().step();
    if (!row.isOk()) return row.status();
    if (!row.value()) return files;
    const SqliteStatement& at = statement.value();
    IndexedFile file;
    file.collection = at.text(0);
    file.size = static_cast<std::uint64_t>(at.integer(1));
    file.modified = at.integer(2);
    file.indexedAt = at.integer(3);
    file.listed = at.integer(4) != 0;
    file.levelCount = clampToInt(at.integer(5));
    file.title = at.text(6);
    file.encoding = at.integer(7) == 1 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    files.push_back(std::move(file));
  }
}

Status RecordsDatabase::storeIndex(const std::vector<IndexedCollection>& collections) {
  return inTransaction(connection_, kBeginWrite, [&]() -> Status {
    auto forgetFile = connection_.prepare(kForgetIndexedFile);
    auto forgetLevels = connection_.prepare(kForgetIndexedLevels);
    auto insertFile = connection_.prepare(kInsertIndexedFile);
    auto insertLevel = connection_.prepare(kInsertIndexedLevel);
    for (auto* statement : {&forgetFile, &forgetLevels, &insertFile, &insertLevel}) {
      if (!statement->isOk()) return statement->status();
    }
    for (const IndexedCollection& collection : collections) {
      const IndexedFile& file = collection.file;
      for (auto* forget : {&forgetFile.value(), &forgetLevels.value()}) {
        forget->reset();
        forget->bind(1, file.collection);
        if (Status done = forget->run(); !done.isOk()) return done;
      }
      SqliteStatement& row = insertFile.value();
      row.reset();
      row.bind(1, file.collection)
          .bind(2, static_cast<long long>(file.size))
          .bind(3, static_cast<long long>(file.modified))
          .bind(4, static_cast<long long>(file.indexedAt))
          .bind(5, file.listed ? 1LL : 0LL)
          .bind(6, static_cast<long long>(file.levelCount))
          .bind(7, file.title)
          .bind(8, file.encoding == TextEncoding::Utf8 ? 1LL : 0LL);
      if (Status done = row.run(); !done.isOk()) return done;
      SqliteStatement& level = insertLevel.value();
      for (const IndexedLevel& indexed : collection.levels) {
        level.reset();
        level.bind(1, file.collection)
            .bind(2, static_cast<long long>(indexed.number))
            .bind(3, indexed.boardHash)
            .bind(4, static_cast<long long>(indexed.width))
            .bind(5, static_cast<long long>(indexed.height))
            .bind(6, static_cast<long long>(indexed.boxes))
            .bind(7, indexed.title)
            .bind(8, indexed.picture);
        if (Status done = level.run(); !done.isOk()) return done;
      }
    }
    return Status::ok();
  });
}

Status RecordsDatabase::forgetIndex(const std::string& collection) {
  return inTransaction(connection_, kBeginWrite, [&]() -> Status {
    for (const char* sql : {kForgetIndexedFile, kForgetIndexedLevels}) {
      auto statement = connection_.prepare(sql);
      if (!statement.isOk()) return statement.status();
      statement.value().bind(1, collection);
      if (Status done = statement.value().run(); !done.isOk()) return done;
    }
    return Status::ok();
  });
}

Result<std::vector<IndexedLevel>> RecordsDatabase::indexedLevels(const std::string& collection, bool pictures) {
  auto statement = connection_.prepare(kSelectIndexedLevels);
  if (!statement.isOk()) return statement.status();
  statement.value().bind(1, collection).bind(2, pictures ? 1LL : 0LL);
  std::vector<IndexedLevel> levels;
  for (;;) {
    const Result<bool> row = statement.value().step();
    if (!row.isOk()) return row.status();
    if (!row.value()) return levels;
    levels.push_back(rowIndexedLevel(statement.value()));
  }
}

Result<std::optional<IndexedLevel>> RecordsDatabase::indexedLevel(const std::string& collection, int number) {
  auto statement = connection_.prepare(kSelectIndexedLevel);
  if (statement.isOk()) statement.value().bind(1, collection).bind(2, static_cast<long long>(number));
  return singleValue<IndexedLevel>(std::move(statement),
                                   [](const SqliteStatement& row) { return std::optional(rowIndexedLevel(row)); });
}

Result<std::vector<std::pair<std::string, int>>> RecordsDatabase::indexedSolvedCounts() {
  auto statement = connection_.prepare(kSelectIndexedSolved);
  if (!statement.isOk()) return statement.status();
  std::vector<std::pair<std::string, int>> counts;
  for (;;) {
    const Result<bool> row = statement.value().step();
    if (!row.isOk()) return row.status();
    if (!row.value()) return counts;
    counts.emplace_back(statement.value().text(0), clampToInt(statement.value().integer(1)));
  }
}

}  // namespace kratovan
