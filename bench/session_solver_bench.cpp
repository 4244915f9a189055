// The game's deadlock check as the session runs it: after every move of the
// bundled Microban I solutions (the keeper moves, so the kept answer does not
// serve), side by side with the same moves made without the check; and how long
// Escape waits for a running solve to end (the job cancelled and its thread
// joined, as the session does).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <sstream>
#include <vector>

#include "game/rules.h"
#include "levels/lurd.h"
#include "levels/text_collection.h"
#include "session/deadlock_watch.h"
#include "session/game_puzzle.h"
#include "session/solver_job.h"

namespace kratovan {
namespace {

struct SolvedLevel {
  PackLevel start;
  std::vector<int> keys;
};

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first level of the text collection at path, placed as the game places it
// (one larger than 15 x 15 on a board of its own size), or nothing.
std::optional<PlacedBoard> placedLevel(const std::string& path) {
  const TextCollection text = parseTextCollection(fileText(path));
  if (text.levels.empty()) return std::nullopt;
  auto placed = placeTextBoard(text.levels[0]);
  if (!placed.isOk()) return std::nullopt;
  return std::move(placed.value());
}

constexpr std::size_t kMicrobanLevels = 155;

// The Microban I levels of levels/ with their reference solutions as arrow keys.
const std::vector<SolvedLevel>& microbanLevels() {
  static const std::vector<SolvedLevel> levels = [] {
    std::vector<SolvedLevel> all;
    const std::string folder = std::string(KRATOVAN_SOURCE_DIR) + "/levels/microban01/";
    for (std::size_t n = 1; n <= kMicrobanLevels; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "%04zu", n);
      const std::optional<PlacedBoard> board = placedLevel(folder + name + ".sok");
      const auto moves = parseLurd(fileText(folder + name + ".sol"));
      if (!board || !moves.isOk()) continue;
      SolvedLevel level;
      level.start.board = board->board;
      level.start.keeperX = board->keeperX;
      level.start.keeperY = board->keeperY;
      for (const LurdMove& move : moves.value()) level.keys.push_back(move.key);
      all.push_back(level);
    }
    return all;
  }();
  return levels;
}

// Every level's solution, move by move; with check, the deadlock check of the
// position after each move.
void playSolutions(benchmark::State& state, bool check) {
  const std::vector<SolvedLevel>& levels = microbanLevels();
  if (levels.size() != kMicrobanLevels) return state.SkipWithError("a Microban I level or solution was not read");
  SilentView view;
  DeadlockWatch watch;
  std::int64_t moves = 0;
  std::size_t dead = 0;
  for (auto _ : state) {
    for (const SolvedLevel& level : levels) {
      GameState game;
      game.board = level.start.board;
      game.playerX = level.start.keeperX;
      game.playerY = level.start.keeperY;
      game.gameActive = true;
      for (int key : level.keys) {
        moveKeeper(game, key, view);
        if (check) dead += watch.deadBoxes(level.start, game).size();
        ++moves;
      }
    }
  }
  if (dead != 0) state.SkipWithError("a position of a reference solution was called lost");
  state.SetItemsProcessed(moves);
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}

void BM_movesWithDeadlockCheck(benchmark::State& state) { playSolutions(state, true); }
void BM_movesWithoutDeadlockCheck(benchmark::State& state) { playSolutions(state, false); }

BENCHMARK(BM_movesWithoutDeadlockCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_movesWithDeadlockCheck)->Unit(benchmark::kMillisecond);

// A solve of a level that takes far longer, stopped 50 ms after its start: the
// time from the cancel to the end of its thread; the worst one as a counter.
void BM_solveJobCancel(benchmark::State& state) {
  // 18 x 14: placed whole on a board of its own size, as the game plays it.
  const std::optional<PlacedBoard> board =
      placedLevel(std::string(KRATOVAN_SOURCE_DIR) + "/levels/grigrspecial/0026.sok");
  if (!board) return state.SkipWithError("no level");
  const Puzzle puzzle = puzzleOfPosition(board->board, board->keeperX, board->keeperY);
  SolverLimits limits;
  limits.seconds = 600;
  double worst = 0;
  for (auto _ : state) {
    auto job = std::make_unique<SolverJob>(SearchKind::Solve, puzzle, limits);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    job.reset();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
}

BENCHMARK(BM_solveJobCancel)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kratovan
