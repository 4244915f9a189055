// PlayerWork on its own, over a records file of a fresh folder: solutions
// recorded under the running level's key and its bests, the attempt kept in
// memory (with the records off too) and given back for its own key only, kept
// only when changed and due every few seconds of play, the last level played,
// the level a collection resumes at (wrapping round, over levels that cannot be
// played and solved ones, up to the last level), and a records failure told
// once, after which the records are off and play goes on.
#include "session/player_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "records/records_database.h"
#include "session/open_collection.h"
#include "support/pack_bytes.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using Codes = std::vector<std::uint16_t>;

constexpr const char* kRecords = "records.db";

const LevelKey kLevel{"set.sok", 1, "00000000000000a1"};

// Seeds the records as an earlier run of the game left them.
void seedSolved(const LevelKey& key) {
  auto database = RecordsDatabase::open(kRecords);
  ASSERT_TRUE(database.isOk()) << database.message();
  ASSERT_TRUE(database.value().recordSolution(key, SolutionRecord{"R", 1, 1, "2024-01-01T00:00:00Z"}).isOk());
}
void seedLastPlayed(const std::string& collection, int level) {
  auto database = RecordsDatabase::open(kRecords);
  ASSERT_TRUE(database.isOk()) << database.message();
  ASSERT_TRUE(database.value().setLastPlayed(collection, level).isOk());
}
std::vector<LevelRecord> recordsOf(const std::string& collection) {
  auto database = RecordsDatabase::open(kRecords);
  EXPECT_TRUE(database.isOk()) << database.message();
  if (!database.isOk()) return {};
  auto found = database.value().records(collection);
  EXPECT_TRUE(found.isOk()) << found.message();
  return found.isOk() ? found.value() : std::vector<LevelRecord>();
}

std::optional<BestCounts> bestOf(PlayerWork& work) {
  Status failure = Status::ok();
  const std::optional<BestCounts> best = work.best(nullptr, failure);
  EXPECT_TRUE(failure.isOk()) << failure.message();
  return best;
}
std::optional<std::string> keptOf(PlayerWork& work) {
  const auto kept = work.keptAttempt();
  EXPECT_TRUE(kept.isOk()) << kept.message();
  if (!kept.isOk() || !kept.value()) return std::nullopt;
  return kept.value()->lurd;
}
std::string countsOf(const std::optional<BestCounts>& best) {
  return best ? std::to_string(best->moves) + "/" + std::to_string(best->pushes) : "none";
}

TEST(PlayerWork, SolutionsAreRecordedUnderTheRunningLevelAndGiveItsBests) {
  test::TempWorkDir dir;
  PlayerWork work(kRecords);
  EXPECT_EQ(countsOf(bestOf(work)), "none");  // no level loaded
  work.levelLoaded(kLevel);
  EXPECT_EQ(work.key(), kLevel);
  EXPECT_EQ(countsOf(bestOf(work)), "none");
  // rrRRd (5 moves, 2 pushes), then ruuRddd (7 moves, 1 push): the bests by
  // moves and by pushes each come from the solution best at it.
  ASSERT_TRUE(work.recordSolution({3, 3, 7, 7, 2}, 2, "2024-01-01T00:00:00Z").isOk());
  EXPECT_EQ(countsOf(bestOf(work)), "5/2");
  ASSERT_TRUE(work.recordSolution({3, 1, 1, 7, 2, 2, 2}, 1, "2024-01-02T00:00:00Z").isOk());
  EXPECT_EQ(countsOf(bestOf(work)), "5/1");
  const std::vector<LevelRecord> kept = recordsOf("set.sok");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].key, kLevel);
  EXPECT_EQ(kept[0].bestByMoves->lurd, "rrRRd");
  EXPECT_EQ(kept[0].bestByPushes->lurd, "ruuRddd");

  // Nothing is recorded without moves, for moves that are no moves, or without
  // a level (a load that failed).
  const LevelKey other{"set.sok", 2, "00000000000000a2"};
  work.levelLoaded(other);
  EXPECT_TRUE(work.recordSolution({}, 0, "2024-01-03T00:00:00Z").isOk());
  EXPECT_TRUE(work.recordSolution({3, 9}, 0, "2024-01-03T00:00:00Z").isOk());
  EXPECT_TRUE(work.recordSolution({0}, 0, "2024-01-03T00:00:00Z").isOk());
  work.levelLoaded(std::nullopt);
  EXPECT_EQ(work.key(), std::nullopt);
  EXPECT_TRUE(work.recordSolution({7}, 1, "2024-01-03T00:00:00Z").isOk());
  EXPECT_EQ(countsOf(bestOf(work)), "none");
  EXPECT_EQ(recordsOf("set.sok").size(), 1u);

  // The next run of the program finds the bests in the records.
  PlayerWork next(kRecords);
  next.levelLoaded(kLevel);
  EXPECT_EQ(countsOf(bestOf(next)), "5/1");
}

// The attempt comes back for its own key, the collection, the level and the
// board alike; with the records off it is kept in memory for the run.
TEST(PlayerWork, AKeptAttemptComesBackForTheSameKeyOnly) {
  for (const bool recordsOn : {true, false}) {
    SCOPED_TRACE(recordsOn ? "records on" : "records off");
    test::TempWorkDir dir;
    if (!recordsOn) std::filesystem::create_directory(kRecords);
    PlayerWork work(kRecords);
    work.levelLoaded(kLevel);
    // The first call to the records tells an unusable file.
    const auto none = work.keptAttempt();
    EXPECT_EQ(none.isOk(), recordsOn) << none.message();
    if (none.isOk()) {
      EXPECT_EQ(none.value(), std::nullopt);
    }
    EXPECT_EQ(work.records().on(), recordsOn);
    work.attemptChanged();
    ASSERT_TRUE(work.keepAttempt({3, 7, 1}, 3).isOk());
    EXPECT_EQ(keptOf(work), "rRu");
    const LevelKey others[] = {
        {"set.sok", 2, kLevel.boardHash},         // another level
        {"set.sok", 1, "00000000000000ff"},       // the level edited
        {"other.sok", 1, kLevel.boardHash},       // another collection
    };
    for (const LevelKey& key : others) {
      work.levelLoaded(key);
      EXPECT_EQ(keptOf(work), std::nullopt) << key.collection << " " << key.level << " " << key.boardHash;
    }
    work.levelLoaded(kLevel);
    EXPECT_EQ(keptOf(work), "rRu");
    // A new attempt on the level replaces it.
    work.attemptChanged();
    EXPECT_TRUE(work.keepAttempt({4}, 1).isOk());
    EXPECT_EQ(keptOf(work), "l");
    // The next run finds it in the records, when they are on.
    PlayerWork next(kRecords);
    next.levelLoaded(kLevel);
    const auto again = next.keptAttempt();
    EXPECT_EQ(again.isOk(), recordsOn);
    if (recordsOn) {
      EXPECT_EQ(again.value() ? again.value()->lurd : "none", "l");
    }
  }
}

TEST(PlayerWork, AnAttemptIsKeptOnlyWhenItHasChanged) {
  test::TempWorkDir dir;
  PlayerWork work(kRecords);
  work.levelLoaded(kLevel);
  EXPECT_TRUE(work.keepAttempt({3}, 1).isOk());  // no move made: nothing kept
  EXPECT_EQ(keptOf(work), std::nullopt);
  work.attemptChanged();
  ASSERT_TRUE(work.keepAttempt({3, 3}, 2).isOk());
  EXPECT_TRUE(work.keepAttempt({2, 2, 2}, 3).isOk());  // unchanged since
  EXPECT_EQ(keptOf(work), "rr");
  // A movie in the history is no attempt until the next move.
  work.attemptChanged();
  work.historyReplaced();
  EXPECT_TRUE(work.keepAttempt({2, 2, 2}, 3).isOk());
  EXPECT_EQ(keptOf(work), "rr");
  // Moves that cannot be written as LURD are an error; the attempt before stays.
  work.attemptChanged();
  const Status refused = work.keepAttempt({3, 12}, 2);
  ASSERT_FALSE(refused.isOk());
  EXPECT_NE(refused.message().find("The moves made on this level could not be kept"), std::string::npos)
      << refused.message();
  EXPECT_EQ(keptOf(work), "rr");
  EXPECT_EQ(recordsOf("set.sok")[0].attempt, "rr");
}

// A script of one second of play each: 'c' a move made, 'k' the attempt kept,
// 'h' a movie loaded, 'a' the attempt given back for redo; '.' a second at
// which no attempt is due, '!' one at which it is.
TEST(PlayerWork, AnAttemptIsDueEveryFiveSecondsAndOnlyWhenChanged) {
  static_assert(kAttemptKeepSeconds == 5);
  const struct Case {
    const char* name;
    const char* script;
  } cases[] = {
      {"no move: never due", ".........."},
      {"a move: due at the fifth second, and until kept", "c....!!!"},
      {"kept: five seconds again", "c....!kc....!"},
      {"more moves change nothing of the beat", "c.c.c..!"},
      {"a movie loaded", "c...h....."},
      {"the attempt given back", "c..a......"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempWorkDir dir;
    PlayerWork work(kRecords);
    work.levelLoaded(kLevel);
    int second = 0;
    for (const char* step = c.script; *step; ++step) {
      switch (*step) {
        case 'c': work.attemptChanged(); break;
        case 'k': ASSERT_TRUE(work.keepAttempt({3}, 1).isOk()); break;
        case 'h': work.historyReplaced(); break;
        case 'a': keptOf(work); break;
        default: EXPECT_EQ(work.attemptDue(), *step == '!') << "second " << ++second; break;
      }
    }
  }
}

TEST(PlayerWork, TheLevelPlayedIsWrittenOnlyWhenItChanges) {
  test::TempWorkDir dir;
  PlayerWork work(kRecords);
  auto last = [] {
    auto database = RecordsDatabase::open(kRecords);
    const auto collection = database.value().lastCollection();
    const auto level = collection.value() ? database.value().lastLevel(*collection.value()).value() : std::nullopt;
    return collection.value().value_or("none") + " " + (level ? std::to_string(*level) : "none");
  };
  ASSERT_TRUE(work.notePlayed("a.sok", 3).isOk());
  EXPECT_EQ(last(), "a.sok 3");
  seedLastPlayed("b.sok", 1);  // what another window of the game noted since
  ASSERT_TRUE(work.notePlayed("a.sok", 3).isOk());
  EXPECT_EQ(last(), "b.sok 1");
  ASSERT_TRUE(work.notePlayed("a.sok", 4).isOk());
  EXPECT_EQ(last(), "a.sok 4");
  ASSERT_TRUE(work.notePlayed("b.sok", 4).isOk());
  EXPECT_EQ(last(), "b.sok 4");
}

const std::string kOnePush = "#####\n#@$.#\n#####\n";
const std::string kTwoKeepers = "#####\n#@@.#\n#####\n";

// Levels 2 and 5 of six cannot be played.
std::string sixLevels() {
  std::string text;
  for (int n = 1; n <= 6; ++n) text += (n == 2 || n == 5 ? kTwoKeepers : kOnePush) + "\n";
  return text;
}

TEST(PlayerWork, ResumeWrapsRoundPassingOverLevelsThatCannotBePlayedAndSolvedOnes) {
  const struct Case {
    const char* name;
    std::optional<int> lastPlayed;
    std::set<int> solved;
    int resumed;
  } cases[] = {
      {"no records", std::nullopt, {}, 1},
      {"solved but never noted as played", std::nullopt, {1}, 3},
      {"the level left unsolved", 3, {}, 3},
      {"the next after a solved one", 3, {3}, 4},
      {"over the unplayable to the last", 4, {4}, 6},
      {"all but the last solved", 1, {1, 3, 4}, 6},
      {"all but the last solved, from the one before", 4, {1, 3, 4}, 6},
      {"wrapping round from the last", 6, {6}, 1},
      {"wrapping round over the first", 6, {6, 1}, 3},
      {"all solved: the last one played", 4, {1, 3, 4, 6}, 4},
      {"noted at a level that cannot be played now", 2, {}, 3},
      {"noted beyond the collection", 9, {}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempWorkDir dir;
    test::writeBytes("six.sok", sixLevels());
    const auto opened = OpenCollection::openFile("six.sok");
    ASSERT_TRUE(opened.isOk()) << opened.message();
    const OpenCollection& collection = opened.value();
    for (int level : c.solved) seedSolved(*collection.keyOf(level));
    if (c.lastPlayed) seedLastPlayed("six.sok", *c.lastPlayed);
    PlayerWork work(kRecords);
    Status failure = Status::ioError("not set");
    EXPECT_EQ(work.resumeLevel(collection, failure), c.resumed);
    EXPECT_TRUE(failure.isOk()) << failure.message();
  }
}

// A solve of an edited level, or of another collection, is not a solve of this one.
TEST(PlayerWork, ResumeCountsOnlySolvesOfTheLevelAsItIsNow) {
  test::TempWorkDir dir;
  test::writeBytes("six.sok", sixLevels());
  const OpenCollection collection = std::move(OpenCollection::openFile("six.sok").value());
  LevelKey edited = *collection.keyOf(1);
  edited.boardHash = "00000000000000ff";
  seedSolved(edited);
  LevelKey elsewhere = *collection.keyOf(1);
  elsewhere.collection = "other.sok";
  seedSolved(elsewhere);
  seedLastPlayed("six.sok", 1);
  PlayerWork work(kRecords);
  Status failure = Status::ok();
  EXPECT_EQ(work.resumeLevel(collection, failure), 1);
}

// A pack resumes at its last level once all before it are solved.
TEST(PlayerWork, APackResumesAtItsLastLevelOnceTheOthersAreSolved) {
  const struct Case {
    int lastPlayed;
    std::set<int> solved;
    int resumed;
  } cases[] = {{1, {1, 2}, 3}, {2, {1, 2}, 3}, {3, {1, 2}, 3}, {1, {1, 2, 3}, 1}, {2, {2, 3}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastPlayed);
    test::TempWorkDir dir;
    test::writeTextPack("three.dat", "Three",
                        {{{"#####", "#@$.#", "#####"}},
                         {{"######", "#@$ .#", "######"}},
                         {{"#####", "#@ .#", "#####"}}});
    const OpenCollection pack = std::move(OpenCollection::openFile("three.dat").value());
    for (int level : c.solved) seedSolved(*pack.keyOf(level));
    seedLastPlayed("three.dat", c.lastPlayed);
    PlayerWork work(kRecords);
    Status failure = Status::ok();
    EXPECT_EQ(work.resumeLevel(pack, failure), c.resumed);
    EXPECT_TRUE(failure.isOk()) << failure.message();
  }
}

// Whichever call meets the unusable file first tells it; every call after it
// works without the records.
TEST(PlayerWork, ARecordsFailureIsToldOnceAndThenTheRecordsAreOff) {
  test::TempWorkDir collectionDir;
  test::writeBytes("six.sok", sixLevels());
  const OpenCollection collection = std::move(OpenCollection::openFile("six.sok").value());
  using Call = std::function<Status(PlayerWork&)>;
  const struct Case {
    const char* name;
    Call call;
  } calls[] = {
      {"recordSolution", [](PlayerWork& w) { return w.recordSolution({7}, 1, "2024-01-01T00:00:00Z"); }},
      {"best",
       [](PlayerWork& w) {
         Status failure = Status::ok();
         (void)w.best(nullptr, failure);
         return failure;
       }},
      {"keepAttempt",
       [](PlayerWork& w) {
         w.attemptChanged();
         return w.keepAttempt({3}, 1);
       }},
      {"keptAttempt", [](PlayerWork& w) { return w.keptAttempt().status(); }},
      {"notePlayed", [](PlayerWork& w) { return w.notePlayed("six.sok", 3); }},
      {"resumeLevel",
       [&](PlayerWork& w) {
         Status failure = Status::ok();
         EXPECT_EQ(w.resumeLevel(collection, failure), 1);
         return failure;
       }},
  };
  for (const Case& first : calls) {
    SCOPED_TRACE(first.name);
    test::writeBytes(kRecords, std::string(5000, '\x5a'));  // damaged
    PlayerWork work(kRecords);
    work.levelLoaded(kLevel);
    const Status failed = first.call(work);
    ASSERT_FALSE(failed.isOk());
    EXPECT_NE(failed.message().find(kRecords), std::string::npos) << failed.message();
    EXPECT_FALSE(work.records().on());
    for (const Case& later : calls) EXPECT_TRUE(later.call(work).isOk()) << later.name;
    // Play goes on: the attempt is kept in memory.
    work.attemptChanged();
    EXPECT_TRUE(work.keepAttempt({4, 4}, 2).isOk());
    EXPECT_EQ(keptOf(work), "ll");
    EXPECT_EQ(countsOf(bestOf(work)), "none");
    EXPECT_EQ(test::readBytes(kRecords), std::string(5000, '\x5a'));
  }
}

}  // namespace
}  // namespace kratovan
