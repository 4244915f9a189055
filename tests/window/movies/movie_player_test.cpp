// The movie panel with real clicks: loading, single and ten steps at both ends,
// continuous play and its speeds, a movie that solves its level, back to the
// start, and returning to the game panel.
#include <QTest>

#include "cool_button.h"
#include "image_button.h"
#include "speed_button.h"
#include <QMessageBox>
#include <sys/stat.h>

#include "support/hang_guard.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// Nine walks right, then the push that solves the level: ten moves.
const std::vector<TextLevel> kLevels = {
    {{"##############", "#@         $.#", "##############"}, "T", "Corridor"},
    {{"#####", "#@$.#", "#####"}, "T", "Short"},
};
// One character per move: 3 is a walk to the right, 7 a push to the right. The walks take the
// player from x = 2 to 11; the push takes him to 12 and the box from 12 to 13, onto the goal.
const std::string kTenMoves = "3333333337";

}  // namespace

// Each test gets its own fixture and reaches the movie panel as a player would: open the pack,
// then click the movie button. The tests then compare the position in the movie with the player's
// cell and the counters, which have to move together. Ticks of the play timer are called by hand,
// so no test waits for real time.
class MoviePlayerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture;

  // Opens level 1 and switches to the movie panel. The movie file is written before the click
  // because the click loads it; an empty string writes no file at all, which gives a level without
  // a movie.
  Tsokoban& openMoviePanel(const std::string& movie = kTenMoves) {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Movies", kLevels);
    if (!movie.empty()) {
      QDir().mkpath("test");
      writeBytes("test/ZEVA0001.MOV", movie);
    }
    Tsokoban& w = fixture->open();
    choosepack(0);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::mouseClick(w.movie, Qt::LeftButton);
    return w;
  }

  static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

 private slots:
  // Runs after each test. Without it, the next make_unique would build a new fixture while the old
  // one still existed, as the assignment destroys the old one last.
  void cleanup() { fixture.reset(); }

  void openingLoadsTheMovieAndSwitchesPanels() {
    Tsokoban& w = openMoviePanel();
    QVERIFY(w.state.movieMode);
    QVERIFY(w.moviefeld->isVisible());
    QVERIFY(!w.gamefeld->isVisible());
    QCOMPARE(w.state.movieLength, 10);
    QVERIFY(w.mplay->isEnabled());
    QCOMPARE(w.titel2->x(), w.layout.sidePictureLeft[1]);
  }

  void aNamedPipeAsTheMovieIsReportedWithoutWaiting() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Movies", kLevels);
    QDir().mkpath("test");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here; the program has to notice the file's type before it waits.
    QCOMPARE(::mkfifo("test/ZEVA0001.MOV", 0644), 0);
    Tsokoban& w = fixture->open();
    choosepack(0);
    QTest::keyClick(&w, Qt::Key_Return);
    QString shown;
    whenModal<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    const HangGuard guard(20);
    QTest::mouseClick(w.movie, Qt::LeftButton);
    QCOMPARE(shown, QString("Cannot open file \"test/ZEVA0001.MOV\": it is a named pipe, not a regular file"));
    // The panel is switched even though the file was refused.
    QVERIFY(w.state.movieMode);
    QVERIFY(!w.mplay->isEnabled());  // there is no movie to play
  }

  void levelWithoutMovieKeepsButtonsDisabledAndRestarts() {
    Tsokoban& w = openMoviePanel("");
    QVERIFY(!w.mplay->isEnabled());
    QVERIFY(!w.mforward->isEnabled());
    QVERIFY(w.state.gameActive);  // the level was restarted
    QCOMPARE(w.state.playerX, 2);
  }

  void forwardAtTheEndAndBackAtTheStartDoNothing() {
    Tsokoban& w = openMoviePanel("33");
    click(w.mback);
    QCOMPARE(w.state.moviePos, 0);
    QCOMPARE(w.state.playerX, 2);
    // Three clicks on a movie of two moves: the position goes 1, 2 and stays at 2, and the player
    // ends at 2 + 2 = 4.
    click(w.mforward);
    click(w.mforward);
    click(w.mforward);
    QCOMPARE(w.state.moviePos, 2);
    QCOMPARE(w.state.playerX, 4);
    QCOMPARE(w.mstepsview->text(), QString("2"));
  }

  void tenStepsStopAtBothEnds() {
    Tsokoban& w = openMoviePanel("3333333");
    for (int i = 0; i < 4; ++i) click(w.mforward);
    click(w.m10back);  // ten back after four: the start
    QCOMPARE(w.state.moviePos, 0);
    QCOMPARE(w.state.playerX, 2);
    QCOMPARE(w.state.stepCount, 0);
    for (int i = 0; i < 4; ++i) click(w.mforward);
    // From position 4 a full ten would give 14; the movie ends at 7, so the player stands at 2 + 7
    // = 9.
    click(w.m10forward);  // ten forward with three left: three
    QCOMPARE(w.state.moviePos, 7);
    QCOMPARE(w.state.playerX, 9);
  }

  void playSpeedsUpAndStopResets() {
    Tsokoban& w = openMoviePanel();
    // The first click starts at 200 ms and each further one takes off 30: 200, 170, 140, 110.
    for (int i = 0; i < 4; ++i) click(w.mplay);
    QCOMPARE(w.movietimer.interval(), 110);
    QVERIFY(w.state.moviePlaying);
    // Three of these clicks lead to 80, 50 and 20; the other seven leave the interval at its lower
    // limit of 20.
    for (int i = 0; i < 10; ++i) click(w.mplay);
    QCOMPARE(w.movietimer.interval(), 20);
    click(w.mstop);
    QVERIFY(!w.movietimer.isActive());
    click(w.mplay);
    QCOMPARE(w.movietimer.interval(), 200);
    w.movietimerTimer();  // a tick plays one step
    QCOMPARE(w.state.moviePos, 1);
    // Clears only the flag and leaves the timer running, so the tick itself has to notice it and
    // stop the timer.
    w.state.moviePlaying = false;
    w.movietimerTimer();  // stopping: the next tick switches the timer off
    QVERIFY(!w.movietimer.isActive());
  }

  void completeMovieSolvesWithoutDialogThenStepsBack() {
    Tsokoban& w = openMoviePanel();
    click(w.mplay);
    // Two ticks more than the movie has moves, so that ticks after the end are covered too. No
    // answer to a save dialog is arranged, unlike in the test that solves the level by keys.
    for (int i = 0; i < 12; ++i) w.movietimerTimer();
    QCOMPARE(w.state.moviePos, 10);
    QVERIFY(!w.state.moviePlaying);
    QVERIFY(!w.movietimer.isActive());
    QVERIFY(!w.state.gameActive);
    QVERIFY(!fixture->sounds.contains("file files/done.wav"));
    QCOMPARE(w.state.stepCount, 10);
    // Stepping back has to work although the solved level is no longer active.
    click(w.mback);
    QCOMPARE(w.state.moviePos, 9);
    QCOMPARE(w.state.stepCount, 9);
    QVERIFY(!fixture->sounds.contains("file files/undo.wav"));  // no sound in the movie panel
  }

  void backToStartAfterPartialReplay() {
    Tsokoban& w = openMoviePanel();
    for (int i = 0; i < 5; ++i) click(w.mforward);
    click(w.mbacktostart);
    QCOMPARE(w.state.playerX, 2);
    QCOMPARE(w.mstepsview->text(), QString("0"));
    QCOMPARE(w.mpushesview->text(), QString("0"));
    // The movie is still loaded after going back, so the replay can begin again from its first
    // move.
    click(w.mforward);
    QCOMPARE(w.state.playerX, 3);
    QCOMPARE(w.state.moviePos, 1);
  }

  void returningMidwayLetsThePlayerContinue() {
    Tsokoban& w = openMoviePanel();
    for (int i = 0; i < 3; ++i) click(w.mforward);
    QTest::mouseClick(w.game, Qt::LeftButton);
    QVERIFY(!w.state.movieMode);
    QVERIFY(w.gamefeld->isVisible());
    QVERIFY(!w.mplay->isEnabled());
    QCOMPARE(w.titel2->x(), 0);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(w.state.stepCount, 4);
    QTest::keyClick(&w, Qt::Key_Backspace);
    // The first undo takes back the key press, this one a move that the movie made: 4 steps become
    // 2 and the player returns from x = 6 to 4. Both kinds of move share one history.
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(w.state.stepCount, 2);
    QCOMPARE(w.state.playerX, 4);
  }

  void returningAfterTheEndLeavesKeysDoingNothing() {
    Tsokoban& w = openMoviePanel("33");
    click(w.mforward);
    click(w.mforward);
    QTest::mouseClick(w.game, Qt::LeftButton);
    // The box was never pushed, so it is the end of the movie that makes the level inactive here,
    // not a solution.
    QVERIFY(!w.state.gameActive);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(w.state.playerX, 4);
  }

  void enterInTheMoviePanelReloads() {
    Tsokoban& w = openMoviePanel();
    click(w.mforward);
    writeBytes("test/ZEVA0001.MOV", "33");
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(w.state.movieLength, 2);
    QCOMPARE(w.state.playerX, 2);
  }

  void movieWithBytesThatAreNoMovesAndLongerThanTheHistory() {
    // The zero byte is added as a string of its own, because a literal would end at it when
    // converted to std::string.
    std::string movie = "3\r" + std::string(1, '\0') + "9";
    movie += std::string(MoveHistory::kCapacity, '4');
    Tsokoban& w = openMoviePanel(movie);
    QCOMPARE(w.state.movieLength, MoveHistory::kCapacity);
    click(w.m10forward);
    QCOMPARE(w.state.moviePos, 10);
    // Ten moves are played already and 600 clicks add up to 6000, so the end is reached only while
    // kCapacity is at most 6010.
    for (int i = 0; i < 600; ++i) click(w.m10forward);
    QCOMPARE(w.state.moviePos, MoveHistory::kCapacity);
  }

  void solutionSavedInPlayReplaysToTheSolvedPosition() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Movies", kLevels);
    Tsokoban& w = fixture->open();
    choosepack(0);
    QTest::keyClick(&w, Qt::Key_Return);
    for (int i = 0; i < 9; ++i) QTest::keyClick(&w, Qt::Key_Right);
    // Set up before the tenth key, since that key solves the level and brings up the dialog.
    answerSaveDialog(true);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(readBytes("test/ZEVA0001.MOV"), kTenMoves);
    QTest::mouseClick(w.movie, Qt::LeftButton);
    click(w.m10forward);
    QCOMPARE(w.state.playerX, 12);
    QCOMPARE(cellAt(w.state.board, 13, 2), CellBoxOnGoal);
    QVERIFY(!w.state.gameActive);
  }
};

QTEST_MAIN(MoviePlayerTest)
#include "movie_player_test.moc"
