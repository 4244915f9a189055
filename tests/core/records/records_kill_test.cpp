// A program killed (SIGKILL) at any moment while it writes records: a child
// process records ever better solutions and attempts in a loop and is killed at
// random times; after each kill the file opens, passes SQLite's integrity check
// and holds the last committed record whole, never parts of two.
#include "records/records_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "records/iso_date.h"
#include "records_test_support.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

constexpr int kRounds = 40;
constexpr int kStartMoves = 4000;
const char* const kPath = "kill.db";
const LevelKey kKey = test::keyOf(1, "kill.dat");

// The letters of number i, one base-4 digit of it per letter, over and over.
std::string lettersOf(int i, int count, const char* alphabet) {
  std::string letters;
  for (int k = 0; k < count; ++k) letters += alphabet[(i >> (2 * (k % 8))) & 3];
  return letters;
}

// Solution number i is better than number i - 1 by moves and by pushes; its
// letters and date tell its number, so a record mixing two shows.
SolutionRecord solutionNumber(int i) {
  const int moves = kStartMoves - i;
  const int pushes = moves / 2;
  return SolutionRecord{lettersOf(i, pushes, "LURD") + lettersOf(i, moves - pushes, "lurd"), moves, pushes,
                        isoUtcDate(1700000000 + i)};
}

std::string attemptNumber(int i) { return lettersOf(i, 1500 + i % 700, i % 2 ? "LURD" : "lurd"); }

// The child: goes on from the record it finds (writing its attempt and last
// level again, in case the last child was killed before them), until killed.
[[noreturn]] void writeForever() {
  auto database = RecordsDatabase::open(kPath);
  if (!database.isOk()) _exit(2);
  auto found = database.value().record(kKey);
  if (!found.isOk()) _exit(3);
  int i = found.value() && found.value()->bestByMoves ? kStartMoves - found.value()->bestByMoves->moves : 1;
  for (; i < kStartMoves - 10; ++i) {
    if (!database.value().recordSolution(kKey, solutionNumber(i)).isOk()) _exit(4);
    if (!database.value().saveAttempt(kKey, attemptNumber(i)).isOk()) _exit(5);
    if (!database.value().setLastPlayed("kill.dat", i).isOk()) _exit(6);
  }
  _exit(0);
}

std::string integrityOf(const char* path) {
  sqlite3* db = nullptr;
  sqlite3_open(path, &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
  std::string verdict = "no answer";
  if (sqlite3_step(statement) == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

// The number of the solution the file holds (0 for none), checking that every
// field belongs to it and that the attempt and the last level are its own or
// those of the number before.
int checkedNumber() {
  auto database = RecordsDatabase::open(kPath);
  EXPECT_TRUE(database.isOk()) << database.message();
  if (!database.isOk()) return -1;
  auto found = database.value().record(kKey);
  EXPECT_TRUE(found.isOk()) << found.message();
  if (!found.isOk() || !found.value()) return 0;
  const LevelRecord& record = *found.value();
  const int n = kStartMoves - record.bestByMoves->moves;
  EXPECT_EQ(record.bestByMoves, solutionNumber(n));
  EXPECT_EQ(record.bestByPushes, solutionNumber(n));
  EXPECT_TRUE(record.attempt == attemptNumber(n) || (n > 1 && record.attempt == attemptNumber(n - 1)) ||
              (n == 1 && !record.attempt))
      << "attempt of another solution";
  const std::optional<int> last = database.value().lastLevel("kill.dat").value();
  EXPECT_TRUE(last == n || last == n - 1 || (n == 1 && !last)) << "last level " << last.value_or(0);
  return n;
}

TEST(RecordsKill, EveryKillLeavesTheOldRecordOrTheNewOneWhole) {
  test::TempWorkDir dir;
  std::random_device seeder;
  const unsigned seed = seeder();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(500, 15000);
  SCOPED_TRACE("seed " + std::to_string(seed));
  int previous = 0, killedInTransaction = 0;
  // Every tenth child, and any further one while nothing was committed yet, runs
  // long enough to commit on a loaded machine (its first durable commit may take
  // far longer than the short delays), so the kills always meet a file with records.
  for (int round = 0; round < kRounds || (previous == 0 && round < kRounds + 10); ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) writeForever();
    const bool letCommit = round % 10 == 9 || round >= kRounds;
    std::this_thread::sleep_for(std::chrono::microseconds(letCommit ? 300000 : delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the child failed with " << WEXITSTATUS(status);
    if (std::filesystem::exists(std::string(kPath) + "-journal")) ++killedInTransaction;
    ASSERT_EQ(integrityOf(kPath), "ok") << "round " << round;
    const int n = checkedNumber();
    ASSERT_GE(n, previous) << "a committed record was lost in round " << round;
    previous = n;
  }
  EXPECT_GT(previous, 0) << "the child never committed anything";
  std::printf("%d kills, %d of them inside a transaction, %d solutions committed\n", kRounds,
              killedInTransaction, previous);
}

}  // namespace
}  // namespace kratovan
