// The game's deadlock check as the session runs it: after every move of the
// bundled Microban I solutions (the keeper moves, so the kept answer does not
// serve), side by side with the same moves made without the check.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/rules.h"
#include "levels/lurd.h"
#include "levels/text_collection.h"
#include "session/deadlock_watch.h"
#include "support/board_text.h"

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

// The Microban I levels of levels/ with their reference solutions as arrow keys.
const std::vector<SolvedLevel>& microbanLevels() {
  static const std::vector<SolvedLevel> levels = [] {
    std::vector<SolvedLevel> all;
    const std::string folder = std::string(KRATOVAN_SOURCE_DIR) + "/levels/microban01/";
    for (int n = 1; n <= 155; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "%04d", n);
      const TextCollection text = parseTextCollection(fileText(folder + name + ".sok"));
      const auto moves = parseLurd(fileText(folder + name + ".sol"));
      if (text.levels.empty() || !moves.isOk()) continue;
      const test::TextBoard board = test::boardFromRows(text.levels[0].rows);
      SolvedLevel level;
      level.start.board = board.board;
      level.start.keeperX = board.keeperX;
      level.start.keeperY = board.keeperY;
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
}

void BM_movesWithDeadlockCheck(benchmark::State& state) { playSolutions(state, true); }
void BM_movesWithoutDeadlockCheck(benchmark::State& state) { playSolutions(state, false); }

BENCHMARK(BM_movesWithoutDeadlockCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_movesWithDeadlockCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kratovan
