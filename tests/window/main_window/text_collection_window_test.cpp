// Text collections in the real window, with real keys, clicks and the real
// clipboard of the offscreen platform: Microban II level 135 (47 x 41, the
// largest bundled level) whole on the board image, played by the keys of its
// reference solution to the save question and its movie, and by the mouse (a
// walk, a push sequence to a marked cell, a right press); the clipboard's
// levels opened by Ctrl+V and Shift+Insert with their solution as the movie,
// refusals in the error box, and Ctrl+C of the level with its moves; a large
// level's shape (its floor outside the walls drawn as the navy around it) and
// its zoom by Ctrl with plus, minus, 0 and the wheel, scrolling with the keeper.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QWheelEvent>

#include "cool_button.h"
#include "image_button.h"
#include "levels/lurd.h"
#include "levels/playable_collection.h"
#include "speed_button.h"
#include "support/board_text.h"
#include "support/window_fixture.h"
#include "ui/board_zoom.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

constexpr const char* kMicrobanTwo = "2-microban-2.sok";

std::string fileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The level as the game places it.
PackLevel bundledLevel(int number) {
  const auto collection = PlayableCollection::readFile(kMicrobanTwo);
  const PackLevel* level = collection.isOk() ? collection.value().level(number) : nullptr;
  return level ? *level : PackLevel{};
}

// The centre of cell (x, y) of a board of columns x rows on the board image:
// square cells as large as fit, the board centred.
QPoint cellCentre(const ImageView* board, int columns, int rows, int x, int y) {
  const int cell = std::min(board->width() / columns, board->height() / rows);
  const QPoint origin((board->width() - columns * cell) / 2, (board->height() - rows * cell) / 2);
  return origin + QPoint((x - 1) * cell + cell / 2, (y - 1) * cell + cell / 2);
}

Qt::Key qtKeyOf(int key) {
  switch (key) {
    case KeyLeft: return Qt::Key_Left;
    case KeyRight: return Qt::Key_Right;
    case KeyUp: return Qt::Key_Up;
    default: return Qt::Key_Down;
  }
}

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

}  // namespace

class TextCollectionWindowTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

  std::unique_ptr<WindowFixture> fixture;
  ImageView* board = nullptr;

  // A window in a working directory holding the bundled Microban II, on the title screen.
  Tsokoban& openWindow() {
    fixture = std::make_unique<WindowFixture>();
    QFile::copy(QString(KRATOVAN_GAMEDIR) + "/" + kMicrobanTwo, kMicrobanTwo);
    Tsokoban& w = fixture->open();
    board = fixture->find<ImageView>("zeichenflaeche");
    return w;
  }
  // Opens the collection from the title screen and goes to its last level with End.
  void openLevel135(Tsokoban& w) {
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_End);
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }
  void pressCell(const PackLevel& level, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(board, button, {}, cellCentre(board, level.board.width(), level.board.height(), x, y));
  }

 private slots:
  void cleanup() { fixture.reset(); }

  void microbanTwoLevel135PlaysByKeysToItsMovie() {
    Tsokoban& w = openWindow();
    openLevel135(w);
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Microban II"));
    QCOMPARE(text("levelnummer"), QString("135"));
    QCOMPARE(text("autorname"), QString("D.W. Skinner"));
    QCOMPARE(text("titelname"), QString("Level 135"));
    const PackLevel level = bundledLevel(135);
    QCOMPARE(level.board.width(), 47);
    QCOMPARE(level.board.height(), 41);
    // The whole board on the image: navy above and below the square cells.
    const QImage& picture = board->picture();
    QCOMPARE(picture.pixelColor(board->width() / 2, 2), QColor(0, 0, 64));
    QVERIFY(picture.pixelColor(cellCentre(board, 47, 41, level.keeperX, level.keeperY)) != QColor(0, 0, 64));

    const auto moves = parseLurd(fileText(QString(KRATOVAN_SOURCE_DIR) + "/levels/microban02/0135.sol"));
    QVERIFY(moves.isOk());
    QCOMPARE(static_cast<int>(moves.value().size()), 1108);
    bool asked = false;
    fixture->answer(true, [&](Tmoviesafe*) { asked = true; });
    for (const LurdMove& move : moves.value()) QTest::keyClick(&w, qtKeyOf(move.key));
    QTRY_VERIFY(asked);
    QCOMPARE(text("stepsview"), QString("1108"));
    QCOMPARE(text("pushesview"), QString("591"));
    // The movie is the collection's, by its file name before the first dot.
    QCOMPARE(QFile("2-microban-2/ZEVA0135.MOV").size(), 1108);
    click(fixture->find<TImageButton>("movie"));
    QVERIFY(fixture->find<TSpeedButton>("mforward")->isEnabled());
    click(fixture->find<TSpeedButton>("m10forward"));
    QCOMPARE(text("mstepsview"), QString("10"));
  }

  void microbanTwoLevel135PlaysByTheMouse() {
    Tsokoban& w = openWindow();
    openLevel135(w);
    const PackLevel level = bundledLevel(135);
    const int kx = level.keeperX, ky = level.keeperY;
    // The one box stands two cells above the keeper, a goal between them.
    QCOMPARE(cellAt(level.board, kx, ky - 1), std::uint8_t{CellGoal});
    QCOMPARE(cellAt(level.board, kx, ky - 2), std::uint8_t{CellBox});
    // A press on the goal walks the keeper there.
    pressCell(level, kx, ky - 1);
    QTRY_COMPARE(text("stepsview"), QString("1"));
    QCOMPARE(text("pushesview"), QString("0"));
    // A press on the box marks its targets; a press on the cell two above it
    // pushes it there.
    const QImage before = board->picture().copy();
    pressCell(level, kx, ky - 2);
    QVERIFY(board->picture() != before);
    QCOMPARE(text("stepsview"), QString("1"));
    pressCell(level, kx, ky - 4);
    QTRY_COMPARE(text("pushesview"), QString("2"));
    QCOMPARE(text("stepsview"), QString("3"));
    // A right press takes back a move.
    pressCell(level, kx, ky, Qt::RightButton);
    QCOMPARE(text("stepsview"), QString("2"));
    QCOMPARE(text("pushesview"), QString("1"));
    // A press beside the cells, on the navy of the board image, does nothing.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(board->width() / 2, 1));
    QCOMPARE(text("stepsview"), QString("2"));
  }

  void aLargeLevelsFloorOutsideItsWallsIsTheNavyAroundIt() {
    Tsokoban& w = openWindow();
    openLevel135(w);
    const PackLevel level = bundledLevel(135);
    // (1, 1) is floor outside the walls; three cells above the keeper, beyond
    // the goal and the box, floor inside them.
    const int insideX = level.keeperX, insideY = level.keeperY - 3;
    QCOMPARE(cellAt(level.board, 1, 1), std::uint8_t(CellFloor));
    QCOMPARE(cellAt(level.board, insideX, insideY), std::uint8_t(CellFloor));
    const QImage& picture = board->picture();
    const QColor navy(0, 0, 64);
    QCOMPARE(picture.pixelColor(cellCentre(board, 47, 41, 1, 1)), navy);
    QVERIFY(picture.pixelColor(cellCentre(board, 47, 41, insideX, insideY)) != navy);
  }

  void aLargeLevelZoomsAndScrollsWithTheKeeper() {
    // A room of 60 x 30 cells with the keeper in its middle: whole on the
    // board image its cells are far below 24 pixels.
    fixture = std::make_unique<WindowFixture>();
    const std::string rows = test::hallCollectionText();
    QFile hall("hall.sok");
    QVERIFY(hall.open(QIODevice::WriteOnly));
    hall.write(rows.c_str());
    hall.close();
    Tsokoban& w = fixture->open();
    board = fixture->find<ImageView>("zeichenflaeche");
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    const int side = board->width();
    QCOMPARE(board->height(), side);
    const int fitted = side / 60;
    QVERIFY(fitted < BoardZoom::kZoomBelow);
    int zoomed = 0;
    for (int cell : BoardZoom::kCells) {
      if (cell > fitted && zoomed == 0) zoomed = cell;
    }
    // Where cell (x, y) lies: zoomed, the board is wider than the image and
    // scrolled, within its edges, to put the keeper's column (first) in the
    // middle; the 30 rows fit and are centred.
    auto zoomedCentre = [&](int keeperX, int x, int y) {
      const int width = 60 * zoomed;
      const int left = std::clamp(side / 2 - ((keeperX - 1) * zoomed + zoomed / 2), side - width, 0);
      const int top = (side - 30 * zoomed) / 2;
      return QPoint(left + (x - 1) * zoomed + zoomed / 2, top + (y - 1) * zoomed + zoomed / 2);
    };

    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(text("levelnummer"), QString("1"));  // Ctrl+plus is no level key
    QTest::mouseClick(board, Qt::LeftButton, {}, zoomedCentre(30, 33, 15));
    QCOMPARE(text("stepsview"), QString("3"));

    // Ctrl+minus: the whole board again.
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    QTest::mouseClick(board, Qt::LeftButton, {}, cellCentre(board, 60, 30, 33, 20));
    QCOMPARE(text("stepsview"), QString("8"));

    // Ctrl and the wheel up: zoomed in again, centred on the keeper at (33, 20).
    // (The board image leaves the wheel to the window; a synthesized event does
    // not travel up as the platform's does, so it goes to the window itself.)
    const QPoint at = board->mapTo(&w, board->rect().center());
    QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &wheel);
    QVERIFY(wheel.isAccepted());
    QTest::mouseClick(board, Qt::LeftButton, {}, zoomedCentre(33, 34, 20));
    QCOMPARE(text("stepsview"), QString("9"));

    // Walked to the east wall, the keeper pulls the view along to the board's
    // right edge: the cell left of him is where that view puts it.
    for (int i = 0; i < 25; ++i) QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(text("stepsview"), QString("34"));
    QTest::mouseClick(board, Qt::LeftButton, {}, zoomedCentre(60, 58, 20));
    QCOMPARE(text("stepsview"), QString("35"));

    // Ctrl+0: the whole board.
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    QTest::mouseClick(board, Qt::LeftButton, {}, cellCentre(board, 60, 30, 58, 21));
    QCOMPARE(text("stepsview"), QString("36"));
  }

  void pasteOpensTheClipboardsLevelsWithTheirMovie() {
    Tsokoban& w = openWindow();
    openLevel135(w);  // (on the title screen Ctrl itself, as any key, opens the chooser)
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Two levels; the first followed by its title and its solution (run-length,
    // any case). The collection is "clipboard", whatever title the text gives.
    clipboard->setText("Title: Pasted\n\n######\n#@$ .#\n######\nTitle: Two pushes\n2r\n\n#######\n#@$  .#\n#######\n");
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - clipboard"));
    QCOMPARE(text("levelnummer"), QString("1"));
    QCOMPARE(text("titelname"), QString("Two pushes"));
    click(fixture->find<TImageButton>("movie"));
    QVERIFY(fixture->find<TSpeedButton>("mforward")->isEnabled());
    click(fixture->find<TSpeedButton>("m10forward"));
    QCOMPARE(text("mstepsview"), QString("2"));
    QCOMPARE(text("mpushesview"), QString("2"));
    click(fixture->find<TImageButton>("game"));
    // The second level has no movie; N goes there and Ctrl+C copies it with the moves made.
    QTest::keyClick(&w, Qt::Key_N);
    QCOMPARE(text("levelnummer"), QString("2"));
    QTest::keyClick(&w, Qt::Key_Left);  // against the wall: no move
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString("#######\n#@$  .#\n#######\nTitle: Level 2\nR\n"));
    // Copied and pasted again, the moves come back as the level's movie.
    QTest::keyClick(&w, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(text("titelname"), QString("Level 2"));
    QCOMPARE(text("stepsview"), QString("0"));
    click(fixture->find<TImageButton>("movie"));
    QVERIFY(fixture->find<TSpeedButton>("mforward")->isEnabled());
  }

  void pasteRefusalsShowInTheErrorBox() {
    Tsokoban& w = openWindow();
    openLevel135(w);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A solution that walks into the wall at its third move: refused, the level opens.
    clipboard->setText("#######\n#@ $ .#\n#######\nrrUr\n");
    QString message;
    fixture->when<QMessageBox>([&](QMessageBox* box) {
      message = box->text();
      box->accept();
    });
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains("level 1") && message.contains("move 3"), qPrintable(message));
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - clipboard"));
    click(fixture->find<TImageButton>("movie"));
    QVERIFY(!fixture->find<TSpeedButton>("mforward")->isEnabled());
    click(fixture->find<TImageButton>("game"));
    // Text without a level: a clear message, and nothing changes.
    QTest::keyClick(&w, Qt::Key_Right);
    clipboard->setText("Dear player,\nthere is no level here.\n");
    message.clear();
    fixture->when<QMessageBox>([&](QMessageBox* box) {
      message = box->text();
      box->accept();
    });
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains("no Sokoban level"), qPrintable(message));
    QCOMPARE(text("stepsview"), QString("1"));
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - clipboard"));
  }
};

QTEST_MAIN(TextCollectionWindowTest)
#include "text_collection_window_test.moc"
