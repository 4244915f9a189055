// Speed of one move's redraw: composing the 555 x 555 board picture and showing
// it scaled on board images of 555 pixels (an 800 x 600 screen) and 2115 pixels
// (a 3840 x 2160 screen). The keeper walks back and forth between two cells, so
// each redraw shows a real change. References in the same run: the same redraw
// with the whole picture rescaled, and Qt's own nearest-pixel scaling.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "support/board_text.h"
#include "support/synthetic_art.h"
#include "support/temp_dir.h"
#include "ui/board_renderer.h"

namespace {

using namespace kratovan;

QApplication& application() {
  static int argc = 1;
  static char name[] = "kratovan_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// A full 15 x 15 board with walls, boxes, goals and boxes on goals.
const std::vector<std::string> kRows = {
    "###############", "#  .  #   $  .#", "# $## # #*# # #", "#  @  $  .  * #",
    "## # ### # ##  ", "#  *  .  $  # #", "# #$# # ### #.#", "#   .   *     #",
    "### # $ # ## ##", "#.  $  #  .   #", "# ## * ## $# # ", "#   .   *  $ .#",
    "# $ ### # #   #", "#  .   $   *  #", "###############"};

struct Scene {
  QApplication& app = application();  // before the first widget
  test::TempWorkDir dir;
  Graphics graphics;
  ImageView view;
  GameState state = test::stateFromRows(kRows);
  std::unique_ptr<BoardRenderer> renderer;

  explicit Scene(int boardSize) {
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
BENCHMARK(BM_redrawBoard)->Arg(555)->Arg(2115)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_redrawBoardWhole)->Arg(555)->Arg(2115)->Unit(benchmark::kMicrosecond);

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
