// Skins in the common 4 x 4 format: which pictures are refused and why, how a
// level is drawn with one (pixels of cells against the skin's tiles, the
// walls joined, the background outside the level, the marks drawn in code),
// that a 15 x 15 board's cells are the ones the mouse finds, and the choice
// in the window: K cycles with real keys, a broken skin is refused with a
// message and the look stays, the choice lasts across starts, and the game's
// own artwork comes back exactly.
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QTest>

#include "cool_button.h"
#include "game/level_shape.h"
#include "navigation/board_cells.h"
#include "support/board_text.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/board_zoom.h"
#include "ui/image_view.h"
#include "ui/skin.h"
#include "ui/skin_board.h"
#include "ui/skin_choice.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// One colour per tile place of the 4 x 4 grid, (column, row).
QColor tileColour(int column, int row) { return QColor(20 + column * 60, 30 + row * 55, 200 - column * 20 - row * 30); }

// A skin picture whose tiles are flat colours, tile x tile pixels each.
QImage flatSkin(int tile) {
  QImage picture(4 * tile, 4 * tile, QImage::Format_RGB32);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      for (int y = 0; y < tile; ++y) {
        for (int x = 0; x < tile; ++x) picture.setPixelColor(column * tile + x, row * tile + y, tileColour(column, row));
      }
    }
  }
  return picture;
}

// A board from rows of level text ('#' wall, '$' box, '.' goal, '*' box on a
// goal, '@' keeper, ' ' floor), the keeper placed.
GameState stateOf(const std::vector<std::string>& rows) {
  GameState state;
  const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
  state.board.reset(width, height);
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) {
      const char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
      std::uint8_t& cell = cellAt(state.board, x, y);
      cell = c == '#' ? CellWall : c == '$' ? CellBox : c == '.' ? CellGoal : c == '*' ? CellBoxOnGoal : CellFloor;
      if (c == '@') state.playerX = x, state.playerY = y;
    }
  }
  state.titleShown = false;
  return state;
}

QColor pixelAt(const QImage& picture, QPoint at) { return picture.pixelColor(at); }

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class SkinTest : public QObject {
  Q_OBJECT

  ModalWatchdog watchdog_;
  std::unique_ptr<WindowFixture> fixture;

 private slots:
  void init() { test::useTestSettings(); }
  void cleanup() { fixture.reset(); }

  void picturesThatAreNoSkinAreRefusedNamingTheFile() {
    TempWorkDir dir;
    QVERIFY(writeFile("text.png", "this is no picture"));
    QVERIFY(flatSkin(10).copy(0, 0, 40, 30).save("wide.png"));     // not square
    QVERIFY(flatSkin(10).copy(0, 0, 38, 38).save("uneven.png"));   // not 4 tiles across
    QVERIFY(flatSkin(2).save("tiny.png"));                         // tiles of 2 pixels
    for (const char* name : {"text.png", "wide.png", "uneven.png", "tiny.png", "missing.png"}) {
      const Result<Skin> skin = Skin::load(name);
      QVERIFY2(!skin.isOk(), name);
      QVERIFY2(skin.status().message().find(name) != std::string::npos, skin.status().message().c_str());
    }
    // The common format as BMP and PNG, and its 4 x 8 extension read by its top half.
    QVERIFY(flatSkin(16).save("small.bmp"));
    QVERIFY(flatSkin(64).save("large.png"));
    QImage tall(64, 128, QImage::Format_RGB32);
    tall.fill(Qt::white);
    QPainter(&tall).drawImage(0, 0, flatSkin(16));
    QVERIFY(tall.save("tall.png"));
    for (auto [name, tile, smooth] : {std::tuple{"small.bmp", 16, false}, std::tuple{"large.png", 64, true},
                                      std::tuple{"tall.png", 16, false}}) {
      const Result<Skin> skin = Skin::load(name);
      QVERIFY2(skin.isOk(), name);
      QCOMPARE(skin.value().tileSize(), tile);
      QCOMPARE(skin.value().smooth(), smooth);
      QCOMPARE(skin.value().tile(Skin::Box).pixelColor(3, 3), tileColour(2, 0));
      QCOMPARE(skin.value().tile(Skin::Background).pixelColor(3, 3), tileColour(3, 2));
    }
  }

  // A level of 7 x 5 on a 350-pixel image: cells of 50 pixels, the board
  // centred with 50 pixels of background above and below.
  void aLevelIsDrawnWithTheSkinsTiles() {
    const Result<Skin> loaded = Skin::fromImage(flatSkin(10), "flat");
    QVERIFY(loaded.isOk());
    const Skin& skin = loaded.value();
    QVERIFY(skin.seamlessWalls());
    const GameState state = stateOf({"  ###  ",
                                     "###.###",
                                     "#@$ *.#",
                                     "#######",
                                     "       "});
    QImage picture(350, 350, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    SkinBoard board;
    const auto target = [](int x, int y) { return x == 4 && y == 3; };
    BoardOverlay overlay;
    overlay.geometry = boardGeometry(picture.size(), 7, 5);
    overlay.isPushTarget = target;
    overlay.marks = BoardMarks{{BoardCell{3, 3}}, {}, {}};
    QCOMPARE(board.draw(skin, state, overlay, picture), picture.rect());
    const auto centre = [&](int x, int y) { return SkinBoard::cellRect(picture.size(), 7, 5, x, y).center(); };
    QCOMPARE(SkinBoard::cellRect(picture.size(), 7, 5, 1, 1), QRect(0, 50, 50, 50));
    QCOMPARE(pixelAt(picture, centre(2, 3)), tileColour(1, 0));  // the keeper
    QCOMPARE(pixelAt(picture, centre(6, 3)), tileColour(0, 1));  // a goal
    QCOMPARE(pixelAt(picture, centre(5, 3)), tileColour(2, 1));  // a box on a goal
    QCOMPARE(pixelAt(picture, centre(4, 2)), tileColour(0, 1));  // the goal in the wall's notch
    QCOMPARE(pixelAt(picture, centre(1, 5)), tileColour(3, 2));  // floor outside the walls
    QCOMPARE(pixelAt(picture, QPoint(5, 5)), tileColour(3, 2));  // the image around the cells
    QCOMPARE(pixelAt(picture, centre(1, 1)), tileColour(3, 2));  // outside, above the level
    // The box under the deadlock cross: its tile at the cell's corner, the
    // cross in code at its centre.
    const QRect box = SkinBoard::cellRect(picture.size(), 7, 5, 3, 3);
    QCOMPARE(pixelAt(picture, box.topLeft() + QPoint(3, 3)), tileColour(2, 0));
    QVERIFY(pixelAt(picture, box.center()) != tileColour(2, 0));
    // The selected box: its tile at the centre, the frame drawn in code near its edge.
    BoardOverlay selecting = overlay;
    selecting.selectedBox = BoardCell{5, 3};
    SkinBoard selectedBoard;
    QImage framed(350, 350, QImage::Format_RGB32);
    selectedBoard.draw(skin, state, selecting, framed);
    const QRect chosen = SkinBoard::cellRect(framed.size(), 7, 5, 5, 3);
    QCOMPARE(pixelAt(framed, chosen.center()), tileColour(2, 1));
    QVERIFY(pixelAt(framed, QPoint(chosen.center().x(), chosen.top() + 4)) != tileColour(2, 1));
    QCOMPARE(pixelAt(picture, QPoint(chosen.center().x(), chosen.top() + 4)), tileColour(2, 1));
    // The push target: floor at its corner, the ring drawn in code on it.
    const QRect marked = SkinBoard::cellRect(picture.size(), 7, 5, 4, 3);
    QCOMPARE(pixelAt(picture, marked.topLeft() + QPoint(3, 3)), tileColour(0, 0));
    QVERIFY(pixelAt(picture, marked.center() + QPoint(int(marked.width() * 0.17), 0)) != tileColour(0, 0));
    // Seamless walls: each quarter by its neighbours. (1,3) has walls above
    // and below only: the vertical tile; (2,4) has walls left and right only:
    // the horizontal tile; (1,2)'s lower right quarter (walls right and
    // below) the joined tile; (4,1) stands alone.
    const auto quarter = [&](int x, int y, int qx, int qy) {
      const QRect r = SkinBoard::cellRect(picture.size(), 7, 5, x, y);
      return r.topLeft() + QPoint(qx ? r.width() * 3 / 4 : r.width() / 4, qy ? r.height() * 3 / 4 : r.height() / 4);
    };
    for (int q = 0; q < 4; ++q) QCOMPARE(pixelAt(picture, quarter(1, 3, q % 2, q / 2)), tileColour(0, 3));
    QCOMPARE(pixelAt(picture, quarter(2, 4, 0, 1)), tileColour(1, 2));
    QCOMPARE(pixelAt(picture, quarter(1, 2, 1, 1)), tileColour(0, 2));
    QCOMPARE(pixelAt(picture, quarter(4, 1, 1, 0)), tileColour(1, 2));  // joined left and right
    QCOMPARE(pixelAt(picture, quarter(3, 1, 0, 0)), tileColour(1, 3));  // the row's end: alone above left
    // A move redraws only the cells whose look changed.
    GameState moved = state;
    cellAt(moved.board, 3, 3) = CellFloor;
    cellAt(moved.board, 4, 3) = CellBox;
    moved.playerX = 3;
    BoardOverlay plain;
    plain.geometry = overlay.geometry;
    const QRect changed = board.draw(skin, moved, plain, picture);
    QCOMPARE(changed, SkinBoard::cellRect(picture.size(), 7, 5, 2, 3).united(
                          SkinBoard::cellRect(picture.size(), 7, 5, 4, 3)));
    QCOMPARE(pixelAt(picture, centre(3, 3)), tileColour(1, 0));
    QCOMPARE(pixelAt(picture, centre(4, 3)), tileColour(2, 0));
    QCOMPARE(pixelAt(picture, centre(2, 3)), tileColour(0, 0));
  }

  // On a 15 x 15 board every pixel belongs to the cell the mouse acts on.
  void aFifteenByFifteenBoardsCellsAreTheMousesCells() {
    for (const QSize image : {QSize(435, 435), QSize(555, 555), QSize(1035, 1035), QSize(601, 601)}) {
      for (int p = 0; p < image.width(); p += 7) {
        const std::optional<BoardCell> cell = cellAtPixel(image, kBoardSide, kBoardSide, p, p);
        QVERIFY(cell.has_value());
        QVERIFY(SkinBoard::cellRect(image, kBoardSide, kBoardSide, cell->x, cell->y).contains(p, p));
      }
      QCOMPARE(SkinBoard::cellRect(image, kBoardSide, kBoardSide, 15, 15).bottomRight(),
               QPoint(image.width() - 1, image.height() - 1));
    }
  }

  // A level too large for its cells zooms with a skin as with the game's own
  // artwork: the skin's tiles lie in the cells the mouse acts on.
  void aLargeLevelWithASkinZoomsUnderTheMouse() {
    fixture = std::make_unique<WindowFixture>();
    QDir().mkpath("skins");
    QVERIFY(flatSkin(12).save("skins/a-flat.png"));
    const std::string rows = hallCollectionText();
    QVERIFY(writeFile("hall.sok", QByteArray::fromStdString(rows)));
    Tsokoban& w = fixture->open();
    auto* board = fixture->find<ImageView>("zeichenflaeche");
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_K);
    QCOMPARE(w.skins().name(), QString("a-flat.png"));
    const int side = board->width();
    int zoomed = 0;
    for (int cell : BoardZoom::kCells) {
      if (cell > side / 60 && zoomed == 0) zoomed = cell;
    }
    // Zoomed, the board scrolls to put the keeper's column in the middle; the rows fit, centred.
    const auto zoomedCentre = [&](int keeperX, int x, int y) {
      const int left = std::clamp(side / 2 - ((keeperX - 1) * zoomed + zoomed / 2), side - 60 * zoomed, 0);
      const int top = (side - 30 * zoomed) / 2;
      return QPoint(left + (x - 1) * zoomed + zoomed / 2, top + (y - 1) * zoomed + zoomed / 2);
    };
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(pixelAt(board->picture(), zoomedCentre(30, 30, 15)), tileColour(1, 0));  // the keeper
    QCOMPARE(pixelAt(board->picture(), zoomedCentre(30, 33, 15)), tileColour(0, 0));  // floor
    QTest::mouseClick(board, Qt::LeftButton, {}, zoomedCentre(30, 33, 15));
    QCOMPARE(fixture->find<TCoolButton>("stepsview")->text(), QString("3"));
    QCOMPARE(pixelAt(board->picture(), zoomedCentre(30, 33, 15)), tileColour(1, 0));
  }

  void kCyclesTheSkinsRefusesABrokenOneAndTheChoiceLasts() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Test Pack", {{{"######", "#@ $.#", "######"}, "Tester", "One"}});
    QDir().mkpath("skins");
    QVERIFY(flatSkin(12).save("skins/a-flat.png"));
    QVERIFY(writeFile("skins/b-broken.png", "no picture"));
    Tsokoban& w = fixture->open();
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_Return);
    auto* board = fixture->find<ImageView>("zeichenflaeche");
    // The keeper faces right from here on (a restart keeps his facing).
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Return);
    const QImage ownArtwork = board->picture().copy();
    const QRect keeper = SkinBoard::cellRect(board->size(), 15, 15, 2, 2);

    QTest::keyClick(&w, Qt::Key_K);
    QCOMPARE(w.skins().name(), QString("a-flat.png"));
    QCOMPARE(board->picture().pixelColor(keeper.center()), tileColour(1, 0));
    const QRect goal = SkinBoard::cellRect(board->size(), 15, 15, 5, 2);
    QCOMPARE(board->picture().pixelColor(goal.center()), tileColour(0, 1));
    QCOMPARE(QSettings("kratovan", "kratovan").value("look/skin").toString(), QString("a-flat.png"));
    // The board follows the keeper with the skin's tiles.
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(board->picture().pixelColor(SkinBoard::cellRect(board->size(), 15, 15, 3, 2).center()), tileColour(1, 0));
    QTest::keyClick(&w, Qt::Key_Return);

    // The broken one: a message naming it, the look and the stored choice stay.
    QString message;
    fixture->when<QMessageBox>([&](QMessageBox* box) {
      message = box->text();
      box->accept();
    });
    QTest::keyClick(&w, Qt::Key_K);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains("b-broken.png"), qPrintable(message));
    QCOMPARE(w.skins().name(), QString("a-flat.png"));
    QCOMPARE(board->picture().pixelColor(keeper.center()), tileColour(1, 0));
    QCOMPARE(QSettings("kratovan", "kratovan").value("look/skin").toString(), QString("a-flat.png"));

    // Past the broken one comes the game's own artwork again, exactly as before.
    QTest::keyClick(&w, Qt::Key_K);
    QCOMPARE(w.skins().name(), QString());
    QCOMPARE(board->picture(), ownArtwork);
    QCOMPARE(QSettings("kratovan", "kratovan").value("look/skin").toString(), QString());

    // The choice lasts across starts.
    QTest::keyClick(&w, Qt::Key_K);
    fixture->window.reset();
    Tsokoban& again = fixture->open();
    QCOMPARE(again.skins().name(), QString("a-flat.png"));
    QVERIFY(again.skins().skin() != nullptr);
  }
};

QTEST_MAIN(SkinTest)
#include "skin_test.moc"
