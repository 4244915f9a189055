// Graphics loading and the board renderer on synthetic artwork with known
// pixels: sprite cutting, background stretching, load failures, AND/XOR
// drawing, the order and clipping of sprites, the solver's marks, the
// nearest-pixel scaling onto the board image, the partial rescale against a
// whole one, and the blink.
#include <QtTest>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <sys/stat.h>

#include "support/board_text.h"
#include "support/synthetic_art.h"
#include "support/temp_dir.h"
#include "support/hang_guard.h"
#include "ui/board_renderer.h"

namespace kratovan {
namespace {

// Loads small made-up pictures through Graphics, lets BoardRenderer draw game states with them and
// compares the resulting pixels with computed ones. A Scene writes the art into a fresh folder,
// loads it and ties the bitmaps, the view and the game state to one renderer, so a test changes
// the state, redraws and reads the result. Sprites go into a work bitmap, areas of that are copied
// to the display bitmap, and the display bitmap is scaled to the size of the view. Tests that need
// a broken file, a second renderer or a recording view set these up themselves.
constexpr int kSide = 555;
// A cell is 37 px wide and 15 of them make the 555 px of the board. Sprites measure 50 px and so
// overlap the neighbouring cells.
constexpr int kPitchPx = 37;

// A picture whose every pixel tells its own coordinates (up to 4095 x 4095).
QImage coordinatePicture(QSize size) {
  // Red and green hold the low bytes of x and y, blue the high parts, four bits each. Pixel (300,
  // 513) becomes red 44, green 1, blue 0x12.
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      picture.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8)));
  return picture;
}

// Cells count from 1, so cell (3, 2) begins at (74, 37).
QPoint cellCorner(int x, int y) { return QPoint((x - 1) * kPitchPx, (y - 1) * kPitchPx); }
// A pixel that only the cell's own sprites reach (neighbours overhang 11 and 10).
QPoint cellCentre(int x, int y) { return cellCorner(x, y) + QPoint(18, 18); }

// Loaded artwork, a board image and a renderer over one game state; the
// working directory is a fresh folder holding the art files.
struct Scene {
  // Must stay the first member: the folder has to exist before the constructor writes and loads
  // files by relative paths, and it is destroyed last.
  test::TempWorkDir dir;
  Graphics graphics;
  ImageView view;
  GameState state = test::stateFromRows({});
  std::set<std::pair<int, int>> targets;
  // Built from the members above it, so it must be declared after them. The callback captures
  // this, which means a Scene must not be copied or moved.
  BoardRenderer renderer{graphics, view, state,
                         [this](int x, int y) { return targets.count({x, y}) > 0; }};
  // A constructor cannot fail a Qt test, so the outcome is kept here and tests check it before
  // they draw.
  Status status = Status::ok();

  explicit Scene(const test::ArtFiles& files = test::ArtFiles(), QSize size = QSize(kSide, kSide)) {
    // Loading is tried only after the files were written. Otherwise a failure to write would look
    // like a failure to load.
    if (!test::writeArtFiles(files)) status = Status::ioError("art files not written");
    else status = graphics.loadGraphics();
    view.resize(size);
  }
  // Replaces the cells and the keeper's position only. Facing and targets keep their values.
  void setRows(const std::vector<std::string>& rows) {
    const test::TextBoard text = test::boardFromRows(rows);
    state.board = text.board;
    state.playerX = text.keeperX;
    state.playerY = text.keeperY;
  }
  // Reads the 555 px display bitmap, not the scaled picture, so the coordinates do not depend on
  // the size of the view.
  QRgb shown(QPoint at) const { return graphics.displayBitmap.pixel(at); }
  QRgb background(QPoint at) const { return graphics.backgroundBitmap.pixel(at); }
};

test::ArtFiles filesWithSheet(const test::SheetArt& art) {
  // The other pictures keep their default contents, so a test that changes the sheet still has a
  // complete set of files.
  test::ArtFiles files;
  files.sheet = test::drawSheet(art);
  return files;
}

// Every pixel of target equals source at the nearest-pixel position.
bool isNearestPixel(const QImage& source, const QImage& target, QString* failure) {
  for (int y = 0; y < target.height(); ++y) {
    // Rounds down: with 555 source rows and 1035 target rows, row 1034 shows row 554. The product
    // is formed in long long so that large pictures cannot overflow it.
    const int sy = static_cast<int>(static_cast<long long>(y) * source.height() / target.height());
    // Reading a scan line as QRgb needs 32 bits per pixel, so both pictures must be in such a
    // format.
    const auto* out = reinterpret_cast<const QRgb*>(target.constScanLine(y));
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    for (int x = 0; x < target.width(); ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * source.width() / target.width());
      // Alpha is forced to full on both sides, so that only the colour counts.
      if ((out[x] | 0xFF000000u) != (in[sx] | 0xFF000000u)) {
        *failure = QString("pixel (%1, %2) does not show source (%3, %4)").arg(x).arg(y).arg(sx).arg(sy);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// Each test builds its own folder or bitmaps, so the slots do not depend on the order they run in.
class RendererTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Graphics ----

  void cutsEachSquareAtItsPlaceWithoutGaps() {
    // A sheet whose pixels tell their coordinates shows exactly where each
    // sprite was cut from; the one-pixel gaps lie just outside every square.
    test::ArtFiles files;
    // Larger than the 203 x 407 that the squares take up, so a cut that is slightly off still
    // reads pixels with coordinates of their own.
    files.sheet = coordinatePicture(QSize(260, 420));
    Scene scene(files);
    QVERIFY2(scene.status.isOk(), scene.status.message().c_str());
    const Graphics& g = scene.graphics;
    // x and y give the corner of the image; the mask lies 51 px lower. The wall's image is at (0,
    // 204) and its mask at (0, 255).
    const struct {
      const char* name;
      const SpritePair& pair;
      int x, y;
    } squares[] = {
        {"keeper 1", g.keeperSprites[0], 0, 0},    {"keeper 2", g.keeperSprites[1], 51, 0},
        {"keeper 3", g.keeperSprites[2], 102, 0},  {"keeper 4", g.keeperSprites[3], 153, 0},
        {"goal", g.goalSprite, 0, 102},            {"marker", g.markerSprite, 51, 102},
        {"wall", g.wallSprite, 0, 204},            {"box", g.boxSprite, 51, 204},
        {"box on goal", g.boxOnGoalSprite, 102, 204},
        {"blink 1", g.blinkSprites[0], 0, 306},    {"blink 2", g.blinkSprites[1], 51, 306},
        {"blink 3", g.blinkSprites[2], 102, 306},  {"blink 4", g.blinkSprites[3], 153, 306},
    };
    for (const auto& square : squares) {
      for (const auto& [picture, y0] : {std::pair{&square.pair.image, square.y},
                                        std::pair{&square.pair.mask, square.y + 51}}) {
        QCOMPARE(picture->size(), QSize(50, 50));
        QCOMPARE(picture->format(), QImage::Format_RGB32);
        // Since the colours encode positions, equality proves the exact origin of the cut, not
        // just a similar look.
        QVERIFY2(*picture == files.sheet.copy(square.x, y0, 50, 50), square.name);
      }
    }
  }

  void solidSheetGivesSolidSprites() {
    // Squares in colour over a magenta gap colour: no sprite holds magenta.
    const test::SheetArt art = test::defaultSheetArt();
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    const Graphics& g = scene.graphics;
    // The first and last sprite of the keeper and blink rows stand for those rows; the single
    // sprites are all listed.
    const std::pair<const SpritePair*, QRgb> pairs[] = {
        {&g.keeperSprites[0], art.keeper[0].colour}, {&g.keeperSprites[3], art.keeper[3].colour},
        {&g.blinkSprites[0], art.blink[0].colour},   {&g.blinkSprites[3], art.blink[3].colour},
        {&g.goalSprite, art.goal.colour},            {&g.markerSprite, art.marker.colour},
        {&g.wallSprite, art.wall.colour},            {&g.boxSprite, art.box.colour},
        {&g.boxOnGoalSprite, art.boxOnGoal.colour}};
    for (const auto& [pair, colour] : pairs) {
      QCOMPARE(pair->image, test::solidPicture(QSize(50, 50), colour));
      // An all-black mask means that the default squares are opaque right up to their edges.
      QCOMPARE(pair->mask, test::solidPicture(QSize(50, 50), qRgb(0, 0, 0)));
    }
  }

  void backgroundOfAnySizeFillsTheBoard_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("555 x 555") << QSize(555, 555);
    QTest::newRow("smaller 100 x 80") << QSize(100, 80);
    QTest::newRow("larger 1000 x 700") << QSize(1000, 700);
    // The extreme case for scaling up, where each board pixel has to come from source pixel (0,
    // 0).
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("narrow and tall 37 x 1200") << QSize(37, 1200);
  }
  void backgroundOfAnySizeFillsTheBoard() {
    QFETCH(QSize, size);
    test::ArtFiles files;
    files.background = coordinatePicture(size);
    Scene scene(files);
    QVERIFY(scene.status.isOk());
    QCOMPARE(scene.graphics.backgroundBitmap.size(), QSize(kSide, kSide));
    QString failure;
    // With the 100 x 80 picture, board pixel (554, 554) must show source pixel (99, 79), the last
    // one, and nothing beyond it.
    QVERIFY2(isNearestPixel(files.background, scene.graphics.backgroundBitmap, &failure),
             qPrintable(failure));
    // Until the first redraw the display bitmap holds the bare background.
    QCOMPARE(scene.graphics.displayBitmap, scene.graphics.backgroundBitmap);
  }

  void titleBandMovesToTheIntroStrip() {
    test::ArtFiles files;
    // Larger than the 640 x 20 band, so that there are pixels to its right and below it which must
    // survive.
    files.title = coordinatePicture(QSize(700, 30));
    files.side = coordinatePicture(QSize(119, 600));
    Scene scene(files);
    QVERIFY(scene.status.isOk());
    const Graphics& g = scene.graphics;
    QCOMPARE(g.introStrip, files.title.copy(0, 0, 640, 20));
    // The band is blacked out in the title after the strip was taken from it. The next two checks
    // make sure that the rest was left alone.
    QCOMPARE(g.titlePicture.copy(0, 0, 640, 20), test::solidPicture(QSize(640, 20), qRgb(0, 0, 0)));
    QCOMPARE(g.titlePicture.copy(640, 0, 60, 30), files.title.copy(640, 0, 60, 30));
    QCOMPARE(g.titlePicture.copy(0, 20, 700, 10), files.title.copy(0, 20, 700, 10));
    QCOMPARE(g.sidePicture, files.side);
  }

  void loadFailureNamesTheFile_data() {
    QTest::addColumn<QString>("broken");  // file name, or "all"
    QTest::addColumn<QString>("how");     // missing, garbage, or the size to write
    QTest::addColumn<QString>("named");   // the file the message names; empty: loads
    QTest::newRow("side missing") << "titel2.bmp" << "missing" << "files/titel2.bmp";
    QTest::newRow("title missing") << "titel.bmp" << "missing" << "files/titel.bmp";
    QTest::newRow("background missing") << "backgr8.bmp" << "missing" << "files/backgr8.bmp";
    QTest::newRow("sheet missing") << "playal8n.bmp" << "missing" << "files/playal8n.bmp";
    // With no file present the message names the side picture, which fixes the order in which
    // failures are reported.
    QTest::newRow("all missing: the first") << "all" << "missing" << "files/titel2.bmp";
    QTest::newRow("sheet not a bitmap") << "playal8n.bmp" << "garbage" << "files/playal8n.bmp";
    QTest::newRow("background empty file") << "backgr8.bmp" << "empty" << "files/backgr8.bmp";
    // This row and the next are one pixel short of 203 x 407, the end of the last square. The row
    // after them has exactly that size and must load.
    QTest::newRow("sheet 202 wide") << "playal8n.bmp" << "202x407" << "files/playal8n.bmp";
    QTest::newRow("sheet 406 high") << "playal8n.bmp" << "203x406" << "files/playal8n.bmp";
    QTest::newRow("sheet 203 x 407 loads") << "playal8n.bmp" << "203x407" << "";
    // The same limit for the title, whose strip needs 640 x 20 pixels.
    QTest::newRow("title 639 wide") << "titel.bmp" << "639x20" << "files/titel.bmp";
    QTest::newRow("title 19 high") << "titel.bmp" << "640x19" << "files/titel.bmp";
    QTest::newRow("title 640 x 20 loads") << "titel.bmp" << "640x20" << "";
    QTest::newRow("title a named pipe") << "titel.bmp" << "fifo" << "files/titel.bmp";
    QTest::newRow("sheet a folder") << "playal8n.bmp" << "folder" << "files/playal8n.bmp";
  }
  void loadFailureNamesTheFile() {
    QFETCH(QString, broken);
    QFETCH(QString, how);
    QFETCH(QString, named);
    test::TempWorkDir dir;
    // A complete set is written first, so the file broken below is the only thing the loader can
    // complain about.
    QVERIFY(test::writeArtFiles(test::ArtFiles()));
    const QStringList names = broken == "all"
        ? QStringList{"titel2.bmp", "titel.bmp", "backgr8.bmp", "playal8n.bmp"}
        : QStringList{broken};
    for (const QString& name : names) {
      const QString path = "files/" + name;
      // The valid file has to go first, because mkfifo and mkdir both fail on a name that exists.
      QFile::remove(path);
      // Begins with the two letters of a bitmap header, so looking at the start of the file alone
      // is not enough to refuse it.
      if (how == "garbage") test::writeBytes(path.toStdString(), "BM this is no bitmap");
      else if (how == "empty") test::writeBytes(path.toStdString(), "");
      else if (how == "fifo") QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0644), 0);
      else if (how == "folder") QVERIFY(QDir().mkdir(path));
      else if (how != "missing") {
        // "202x407" splits into 202 and 407, and a valid bitmap of that size is written.
        const QStringList wh = how.split('x');
        QVERIFY(test::solidPicture(QSize(wh[0].toInt(), wh[1].toInt()), qRgb(9, 9, 9)).save(path, "BMP"));
      }
    }
    Graphics graphics;
    // Opening a named pipe for reading can wait until something writes to it. The guard stands
    // around the load for that row.
    const test::HangGuard guard(20);
    const Status status = graphics.loadGraphics();
    // Rows without a name are the ones that must load.
    if (named.isEmpty()) {
      QVERIFY2(status.isOk(), status.message().c_str());
      return;
    }
    QVERIFY(!status.isOk());
    QVERIFY2(QString::fromStdString(status.message()).contains("\"" + named + "\""),
             status.message().c_str());
    // Nothing half loaded stays behind.
    QVERIFY(graphics.sidePicture.isNull());
    QVERIFY(graphics.displayBitmap.isNull());
  }

  // ---- Drawing ----

  void andThenXorOnPixelWords() {
    // Nothing is loaded here: drawSprite only needs the work bitmap, which is filled by hand.
    Graphics graphics;
    graphics.workBitmap = test::solidPicture(QSize(kSide, kSide), qRgb(0x12, 0x34, 0x56));
    ImageView view;
    GameState state;
    BoardRenderer renderer(graphics, view, state, nullptr);
    // The mask is grey on purpose. Masks of pure black and white would not tell AND and XOR on
    // whole words from plain copying through a stencil.
    const SpritePair pair{test::solidPicture(QSize(50, 50), qRgb(0x00, 0xFF, 0x00)),
                          test::solidPicture(QSize(50, 50), qRgb(0x0F, 0x0F, 0x0F))};
    renderer.drawSprite(37, 37, pair);  // covers (35, 34)-(84, 83)
    const QImage& work = graphics.workBitmap;
    const QRgb drawn = qRgb(0x02, 0xFB, 0x06);  // (0x123456 & 0x0F0F0F) ^ 0x00FF00
    const QRgb untouched = qRgb(0x12, 0x34, 0x56);
    // The sprite starts 2 px left of and 3 px above (37, 37). Both end pixels are checked, then
    // one pixel outside each of the four sides.
    QCOMPARE(work.pixel(35, 34), drawn);
    QCOMPARE(work.pixel(84, 83), drawn);
    QCOMPARE(work.pixel(34, 34), untouched);
    QCOMPARE(work.pixel(35, 33), untouched);
    QCOMPARE(work.pixel(85, 83), untouched);
    QCOMPARE(work.pixel(84, 84), untouched);
  }

  void keeperSpriteFollowsFacingAndEyes_data() {
    QTest::addColumn<int>("facing");
    QTest::addColumn<bool>("eyesOpen");
    for (int facing = 1; facing <= 4; ++facing) {
      QTest::addRow("facing %d open", facing) << facing << true;
      QTest::addRow("facing %d closed", facing) << facing << false;
    }
  }
  void keeperSpriteFollowsFacingAndEyes() {
    QFETCH(int, facing);
    QFETCH(bool, eyesOpen);
    const test::SheetArt art = test::defaultSheetArt();
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    // The third character of the third row is cell (3, 3), whose sprite lies fully inside the
    // board.
    scene.setRows({"", "", "  @"});
    scene.state.facing = facing;
    scene.renderer.redrawBoard(eyesOpen);
    // Facing counts from 1 and the sprite arrays from 0, so facing 3 uses entry 2.
    const auto& square = eyesOpen ? art.keeper[facing - 1] : art.blink[facing - 1];
    QCOMPARE(scene.shown(cellCentre(3, 3)), square.colour);
  }

  void boxOnGoalShowsTheGoalUnderTheOverlay() {
    test::SheetArt art = test::defaultSheetArt();
    // Only pixels 10 to 39 in each direction are opaque. Around them the goal drawn before the
    // overlay must stay visible.
    art.boxOnGoal.opaque = QRect(10, 10, 30, 30);
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    scene.setRows({"", "", "  *"});
    scene.renderer.redrawBoard(true);
    // The whole sprite square of the cell: overlay in its middle, goal around.
    const QPoint origin = cellCorner(3, 3) - QPoint(2, 3);
    for (int j = 0; j < 50; ++j)
      for (int i = 0; i < 50; ++i) {
        const QRgb expected = art.boxOnGoal.opaque.contains(i, j) ? art.boxOnGoal.colour : art.goal.colour;
        QCOMPARE(scene.shown(origin + QPoint(i, j)), expected);
      }
  }

  void markerOnlyOnFreeCells() {
    test::SheetArt art = test::defaultSheetArt();
    // The cell's centre is sprite pixel (20, 21), inside this rectangle. The cell's corner is
    // sprite pixel (2, 3), outside it.
    art.marker.opaque = QRect(15, 15, 20, 20);
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    // Wall, box, goal, box on goal, obstacle code 5, floor; the keeper on floor.
    scene.setRows({"", " #$.*5 ", "", "   @"});
    // With all 225 cells named as targets, only the kind of cell decides whether a marker appears.
    for (int x = 1; x <= 15; ++x)
      for (int y = 1; y <= 15; ++y) scene.targets.insert({x, y});
    // Cells (6, 2) and (7, 2) are both compared with this one value, so the default background has
    // to look the same at both places.
    const QRgb floor = scene.background(cellCentre(7, 2));
    const struct {
      int x, y;
      QRgb marked, unmarked;
    } cells[] = {{2, 2, art.wall.colour, art.wall.colour},
                 {3, 2, art.box.colour, art.box.colour},
                 {4, 2, art.marker.colour, art.goal.colour},
                 {5, 2, art.boxOnGoal.colour, art.boxOnGoal.colour},
                 {6, 2, floor, floor},
                 {7, 2, art.marker.colour, floor},
                 {4, 4, art.marker.colour, art.keeper[2].colour}};  // marker over the keeper
    scene.renderer.redrawBoard(true);
    for (const auto& cell : cells) QCOMPARE(scene.shown(cellCentre(cell.x, cell.y)), cell.marked);
    // The goal shows under the marker's transparent part.
    QCOMPARE(scene.shown(cellCorner(4, 2)), art.goal.colour);
    scene.targets.clear();
    // The redraw without targets must bring back what the markers covered, so nothing of the
    // previous picture may remain.
    scene.renderer.redrawBoard(true);
    for (const auto& cell : cells) QCOMPARE(scene.shown(cellCentre(cell.x, cell.y)), cell.unmarked);
  }

  // The solver's marks come from the sheet's free squares and are drawn only
  // where they belong: the deadlock mark and the hint's box mark over boxes, the
  // hint's target on a free cell; a mark named on another cell is not drawn.
  void solverMarksOnlyWhereTheyBelong() {
    test::SheetArt art = test::defaultSheetArt();
    test::SquareArt dead, hintBox, hintTarget;
    dead.colour = qRgb(230, 30, 30);
    hintBox.colour = qRgb(30, 230, 90);
    hintTarget.colour = qRgb(90, 230, 30);
    // The opaque part contains sprite pixel (20, 21), which is what the cell centres show.
    for (test::SquareArt* mark : {&dead, &hintBox, &hintTarget}) mark->opaque = QRect(15, 15, 20, 20);
    QImage sheet = test::drawSheet(art);
    // The marks are painted over squares that the default sheet leaves unused: columns 2 and 3 of
    // row 2 and column 3 of row 4.
    test::paintSquare(sheet, 2, 2, hintTarget);
    test::paintSquare(sheet, 3, 2, dead);
    test::paintSquare(sheet, 3, 4, hintBox);
    test::ArtFiles files;
    files.sheet = sheet;
    Scene scene(files);
    QVERIFY(scene.status.isOk());
    // Boxes at (2, 2), (4, 2) and on a goal at (6, 2); floor at (5, 2) and (2, 4).
    scene.setRows({"", " $ $ *", "", "   @"});
    BoardMarks marks;
    // (2, 4) is floor. Naming it here tests that a dead box mark without a box is ignored.
    marks.deadBoxes = {{2, 2}, {6, 2}, {2, 4}};
    marks.hintBox = BoardCell{4, 2};
    marks.hintTarget = BoardCell{5, 2};
    // The callback reads the local marks by reference and is asked at redraw time, so changing the
    // variable later is enough and setMarks need not be called again.
    scene.renderer.setMarks([&marks] { return marks; });
    scene.renderer.redrawBoard(true);
    QCOMPARE(scene.shown(cellCentre(2, 2)), dead.colour);
    QCOMPARE(scene.shown(cellCentre(6, 2)), dead.colour);  // over a box on a goal too
    QCOMPARE(scene.shown(cellCentre(4, 2)), hintBox.colour);
    QCOMPARE(scene.shown(cellCentre(5, 2)), hintTarget.colour);
    QCOMPARE(scene.shown(cellCentre(2, 4)), scene.background(cellCentre(2, 4)));
    // Box marks never on free cells, the target never on a box.
    marks = BoardMarks();
    marks.deadBoxes = {{5, 2}};
    marks.hintBox = BoardCell{3, 2};
    marks.hintTarget = BoardCell{4, 2};
    // Now the kinds are swapped: a box mark on floor at (5, 2) and at (3, 2), and the target on
    // the box at (4, 2).
    scene.renderer.redrawBoard(true);
    QCOMPARE(scene.shown(cellCentre(5, 2)), scene.background(cellCentre(5, 2)));
    QCOMPARE(scene.shown(cellCentre(3, 2)), scene.background(cellCentre(3, 2)));
    QCOMPARE(scene.shown(cellCentre(4, 2)), art.box.colour);
  }

  // A sheet from before the marks (its free squares in the gap colour) gets plain
  // marks that still follow the mask rule: no magenta reaches the board.
  void aSheetWithoutMarksGetsPlainOnes() {
    Scene scene(filesWithSheet(test::defaultSheetArt()));
    QVERIFY(scene.status.isOk());
    const Graphics& g = scene.graphics;
    for (const SpritePair* mark : {&g.deadlockSprite, &g.hintBoxSprite, &g.hintTargetSprite}) {
      int covered = 0;
      for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
          // Alpha is removed so that the values compare directly with plain colour words.
          const QRgb m = mark->mask.pixel(x, y) & 0xFFFFFFu, i = mark->image.pixel(x, y) & 0xFFFFFFu;
          QVERIFY(m == 0 || m == 0xFFFFFFu);
          // Where the mask is white the image must be black, otherwise XOR would tint the board
          // around the mark.
          QVERIFY(m == 0 || i == 0);
          QVERIFY(i != 0xFF00FFu);
          covered += m == 0 ? 1 : 0;
        }
      }
      QVERIFY(covered > 40);
    }
    // Pixel (20, 21) is the one that cellCentre shows on the board, so the replacement mark is
    // visible in the middle of a box.
    QCOMPARE(g.deadlockSprite.image.pixel(20, 21) & 0xFFFFFFu, qRgb(228, 46, 40) & 0xFFFFFFu);
  }

  void laterCellsLieOnTop() {
    // The column to the right and the row below are drawn later.
    const test::SheetArt art = test::defaultSheetArt();
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    scene.setRows({"", " #$", " $"});
    scene.renderer.redrawBoard(true);
    const QPoint wall = cellCorner(2, 2);
    QCOMPARE(scene.shown(wall + QPoint(36, 10)), art.box.colour);  // box (3, 2) reaches 2 left
    QCOMPARE(scene.shown(wall + QPoint(10, 36)), art.box.colour);  // box (2, 3) reaches 3 up
    // The boxes begin at offset 35 to the right and 34 downwards, so 34 and 33 are the last pixels
    // that still belong to the wall.
    QCOMPARE(scene.shown(wall + QPoint(34, 10)), art.wall.colour);
    QCOMPARE(scene.shown(wall + QPoint(10, 33)), art.wall.colour);
  }

  void keeperAtTheEdgeIsClipped_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The sprite of cell (1, 1) starts at (-2, -3) and is cut on the left and at the top. That of
    // cell (15, 15) starts at (516, 515) and is cut on the right by 11 px and at the bottom by 10.
    QTest::newRow("column 1 row 1") << 1 << 1;
    QTest::newRow("column 1 row 8") << 1 << 8;
    QTest::newRow("column 8 row 1") << 8 << 1;
    QTest::newRow("column 15 row 15") << 15 << 15;
  }
  void keeperAtTheEdgeIsClipped() {
    QFETCH(int, x);
    QFETCH(int, y);
    test::SheetArt art = test::defaultSheetArt();
    // In a single colour a clipped sprite that had slid along the edge would look right. The
    // gradient shows such a shift.
    art.keeper[2].gradient = true;
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    scene.state.playerX = x;
    scene.state.playerY = y;
    scene.state.facing = 3;
    scene.renderer.redrawBoard(true);
    const QPoint origin = cellCorner(x, y) - QPoint(2, 3);
    const QRect sprite(origin, QSize(50, 50));
    const QRect visible = sprite & QRect(0, 0, kSide, kSide);
    // Makes sure that the row really tests clipping.
    QVERIFY(visible.width() < 50 || visible.height() < 50);
    // Checks all 308025 pixels, so the comparison is a plain one and only a mismatch builds a
    // message.
    for (int py = 0; py < kSide; ++py)
      for (int px = 0; px < kSide; ++px) {
        const QPoint at(px, py);
        // Subtracting the origin gives the sprite's own coordinates: for cell (1, 1), board pixel
        // (0, 0) must show sprite pixel (2, 3).
        const QRgb expected = visible.contains(at)
                                  ? art.keeper[2].imagePixel(px - origin.x(), py - origin.y())
                                  : scene.background(at);
        if (scene.shown(at) != expected) QFAIL(qPrintable(QString("pixel (%1, %2)").arg(px).arg(py)));
      }
  }

  void keeperOutOfRangeIsNotDrawn_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("facing");
    QTest::newRow("at 26, 26") << 26 << 26 << 3;
    QTest::newRow("at 0, 0") << 0 << 0 << 3;
    QTest::newRow("at 16, 5") << 16 << 5 << 3;
    // Facing minus one picks the sprite, so values outside 1 to 4 would reach beyond the four
    // entries. Such a keeper is left out.
    QTest::newRow("facing 0") << 5 << 5 << 0;
    QTest::newRow("facing 5") << 5 << 5 << 5;
    QTest::newRow("facing -7") << 5 << 5 << -7;
    QTest::newRow("facing 1000000") << 5 << 5 << 1000000;
  }
  void keeperOutOfRangeIsNotDrawn() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, facing);
    Scene scene;
    QVERIFY(scene.status.isOk());
    scene.state.playerX = x;
    scene.state.playerY = y;
    scene.state.facing = facing;
    scene.renderer.redrawBoard(true);
    // The board is otherwise empty, so a single pixel of a keeper would make the two bitmaps
    // differ.
    QCOMPARE(scene.graphics.displayBitmap, scene.graphics.backgroundBitmap);
  }

  // ---- Showing on the board image ----

  void scaledPictureIsNearestPixel_data() {
    QTest::addColumn<QSize>("size");
    // The square sizes are multiples of 15, with cells of 29, 37, 69 and 141 px. The last row is
    // neither square nor a multiple of 15 in height.
    QTest::newRow("435") << QSize(435, 435);
    QTest::newRow("555") << QSize(555, 555);
    QTest::newRow("1035") << QSize(1035, 1035);
    QTest::newRow("2115") << QSize(2115, 2115);
    QTest::newRow("600 x 400") << QSize(600, 400);
  }
  void scaledPictureIsNearestPixel() {
    QFETCH(QSize, size);
    test::ArtFiles files;
    files.background = coordinatePicture(QSize(kSide, kSide));
    Scene scene(files, size);
    QVERIFY(scene.status.isOk());
    scene.setRows({"#####", "#@$.#", "#*  #", "#####"});
    // The renderer has to replace a picture that does not fit the size of the view instead of
    // drawing into it.
    scene.view.setPicture(QImage(10, 10, QImage::Format_RGB32));  // a stale size
    scene.renderer.redrawBoard(true);
    QCOMPARE(scene.view.picture().size(), size);
    QString failure;
    QVERIFY2(isNearestPixel(scene.graphics.displayBitmap, scene.view.picture(), &failure),
             qPrintable(failure));
    // Pixel X of the picture lies in the cell a press at X acts on.
    for (int x = 0; x < size.width(); ++x) {
      // Columns count from 0 here. At 435 px wide, x = 28 shows source column 35 in cell 0, and x
      // = 29 shows source column 37 in cell 1, the same cells that 15 * x / 435 gives.
      const int column = x * 15 / size.width();
      const int source = x * kSide / size.width();
      QCOMPARE(source / kPitchPx, column);
    }
  }

  void partialRescaleMatchesAWholeOne_data() {
    QTest::addColumn<int>("seed");
    QTest::newRow("seed 1") << 1;
    QTest::newRow("seed 2") << 2;
    QTest::newRow("seed 3") << 3;
  }
  void partialRescaleMatchesAWholeOne() {
    // One renderer keeps its picture between redraws and rescales only what
    // changed; a second one draws each picture from nothing. Random boards,
    // moves, marks, blinks, resizes and foreign writes must give equal pictures.
    QFETCH(int, seed);
    test::ArtFiles files;
    files.background = coordinatePicture(QSize(kSide, kSide));
    test::SheetArt art = test::defaultSheetArt();
    // Gradients and partly transparent sprites make a strip that was missed or scaled from the
    // wrong place visible, where plain colours could hide it.
    art.keeper[0].gradient = art.keeper[3].gradient = art.blink[1].gradient = true;
    art.marker.opaque = QRect(12, 12, 25, 25);
    art.boxOnGoal.opaque = QRect(5, 5, 40, 40);
    files.sheet = test::drawSheet(art);
    Scene scene(files, QSize(1035, 1035));
    QVERIFY(scene.status.isOk());
    Graphics wholeGraphics;
    QVERIFY(wholeGraphics.loadGraphics().isOk());
    ImageView wholeView;
    // Both renderers read the same state and targets, but each has its own bitmaps and view. A
    // difference can then come only from how they draw.
    BoardRenderer whole(wholeGraphics, wholeView, scene.state,
                        [&scene](int x, int y) { return scene.targets.count({x, y}) > 0; });

    // The standard fixes the numbers this generator gives for a seed, so a failing step can be
    // repeated.
    std::mt19937 random(static_cast<unsigned>(seed));
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Floor is listed twice and so comes up in about two of seven cells. Code 7 is not one of the
    // named kinds.
    const std::uint8_t codes[] = {CellFloor, CellFloor, CellWall, CellBox, CellGoal, CellBoxOnGoal, 7};
    auto randomCell = [&] { return codes[below(7)]; };
    for (auto& cell : scene.state.board) cell = randomCell();
    scene.state.playerX = scene.state.playerY = 8;
    bool eyesOpen = true;
    for (int step = 0; step < 300; ++step) {
      GameState& state = scene.state;
      switch (below(13)) {
        // Four of the thirteen cases are walks, which makes a small change the most frequent one.
        case 0: case 1: case 2: case 3: {  // a walk
          const int facing = 1 + below(4);
          state.facing = facing;
          // Facing 4 adds one column and facing 2 takes one away; for rows, 3 adds and 1 takes
          // away. The clamp keeps the keeper on the board, so a walk against the edge only turns
          // him.
          state.playerX = std::clamp(state.playerX + (facing == 4) - (facing == 2), 1, 15);
          state.playerY = std::clamp(state.playerY + (facing == 3) - (facing == 1), 1, 15);
          break;
        }
        case 4: cellAt(state.board, 1 + below(15), 1 + below(15)) = randomCell(); break;
        case 5:  // a selection: marks all over the board
          scene.targets.clear();
          // Draws 0 to 29 cells. A cell drawn twice counts once, since targets is a set.
          for (int k = below(30); k > 0; --k) scene.targets.insert({1 + below(15), 1 + below(15)});
          break;
        case 6: eyesOpen = !eyesOpen; break;
        case 7: for (auto& cell : state.board) cell = randomCell(); break;
        case 8: scene.view.resize(below(2) ? QSize(435, 435) : QSize(1035, 1035)); break;
        // Changes the picture behind the renderer's back, so it must not trust the pixels it kept
        // from the last redraw.
        case 9: scene.view.picture().fill(qRgb(1, 2, 3)); break;  // someone drew on the picture
        case 10: state.playerX = below(2) ? 26 : state.playerX; break;
        case 11: {  // someone drew on the display bitmap, then a part is shown
          const QRgb colour = qRgb(below(256), below(256), below(256));
          // left is at most 499 and the width at most 55, so the right edge stays within 554. The
          // same holds for top and bottom.
          const int left = below(500), top = below(500);
          const int right = left + 1 + below(55), bottom = top + 1 + below(55);
          scene.graphics.displayBitmap.fill(colour);
          wholeGraphics.displayBitmap.fill(colour);
          // Only a part is named, but the display bitmap changed everywhere. The kept picture must
          // still come out equal to one that is scaled as a whole.
          scene.renderer.showBoardArea(left, top, right, bottom);
          wholeView.resize(scene.view.size());
          // An empty picture leaves the second renderer nothing to reuse, so it has to scale
          // everything.
          wholeView.setPicture(QImage());
          whole.showBoardArea(left, top, right, bottom);
          if (scene.view.picture() != wholeView.picture())
            QFAIL(qPrintable(QString("pictures differ after the area of step %1").arg(step)));
          break;
        }
        default: break;  // the same board again
      }
      // A column of 26 from case 10 becomes a random one from 1 to 15, so in that step the keeper
      // jumps instead of walking.
      if (state.playerX > 15) state.playerX = 1 + below(15);
      wholeView.resize(scene.view.size());
      wholeView.setPicture(QImage());
      scene.renderer.redrawBoard(eyesOpen);
      whole.redrawBoard(eyesOpen);
      if (scene.view.picture() != wholeView.picture())
        QFAIL(qPrintable(QString("pictures differ after step %1").arg(step)));
    }
    // The pictures were compared at each step; this compares the unscaled bitmaps once at the end.
    QCOMPARE(scene.graphics.displayBitmap, wholeGraphics.displayBitmap);
  }

  void showBoardAreaCopiesOnlyTheRectangle() {
    test::ArtFiles files;
    files.background = coordinatePicture(QSize(kSide, kSide));
    Scene scene(files, QSize(1035, 1035));
    QVERIFY(scene.status.isOk());
    scene.renderer.redrawBoard(true);
    // Only the work bitmap turns red, so red in the display bitmap shows exactly what the next
    // call copied.
    scene.graphics.workBitmap.fill(qRgb(200, 0, 0));
    scene.renderer.showBoardArea(100, 50, 300, 120);
    const QImage& display = scene.graphics.displayBitmap;
    // Right and bottom are not included: 100 to 299 by 50 to 119 makes 200 x 70 pixels. The three
    // checks below look just outside the left, right and bottom edges.
    QCOMPARE(display.copy(100, 50, 200, 70), test::solidPicture(QSize(200, 70), qRgb(200, 0, 0)));
    QCOMPARE(display.pixel(99, 50), scene.background(QPoint(99, 50)));
    QCOMPARE(display.pixel(300, 119), scene.background(QPoint(300, 119)));
    QCOMPARE(display.pixel(100, 120), scene.background(QPoint(100, 120)));
    QString failure;
    QVERIFY2(isNearestPixel(display, scene.view.picture(), &failure), qPrintable(failure));
  }

  void moveRepaintsTheChangedPart() {
    // The board image is asked to repaint at least every pixel that changed,
    // and for a single walk not much more than the cells around the keeper.
    struct PaintRecorder : ImageView {
      // Collects the regions of all paint events until the test clears it.
      QRegion painted;
      void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        // The base class still paints, so the recorder does not change what is shown.
        ImageView::paintEvent(event);
      }
    };
    test::TempWorkDir dir;
    QVERIFY(test::writeArtFiles(test::ArtFiles()));
    Graphics graphics;
    QVERIFY(graphics.loadGraphics().isOk());
    PaintRecorder view;
    view.resize(1035, 1035);
    GameState state = test::stateFromRows({"", "  @"});
    // With no target callback the redraws below run without selection marks.
    BoardRenderer renderer(graphics, view, state, nullptr);
    view.show();
    // Paint events reach only a window that is shown, so the first drawing waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    renderer.redrawBoard(true);
    // A deep copy, because the renderer may change its picture in place at the next redraw.
    const QImage before = view.picture().copy();
    // Delivers the paint events still waiting from the first drawing. Otherwise they would be
    // counted as part of the move.
    QCoreApplication::processEvents();
    view.painted = QRegion();

    state.playerX = 4;
    state.facing = 4;
    renderer.redrawBoard(true);
    // Repaint requests are handled later by the event loop, so the test waits for the first one
    // and then lets the rest run.
    QTRY_VERIFY(!view.painted.isEmpty());
    QCoreApplication::processEvents();
    const QImage& after = view.picture();
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y) && !view.painted.contains(QPoint(x, y)))
          QFAIL(qPrintable(QString("changed pixel (%1, %2) not repainted").arg(x).arg(y)));
    // The old and new keeper sprites together cover board columns 72 to 158, about 162 px at this
    // scale. The limit of 345 px is five cells of 69.
    QVERIFY(view.painted.boundingRect().width() < 1035 / 3);
  }

  // ---- Blink ----

  void blinkClosesOnZeroAndOpensAtTheNextTick() {
    const test::SheetArt art = test::defaultSheetArt();
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    scene.setRows({"", "  @"});
    scene.renderer.redrawBoard(true);
    int draws = 0;
    // Makes a source for the random bit that counts how often it is asked, so the test can tell a
    // tick that draws a number from one that does not.
    auto bit = [&draws](int value) {
      return [&draws, value] { ++draws; return value; };
    };
    const QPoint keeper = cellCentre(3, 2);

    // A one: nothing happens, not even a redraw of a changed board.
    cellAt(scene.state.board, 5, 5) = CellWall;
    const QImage before = scene.view.picture().copy();
    scene.renderer.zwinkernTimer(bit(1));
    QCOMPARE(draws, 1);
    QVERIFY(!scene.renderer.eyesClosed());
    QCOMPARE(scene.view.picture(), before);

    // A zero: the eyes close.
    scene.renderer.zwinkernTimer(bit(0));
    QCOMPARE(draws, 2);
    QVERIFY(scene.renderer.eyesClosed());
    QCOMPARE(scene.shown(keeper), art.blink[2].colour);
    // Closing the eyes redraws the whole board from the state, so the wall added earlier now
    // shows.
    QCOMPARE(scene.shown(cellCentre(5, 5)), art.wall.colour);

    // Next tick: open again without drawing a number.
    scene.renderer.zwinkernTimer(bit(0));
    // The bit offered was a zero, which would have closed the eyes. The unchanged count shows that
    // it was not asked for.
    QCOMPARE(draws, 2);
    QVERIFY(!scene.renderer.eyesClosed());
    QCOMPARE(scene.shown(keeper), art.keeper[2].colour);
  }

  void moveWhileEyesClosedDrawsOpenEyes() {
    const test::SheetArt art = test::defaultSheetArt();
    Scene scene(filesWithSheet(art));
    QVERIFY(scene.status.isOk());
    scene.setRows({"", "  @"});
    // No redraw came before this, so the tick itself has to put the board on the display bitmap.
    scene.renderer.zwinkernTimer([] { return 0; });
    QVERIFY(scene.renderer.eyesClosed());
    QCOMPARE(scene.shown(cellCentre(3, 2)), art.blink[2].colour);

    scene.state.playerX = 4;
    scene.state.facing = 4;
    // The argument decides which eyes are drawn, whatever the blink flag says.
    scene.renderer.redrawBoard(true);
    QCOMPARE(scene.shown(cellCentre(4, 2)), art.keeper[3].colour);
    QCOMPARE(scene.shown(cellCentre(3, 2)), scene.background(cellCentre(3, 2)));
    QVERIFY(scene.renderer.eyesClosed());  // only the timer changes the flag

    bool drew = false;
    // The flag is still set, so this tick only opens the eyes and asks for no number. The keeper
    // was already drawn with open eyes and looks the same afterwards.
    scene.renderer.zwinkernTimer([&drew] { drew = true; return 0; });
    QVERIFY(!drew);
    QVERIFY(!scene.renderer.eyesClosed());
    QCOMPARE(scene.shown(cellCentre(4, 2)), art.keeper[3].colour);
  }
};

}  // namespace kratovan

// The class lives in a namespace, so its full name is needed here. The application object that
// this creates is also what the view widgets require.
QTEST_MAIN(kratovan::RendererTest)
#include "renderer_tests.moc"
