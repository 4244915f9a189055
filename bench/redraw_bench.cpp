// Speed of one move's redraw: composing the 555 x 555 board picture and showing
// it scaled on board images of 555 pixels (an 800 x 600 screen), 1035 pixels (a
// 1920 x 1080 screen) and 2115 pixels (a 3840 x 2160 screen), and drawing the
// largest bundled level, Microban II 135 (47 x 41), in its square cells on the
// same images. The keeper walks back and forth between two cells, so each
// redraw shows a real change. References in the same run: the same redraws with
// the whole picture drawn again, and Qt's own nearest-pixel scaling.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench_application.h"
#include "levels/playable_collection.h"
#include "support/board_text.h"
#include "support/synthetic_art.h"
#include "support/temp_dir.h"
#include "ui/board_renderer.h"

#include "bench_application.h"

namespace {

using namespace kratovan;

using bench::application;

// A full 15 x 15 board with walls, boxes, goals and boxes on goals.
const std::vector<std::string> kRows = {
    "###############", "#  .  #   $  .#", "# $## # #*# # #", "#  @  $  .  * #",
    "## # ### # ##  ", "#  *  .  $  # #", "# #$# # ### #.#", "#   .   *     #",
    "### # $ # ## ##", "#.  $  #  .   #", "# ## * ## $# # ", "#   .   *  $ .#",
    "# $ ### # #   #", "#  .   $   *  #", "###############"};

// Microban II 135 as the game places it, the keeper on the first floor cell
// (column by column) whose right neighbour is floor too.
GameState largestLevel() {
  GameState state;
  const auto collection = PlayableCollection::readFile(std::string(KRATOVAN_SOURCE_DIR) + "/levels/microban02.sok");
  const PackLevel* level = collection.isOk() ? collection.value().level(135) : nullptr;
  if (!level) return state;
  state.board = level->board;
  for (int x = 1; x < state.board.width() && state.playerX == 0; ++x) {
    for (int y = 1; y <= state.board.height() && state.playerX == 0; ++y) {
      if (cellAt(state.board, x, y) == CellFloor && cellAt(state.board, x + 1, y) == CellFloor) {
        state.playerX = x;
        state.playerY = y;
      }
    }
  }
  state.facing = 4;
  return state;
}

struct Scene {
  QApplication& app = application();  // before the first widget
  test::TempWorkDir dir;
  Graphics graphics;
  ImageView view;
  GameState state;
  std::unique_ptr<BoardRenderer> renderer;

  explicit Scene(int boardSize, bool largest = false)
      : state(largest ? largestLevel() : test::stateFromRows(kRows)) {
    test::writeArtFiles(test::ArtFiles());
    if (!graphics.loadGraphics().isOk()) return;
    view.resize(boardSize, boardSize);
    renderer = std::make_unique<BoardRenderer>(graphics, view, state,
                                               [](int x, int y) { return (x + y) % 5 == 0; });
    renderer->redrawBoard(true);
  }

  // One walk of the keeper, alternating right and left.
  void move() {
    state.playerX += state.facing == 4 ? -1 : 1;
    state.facing = state.facing == 4 ? 2 : 4;
  }
};

void BM_redrawBoard(benchmark::State& bench) {
  Scene scene(static_cast<int>(bench.range(0)));
  if (!scene.renderer) return bench.SkipWithError("artwork did not load");
  for (auto _ : bench) {
    scene.move();
    scene.renderer->redrawBoard(true);
    benchmark::DoNotOptimize(scene.view.picture().constBits());
  }
}
BENCHMARK(BM_redrawBoard)->Arg(555)->Arg(1035)->Arg(2115)->Unit(benchmark::kMicrosecond);

// Microban II 135 (47 x 41): only the cells around the keeper are drawn again.
void BM_redrawLargestLevel(benchmark::State& bench) {
  Scene scene(static_cast<int>(bench.range(0)), true);
  if (!scene.renderer || scene.state.playerX == 0) return bench.SkipWithError("artwork or level did not load");
  for (auto _ : bench) {
    scene.move();
    scene.renderer->redrawBoard(true);
    benchmark::DoNotOptimize(scene.view.picture().constBits());
  }
}
BENCHMARK(BM_redrawLargestLevel)->Arg(555)->Arg(1035)->Arg(2115)->Unit(benchmark::kMicrosecond);

// Reference: the picture is touched before each redraw, so all of the level is drawn.
void BM_redrawLargestLevelWhole(benchmark::State& bench) {
  Scene scene(static_cast<int>(bench.range(0)), true);
  if (!scene.renderer || scene.state.playerX == 0) return bench.SkipWithError("artwork or level did not load");
  for (auto _ : bench) {
    scene.move();
    scene.view.picture().bits();
    scene.renderer->redrawBoard(true);
    benchmark::DoNotOptimize(scene.view.picture().constBits());
  }
}
BENCHMARK(BM_redrawLargestLevelWhole)->Arg(555)->Arg(1035)->Arg(2115)->Unit(benchmark::kMicrosecond);

// Reference: the picture is touched before each redraw, so all of it is rescaled.
void BM_redrawBoardWhole(benchmark::State& bench) {
  Scene scene(static_cast<int>(bench.range(0)));
  if (!scene.renderer) return bench.SkipWithError("artwork did not load");
  for (auto _ : bench) {
    scene.move();
    scene.view.picture().bits();
    scene.renderer->redrawBoard(true);
    benchmark::DoNotOptimize(scene.view.picture().constBits());
  }
}
BENCHMARK(BM_redrawBoardWhole)->Arg(555)->Arg(1035)->Arg(2115)->Unit(benchmark::kMicrosecond);

// Reference: Qt's nearest-pixel scaling of the 555 x 555 picture alone.
void BM_qtScaled(benchmark::State& bench) {
  Scene scene(static_cast<int>(bench.range(0)));
  if (!scene.renderer) return bench.SkipWithError("artwork did not load");
  const int size = static_cast<int>(bench.range(0));
  for (auto _ : bench) {
    QImage scaled = scene.graphics.displayBitmap.scaled(size, size, Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation);
    benchmark::DoNotOptimize(scaled.constBits());
  }
}
BENCHMARK(BM_qtScaled)->Arg(555)->Arg(2115)->Unit(benchmark::kMicrosecond);

}  // namespace
