// Speed of the level editor at its largest board, 64 x 64: one paint of the
// whole picture in the game's artwork onto a board view of 1000 x 1000 pixels
// (the picture is drawn whole on every edit), and one whole edit as the window
// makes it (the stroke's paint, the checks with the solver's dead squares, the
// picture); a 15 x 15 board for reference. Then the live solver's cancel
// latency: a search running on a large open level (and on the 64 x 64 one) is
// cancelled by an edit; the
// time the edit waits (none: the search ends on its own thread) is a counter,
// the time until the search's thread has ended is the benchmark's time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <chrono>
#include <thread>

#include "editor/editor_picture.h"
#include "editor/level_checks.h"
#include "editor/level_editor.h"
#include "editor/live_solver.h"
#include "ui/graphics.h"

#include "bench_application.h"

namespace {

using namespace kratovan;

QApplication& application() { return bench::application(); }

// The game's artwork of the build's game directory.
const Graphics* artwork() {
  static Graphics graphics;
  static const bool loaded = [] {
    application();
    const QString before = QDir::currentPath();
    QDir::setCurrent(KRATOVAN_GAMEDIR);
    const bool ok = graphics.loadGraphics().isOk();
    QDir::setCurrent(before);
    return ok;
  }();
  return loaded ? &graphics : nullptr;
}

// A side x side level: an outer wall, inner walls on a lattice, boxes and goals
// spread over it, the keeper near the top left.
EditedLevel latticeLevel(int side) {
  EditedLevel level;
  level.board = Board(side, side);
  for (int x = 1; x <= side; ++x) {
    for (int y = 1; y <= side; ++y) {
      std::uint8_t& cell = cellAt(level.board, x, y);
      if (x == 1 || y == 1 || x == side || y == side || (x % 6 == 0 && y % 4 == 0)) cell = CellWall;
      else if (x % 7 == 3 && y % 5 == 2) cell = CellBox;
      else if (x % 7 == 5 && y % 5 == 4) cell = CellGoal;
    }
  }
  level.keeperX = 2;
  level.keeperY = 2;
  return level;
}

void paintPicture(benchmark::State& state) {
  const Graphics* graphics = artwork();
  if (!graphics) return state.SkipWithError("the game's artwork did not load");
  const EditedLevel level = latticeLevel(static_cast<int>(state.range(0)));
  const LevelChecks checks = checkLevel(level);
  const std::vector<std::uint8_t> area = keeperArea(level);
  const EditorScene scene{&level.board, level.keeperX, level.keeperY, 3, &area, &checks.dead, true};
  QImage picture(1000, 1000, QImage::Format_RGB32);
  EditorPicture painter;
  for (auto _ : state) {
    painter.draw(*graphics, scene, picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(paintPicture)->Name("BM_EditorPaint")->Arg(64)->Arg(15)->Unit(benchmark::kMillisecond);

// One edit: a wall painted and taken away in turn (a stroke each), the checks
// and the picture after it.
void wholeEdit(benchmark::State& state) {
  const Graphics* graphics = artwork();
  if (!graphics) return state.SkipWithError("the game's artwork did not load");
  const int side = static_cast<int>(state.range(0));
  LevelEditor editor(latticeLevel(side));
  QImage picture(1000, 1000, QImage::Format_RGB32);
  EditorPicture painter;
  bool wall = true;
  for (auto _ : state) {
    editor.beginStroke(wall ? EditorTool::Wall : EditorTool::Floor);
    int x = side / 2 + 1, y = side / 2 + 1;
    editor.paint(x, y);
    editor.endStroke();
    wall = !wall;
    const EditedLevel& level = editor.level();
    const LevelChecks checks = checkLevel(level);
    const std::vector<std::uint8_t> area = keeperArea(level);
    const EditorScene scene{&level.board, level.keeperX, level.keeperY, 3, &area, &checks.dead, true};
    painter.draw(*graphics, scene, picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(wholeEdit)->Name("BM_EditorWholeEdit")->Arg(64)->Arg(15)->Unit(benchmark::kMillisecond);

// The level the live solver is busy with: a large open room full of boxes.
EditedLevel busyLevel() {
  EditedLevel level;
  level.board = Board(24, 14);
  for (int x = 1; x <= 24; ++x) {
    for (int y = 1; y <= 14; ++y) {
      std::uint8_t& cell = cellAt(level.board, x, y);
      if (x == 1 || y == 1 || x == 24 || y == 14) cell = CellWall;
      else if (y % 3 == 0 && x % 3 == 0) cell = CellBox;
      else if (y % 3 == 1 && x % 3 == 2 && y > 1 && x < 23) cell = CellGoal;
    }
  }
  level.keeperX = 2;
  level.keeperY = 2;
  return level;
}

// Arg 0: the busy room; 64: the 64 x 64 lattice level of the paint benchmarks
// (117 boxes), whose analysis alone outlasts the 30 ms.
void cancelLatency(benchmark::State& state) {
  const EditedLevel level = state.range(0) == 64 ? latticeLevel(64) : busyLevel();
  const bool playable = checkLevel(level).playable;
  if (!playable) return state.SkipWithError("the busy level does not pass the checks");
  double editWait = 0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    LiveSolver solver;
    solver.start(level, playable);
    // The search is well under way when the edit comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    if (!solver.searching()) return state.SkipWithError("the search ended before the edit");
    const auto edit = std::chrono::steady_clock::now();
    solver.levelChanged();
    const auto returned = std::chrono::steady_clock::now();
    while (solver.retiring() > 0) solver.tick();
    const auto ended = std::chrono::steady_clock::now();
    editWait += std::chrono::duration<double>(returned - edit).count();
    ++runs;
    state.SetIterationTime(std::chrono::duration<double>(ended - edit).count());
  }
  state.counters["edit_waits_us"] = runs ? editWait / static_cast<double>(runs) * 1e6 : 0;
}
// A fixed count: each run waits 30 ms for the search to get under way.
BENCHMARK(cancelLatency)->Name("BM_LiveSolverCancelLatency")->Arg(0)->Arg(64)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
