// The solver: solutions that replay on small fixtures and bundled levels,
// unsolvable levels told apart from limits, cancellation from another thread,
// the memory limit, determinism, hints and the report lines.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "solver/deadlock_patterns.h"
#include "solver/push_search.h"
#include "solver/solve_report.h"
#include "solver/solver.h"
#include "solver/solver_level.h"
#include "generated_level.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::levelFile;
using test::puzzleOf;

SolveOutcome solved(const Puzzle& puzzle, SolverLimits limits = {}, const ProgressCallback& progress = {}) {
  const auto outcome = solve(puzzle, limits, progress);
  EXPECT_TRUE(outcome.isOk()) << outcome.message();
  return outcome.isOk() ? outcome.value() : SolveOutcome{};
}

// Checks the solver against the separate rules of the replay: the moves are played from the
// original puzzle and must end solved, with the push count the solver claims and one LURD letter
// for each move code. The ASSERT leaves only this helper; the calling test goes on.
void expectSolvedAndReplayed(const Puzzle& puzzle, SolverLimits limits = {}) {
  const SolveOutcome outcome = solved(puzzle, limits);
  ASSERT_EQ(outcome.status, SolveStatus::Solved);
  const SolutionReplay replay = replaySolution(puzzle, outcome.moves);
  EXPECT_TRUE(replay.solved);
  EXPECT_EQ(replay.pushes, outcome.pushes);
  EXPECT_EQ(lurdOfSolution(outcome).size(), outcome.moves.size());
}

TEST(Solver, SolvesSmallFixtures) {
  const std::vector<std::vector<std::string>> fixtures = {
      {"#####", "#@$.#", "#####"},
      {"#######", "#.$ @ #", "#######"},                   // pushed left, walked to first
      {"######", "#    #", "# $$ #", "# ..@#", "######"},
      {"  ####", "###  #", "#. $ #", "#.$@ #", "######"},
      {"@$.", "", " $.", "  "},                            // no walls: the board's edge stops
      {"#######", "#@*  .#", "# $   #", "#     #", "#######"},  // a box already on a goal moves on
      {"####", "#@$.", "####"},                            // more goals than fit in a row
  };
  for (const auto& rows : fixtures) {
    SCOPED_TRACE(rows[1]);
    expectSolvedAndReplayed(puzzleOf(rows));
  }
}

TEST(Solver, SolutionsAreShortOnSimpleLevels) {
  // The fewest pushes, and walks by the shortest way.
  const SolveOutcome outcome = solved(puzzleOf({"#######", "#.$ @ #", "#######"}));
  EXPECT_EQ(lurdOfSolution(outcome), "lL");
  const SolveOutcome two = solved(puzzleOf({"########", "#. $  @#", "########"}));
  EXPECT_EQ(lurdOfSolution(two), "llLL");
  // The search pushes the lower box first and walks back for the upper one
  // (drddRllluRR, 11 moves); reordering the pushes walks 7.
  const SolveOutcome reordered =
      solved(puzzleOf({"########", "#  @   #", "#      #", "## $ .##", "#    $.#", "# # #  #", "########"}));
  EXPECT_EQ(lurdOfSolution(reordered), "dldRRdR");
}

TEST(Solver, ExtraBoxesAndGoalsUnderTheKeeper) {
  // Solved when no goal is left empty: a box to spare may stay anywhere; a goal
  // under the keeper still needs a box.
  expectSolvedAndReplayed(puzzleOf({"#######", "#@$ $.#", "#     #", "#######"}));
  // The goal under the keeper is still empty, so this is not solved at the start. The keeper has
  // to go round through the lower row to column 3 and push the box left onto the goal it stood on.
  expectSolvedAndReplayed(puzzleOf({"######", "#+$  #", "#    #", "######"}));
  // Found by fuzzing: reordering pushes to walk less covered the last goal
  // before the end; the solution must stop there, as the game does.
  expectSolvedAndReplayed(puzzleOf({" #   ", "$#   ", " *$#.", " # @ ", "$#   ", "   # ", "     ", "     "}));
}

TEST(Solver, ManyBoxesAreBoundByTheirNearestGoals) {
  // Over 160 boxes: the bound is each box's nearest goal instead of a matching.
  std::vector<std::string> rows(1, std::string(42, '#'));
  // Five rows of 40 boxes already on goals give 200 boxes; the row with the keeper adds the only
  // one off a goal.
  for (int i = 0; i < 5; ++i) rows.push_back("#" + std::string(40, '*') + "#");
  rows.push_back("#" + std::string(40, ' ') + "#");
  rows.push_back("#  @  $   ." + std::string(30, ' ') + "#");
  rows.push_back(rows.back());
  // The copied row also brought a second keeper, box and goal. Only columns 1 to 40 are blanked,
  // so the walls at both ends stay; a second keeper would make puzzleFromXsb refuse the rows.
  rows.back().replace(1, 40, std::string(40, ' '));
  rows.push_back(std::string(42, '#'));
  const Puzzle puzzle = puzzleOf(rows);
  // Keeps the fixture above the 160 boxes it is meant to exceed; with fewer, the test could pass
  // without reaching that case.
  ASSERT_EQ(boxCountOf(puzzle), 201);
  expectSolvedAndReplayed(puzzle);
  // The loose box goes straight from column 6 to the goal in column 10. A push moves a box one
  // cell, so four is also the minimum.
  EXPECT_EQ(solved(puzzle).pushes, 4);
}

TEST(Solver, AlreadySolvedNeedsNoMoves) {
  const SolveOutcome outcome = solved(puzzleOf({"#####", "#@* #", "#  $#", "#####"}));
  // The second box lies off any goal in a corner, yet the level counts as solved because its
  // single goal is filled.
  EXPECT_EQ(outcome.status, SolveStatus::Solved);
  EXPECT_TRUE(solved(puzzleOf({"####", "#@*#", "####"})).moves.empty());
  EXPECT_TRUE(solved(puzzleOf({"###", "#@#", "###"})).moves.empty());  // no goal at all
}

TEST(Solver, SolvesSampleLevelsOfEveryCollection) {
  const std::pair<const char*, const char*> levels[] = {
      {"microban01", "0001"}, {"microban01", "0002"}, {"microban01", "0010"}, {"microban01", "0031"},
      {"microban02", "0001"}, {"microban02", "0015"}, {"gri", "0005"},        {"grigrspecial", "0022"},
  };
  for (const auto& [collection, number] : levels) {
    SCOPED_TRACE(std::string(collection) + "/" + number);
    expectSolvedAndReplayed(levelFile(collection, number));
  }
}

TEST(Solver, UnsolvableLevelsAreToldApartFromLimits) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
  } cases[] = {
      {"box in a corner", {"#####", "#$  #", "# @.#", "#####"}},
      {"box against a wall without a goal on it", {"######", "#$   #", "#  @.#", "######"}},
      {"more goals than boxes", {"#####", "#@$.#", "# . #", "#####"}},
      {"a goal the keeper never reaches", {"#######", "#@$. #.#", "#######"}},
      {"boxes pushed into a row the keeper cannot enter",
       {"#######", "#.   .#", "##$#$##", "#  @  #", "#######"}},
  };
  // In the last case the boxes can only go up, to columns 2 and 4, each one cell short of a goal.
  // The keeper can follow only into the gap below, never beside them, so no sideways push is
  // possible.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SolveOutcome outcome = solved(puzzleOf(c.rows));
    EXPECT_NE(outcome.status, SolveStatus::Solved);
    EXPECT_EQ(outcome.status, SolveStatus::Unsolvable);
    // Unsolvable is a claim of proof, so no stop reason may come with it; a search that was cut
    // short must report LimitReached instead.
    EXPECT_EQ(outcome.limit, StopReason::None);
  }
}

TEST(Solver, TinyLimitsAreReached) {
  const Puzzle hard = levelFile("microban01", "0144");
  SolverLimits limits;
  limits.seconds = 0.005;
  const SolveOutcome byTime = solved(hard, limits);
  EXPECT_EQ(byTime.status, SolveStatus::LimitReached);
  EXPECT_EQ(byTime.limit, StopReason::Time);
  EXPECT_TRUE(byTime.moves.empty());

  limits.seconds = 60;
  // Every search one thread tries runs out of 1 MB here (2 MB is solved: below).
  limits.memoryBytes = std::size_t{1} << 20;
  const SolveOutcome byMemory = solved(hard, limits);
  EXPECT_EQ(byMemory.status, SolveStatus::LimitReached);
  EXPECT_EQ(byMemory.limit, StopReason::Memory);
  EXPECT_LE(byMemory.statistics.peakBytes, limits.memoryBytes);
  EXPECT_GT(byMemory.statistics.peakBytes, limits.memoryBytes / 2);

  limits.memoryBytes = 1000;  // not even the tables fit
  EXPECT_EQ(solved(hard, limits).limit, StopReason::Memory);
}

TEST(Solver, PeakMemoryStaysUnderTheLimitWhenSolving) {
  SolverLimits limits;
  limits.memoryBytes = std::size_t{64} << 20;
  const SolveOutcome outcome = solved(levelFile("microban01", "0031"), limits);
  EXPECT_EQ(outcome.status, SolveStatus::Solved);
  // Without this, a peak that was never recorded would pass the upper bound below.
  EXPECT_GT(outcome.statistics.peakBytes, 0u);
  EXPECT_LE(outcome.statistics.peakBytes, limits.memoryBytes);
}

TEST(Solver, ASearchOutOfMemoryMakesWayForAFreshOne) {
  const Puzzle puzzle = levelFile("microban01", "0144");
  constexpr std::size_t kMemory = std::size_t{2} << 20;
  // Each search a single thread starts with runs out of this memory on its own:
  // A*, the weighted search and the feature-guided one.
  const SolverLevel level = analyseLevel(puzzle);
  SearchSettings weighted, feature;
  weighted.weight = 15;
  weighted.goalMacros = weighted.explore = weighted.learnPatterns = true;
  feature.featureGuided = feature.goalMacros = true;
  for (const SearchSettings& settings : {SearchSettings{}, weighted, feature}) {
    SCOPED_TRACE(settings.weight);
    SearchControl control(60, nullptr, {});
    MemoryBudget budget(kMemory);
    DeadlockPatterns patterns(level, budget);
    PushSearch search(level, settings, control, budget, &patterns);
    SearchEnd end = SearchEnd::Running;
    while (end == SearchEnd::Running) end = search.run(1000);
    EXPECT_EQ(end, SearchEnd::Stopped);
    EXPECT_TRUE(search.result().outOfMemory);
  }
  // The solve frees them and starts others afresh in the same memory, one of
  // which solves the level, with the same moves on every run.
  SolverLimits limits;
  limits.seconds = 60;
  limits.memoryBytes = kMemory;
  const SolveOutcome first = solved(puzzle, limits);
  ASSERT_EQ(first.status, SolveStatus::Solved);
  EXPECT_TRUE(replaySolution(puzzle, first.moves).solved);
  EXPECT_LE(first.statistics.peakBytes, kMemory);
  for (int run = 0; run < 2; ++run) {
    const SolveOutcome again = solved(puzzle, limits);
    ASSERT_EQ(again.status, SolveStatus::Solved);
    EXPECT_EQ(again.moves, first.moves);
    EXPECT_EQ(again.statistics.expansions, first.statistics.expansions);
  }
}

// A level that takes every search far longer than the tests wait.
Puzzle slowLevel() { return levelFile("grigrspecial", "0026"); }

TEST(Solver, CancelFromAnotherThreadEndsTheSolve) {
  const Puzzle hard = slowLevel();
  std::atomic<bool> cancel{false};
  std::atomic<int> reports{0};
  SolverLimits limits;
  // Far longer than the test runs, so that the stop can only come from the cancel flag.
  limits.seconds = 120;
  // Starts as a refusal, so the isOk() check after the join passes only if the worker stored a
  // result.
  Result<SolveOutcome> outcome = Status::refused("not run");
  // The lambda works on this function's locals by reference, so the thread must be joined before
  // they go out of scope. The counter is atomic because it may be raised from another thread.
  std::thread worker([&] { outcome = solve(hard, limits, [&](const SolverProgress&) { ++reports; }, &cancel); });
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  const auto cancelled = std::chrono::steady_clock::now();
  cancel = true;
  // The outcome is not atomic; it may be read only after the join. No ASSERT may stand before it
  // either, since leaving the test with a joinable thread ends the program.
  worker.join();
  const double latency = std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count();
  EXPECT_LT(latency, 1.0);
  ASSERT_TRUE(outcome.isOk()) << outcome.message();
  EXPECT_EQ(outcome.value().status, SolveStatus::LimitReached);
  // Cancelling is reported as a kind of limit, not as an error Result.
  EXPECT_EQ(outcome.value().limit, StopReason::Cancelled);
  EXPECT_GT(reports.load(), 0);  // progress came about ten times a second
}

TEST(Solver, OneThreadGivesTheSameSolutionEveryRun) {
  const Puzzle level = levelFile("microban01", "0059");
  const SolveOutcome first = solved(level), second = solved(level);
  ASSERT_EQ(first.status, SolveStatus::Solved);
  EXPECT_EQ(first.moves, second.moves);
  // Equal expansions show that the searches did the same amount of work, which equal moves alone
  // would not.
  EXPECT_EQ(first.statistics.expansions, second.statistics.expansions);
}

// A 64 x 64 level of 50 boxes whose solution runs to some 4,500 moves, so that
// shortening its walks after the search is real work. Solved once with a
// generous limit; the progress reports tell when the search had ended.
class LargeLevelSolve : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    level_ = puzzleOf(test::farGoalsLevel(50));
    SolverLimits limits;
    limits.seconds = kGenerousSeconds;
    std::vector<SolverProgress> reports;
    generous_ = solved(level_, limits, [&](const SolverProgress& report) { reports.push_back(report); });
    // The last report before the last expansion; the next was due 0.1 s later.
    searchSeconds_ = 0.1;
    for (const SolverProgress& report : reports) {
      if (report.expansions < generous_.statistics.expansions) searchSeconds_ = report.seconds + 0.1;
    }
  }

  // A limit that leaves the search three times the time it took.
  static SolverLimits leanLimits() {
    SolverLimits limits;
    limits.seconds = 3 * searchSeconds_ + 1;
    return limits;
  }

  static constexpr double kGenerousSeconds = 120;
  static inline Puzzle level_;
  static inline SolveOutcome generous_;
  static inline double searchSeconds_ = 0;
};

TEST_F(LargeLevelSolve, OneThreadGivesOneAnswerWhateverTheTimeLimit) {
  // The walks are shortened by a fixed amount of work once the search has found
  // its pushes, not until the clock runs out: any limit that lets the search end
  // gives the same moves, run after run.
  ASSERT_EQ(generous_.status, SolveStatus::Solved);
  ASSERT_EQ(boxCountOf(level_), 50);
  EXPECT_GT(generous_.moves.size(), 4000u);
  EXPECT_TRUE(replaySolution(level_, generous_.moves).solved);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const SolveOutcome lean = solved(level_, leanLimits());
    ASSERT_EQ(lean.status, SolveStatus::Solved);
    EXPECT_EQ(lean.moves, generous_.moves);
    EXPECT_EQ(lean.statistics.expansions, generous_.statistics.expansions);
  }
}

TEST_F(LargeLevelSolve, TheTimeReportedIsTheTimeUsed) {
  // A search that ends early ends the solve early: the shortening does not go
  // on to the limit, and the time reported is the time used.
  ASSERT_EQ(generous_.status, SolveStatus::Solved);
  EXPECT_LT(generous_.statistics.seconds, kGenerousSeconds / 4);
  const SolverLimits limits = leanLimits();
  const SolveOutcome lean = solved(level_, limits);
  ASSERT_EQ(lean.status, SolveStatus::Solved);
  EXPECT_LT(lean.statistics.seconds, limits.seconds);
  EXPECT_GT(lean.statistics.seconds, 0);
}

TEST(Solver, SeveralThreadsRaceAndStopTogether) {
  SolverLimits limits;
  limits.threads = 3;
  expectSolvedAndReplayed(levelFile("microban01", "0059"), limits);
  EXPECT_EQ(solved(puzzleOf({"#####", "#$  #", "# @.#", "#####"}), limits).status, SolveStatus::Unsolvable);

  limits.memoryBytes = std::size_t{3} << 20;
  // A level no thread solves in its third of 3 MB (the feature search solves level 93 in less).
  const SolveOutcome outOfMemory = solved(levelFile("microban01", "0144"), limits);
  EXPECT_EQ(outOfMemory.limit, StopReason::Memory);
  EXPECT_LE(outOfMemory.statistics.peakBytes, limits.memoryBytes);

  limits.memoryBytes = kDefaultSolverMemory;
  limits.seconds = 120;
  std::atomic<bool> cancel{false};
  Result<SolveOutcome> outcome = Status::refused("not run");
  std::thread worker([&] { outcome = solve(slowLevel(), limits, {}, &cancel); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  cancel = true;
  worker.join();
  ASSERT_TRUE(outcome.isOk());
  EXPECT_EQ(outcome.value().limit, StopReason::Cancelled);
}

TEST(Solver, BadPuzzlesAreErrors) {
  Puzzle broken = puzzleOf({"#@$.#"});
  // The row is five cells wide, so column 9 is off the board. That is an error in the input, to be
  // told apart from an Unsolvable outcome.
  broken.keeperColumn = 9;
  EXPECT_FALSE(solve(broken, {}).isOk());
  EXPECT_FALSE(hint(broken, {}).isOk());
}

TEST(SolverHint, NamesTheNextPushAndItsMoves) {
  const Puzzle puzzle = puzzleOf({"#######", "#.$ @ #", "#######"});
  const auto given = hint(puzzle, {});
  ASSERT_TRUE(given.isOk());
  const Hint& h = given.value();
  EXPECT_EQ(h.status, SolveStatus::Solved);
  EXPECT_EQ(h.boxColumn, 2);
  EXPECT_EQ(h.boxRow, 1);
  EXPECT_EQ(h.targetColumn, 1);
  EXPECT_EQ(h.targetRow, 1);
  // Codes 1 to 4 walk and a push adds 4, so left is 4 as a walk and 8 as a push. The moves end
  // with the first push.
  EXPECT_EQ(h.moves, (std::vector<std::uint16_t>{4, 8}));  // walk left, push left

  // Step through a level by hints alone: each one is legal and the last solves it.
  Puzzle at = levelFile("microban01", "0002");
  // The bound ends the test if hints ever push boxes in circles. A solved position gives Solved
  // with no moves, which breaks the loop; running out of steps is caught by the replay check after
  // it.
  for (int step = 0; step < 50; ++step) {
    const auto next = hint(at, {});
    ASSERT_TRUE(next.isOk());
    ASSERT_EQ(next.value().status, SolveStatus::Solved);
    if (next.value().moves.empty()) break;
    const auto after = puzzleAfter(at, next.value().moves);
    ASSERT_TRUE(after.isOk());
    at = after.value();
  }
  EXPECT_TRUE(replaySolution(at, {}).solved);

  const auto lost = hint(puzzleOf({"#####", "#$  #", "# @.#", "#####"}), {});
  ASSERT_TRUE(lost.isOk());
  EXPECT_EQ(lost.value().status, SolveStatus::Unsolvable);
  EXPECT_TRUE(lost.value().moves.empty());
}

TEST(SolveReport, LinesForEveryOutcome) {
  SolveOutcome outcome;
  outcome.status = SolveStatus::Solved;
  // Only the number of moves reaches the line, so their codes do not matter.
  outcome.moves.assign(33, 1);
  outcome.pushes = 8;
  outcome.statistics.seconds = 0.0123;
  outcome.statistics.expansions = 42;
  EXPECT_EQ(solveReportLine(12, outcome), "level 12: solved moves=33 pushes=8 seconds=0.01 expansions=42");
  outcome.status = SolveStatus::Unsolvable;
  // The moves and pushes are still set in the outcome, but only a solved line prints them.
  EXPECT_EQ(solveReportLine(3, outcome), "level 3: unsolvable seconds=0.01 expansions=42");
  outcome.status = SolveStatus::LimitReached;
  const std::pair<StopReason, const char*> limits[] = {
      {StopReason::Time, "time"}, {StopReason::Memory, "memory"}, {StopReason::Cancelled, "cancelled"}};
  for (const auto& [reason, name] : limits) {
    outcome.limit = reason;
    EXPECT_EQ(solveReportLine(7, outcome),
              std::string("level 7: unsolved: limit reached (") + name + ") seconds=0.01 expansions=42");
  }
  // The total has one decimal and is rounded, not cut: 4.06 gives 4.1.
  EXPECT_EQ(solveSummaryLine(155, 155, 4.06), "solved 155/155, total 4.1 s");
}

}  // namespace
}  // namespace kratovan
