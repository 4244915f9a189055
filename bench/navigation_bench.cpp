// Navigation benchmarks: the walk map, and the core's push planner side by side
// with the step-by-step reference on the same boards.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "reference_planner.h"
#include "support/board_text.h"

namespace kratovan {
namespace {

struct BenchBoard {
  Board board{};
  int keeperX = 0;
  int keeperY = 0;
  int boxX = 0;
  int boxY = 0;
};

BenchBoard fromRows(const std::vector<std::string>& rows, int boxX, int boxY) {
  for (const std::string& row : rows) {
    if (row.size() != kBoardSide || rows.size() != kBoardSide) {
      std::fprintf(stderr, "benchmark board is not 15 x 15\n");
      std::abort();
    }
  }
  const test::TextBoard text = test::boardFromRows(rows);
  return {text.board, text.keeperX, text.keeperY, boxX, boxY};
}

// Walls on the outer ring, the box in the centre, the keeper below it.
const BenchBoard& openRoom() {
  static const BenchBoard board = fromRows(
      {
          "###############",
          "#             #",
          "#             #",
          "#             #",
          "#             #",
          "#             #",
          "#             #",
          "#      $      #",
          "#      @      #",
          "#             #",
          "#             #",
          "#             #",
          "#             #",
          "#             #",
          "###############",
      },
      8, 8);
  return board;
}

// Winding corridors, one and two cells wide, with a few goals.
const BenchBoard& maze() {
  static const BenchBoard board = fromRows(
      {
          "###############",
          "#    #     #  #",
          "# ## #  ## # .#",
          "# #     #     #",
          "# # ### # ## ##",
          "#   # .   #   #",
          "### # #####   #",
          "#     #   # # #",
          "# ### # #   # #",
          "# #   # ### # #",
          "# # ###   #   #",
          "#   #   #$###.#",
          "# # # # #@    #",
          "#   #   #   # #",
          "###############",
      },
      10, 12);
  return board;
}

// A room with many boxes and goals.
const BenchBoard& crowded() {
  static const BenchBoard board = fromRows(
      {
          "###############",
          "#   $   $  .  #",
          "# $ $  . $  $ #",
          "#  $  $ $ .$  #",
          "# $.  $  $ $  #",
          "#  $ $  $  $  #",
          "# $   $@   $. #",
          "#  $ $ $  $   #",
          "# .$  $ $  $  #",
          "#  $ $  $   $ #",
          "# $   $  $  . #",
          "#  $ $  $  $  #",
          "# .  $ $  $ $ #",
          "#   $   $   . #",
          "###############",
      },
      7, 7);
  return board;
}

void BM_buildWalkMap(benchmark::State& state, const BenchBoard& (*boardOf)()) {
  const BenchBoard& b = boardOf();
  static WalkMap map;
  for (auto _ : state) {
    buildWalkMap(map, b.board, b.keeperX, b.keeperY);
    benchmark::DoNotOptimize(map.arrivalDir.data());
  }
}

void BM_planPushes(benchmark::State& state, const BenchBoard& (*boardOf)()) {
  const BenchBoard& b = boardOf();
  static PushPlanner planner;
  for (auto _ : state) {
    planPushes(planner, b.board, b.boxX, b.boxY, b.keeperX, b.keeperY);
    benchmark::DoNotOptimize(planner.sideEntries.data());
  }
  if (!planner.boxSelected) state.SkipWithError("the board's box is not selected");
}

void BM_planPushesReference(benchmark::State& state, const BenchBoard& (*boardOf)()) {
  const BenchBoard& b = boardOf();
  static reference::RefPlanner planner;
  for (auto _ : state) {
    reference::planPushes(planner, b.board, b.boxX, b.boxY, b.keeperX, b.keeperY);
    benchmark::DoNotOptimize(planner.sideEntries.data());
  }
}

BENCHMARK_CAPTURE(BM_buildWalkMap, open_room, openRoom);
BENCHMARK_CAPTURE(BM_planPushes, open_room, openRoom);
BENCHMARK_CAPTURE(BM_planPushesReference, open_room, openRoom);
BENCHMARK_CAPTURE(BM_planPushes, maze, maze);
BENCHMARK_CAPTURE(BM_planPushesReference, maze, maze);
BENCHMARK_CAPTURE(BM_planPushes, crowded, crowded);
BENCHMARK_CAPTURE(BM_planPushesReference, crowded, crowded);

}  // namespace
}  // namespace kratovan
