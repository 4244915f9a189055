// Boards of other sizes than 15 x 15 on the board image: the geometry (square
// cells as large as fit, centred, the same cells for the mouse), every pixel of
// the picture against a reference drawn pixel by pixel from the rules (floor
// tiles, sprite offsets, order and clipping, the navy around the cells), and
// the redraw of only what changed against a whole one, also when boards of
// 15 x 15 and of other sizes follow each other on one renderer; the floor
// outside a level's walls, the selected box's highlight, and the zoom of a
// board of small cells with its scrolling.
#include <QtTest>

#include <functional>
#include <random>
#include <set>
#include <utility>

#include "ui/palette.h"
#include "support/board_text.h"
#include "support/synthetic_art.h"
#include "support/temp_dir.h"
#include "ui/board_geometry.h"
#include "ui/board_renderer.h"
#include "ui/board_zoom.h"

namespace kratovan {
namespace {

constexpr int kPitchPx = 37;

// A picture whose every pixel tells its own coordinates.
QImage coordinatePicture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      picture.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8)));
  return picture;
}

// Synthetic artwork with gradients, so that a sprite drawn one pixel off or
// scaled wrongly shows.
test::ArtFiles gradientArt() {
  test::ArtFiles files;
  files.background = coordinatePicture(QSize(555, 555));
  test::SheetArt art = test::defaultSheetArt();
  for (test::SquareArt* square : {&art.keeper[0], &art.keeper[2], &art.blink[1], &art.wall, &art.boxOnGoal}) {
    square->gradient = true;
  }
  art.marker.opaque = QRect(12, 12, 25, 25);
  art.boxOnGoal.opaque = QRect(5, 5, 40, 40);
  art.box.opaque = QRect(0, 3, 47, 44);
  files.sheet = test::drawSheet(art);
  return files;
}

struct Scene {
  test::TempWorkDir dir;
  Graphics graphics;
  ImageView view;
  GameState state = test::stateFromRows({});
  std::set<std::pair<int, int>> targets;
  std::function<bool(int, int)> isTarget = [this](int x, int y) { return targets.count({x, y}) > 0; };
  BoardRenderer renderer{graphics, view, state, isTarget};
  Status status = Status::ok();

  explicit Scene(QSize size, const test::ArtFiles& files = gradientArt()) {
    if (!test::writeArtFiles(files)) status = Status::ioError("art files not written");
    else status = graphics.loadGraphics();
    view.resize(size);
  }
  void setRows(const std::vector<std::string>& rows) {
    const test::TextBoard text = test::sizedBoardFromRows(rows);
    state.board = text.board;
    state.playerX = text.keeperX;
    state.playerY = text.keeperY;
  }
};

// The sprite pixel at (i, j) of a sprite scaled from 50 to side pixels.
QRgb spritePixel(const QImage& sprite, int side, int i, int j) {
  return sprite.pixel(i * sprite.width() / side, j * sprite.height() / side);
}

int rounded(int length, int cell) { return (length * cell + kPitchPx / 2) / kPitchPx; }

// The picture a board of another size must give, drawn pixel by pixel: navy
// around the cells; in them the floor tile of the cell, then each cell's
// sprites in the order of the renderer (column by column, top to bottom), each
// 50 pixels of the 37-pixel cell scaled to the cell, offset 2 left and 3 up
// (scaled), kept to the cells.
QImage referencePicture(const Graphics& graphics, const GameState& state,
                        const std::function<bool(int, int)>& isTarget, bool eyesOpen, QSize size) {
  const BoardGeometry geometry = boardGeometry(size, state.board.width(), state.board.height());
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(palette::kPanelNavy);
  const int cell = geometry.cell;
  const int side = rounded(50, cell), left = rounded(2, cell), up = rounded(3, cell);
  const QImage& tiles = graphics.backgroundBitmap;
  for (int y = 0; y < geometry.board.height(); ++y) {
    for (int x = 0; x < geometry.board.width(); ++x) {
      const int tx = (x / cell) % 15 * cell + x % cell, ty = (y / cell) % 15 * cell + y % cell;
      picture.setPixel(geometry.board.left() + x, geometry.board.top() + y,
                       tiles.pixel(tx * 555 / (15 * cell), ty * 555 / (15 * cell)));
    }
  }
  auto draw = [&](const SpritePair& pair, int cx, int cy) {
    const int ox = geometry.board.left() + (cx - 1) * cell - left, oy = geometry.board.top() + (cy - 1) * cell - up;
    for (int j = 0; j < side; ++j) {
      for (int i = 0; i < side; ++i) {
        if (!geometry.board.contains(ox + i, oy + j)) continue;
        const QRgb under = picture.pixel(ox + i, oy + j);
        picture.setPixel(ox + i, oy + j,
                         ((under & spritePixel(pair.mask, side, i, j)) ^ spritePixel(pair.image, side, i, j)) |
                             0xFF000000u);
      }
    }
  };
  for (int x = 1; x <= state.board.width(); ++x) {
    for (int y = 1; y <= state.board.height(); ++y) {
      const std::uint8_t code = cellAt(state.board, x, y);
      if (code == CellWall) draw(graphics.wallSprite, x, y);
      if (code == CellBox) draw(graphics.boxSprite, x, y);
      if (code == CellGoal || code == CellBoxOnGoal) draw(graphics.goalSprite, x, y);
      if (code == CellBoxOnGoal) draw(graphics.boxOnGoalSprite, x, y);
      if (x == state.playerX && y == state.playerY && state.facing >= 1 && state.facing <= 4) {
        const auto& keepers = eyesOpen ? graphics.keeperSprites : graphics.blinkSprites;
        draw(keepers[static_cast<std::size_t>(state.facing - 1)], x, y);
      }
      if (isFreeCell(code) && isTarget(x, y)) draw(graphics.markerSprite, x, y);
    }
  }
  return picture;
}

QString firstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u))
        return QString("pixel (%1, %2): %3 not %4").arg(x).arg(y).arg(a.pixel(x, y), 0, 16).arg(b.pixel(x, y), 0, 16);
  return {};
}

// A random board of the given size: walls, boxes, goals, obstacles and floor.
void randomBoard(GameState& state, int width, int height, std::mt19937& random) {
  const std::uint8_t codes[] = {CellFloor, CellFloor, CellWall, CellBox, CellGoal, CellBoxOnGoal, 7};
  state.board.reset(width, height);
  for (auto& cell : state.board) cell = codes[random() % 7];
  state.playerX = 1 + static_cast<int>(random() % static_cast<unsigned>(width));
  state.playerY = 1 + static_cast<int>(random() % static_cast<unsigned>(height));
}

}  // namespace

class ScaledBoardTest : public QObject {
  Q_OBJECT

 private slots:
  void geometryGivesSquareCentredCells_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QRect>("board");
    // Microban II 135 at 1920 x 1080: 22-pixel cells, one pixel of navy left over on the right.
    QTest::newRow("47 x 41 at 1035") << QSize(1035, 1035) << 47 << 41 << QRect(0, 66, 1034, 902);
    QTest::newRow("16 x 16 at 555") << QSize(555, 555) << 16 << 16 << QRect(5, 5, 544, 544);
    QTest::newRow("20 x 5 at 555") << QSize(555, 555) << 20 << 5 << QRect(7, 210, 540, 135);
    QTest::newRow("5 x 20 at 435") << QSize(435, 435) << 5 << 20 << QRect(165, 7, 105, 420);
    QTest::newRow("64 x 64 at 435") << QSize(435, 435) << 64 << 64 << QRect(25, 25, 384, 384);
    QTest::newRow("64 x 64 at 40: cells of one pixel") << QSize(40, 40) << 64 << 64 << QRect(-12, -12, 64, 64);
    QTest::newRow("15 x 15 fills the image") << QSize(435, 435) << 15 << 15 << QRect(0, 0, 435, 435);
  }
  void geometryGivesSquareCentredCells() {
    QFETCH(QSize, image);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QRect, board);
    const BoardGeometry geometry = boardGeometry(image, columns, rows);
    QCOMPARE(geometry.board, board);
    if (columns == 15) return;
    QCOMPARE(geometry.board.width(), columns * geometry.cell);
    QCOMPARE(geometry.board.height(), rows * geometry.cell);
    // Every pixel of a cell, and no other, lies on it; pixels off the cells on none.
    const int cell = geometry.cell;
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{columns, rows}, std::pair{(columns + 1) / 2, rows}}) {
      const QPoint corner = board.topLeft() + QPoint((x - 1) * cell, (y - 1) * cell);
      for (const QPoint offset : {QPoint(0, 0), QPoint(cell - 1, 0), QPoint(0, cell - 1), QPoint(cell - 1, cell - 1)}) {
        const QPoint at = corner + offset;
        if (!QRect(QPoint(0, 0), image).contains(at)) continue;
        QCOMPARE(geometry.cellAt(at.x(), at.y()), std::optional<QPoint>(QPoint(x, y)));
      }
    }
    QCOMPARE(geometry.cellAt(board.left() - 1, board.top()), std::nullopt);
    QCOMPARE(geometry.cellAt(board.right() + 1, board.bottom()), std::nullopt);
    QCOMPARE(geometry.cellAt(board.left(), board.bottom() + 1), std::nullopt);
  }

  void everyPixelAsTheRulesDrawIt_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("facing");
    QTest::addColumn<bool>("eyesOpen");
    QTest::newRow("1035, facing up") << QSize(1035, 1035) << 1 << true;
    QTest::newRow("555, facing down, blinking") << QSize(555, 555) << 3 << false;
    QTest::newRow("2115, facing left") << QSize(2115, 2115) << 2 << true;
    QTest::newRow("600 x 400, facing right") << QSize(600, 400) << 4 << true;
  }
  void everyPixelAsTheRulesDrawIt() {
    QFETCH(QSize, image);
    QFETCH(int, facing);
    QFETCH(bool, eyesOpen);
    Scene scene(image);
    QVERIFY(scene.status.isOk());
    // 18 x 9: a keeper and sprites at every edge, a box on a goal, an obstacle,
    // marks on free cells and on a box.
    scene.setRows({"##################", "#@ $ .   *       #", "#  7   $.*       $", "#                #",
                   "$       *        #", "#  .             #", "#                #", "#               .#",
                   "########.#######*@"});
    scene.state.facing = facing;
    scene.targets = {{2, 4}, {5, 2}, {3, 2}, {9, 9}, {17, 8}};
    if (!eyesOpen) scene.renderer.zwinkernTimer([] { return 0; });
    else scene.renderer.redrawBoard(true);
    const QString difference = firstDifference(
        scene.view.picture(), referencePicture(scene.graphics, scene.state, scene.isTarget, eyesOpen, image));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The keeper at the far corner is drawn at it (cut at the board's edge).
    const BoardGeometry geometry = boardGeometry(image, 18, 9);
    const QPoint corner = geometry.board.bottomRight() - QPoint(geometry.cell / 2, geometry.cell / 2);
    QVERIFY(scene.view.picture().pixel(corner) != scene.graphics.backgroundBitmap.pixel(0, 0));
  }

  void redrawOfWhatChangedMatchesAWholeOne_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("47 x 41") << 47 << 41;
    QTest::newRow("17 x 23") << 17 << 23;
    QTest::newRow("64 x 64") << 64 << 64;
    QTest::newRow("30 x 8") << 30 << 8;
  }
  void redrawOfWhatChangedMatchesAWholeOne() {
    // One renderer keeps its picture and draws only the cells that changed;
    // a second draws each picture from nothing. Moves, pushes, marks, blinks,
    // resizes, writes of others into the picture, other boards (15 x 15 among
    // them) must give equal pictures, and the reference now and then.
    QFETCH(int, width);
    QFETCH(int, height);
    Scene scene(QSize(1035, 1035));
    QVERIFY(scene.status.isOk());
    Graphics wholeGraphics;
    QVERIFY(wholeGraphics.loadGraphics().isOk());
    std::mt19937 random(static_cast<unsigned>(width * 100 + height));
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    randomBoard(scene.state, width, height, random);
    bool eyesOpen = true;
    for (int step = 0; step < 200; ++step) {
      GameState& state = scene.state;
      const int w = state.board.width(), h = state.board.height();
      switch (below(14)) {
        case 0: case 1: case 2: case 3: {  // a walk
          state.facing = 1 + below(4);
          state.playerX = std::clamp(state.playerX + (state.facing == 4) - (state.facing == 2), 1, w);
          state.playerY = std::clamp(state.playerY + (state.facing == 3) - (state.facing == 1), 1, h);
          break;
        }
        case 4: case 5: cellAt(state.board, 1 + below(w), 1 + below(h)) = below(2) ? CellBox : CellFloor; break;
        case 6:  // a selection: marks all over the board
          scene.targets.clear();
          for (int k = below(40); k > 0; --k) scene.targets.insert({1 + below(w), 1 + below(h)});
          break;
        case 7: eyesOpen = !eyesOpen; break;
        case 8: randomBoard(state, below(3) ? width : 15, below(3) ? height : 15, random); break;
        case 9: scene.view.resize(below(2) ? QSize(555, 555) : QSize(1035, 1035)); break;
        case 10: scene.view.picture().fill(qRgb(1, 2, 3)); break;  // someone drew on the picture
        case 11: state.playerX = below(2) ? w + 5 : state.playerX; break;
        default: break;  // the same board again
      }
      ImageView wholeView;
      wholeView.resize(scene.view.size());
      BoardRenderer whole(wholeGraphics, wholeView, state, scene.isTarget);
      scene.renderer.redrawBoard(eyesOpen);
      whole.redrawBoard(eyesOpen);
      if (scene.view.picture() != wholeView.picture())
        QFAIL(qPrintable(QString("pictures differ after step %1: %2")
                             .arg(step)
                             .arg(firstDifference(scene.view.picture(), wholeView.picture()))));
      const bool scaled = state.board.width() != 15 || state.board.height() != 15;
      if (scaled && step % 40 == 0) {
        const QString difference = firstDifference(
            scene.view.picture(),
            referencePicture(scene.graphics, state, scene.isTarget, eyesOpen, scene.view.size()));
        if (!difference.isEmpty()) QFAIL(qPrintable(QString("step %1: %2").arg(step).arg(difference)));
      }
      if (state.playerX > w) state.playerX = 1 + below(w);
    }
  }

  void theFloorOutsideTheWallsIsTheNavyAroundTheBoard() {
    // 18 x 9: a walled room with the keeper in it, floor outside it on every side.
    Scene scene(QSize(555, 555));
    QVERIFY(scene.status.isOk());
    scene.setRows({"                  ", "  ########        ", "  #@   $#        ", "  #  .  #        ",
                   "  ########        ", "                  ", "                  ", "                  ",
                   "                  "});
    const BoardGeometry geometry = boardGeometry(QSize(555, 555), 18, 9);
    auto centre = [&](int x, int y) {
      return geometry.board.topLeft() + QPoint((x - 1) * geometry.cell + geometry.cell / 2,
                                               (y - 1) * geometry.cell + geometry.cell / 2);
    };
    const QRgb navy = palette::kPanelNavy.rgb();
    // Until the renderer is told of a level, every floor cell is floor.
    scene.renderer.redrawBoard(true);
    QVERIFY(scene.view.picture().pixel(centre(1, 1)) != navy);
    const QImage asFloor = scene.view.picture().copy();
    scene.renderer.levelChanged();
    scene.renderer.redrawBoard(true);
    const QImage& shaped = scene.view.picture();
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{12, 3}, std::pair{18, 9}, std::pair{5, 7}}) {
      QCOMPARE(shaped.pixel(centre(x, y)), navy);
    }
    // Inside, the floor and the cells' sprites are as before.
    for (const auto& [x, y] : {std::pair{5, 3}, std::pair{7, 4}, std::pair{6, 4}}) {
      QCOMPARE(shaped.pixel(centre(x, y)), asFloor.pixel(centre(x, y)));
    }
    // The shape is the level's: a walk keeps it, and a second renderer that is
    // told of the level draws the same picture.
    scene.state.playerX = 4;
    scene.renderer.redrawBoard(true);
    QCOMPARE(scene.view.picture().pixel(centre(1, 1)), navy);
    ImageView wholeView;
    wholeView.resize(scene.view.size());
    BoardRenderer whole(scene.graphics, wholeView, scene.state, scene.isTarget);
    whole.levelChanged();
    whole.redrawBoard(true);
    QCOMPARE(wholeView.picture(), scene.view.picture());
  }

  void aFifteenByFifteenBoardKeepsItsLookWithItsShapeKnown() {
    Scene scene(QSize(555, 555));
    QVERIFY(scene.status.isOk());
    scene.state = test::stateFromRows({"", "", "", "   #####", "   #@$.#", "   #####"});
    QCOMPARE(scene.state.board.width(), 15);
    scene.renderer.redrawBoard(true);
    const QImage before = scene.view.picture().copy();
    scene.renderer.levelChanged();
    scene.renderer.redrawBoard(true);
    QCOMPARE(scene.view.picture(), before);
  }

  void theSelectedBoxIsHighlighted_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("15 x 15") << QStringList{"", "#######", "#@$ $.#", "#######"};
    QTest::newRow("18 x 3") << QStringList{"##################", "#@$ $.           #", "##################"};
  }
  void theSelectedBoxIsHighlighted() {
    QFETCH(QStringList, rows);
    Scene scene(QSize(555, 555));
    QVERIFY(scene.status.isOk());
    std::vector<std::string> lines;
    for (const QString& row : rows) lines.push_back(row.toStdString());
    if (lines.size() > 3) scene.state = test::stateFromRows(lines);
    else scene.setRows(lines);
    std::optional<BoardCell> selected;
    scene.renderer.setSelection([&selected] { return selected; });
    scene.renderer.redrawBoard(true);
    const QImage plain = scene.view.picture().copy();
    const int top = scene.state.board.width() == 15 ? 3 : 2;
    selected = BoardCell{3, top};
    scene.renderer.redrawBoard(true);
    const QImage highlighted = scene.view.picture().copy();
    // The selected box's cell changes, its neighbour box's does not.
    const BoardGeometry geometry = scene.renderer.geometry();
    auto cellPixels = [&](const QImage& picture, int x, int y) {
      if (geometry.scaledPicture) {
        const int side = picture.width() / 15;
        return picture.copy((x - 1) * side, (y - 1) * side, side, side);
      }
      return picture.copy(geometry.board.left() + (x - 1) * geometry.cell,
                          geometry.board.top() + (y - 1) * geometry.cell, geometry.cell, geometry.cell);
    };
    QVERIFY(cellPixels(highlighted, 3, top) != cellPixels(plain, 3, top));
    QCOMPARE(cellPixels(highlighted, 5, top), cellPixels(plain, 5, top));
    selected.reset();
    scene.renderer.redrawBoard(true);
    QCOMPARE(scene.view.picture(), plain);
  }

  void zoomStepsThroughLargerCellsAndBack() {
    BoardZoom zoom;
    const QSize image(600, 600);
    // 60 x 30 fits in 10-pixel cells: zoomed 16, 20, 24, 30, 37, then no further.
    QCOMPARE(zoom.geometry(image, 60, 30).cell, 10);
    const int steps[] = {16, 20, 24, 30, 37};
    for (int cell : steps) {
      QVERIFY(zoom.zoomIn(image, 60, 30));
      zoom.follow(image, 60, 30, 30, 15);
      QCOMPARE(zoom.geometry(image, 60, 30).cell, cell);
    }
    QVERIFY(!zoom.zoomIn(image, 60, 30));
    for (int cell : {30, 24, 20, 16, 10}) {
      QVERIFY(zoom.zoomOut(image, 60, 30));
      QCOMPARE(zoom.geometry(image, 60, 30).cell, cell);
    }
    QVERIFY(!zoom.zoomOut(image, 60, 30));
    QVERIFY(zoom.zoomIn(image, 60, 30));
    QVERIFY(zoom.fit());
    QCOMPARE(zoom.geometry(image, 60, 30).cell, 10);
    QVERIFY(!zoom.fit());
    // Boards whose cells fit at 24 pixels or more, and the 15 x 15 board, keep
    // their size.
    QVERIFY(!zoom.zoomIn(image, 25, 25));
    QVERIFY(!zoom.zoomIn(image, 15, 15));
    QCOMPARE(zoom.geometry(image, 15, 15).board, QRect(0, 0, 600, 600));
  }

  void aZoomedBoardScrollsToKeepTheKeeperInView() {
    BoardZoom zoom;
    const QSize image(600, 600);
    QVERIFY(zoom.zoomIn(image, 60, 30));  // 16-pixel cells: 960 x 480
    zoom.follow(image, 60, 30, 30, 15);
    BoardGeometry g = zoom.geometry(image, 60, 30);
    // Centred on the keeper across, the rows centred as they fit.
    QCOMPARE(g.board, QRect(300 - (29 * 16 + 8), 60, 960, 480));
    QCOMPARE(g.cellAt(300, 60 + 14 * 16 + 8), std::optional<QPoint>(QPoint(30, 15)));
    // Walking right: the view stays until the keeper comes within three cells
    // of the edge, then moves with him, and stops at the board's edge.
    int left = g.board.left();
    for (int x = 31; x <= 60; ++x) {
      zoom.follow(image, 60, 30, x, 15);
      g = zoom.geometry(image, 60, 30);
      const int keeperLeft = g.board.left() + (x - 1) * 16;
      QVERIFY2(keeperLeft >= 0 && keeperLeft + 16 <= 600, qPrintable(QString("column %1").arg(x)));
      QVERIFY(g.board.left() <= left);
      QVERIFY(g.board.left() >= 600 - 960);
      if (x < 60 && g.board.left() > 600 - 960) QVERIFY(keeperLeft + 16 <= 600 - 3 * 16);
      left = g.board.left();
    }
    QCOMPARE(g.board.left(), 600 - 960);
    // Back to the first column: the view ends at the board's left edge.
    for (int x = 59; x >= 1; --x) zoom.follow(image, 60, 30, x, 15);
    QCOMPARE(zoom.geometry(image, 60, 30).board.left(), 0);
    // A new level centres on its keeper again.
    zoom.recentre();
    zoom.follow(image, 60, 30, 30, 15);
    QCOMPARE(zoom.geometry(image, 60, 30).board.left(), 300 - (29 * 16 + 8));
  }

  void theRendererZoomsOnTheKeeperAndDrawsHimThere() {
    Scene scene(QSize(555, 555));
    QVERIFY(scene.status.isOk());
    std::vector<std::string> rows(30, "#" + std::string(58, ' ') + "#");
    rows.front() = rows.back() = std::string(60, '#');
    rows[10][20] = '@';
    scene.setRows(rows);
    scene.renderer.redrawBoard(true);
    const QImage fitted = scene.view.picture().copy();
    QVERIFY(scene.renderer.zoomIn());
    const BoardGeometry g = scene.renderer.geometry();
    QCOMPARE(g.cell, 16);
    QVERIFY(g.board.width() > 555);
    // The keeper's cell lies under the image's centre, and the picture changed.
    QCOMPARE(g.cellAt(555 / 2, g.board.top() + 10 * 16 + 8), std::optional<QPoint>(QPoint(21, 11)));
    QVERIFY(scene.view.picture() != fitted);
    QVERIFY(scene.renderer.zoomFit());
    QCOMPARE(scene.view.picture(), fitted);
    QVERIFY(!scene.renderer.zoomFit());
  }

  void aMoveRedrawsOnlyTheCellsAroundIt() {
    // The board image is asked to repaint every pixel that changed and, for a
    // walk on Microban II 135's size, not much more than the cells around it.
    struct PaintRecorder : ImageView {
      QRegion painted;
      void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        ImageView::paintEvent(event);
      }
    };
    test::TempWorkDir dir;
    QVERIFY(test::writeArtFiles(gradientArt()));
    Graphics graphics;
    QVERIFY(graphics.loadGraphics().isOk());
    PaintRecorder view;
    view.resize(1035, 1035);
    GameState state = test::stateFromRows({});
    std::mt19937 random(7);
    randomBoard(state, 47, 41, random);
    state.playerX = 20, state.playerY = 20;
    cellAt(state.board, 21, 20) = CellFloor;
    BoardRenderer renderer(graphics, view, state, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    renderer.redrawBoard(true);
    const QImage before = view.picture().copy();
    QCoreApplication::processEvents();
    view.painted = QRegion();
    state.playerX = 21;
    state.facing = 4;
    renderer.redrawBoard(true);
    QTRY_VERIFY(!view.painted.isEmpty());
    QCoreApplication::processEvents();
    const QImage& after = view.picture();
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y) && !view.painted.contains(QPoint(x, y)))
          QFAIL(qPrintable(QString("changed pixel (%1, %2) not repainted").arg(x).arg(y)));
    QVERIFY(view.painted.boundingRect().width() <= 4 * 22);
    QVERIFY(view.painted.boundingRect().height() <= 3 * 22);
  }
};

}  // namespace kratovan

QTEST_MAIN(kratovan::ScaledBoardTest)
#include "scaled_board_test.moc"
