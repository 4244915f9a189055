// Solve, Hint and the deadlock warning in the window with real keys: a hint
// asked for with H, shown on the board and made with a second H; a solve with S
// that plays in the movie panel; a running solve with its progress panel,
// cancelled with Escape; the solver's message box; the deadlock mark after a push
// onto a dead square, with its sound, gone after undo. The solver timer is
// driven by calling its handler. Optimize with O on a solved level, its better
// solution read back from the records with the built kratovan-tool.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fstream>

#include "cool_button.h"
#include "image_button.h"
#include "speed_button.h"
#include "support/pack_bytes.h"
#include "support/tool_run.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// The rows of a level file of levels/ (up to its Author: line).
std::vector<std::string> levelFileRows(const std::string& collection, const std::string& number) {
  std::ifstream in(std::string(KRATOVAN_SOURCE_DIR) + "/levels/" + collection + "/" + number + ".sok");
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line) && line.rfind("Author:", 0) != 0;) rows.push_back(line);
  return rows;
}

enum Level { Corridor = 1, TwoPushes, Wide, Corner, Slow, Padded };

std::vector<TextLevel> packLevels() {
  return {
      // The only first push: the keeper walks one step and pushes the box from
      // (4, 2) onto (5, 2).
      {{"#######", "#@ $ .#", "#######"}, "T", "Corridor"},
      {{"######", "#@$ .#", "######"}, "T", "Two pushes"},
      // Left pushes the box against the left wall, where no goal is.
      {{"#######", "#     #", "# $@  #", "#    .#", "#######"}, "T", "Wide"},
      {{"#####", "#$  #", "# @.#", "#####"}, "T", "Corner"},
      {levelFileRows("grigrspecial", "0026"), "GRIGoRusha", "The Temple"},
      // Three pushes right solve it; any walk before them is a detour.
      {{"#######", "#     #", "#@$  .#", "#     #", "#######"}, "T", "Padded"},
  };
}

// The exact colours of the marks' strokes in our artwork.
const QRgb kHintGreen = qRgb(70, 236, 120);
const QRgb kWarningRed = qRgb(228, 46, 40);

}  // namespace

class SolverTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

  std::unique_ptr<WindowFixture> fixture;
  ImageView* board = nullptr;

  Tsokoban& openLevel(int level) {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Solver", packLevels());
    Tsokoban& w = fixture->open();
    board = fixture->find<ImageView>("zeichenflaeche");
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_Space);
    for (int i = 1; i < level; ++i) QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
    if (level != 1) QTest::keyClick(&w, Qt::Key_Return);
    return w;
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }
  QTimer* solverTimer() const { return fixture->find<QTimer>("solvertimer"); }
  QWidget* progressPanel() const { return fixture->find<QWidget>("solverfeld"); }

  // Drives the solver timer, as its ticks would, until the search has ended.
  bool finishSearch(Tsokoban& w) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (solverTimer()->isActive() && elapsed.elapsed() < 60000) {
      QThread::msleep(5);
      w.solvertimerTimer();
    }
    return !solverTimer()->isActive();
  }
  // Pixels of the colour in the square of board cell (c, r) on the board image.
  int pixelsInCell(int c, int r, QRgb colour) const {
    const QImage& picture = board->picture();
    const int size = board->width();
    int count = 0;
    for (int y = (r - 1) * size / kBoardSide; y < r * size / kBoardSide; ++y) {
      for (int x = (c - 1) * size / kBoardSide; x < c * size / kBoardSide; ++x) {
        count += (picture.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu) ? 1 : 0;
      }
    }
    return count;
  }
  int pixelsOnBoard(QRgb colour) const {
    int count = 0;
    for (int r = 1; r <= kBoardSide; ++r) {
      for (int c = 1; c <= kBoardSide; ++c) count += pixelsInCell(c, r, colour);
    }
    return count;
  }

 private slots:
  void cleanup() { fixture.reset(); }

  void aHintIsShownWithHAndMadeWithASecondH() {
    Tsokoban& w = openLevel(Corridor);
    QCOMPARE(pixelsOnBoard(kHintGreen), 0);
    QTest::keyClick(&w, Qt::Key_H);
    QVERIFY(solverTimer()->isActive());
    QVERIFY(finishSearch(w));
    QVERIFY(!progressPanel()->isVisible());  // a quick hint shows no progress
    QVERIFY(pixelsInCell(4, 2, kHintGreen) > 20);  // the box
    QVERIFY(pixelsInCell(5, 2, kHintGreen) > 20);  // its target
    QCOMPARE(pixelsInCell(2, 2, kHintGreen) + pixelsInCell(3, 2, kHintGreen), 0);
    QCOMPARE(text("stepsview"), QString("0"));

    QTest::keyClick(&w, Qt::Key_H);
    QCOMPARE(text("stepsview"), QString("2"));  // the walk and the push
    QCOMPARE(text("pushesview"), QString("1"));
    QCOMPARE(pixelsOnBoard(kHintGreen), 0);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(text("pushesview"), QString("0"));
  }

  void aSolvePlaysInTheMoviePanel() {
    Tsokoban& w = openLevel(TwoPushes);
    QTest::keyClick(&w, Qt::Key_Right);  // one push made by hand
    QTest::keyClick(&w, Qt::Key_S);
    QVERIFY(progressPanel()->isVisible());
    QVERIFY(finishSearch(w));
    QVERIFY(!progressPanel()->isVisible());
    QVERIFY(fixture->find<QWidget>("moviefeld")->isVisible());
    QVERIFY(!fixture->find<QWidget>("gamefeld")->isVisible());
    QVERIFY(fixture->find<TSpeedButton>("mplay")->isEnabled());
    QTimer* movieTimer = fixture->find<QTimer>("movietimer");
    QVERIFY(movieTimer->isActive());
    QCOMPARE(text("mstepsview"), QString("1"));
    w.movietimerTimer();
    QCOMPARE(text("mstepsview"), QString("2"));
    QCOMPARE(text("mpushesview"), QString("2"));
    QVERIFY(!movieTimer->isActive());  // solved: the replay ended, without a question
    // Stepped like any movie.
    QTest::mouseClick(fixture->find<TSpeedButton>("mback"), Qt::LeftButton);
    QCOMPARE(text("mstepsview"), QString("1"));
    QTest::mouseClick(fixture->find<TSpeedButton>("mbacktostart"), Qt::LeftButton);
    QCOMPARE(text("mstepsview"), QString("0"));
    QTest::mouseClick(fixture->find<TSpeedButton>("m10forward"), Qt::LeftButton);
    QCOMPARE(text("mstepsview"), QString("2"));
  }

  void escapeCancelsARunningSolve() {
    Tsokoban& w = openLevel(Slow);
    const QImage before = board->picture().copy();
    QTest::keyClick(&w, Qt::Key_S);
    QVERIFY(progressPanel()->isVisible());
    QCOMPARE(fixture->find<TCoolButton>("solverpositionsview")->text(), QString("0"));
    // The progress goes on under the panel while the window keeps running.
    QElapsedTimer elapsed;
    elapsed.start();
    while (fixture->find<TCoolButton>("solverpositionsview")->text() == "0" && elapsed.elapsed() < 10000) {
      QThread::msleep(20);
      w.solvertimerTimer();
    }
    QVERIFY(fixture->find<TCoolButton>("solverpositionsview")->text() != "0");
    QVERIFY(solverTimer()->isActive());

    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!solverTimer()->isActive());
    QVERIFY(!progressPanel()->isVisible());
    QVERIFY(fixture->find<QWidget>("gamefeld")->isVisible());
    QCOMPARE(board->picture(), before);
    QCOMPARE(text("stepsview"), QString("0"));
    // The keys play on at once.
    QTest::keyClick(&w, Qt::Key_Left);
    QCOMPARE(text("stepsview"), QString("1"));
  }

  void aPositionThatCannotBeSolvedIsToldInAMessage() {
    Tsokoban& w = openLevel(Corner);
    QString shown;
    fixture->when<QMessageBox>([&shown](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    QTest::keyClick(&w, Qt::Key_S);
    QVERIFY2(shown.startsWith("This position cannot be solved"), qPrintable(shown));
    QVERIFY(!solverTimer()->isActive());
    QVERIFY(!progressPanel()->isVisible());
  }

  void optimizeKeepsTheShorterSolutionBesideThePlayers() {
    Tsokoban& w = openLevel(Padded);
    QString unsolved;
    fixture->when<QMessageBox>([&unsolved](QMessageBox* box) {
      unsolved = box->text();
      box->accept();
    });
    QTest::keyClick(&w, Qt::Key_O);  // nothing in the records yet: told, no search
    QVERIFY2(unsolved.startsWith("Optimize shortens the best solution of a solved level"), qPrintable(unsolved));
    QVERIFY(!solverTimer()->isActive());
    fixture->answer(false);  // no movie
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
                        Qt::Key_Right}) {
      QTest::keyClick(&w, key);
    }
    QString shown;
    fixture->when<QMessageBox>([&shown](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    QTest::keyClick(&w, Qt::Key_O);
    QVERIFY(progressPanel()->isVisible());
    QVERIFY(finishSearch(w));
    QVERIFY(!progressPanel()->isVisible());
    QVERIFY2(shown.startsWith("The optimizer found a solution of 3 moves and 3 pushes (yours: 7 moves and 3 pushes)"),
             qPrintable(shown));
    // In the records: the player's 7 moves as the bests, the optimizer's 3 beside them.
    const test::ToolRun tool = test::runTool(KRATOVAN_TOOL, {"records", "test"});
    QVERIFY(tool.finished);
    QCOMPARE(tool.exitCode, 0);
    const QString listed = tool.output;
    QVERIFY2(listed.contains(QRegularExpression("test\\.dat +6 +7/3 +7/3 ")), qPrintable(listed));
    QVERIFY2(listed.contains(QRegularExpression("optimizer solutions:\n.*\ntest\\.dat +6 +pushes +3/3 +yes\n")),
             qPrintable(listed));
  }

  void aPushOntoADeadSquareIsMarkedUntilUndone() {
    Tsokoban& w = openLevel(Wide);
    QCOMPARE(pixelsOnBoard(kWarningRed), 0);
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Left);
    QVERIFY(pixelsInCell(2, 3, kWarningRed) > 20);
    QCOMPARE(fixture->sounds, QStringList({"file files/deadlock.wav", "open", "play"}));
    QTest::keyClick(&w, Qt::Key_Down);  // the mark stays while the box stays
    QVERIFY(pixelsInCell(2, 3, kWarningRed) > 20);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(pixelsOnBoard(kWarningRed), 0);
    QCOMPARE(fixture->sounds.count("file files/deadlock.wav"), 1);
    QVERIFY(fixture->sounds.contains("file files/undo.wav"));
  }
};

QTEST_MAIN(SolverTest)
#include "solver_test.moc"
