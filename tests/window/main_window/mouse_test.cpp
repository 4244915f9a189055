// Mouse presses in the window with real mouse events: the pixel-to-cell mapping,
// presses off the board image and beside it, right presses, presses and keys
// delivered while a sequence runs (the pause processes them), closing the window
// in the middle of a sequence, and the title screen; drags (a box to a marked
// cell, the keeper to a free cell) and the selected box's highlight.
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>

#include "cool_button.h"
#include "image_button.h"
#include "navigation/board_cells.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

enum LevelNumber { OpenRoom = 1, OpenField };

std::vector<TextLevel> packLevels() {
  return {
      // The box at (5, 5), the keeper at (5, 7), a goal far away in the corner.
      {fullBoardRows(true, {{5, 5, '$'}, {5, 7, '@'}, {14, 14, '.'}}), "T", "Open room"},
      // No walls at all: every edge cell can be walked to.
      {fullBoardRows(false, {{8, 8, '@'}, {3, 3, '$'}, {8, 1, '.'}}), "T", "Open field"},
  };
}

// Centre of cell (c, r) on the board image.
QPoint cellCentre(const ImageView* board, int c, int r) {
  const int size = board->width();
  return {(c - 1) * size / kBoardSide + size / 30, (r - 1) * size / kBoardSide + size / 30};
}

// A point of the main window that no control covers, inside the given size.
QPoint uncoveredPoint(const QWidget& w, QSize within) {
  for (int y = 0; y < within.height(); y += 3) {
    for (int x = 0; x < within.width(); x += 3) {
      if (!w.childAt(x, y)) return {x, y};
    }
  }
  return {-1, -1};
}

// Posts a press and a release to be dispatched by the next event processing.
void postClick(QWidget* widget, QPoint at, Qt::MouseButton button) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, local, global, button,
                                                      button, Qt::NoModifier));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                      button, Qt::NoButton, Qt::NoModifier));
}

// Answers every modal dialog that comes up while it lives and counts them: the
// save dialog with No, the pack chooser by closing it (for the watchdog, both
// are expected while it lives).
class ModalAnswerer {
 public:
  int saveDialogs = 0;
  int choosers = 0;

  ModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
    timer_.start(2);
  }

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<Tmoviesafe*>(modal)) {
      ++saveDialogs;
      QTest::mouseClick(control<QPushButton>(*dialog, "UNein"), Qt::LeftButton);
    } else if (auto* chooser = qobject_cast<TLevelpac*>(modal)) {
      ++choosers;
      chooser->reject();
    }
  }

  ExpectedDialogs<Tmoviesafe> saveDialogs_;
  ExpectedDialogs<TLevelpac> choosers_;
  QTimer timer_;
};

}  // namespace

class MouseTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

  std::unique_ptr<WindowFixture> fixture;
  ImageView* board = nullptr;

  // A window with the test pack open on the given level.
  Tsokoban& openLevel(int level) {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Mouse", packLevels());
    Tsokoban& w = fixture->open();
    board = fixture->find<ImageView>("zeichenflaeche");
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    if (level != 1) {
      for (int i = 1; i < level; ++i) QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
      QTest::keyClick(&w, Qt::Key_Return);
    }
    return w;
  }
  void pressCell(int c, int r, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(board, button, {}, cellCentre(board, c, r));
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }

 private slots:
  void cleanup() { fixture.reset(); }

  void pixelsMapToCells() {
    const struct {
      int x, y;
      std::optional<BoardCell> cell;
    } cases[] = {
        {0, 0, BoardCell{1, 1}},    {29, 225, BoardCell{1, 8}},  {30, 225, BoardCell{2, 8}},
        {449, 449, BoardCell{15, 15}}, {225, 30, BoardCell{8, 2}}, {450, 225, std::nullopt},
        {225, 450, std::nullopt},   {-1, 10, std::nullopt},      {10, -1, std::nullopt},
    };
    for (const auto& c : cases) {
      const auto cell = cellAtPixel(QSize(450, 450), kBoardSide, kBoardSide, c.x, c.y);
      QCOMPARE(cell.has_value(), c.cell.has_value());
      if (!cell) continue;
      QCOMPARE(cell->x, c.cell->x);
      QCOMPARE(cell->y, c.cell->y);
    }
  }

  void realPressesWalkToTheCellOfTheirPixel() {
    Tsokoban& w = openLevel(OpenField);
    board->resize(450, 450);
    // With the box selected, a press that acted anywhere would walk, push or
    // clear the selection and so redraw the board; presses off the image and on
    // the window beside the board keep it as it is.
    pressCell(3, 3);
    const QImage selected = board->picture().copy();
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(450, 225));
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(225, 450));
    const QPoint margin = uncoveredPoint(w, board->size());
    QVERIFY(margin.x() >= 0);
    QTest::mouseClick(&w, Qt::LeftButton, {}, margin);
    QCOMPARE(board->picture(), selected);
    QCOMPARE(text("stepsview"), QString("0"));

    // Walks from cell to cell, each to the cell its pixel lies in, from (8, 8): the
    // step counts tell the cells. A right press with nothing to undo clears the
    // selection, so that no press pushes the box.
    pressCell(8, 8, Qt::RightButton);
    const struct {
      int x, y;
      const char* steps;  // after the walk to the cell
    } presses[] = {
        {29, 225, "7"},   // (1, 8)
        {30, 225, "8"},   // (2, 8)
        {449, 225, "21"}, // (15, 8)
        {225, 29, "35"},  // (8, 1)
        {225, 30, "36"},  // (8, 2)
        {225, 449, "49"}, // (8, 15)
    };
    for (const auto& p : presses) {
      QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(p.x, p.y));
      QCOMPARE(text("stepsview"), QString(p.steps));
    }
    QCOMPARE(text("pushesview"), QString("0"));
  }

  void aDragPushesTheSelectedBoxToAMarkedCell() {
    openLevel(OpenRoom);
    const QImage unselected = board->picture().copy();
    const QPoint box = cellCentre(board, 5, 5), target = cellCentre(board, 5, 3);
    QTest::mousePress(board, Qt::LeftButton, {}, box);
    // The box is selected and highlighted: its own cell looks other than before.
    const QImage selected = board->picture().copy();
    const int size = board->width();
    const QRect boxCell(4 * size / kBoardSide, 4 * size / kBoardSide, size / kBoardSide, size / kBoardSide);
    QVERIFY(selected.copy(boxCell) != unselected.copy(boxCell));
    QTest::mouseMove(board, cellCentre(board, 5, 4));
    QTest::mouseMove(board, target);
    QCOMPARE(text("stepsview"), QString("0"));
    QTest::mouseRelease(board, Qt::LeftButton, {}, target);
    // A step and two pushes, as a click on the marked cell would have made.
    QCOMPARE(text("stepsview"), QString("3"));
    QCOMPARE(text("pushesview"), QString("2"));
  }

  void aDragFromTheKeeperWalksToTheCellReleasedOver() {
    openLevel(OpenField);  // the keeper at (8, 8), the box at (3, 3)
    QTest::mousePress(board, Qt::LeftButton, {}, cellCentre(board, 8, 8));
    QTest::mouseMove(board, cellCentre(board, 10, 12));
    QTest::mouseRelease(board, Qt::LeftButton, {}, cellCentre(board, 10, 12));
    QCOMPARE(text("stepsview"), QString("6"));
    // A press on a free cell walks there; its release over the next cell is no
    // drag, although the keeper stands on the pressed cell by then.
    QTest::mousePress(board, Qt::LeftButton, {}, cellCentre(board, 12, 12));
    QCOMPARE(text("stepsview"), QString("8"));
    QTest::mouseRelease(board, Qt::LeftButton, {}, cellCentre(board, 13, 12));
    QCOMPARE(text("stepsview"), QString("8"));
    // A drag from the keeper onto the box does nothing more than its press.
    QTest::mousePress(board, Qt::LeftButton, {}, cellCentre(board, 12, 12));
    QTest::mouseRelease(board, Qt::LeftButton, {}, cellCentre(board, 3, 3));
    QCOMPARE(text("stepsview"), QString("8"));
    QCOMPARE(text("pushesview"), QString("0"));
  }

  void rightPressesUndoOnTheBoardAndBesideIt() {
    Tsokoban& w = openLevel(OpenRoom);
    pressCell(5, 5);
    pressCell(5, 3);  // a step and two pushes
    QCOMPARE(text("stepsview"), QString("3"));
    QCOMPARE(text("pushesview"), QString("2"));
    pressCell(9, 9, Qt::RightButton);
    QCOMPARE(text("stepsview"), QString("2"));
    QTest::mouseClick(&w, Qt::RightButton, {}, uncoveredPoint(w, w.size()));
    QCOMPARE(text("stepsview"), QString("1"));
    QCOMPARE(text("pushesview"), QString("0"));
    pressCell(9, 9, Qt::MiddleButton);
    QCOMPARE(text("stepsview"), QString("1"));
  }

  void inputDuringASequenceIsHandledAndLockedOut() {
    Tsokoban& w = openLevel(OpenRoom);
    ModalAnswerer answerer;
    pressCell(5, 5);
    const QPoint margin = uncoveredPoint(w, w.size());
    QVERIFY(margin.x() >= 0);
    // The steps shown when each press on the board image had been handled.
    QStringList stepsAtPress;
    connect(board, &ImageView::mousePressed, this, [&] { stepsAtPress << text("stepsview"); });
    // Runs in the pause after the first key.
    QTimer::singleShot(0, this, [&] {
      // Dispatched by the pause after this one.
      postClick(board, cellCentre(board, 8, 8), Qt::LeftButton);
      postClick(board, cellCentre(board, 8, 8), Qt::RightButton);
      // Delivered at once, inside the sequence.
      pressCell(3, 7);
      pressCell(9, 9, Qt::RightButton);
      QTest::mouseClick(&w, Qt::RightButton, {}, margin);
      QTest::keyClick(&w, Qt::Key_Left);
      QTest::keyClick(&w, Qt::Key_Backspace);
      QTest::keyClick(&w, Qt::Key_Return);
      QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);  // keypad plus acts in every mode
      for (const char* name : {"undobutton", "start", "movie", "levelpack"}) {
        QTest::mouseClick(fixture->find<TImageButton>(name), Qt::LeftButton);
      }
    });
    pressCell(5, 3);
    // The four nested presses were handled during the sequence, the press that
    // started it once its handler had returned.
    QCOMPARE(stepsAtPress.size(), 5);
    for (int i = 0; i < 4; ++i) QVERIFY2(stepsAtPress[i] == "1" || stepsAtPress[i] == "2", qPrintable(stepsAtPress[i]));
    QCOMPARE(stepsAtPress.last(), QString("3"));
    QCOMPARE(text("stepsview"), QString("3"));
    QCOMPARE(text("pushesview"), QString("2"));
    QCOMPARE(text("levelnummer"), QString("2"));
    QVERIFY(fixture->find<QFrame>("gamefeld")->isVisible());
    QVERIFY(!fixture->find<QFrame>("moviefeld")->isVisible());
    QCOMPARE(answerer.choosers, 0);
    QCOMPARE(answerer.saveDialogs, 0);
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Mouse"));
    // Once the sequence is over, presses act again.
    pressCell(9, 9, Qt::RightButton);
    QCOMPARE(text("stepsview"), QString("2"));
  }

  void closingTheWindowDuringASequenceEndsIt() {
    const struct {
      const char* name;
      bool push;        // the open room's push sequence, else a walk of seven steps
      bool exitButton;  // the exit button, else a close as the window manager does
    } cases[] = {
        {"walk, exit button", false, true},
        {"walk, window closed", false, false},
        {"push, exit button", true, true},
        {"push, window closed", true, false},
    };
    for (const auto& c : cases) {
      Tsokoban& w = openLevel(OpenRoom);
      if (c.push) pressCell(5, 5);
      // Closes in the pause after the second key.
      QTimer watch;
      connect(&watch, &QTimer::timeout, this, [&] {
        if (text("stepsview") != "2") return;
        watch.stop();
        if (c.exitButton) QTest::mouseClick(fixture->find<TImageButton>("exit"), Qt::LeftButton);
        else w.close();
      });
      watch.start(0);
      if (c.push) pressCell(5, 3);
      else pressCell(12, 7);
      watch.stop();
      QVERIFY2(!w.isVisible(), c.name);
      QCOMPARE(text("stepsview"), QString("2"));
      QCOMPARE(text("pushesview"), QString(c.push ? "1" : "0"));
      cleanup();
    }
  }

  void anyPressOnTheTitleScreenOpensThePack() {
    const struct {
      const char* name;
      bool onTitleImage;
      Qt::MouseButton button;
    } cases[] = {
        {"left on the title image", true, Qt::LeftButton},
        {"right on the title image", true, Qt::RightButton},
        {"right on the window", false, Qt::RightButton},
        {"middle on the window", false, Qt::MiddleButton},
    };
    for (const auto& c : cases) {
      fixture = std::make_unique<WindowFixture>();
      writeTextPack("test.dat", "Mouse", packLevels());
      Tsokoban& w = fixture->open();
      QCOMPARE(w.windowTitle(), QString("KRATOVAN plus"));
      fixture->choose(0);
      if (c.onTitleImage) {
        QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), c.button, {}, QPoint(10, 10));
      } else {
        const QPoint spot = uncoveredPoint(w, w.size());
        QVERIFY2(spot.x() >= 0, c.name);
        QTest::mouseClick(&w, c.button, {}, spot);
      }
      QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Mouse"));
      QVERIFY2(fixture->find<QFrame>("gamefeld")->isVisible(), c.name);
      // The press did nothing else: the level stands as loaded.
      QCOMPARE(text("stepsview"), QString("0"));
      fixture.reset();
    }
  }
};

QTEST_MAIN(MouseTest)
#include "mouse_test.moc"
