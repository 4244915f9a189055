// The flow of play in the window with real keys, clicks and wheel turns: a
// solve watched to its end and played in the game by redo, asking the save
// question and recorded as helped, with the notice line over the board; a
// window started again opening the level at the move where it was left; undo
// by push taking back one press of the push planner, and the other batch keys;
// the wheel taking back and making again a move, off with its setting and left
// alone with Ctrl. The settings live in a folder of the test's own.
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include "cool_button.h"
#include "image_button.h"
#include "main_window/notice_line.h"
#include "records/records_database.h"
#include "speed_button.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

const std::vector<TextLevel> kLevels = {
    // A walk and a push solve it: the solver's solution from the start is "rR".
    {{"######", "#@ $.#", "######"}, "T", "Step away"},
    // Box A right of the keeper, box B below it; goals far right.
    {{"########", "#@$    #", "#  $  .#", "#     .#", "########"}, "T", "Two boxes"},
};

// Centre of cell (c, r) on the board image.
QPoint cellCentre(const ImageView* board, int c, int r) {
  const int size = board->width();
  return {(c - 1) * size / kBoardSide + size / 30, (r - 1) * size / kBoardSide + size / 30};
}

// One turn of the wheel over widget, as the platform delivers it.
void turnWheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at = QRectF(widget->rect()).center();
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class PlayFlowTest : public QObject {
  Q_OBJECT

  ModalWatchdog watchdog_;
  std::unique_ptr<WindowFixture> fixture;

  Tsokoban& openLevel(int level) {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Flow", kLevels);
    Tsokoban& w = fixture->open();
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_Space);
    for (int i = 1; i < level; ++i) QTest::keyClick(&w, Qt::Key_N);
    return w;
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }
  NoticeLine* notice() const { return static_cast<NoticeLine*>(fixture->find<QLabel>("noticefeld")); }
  ImageView* board() const { return fixture->find<ImageView>("zeichenflaeche"); }
  bool finishSearch(Tsokoban& w) {
    QTimer* timer = fixture->find<QTimer>("solvertimer");
    QElapsedTimer elapsed;
    elapsed.start();
    while (timer->isActive() && elapsed.elapsed() < 60000) {
      QThread::msleep(5);
      w.solvertimerTimer();
    }
    return !timer->isActive();
  }

 private slots:
  // The settings file goes to the window fixture's folder of its own, never
  // ~/.config (test::useTestSettings).
  void initTestCase() { test::useTestSettings(); }
  void cleanup() {
    fixture.reset();
    QSettings("kratovan", "kratovan").clear();
  }

  void aSolveWatchedToItsEndIsPlayedInTheGameAndRecordedAsHelped() {
    Tsokoban& w = openLevel(1);
    QTest::keyClick(&w, Qt::Key_S);
    QVERIFY(finishSearch(w));
    QVERIFY(notice()->isVisible());
    const QString line = QString::fromUtf8("Solution: 2 moves, 1 pushes \u2014 Ctrl+Y plays it in the game");
    QCOMPARE(notice()->text(), line);
    QTimer* movieTimer = fixture->find<QTimer>("movietimer");
    for (int i = 0; i < 10 && movieTimer->isActive(); ++i) w.movietimerTimer();
    QVERIFY(!movieTimer->isActive());
    QCOMPARE(text("mpushesview"), QString("1"));
    QVERIFY(notice()->isVisible());  // the line stays at the movie's end
    QCOMPARE(notice()->text(), line);

    QTest::mouseClick(fixture->find<TImageButton>("game"), Qt::LeftButton);
    QVERIFY(fixture->find<QWidget>("gamefeld")->isVisible());
    QCOMPARE(text("stepsview"), QString("0"));  // where S was pressed
    bool asked = false;
    fixture->answer(true, [&asked](Tmoviesafe*) { asked = true; });
    QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);  // redo all: the solution to its end
    QVERIFY(asked);
    QCOMPARE(readBytes("test/ZEVA0001.MOV"), std::string("37"));
    QVERIFY(!notice()->isVisible());
    QCOMPARE(text("bestview"), QString("2"));
    QCOMPARE(text("bestpushesview"), QString("1"));

    auto database = RecordsDatabase::open("records.db");
    QVERIFY2(database.isOk(), database.message().c_str());
    const auto records = database.value().records("test.dat");
    QVERIFY(records.isOk());
    QCOMPARE(records.value().size(), std::size_t{1});
    QVERIFY(records.value()[0].solved);
    QVERIFY(records.value()[0].bestByMoves && records.value()[0].bestByMoves->helped);
  }

  void aWindowStartedAgainOpensTheLevelAtTheMoveWhereItWasLeft() {
    Tsokoban* w = &openLevel(2);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(w, key);
    QTest::keyClick(w, Qt::Key_Backspace);
    QCOMPARE(text("stepsview"), QString("3"));
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->isVisible());

    w = &fixture->open();
    fixture->choose(0);
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(text("levelnummer"), QString("2"));
    QCOMPARE(text("stepsview"), QString("3"));
    QCOMPARE(text("pushesview"), QString("2"));
    QVERIFY(notice()->isVisible());
    QCOMPARE(notice()->text(), QString("Resumed at move 3"));
    QTimer* moment = fixture->find<QTimer>("noticetimer");
    QVERIFY(moment->isActive());
    QCOMPARE(moment->interval(), NoticeLine::kMomentMs);
    notice()->momentOver();  // the timer's handler
    QVERIFY(!notice()->isVisible());
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);  // the move taken back is still there
    QCOMPARE(text("stepsview"), QString("4"));
    // Enter starts afresh.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(text("stepsview"), QString("0"));
  }

  void undoByPushTakesBackOnePressOfThePlanner() {
    Tsokoban& w = openLevel(2);
    QTest::keyClick(&w, Qt::Key_Right);  // A pushed by hand
    QTest::mouseClick(board(), Qt::LeftButton, {}, cellCentre(board(), 4, 3));  // B selected...
    QTest::mouseClick(board(), Qt::LeftButton, {}, cellCentre(board(), 6, 3));  // ...and pushed two cells
    QCOMPARE(text("stepsview"), QString("4"));
    QCOMPARE(text("pushesview"), QString("3"));
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(text("stepsview"), QString("1"));
    QCOMPARE(text("pushesview"), QString("1"));
    QCOMPARE(fixture->sounds.count("file files/undo.wav"), 1);
    QTest::keyClick(&w, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text("stepsview"), QString("4"));
    QTest::keyClick(&w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(text("stepsview"), QString("0"));
    QCOMPARE(text("levelnummer"), QString("2"));  // not the first level, as Home alone
    QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text("stepsview"), QString("4"));
  }

  void theWheelTakesBackAndMakesAgainAMove() {
    Tsokoban& w = openLevel(2);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right}) QTest::keyClick(&w, key);
    turnWheel(board(), 120);
    QCOMPARE(text("stepsview"), QString("2"));
    turnWheel(board(), 240);  // two notches
    QCOMPARE(text("stepsview"), QString("0"));
    turnWheel(board(), -120);
    QCOMPARE(text("stepsview"), QString("1"));
    // A fine wheel: its steps add up to a notch.
    turnWheel(board(), -60);
    QCOMPARE(text("stepsview"), QString("1"));
    turnWheel(board(), -60);
    QCOMPARE(text("stepsview"), QString("2"));
    // Ctrl with the wheel is not undo.
    turnWheel(board(), 120, Qt::ControlModifier);
    QCOMPARE(text("stepsview"), QString("2"));
    // The setting turns it off at once.
    QSettings("kratovan", "kratovan").setValue("play/wheelUndo", false);
    turnWheel(board(), 120);
    QCOMPARE(text("stepsview"), QString("2"));
    QSettings("kratovan", "kratovan").setValue("play/wheelUndo", true);
    turnWheel(board(), 120);
    QCOMPARE(text("stepsview"), QString("1"));
  }
};

QTEST_MAIN(PlayFlowTest)
#include "play_flow_test.moc"
