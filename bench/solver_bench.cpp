// Solver benchmarks: whole solves of a handful of levels and of a generated
// 64 x 64 one, a hint from every start position of Microban I (the share
// answered within 250 ms), and how soon a cancel from another thread is answered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/solver/generated_level.h"
#include "levels/text_collection.h"
#include "solver/solver.h"

namespace kratovan {
namespace {

const std::string kLevels = std::string(KRATOVAN_SOURCE_DIR) + "/levels";

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Uses only the first level of the text. A text without levels is turned into a failed Result, so
// that it and a level refused by puzzleFromXsb end at the same message and abort, and no benchmark
// runs on a missing puzzle.
Puzzle puzzleOfText(const std::string& text) {
  const TextCollection collection = parseTextCollection(text);
  const auto puzzle = collection.levels.empty() ? Result<Puzzle>(Status::invalidArgument("no level"))
                                                : puzzleFromXsb(collection.levels[0].rows);
  if (!puzzle.isOk()) {
    std::fprintf(stderr, "benchmark level: %s\n", puzzle.message().c_str());
    std::abort();
  }
  return puzzle.value();
}

Puzzle levelFile(const std::string& collection, const std::string& number) {
  return puzzleOfText(fileText(kLevels + "/" + collection + "/" + number + ".sok"));
}

void solvePuzzle(benchmark::State& state, const Puzzle& puzzle) {
  SolveOutcome last;
  for (auto _ : state) {
    const auto outcome = solve(puzzle, SolverLimits{});
    last = outcome.isOk() ? outcome.value() : SolveOutcome{};
    benchmark::DoNotOptimize(last.moves.data());
  }
  state.counters["solved"] = last.status == SolveStatus::Solved ? 1 : 0;
  state.counters["moves"] = static_cast<double>(last.moves.size());
  state.counters["pushes"] = last.pushes;
  state.counters["expansions"] = static_cast<double>(last.statistics.expansions);
  state.counters["peak_MB"] = static_cast<double>(last.statistics.peakBytes) / (1 << 20);
}

void solveLevel(benchmark::State& state, const std::string& collection, const std::string& number) {
  solvePuzzle(state, levelFile(collection, number));
}

// The tests' generated 64 x 64 level of 50 boxes: some 4,500 moves, most of the
// time the search's, the rest the shortening of its walks.
void solveGenerated64(benchmark::State& state) {
  const auto puzzle = puzzleFromXsb(test::farGoalsLevel(50));
  if (!puzzle.isOk()) std::abort();
  solvePuzzle(state, puzzle.value());
}

BENCHMARK_CAPTURE(solveLevel, microban01_0059, "microban01", "0059")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveLevel, microban01_0111, "microban01", "0111")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveLevel, microban01_0144, "microban01", "0144")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveLevel, microban01_0153, "microban01", "0153")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveLevel, microban02_0104, "microban02", "0104")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveLevel, gri_0130, "gri", "0130")->Unit(benchmark::kMillisecond);
BENCHMARK(solveGenerated64)->Unit(benchmark::kMillisecond);

// One hint for each level of the collection from its start position.
void BM_hintMicrobanI(benchmark::State& state) {
  const TextCollection collection = parseTextCollection(fileText(kLevels + "/microban01.sok"));
  std::vector<Puzzle> puzzles;
  for (const TextLevel& level : collection.levels) {
    // Puzzles are built before timing starts. A level that puzzleFromXsb refuses is left out, so
    // the "levels" counter gives the hints timed, which can be fewer than the levels in the file.
    if (auto puzzle = puzzleFromXsb(level.rows); puzzle.isOk()) puzzles.push_back(puzzle.value());
  }
  std::vector<double> seconds;
  for (auto _ : state) {
    // Emptied for each pass, so the figures below come from one pass over the puzzles.
    seconds.clear();
    for (const Puzzle& puzzle : puzzles) {
      const auto start = std::chrono::steady_clock::now();
      const auto given = hint(puzzle, SolverLimits{});
      benchmark::DoNotOptimize(given.isOk());
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  // The figures below are read by position and need ascending order. With 155 times the median is
  // entry 77, the 95th percentile entry 155 * 95 / 100 = 147 (rounded down), and the maximum the
  // last entry.
  std::sort(seconds.begin(), seconds.end());
  const auto within = std::count_if(seconds.begin(), seconds.end(), [](double s) { return s <= 0.25; });
  state.counters["levels"] = static_cast<double>(seconds.size());
  state.counters["within_250ms_pct"] = 100.0 * static_cast<double>(within) / static_cast<double>(seconds.size());
  state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
  state.counters["p95_ms"] = 1000 * seconds[seconds.size() * 95 / 100];
  state.counters["max_ms"] = 1000 * seconds.back();
}
// One iteration already times a hint for each puzzle, so the library is kept from repeating the
// pass.
BENCHMARK(BM_hintMicrobanI)->Iterations(1)->Unit(benchmark::kSecond);

// From setting the cancel flag to the solve's return, on a level that takes seconds.
void BM_cancelLatency(benchmark::State& state) {
  const Puzzle puzzle = levelFile("microban01", "0093");
  double worst = 0;
  for (auto _ : state) {
    // The worker holds references to this flag and to the limits. Both outlive it, because the
    // join comes before the end of the iteration, and a new flag each time means that no solve
    // starts out cancelled.
    std::atomic<bool> cancel{false};
    SolverLimits limits;
    limits.seconds = 60;
    std::thread worker([&] { benchmark::DoNotOptimize(solve(puzzle, limits, {}, &cancel).isOk()); });
    // Gives the worker time to get into its search before the cancel. The wait is not measured,
    // since only the latency is handed over as manual time.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    cancel = true;
    worker.join();
    // The latency runs from just before the flag is set until the join returns, so it includes the
    // end of the thread as well as the solver's reaction.
    const double latency = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, latency);
    state.SetIterationTime(latency);
  }
  state.counters["worst_ms"] = 1000 * worst;
}
BENCHMARK(BM_cancelLatency)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kratovan
