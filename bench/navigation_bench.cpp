// Navigation benchmarks: the walk map, and the core's push planner side by side
// with the step-by-step reference on the same boards: three 15 x 15 boards, an
// open room of 40 x 40 and a maze of 64 x 64 with loops.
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

// A board as large as its rows, all of one length; the box must stand on (boxX, boxY).
BenchBoard fromRows(const std::vector<std::string>& rows, int boxX, int boxY) {
  for (const std::string& row : rows) {
    if (row.size() != rows[0].size() || row.size() > kMaxBoardSide || rows.size() > kMaxBoardSide) {
      std::fprintf(stderr, "benchmark board rows are uneven or too many\n");
      std::abort();
    }
  }
  const test::TextBoard text = test::sizedBoardFromRows(rows);
  if (!isBoxCell(cellAt(text.board, boxX, boxY))) {
    std::fprintf(stderr, "no box on the benchmark board's box cell\n");
    std::abort();
  }
  return {text.board, text.keeperX, text.keeperY, boxX, boxY};
}

// Walls on the outer ring of a side x side room, the box in the centre, the
// keeper below it.
std::vector<std::string> openRoomRows(int side) {
  std::vector<std::string> rows(side, "#" + std::string(side - 2, ' ') + "#");
  rows.front() = rows.back() = std::string(side, '#');
  rows[side / 2][side / 2] = '$';
  rows[side / 2 + 1][side / 2] = '@';
  return rows;
}

const BenchBoard& openRoom40() {
  static const BenchBoard board = fromRows(openRoomRows(40), 21, 21);
  return board;
}

// A maze of one-cell corridors on 63 x 63 cells (a depth-first maze from a fixed
// seed) with every eighth inner wall taken out for loops, a wall column and row
// added to make 64 x 64, a few goals, the box in the middle with its four sides
// open, and the keeper in the top left corner.
std::vector<std::string> mazeRows() {
  constexpr int kSide = 63;
  constexpr int kRooms = (kSide - 1) / 2;
  std::vector<std::string> rows(kSide, std::string(kSide, '#'));
  std::uint32_t seed = 12345u;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  std::vector<std::pair<int, int>> stack{{0, 0}};
  std::vector<bool> seen(kRooms * kRooms, false);
  seen[0] = true;
  rows[1][1] = ' ';
  const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  while (!stack.empty()) {
    const auto [rx, ry] = stack.back();
    std::vector<int> open;
    for (int d = 0; d < 4; ++d) {
      const int nx = rx + steps[d][0], ny = ry + steps[d][1];
      if (nx >= 0 && ny >= 0 && nx < kRooms && ny < kRooms && !seen[ny * kRooms + nx]) open.push_back(d);
    }
    if (open.empty()) {
      stack.pop_back();
      continue;
    }
    const int d = open[next(static_cast<int>(open.size()))];
    const int nx = rx + steps[d][0], ny = ry + steps[d][1];
    seen[ny * kRooms + nx] = true;
    rows[2 * ry + 1 + steps[d][1]][2 * rx + 1 + steps[d][0]] = ' ';
    rows[2 * ny + 1][2 * nx + 1] = ' ';
    stack.push_back({nx, ny});
  }
  for (int y = 1; y < kSide - 1; ++y) {
    for (int x = 1; x < kSide - 1; ++x) {
      if (rows[y][x] == '#' && (x + y) % 2 == 1 && next(8) == 0) rows[y][x] = ' ';
    }
  }
  for (std::string& row : rows) row += '#';
  rows.push_back(std::string(kSide + 1, '#'));
  for (const auto& [x, y] : {std::pair{5, 5}, {57, 9}, {9, 57}, {51, 51}}) rows[y][x] = '.';
  rows[31][31] = '$';
  rows[31][30] = rows[31][32] = rows[30][31] = rows[32][31] = ' ';
  rows[1][1] = '@';
  return rows;
}

const BenchBoard& maze64() {
  static const BenchBoard board = fromRows(mazeRows(), 32, 32);
  return board;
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
  int reached = 0;
  for (int x = 1; x <= b.board.width(); ++x) {
    for (int y = 1; y <= b.board.height(); ++y) reached += isReachable(map, x, y) ? 1 : 0;
  }
  state.counters["reached"] = reached;
}

void BM_planPushes(benchmark::State& state, const BenchBoard& (*boardOf)()) {
  const BenchBoard& b = boardOf();
  static PushPlanner planner;
  for (auto _ : state) {
    planPushes(planner, b.board, b.boxX, b.boxY, b.keeperX, b.keeperY);
    benchmark::DoNotOptimize(planner.sideEntries.data());
  }
  if (!planner.boxSelected) state.SkipWithError("the board's box is not selected");
  int targets = 0;
  for (int x = 1; x <= b.board.width(); ++x) {
    for (int y = 1; y <= b.board.height(); ++y) targets += isPushTarget(planner, x, y) ? 1 : 0;
  }
  state.counters["targets"] = targets;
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
BENCHMARK_CAPTURE(BM_buildWalkMap, open_room_40x40, openRoom40);
BENCHMARK_CAPTURE(BM_planPushes, open_room_40x40, openRoom40);
BENCHMARK_CAPTURE(BM_planPushesReference, open_room_40x40, openRoom40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_buildWalkMap, maze_64x64, maze64);
BENCHMARK_CAPTURE(BM_planPushes, maze_64x64, maze64);
BENCHMARK_CAPTURE(BM_planPushesReference, maze_64x64, maze64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kratovan
