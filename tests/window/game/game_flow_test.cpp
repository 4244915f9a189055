// The main window's game flow with real key events: the title screen, starting
// and restarting levels, stepping the level number, the clock, completion with
// the save dialog, and the sounds.
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "cool_button.h"
#include "game/game_state.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/help_window.h"

#include <QTextBrowser>

using namespace kratovan;
using namespace kratovan::test;

namespace {

// Level 1: one push right solves it. Level 2: two pushes. Level 3: no goal at all.
const std::vector<TextLevel> kLevels = {
    {{"#####", "#@$.#", "#####"}, "Tester", "One"},
    {{"######", "#@$ .#", "######"}, "Tester", "Two"},
    {{"#####", "#@  #", "#####"}, "Tester", "Three"},
    {{"#####", "#@$.#", "#####"}, "", "Four"},
    {{"#####", "#@$.#", "#####"}, "", "Five"},
};

// Lets the tests compare the custom buttons that serve as displays as plain strings.
QString caption(TCoolButton* button) { return button->text(); }

}  // namespace

// Each private slot is one test, run by QTest in the order written. The tests share nothing but
// the fixture pointer, which cleanup empties, so each of them has to open its own window and
// choose its pack again.
class GameFlowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture;

  // The fixture must come first: making it changes the working directory to a fresh folder, and
  // test.dat is written relative to that. The window opens last and still shows the title, since
  // the pack is read only after the chooser is answered.
  Tsokoban& openWindowWithPack(int levelCount = 5) {
    fixture = std::make_unique<WindowFixture>();
    // Takes at most the five levels of kLevels and fills the rest with copies of level 1, so 14
    // gives the five plus nine copies.
    std::vector<TextLevel> levels(kLevels.begin(), kLevels.begin() + std::min<int>(levelCount, 5));
    while (static_cast<int>(levels.size()) < levelCount) levels.push_back(kLevels[0]);
    writeTextPack("test.dat", "Test Pack", levels);
    return fixture->open();
  }

  // The first key on the title screen: the chooser opens, the pack is chosen.
  void startFirstPack(Tsokoban& w, Qt::Key key = Qt::Key_Return) {
    // The answer has to be set up before the key. keyClick returns only after the modal chooser
    // has closed, and the timer of the wait does its work inside the chooser's own event loop.
    choosepack(0);
    QTest::keyClick(&w, key);
  }

 private slots:
  // Runs after a failed test too, as QVERIFY and QCOMPARE merely return from the slot. The fixture
  // drops its waits and the window before the folder is removed and the old working directory
  // comes back.
  void cleanup() { fixture.reset(); }

  void firstKeyOpensTheChooserAndActsOnce() {
    Tsokoban& w = openWindowWithPack();
    QVERIFY(w.state.titleShown);
    // Two waits run side by side here. Each reacts only to its own dialog type, so this one passes
    // over the chooser and answers the save dialog that follows it. Its five seconds start now,
    // not when the chooser closes.
    answerSaveDialog(false);  // the push solves level 1
    startFirstPack(w, Qt::Key_Right);
    QVERIFY(!w.state.titleShown);
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Test Pack"));
    QVERIFY(w.gamefeld->isVisible());
    // The same key moved the keeper at once, and its push solved the level.
    QCOMPARE(caption(w.stepsview), QString("1"));
    QCOMPARE(caption(w.pushesview), QString("1"));
    QVERIFY(!w.state.gameActive);
    QCOMPARE(caption(w.autorname), QString("Tester"));
    QCOMPARE(caption(w.titelname), QString("One"));
    QVERIFY(!w.titelflaeche->isVisible());
    QVERIFY(w.titel2->isVisible());
  }

  void anyKeyOnTheTitleOpensThePack() {
    Tsokoban& w = openWindowWithPack();
    choosepack(0);
    QTest::keyClick(&w, Qt::Key_A);
    QVERIFY(!w.state.titleShown);
    QCOMPARE(w.state.stepCount, 0);  // a letter does nothing else
    QVERIFY(w.state.gameActive);
  }

  void solvingShowsTheDialogAndYesSavesTheMovie() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    QString first, second;
    // The lambda runs inside the keyClick below, while first and second still exist. It copies the
    // texts because the dialog is answered right afterwards.
    answerSaveDialog(true, [&](Tmoviesafe* d) {
      first = d->geschafft->text();
      second = d->geschafft2->text();
    });
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(first, QString("Level 1 was solved in 1 Steps!"));
    QCOMPARE(second, QString());
    // A movie holds one character per step, so a single push to the right is stored as one
    // character. The file name carries the level number in four digits.
    QCOMPARE(readBytes("test/ZEVA0001.MOV"), std::string("7"));
    QVERIFY(!w.state.gameActive);
    QVERIFY(!w.zeittime.isActive());
    // The counter in the state is cleared once the level is done, while the label keeps its text.
    // Both are checked because they differ on purpose.
    QCOMPARE(w.state.stepCount, 0);
    QCOMPARE(caption(w.stepsview), QString("1"));  // the final counts stay on show
    // Keys do nothing until the next start.
    QTest::keyClick(&w, Qt::Key_Left);
    // Columns count from 1: the keeper started in 2 and the push took it to 3. A key that still
    // worked would have brought it back to 2.
    QCOMPARE(w.state.playerX, 3);
  }

  void storedMovieLengthShownAndNoKeepsIt() {
    Tsokoban& w = openWindowWithPack();
    QDir().mkpath("test");
    // 57 characters stand for 57 steps, the number the dialog has to name. The file must be there
    // before level 2 is solved.
    writeBytes("test/ZEVA0002.MOV", std::string(57, '3'));
    startFirstPack(w);
    QTest::mouseClick(w.plus, Qt::LeftButton);
    // The plus button changes only the number on show; the click on the number starts that level.
    QTest::mouseClick(w.levelnummer, Qt::LeftButton);
    QCOMPARE(w.state.levelNumber, std::string("2"));
    QString second;
    answerSaveDialog(false, [&](Tmoviesafe* d) { second = d->geschafft2->text(); });
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(second, QString("The old solution contained 57 Steps!"));
    QCOMPARE(readBytes("test/ZEVA0002.MOV"), std::string(57, '3'));
  }

  void levelSteppingStaysInThePack() {
    // Steps of ten need a pack of more than ten levels to show both limits: 1 - 10 stays at 1, and
    // 11 + 10 = 21 stops at 14.
    Tsokoban& w = openWindowWithPack(14);
    startFirstPack(w);
    QTest::mouseClick(w.minusminus, Qt::LeftButton);
    QCOMPARE(caption(w.levelnummer), QString("1"));
    for (int i = 0; i < 4; ++i) QTest::mouseClick(w.plus, Qt::LeftButton);
    QTest::mouseClick(w.minusminus, Qt::LeftButton);  // from 5, -10 gives 1
    QCOMPARE(caption(w.levelnummer), QString("1"));
    w.levelnummer->setText("11");
    QTest::mouseClick(w.plusplus, Qt::LeftButton);  // from count - 3, +10 gives count
    QCOMPARE(caption(w.levelnummer), QString("14"));
    QCOMPARE(caption(w.levelnummer2), QString("14"));
    QCOMPARE(w.state.levelNumber, std::string("1"));  // stepping never starts the level
  }

  void keypadPlusMinusInEveryModeMainKeyboardIgnored() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(caption(w.levelnummer), QString("2"));
    QTest::keyClick(&w, Qt::Key_Plus);
    QTest::keyClick(&w, Qt::Key_Minus);
    QCOMPARE(caption(w.levelnummer), QString("2"));
    // The modes are switched on directly in the state, so that the keys can be tested without a
    // running autopilot or a loaded movie.
    w.state.autopilotBusy = true;
    QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(caption(w.levelnummer), QString("3"));
    w.state.autopilotBusy = false;
    w.state.movieMode = true;
    QTest::keyClick(&w, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(caption(w.levelnummer), QString("2"));
    QTest::keyClick(&w, Qt::Key_Right);  // keyboard arrows do nothing in the movie panel
    QCOMPARE(w.state.stepCount, 0);
  }

  void enterRestartsKeepingFacingBackspaceNeedsARunningLevel() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    // A wall lies above the keeper, so the key turns it without a step.
    QTest::keyClick(&w, Qt::Key_Up);  // bump: facing up
    QCOMPARE(w.state.facing, 1);
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(w.state.facing, 1);
    w.levelnummer->setText("3");
    QTest::keyClick(&w, Qt::Key_Return);  // level without goals: first move solves it
    answerSaveDialog(false);
    QTest::keyClick(&w, Qt::Key_Right);
    QVERIFY(!w.state.gameActive);
    // Read after the solving move, so that an undo would show as a changed column.
    const int x = w.state.playerX;
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(w.state.playerX, x);
    // An undo names its sound file first, so a log without that entry shows that none was tried.
    QVERIFY(!fixture->sounds.contains("file files/undo.wav"));
  }

  void clockTexts() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    const struct {
      int seconds;
      const char* text;
    } cases[] = {{59, "00:00:59"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
    for (const auto& c : cases) {
      // Starts one second short because the tick adds one before it writes the text. 3599 becomes
      // 3600, shown as 01:00:00; at 360000 seconds the hours grow to three digits.
      w.state.elapsedSeconds = c.seconds - 1;
      w.zeittimeTimer();
      QCOMPARE(caption(w.timeview), QString(c.text));
    }
    // Without a running level a tick must leave the text as it is.
    w.state.gameActive = false;
    w.zeittimeTimer();
    QCOMPARE(caption(w.timeview), QString("100:00:00"));
  }

  void undoAndDoneSounds() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    // Level 2 needs two pushes, so one push leaves the level running with a move to take back.
    w.levelnummer->setText("2");
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Backspace);  // first undo opens and plays
    QCOMPARE(fixture->sounds, QStringList({"file files/undo.wav", "open", "play"}));
    QVERIFY(w.state.soundOpened);
    fixture->soundPlayer().playing = true;
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Backspace);  // still playing: no second sound
    QCOMPARE(fixture->sounds, QStringList({"file files/undo.wav"}));
    fixture->soundPlayer().playing = false;
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    answerSaveDialog(false);
    QTest::keyClick(&w, Qt::Key_Right);  // solved: the done sound opens anew
    QCOMPARE(fixture->sounds, QStringList({"file files/done.wav", "open", "play"}));
    QVERIFY(!w.state.soundOpened);
  }

  void failingSoundChangesNothing() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    fixture->soundPlayer().failOpen = true;
    answerSaveDialog(false);
    QTest::keyClick(&w, Qt::Key_Right);
    w.levelnummer->setText("2");
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Backspace);
    // The push had made this 1, so 0 shows that the undo itself went through.
    QCOMPARE(w.state.stepCount, 0);
    QVERIFY(!w.state.soundOpened);  // the next undo tries again
  }

  void realPlayerWithoutDeviceStillUndoes() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Test Pack", kLevels);
    // Only the fixture's folder is used here, its own window stays unset. This local window is
    // destroyed at the end of the test, before cleanup removes the folder.
    Tsokoban w;  // the Qt Multimedia player
    w.show();
    choosepack(0);
    QTest::keyClick(&w, Qt::Key_Return);
    w.levelnummer->setText("2");
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(w.state.stepCount, 0);
  }

  void helpShowsOurHelpFileOrSaysItIsMissing() {
    Tsokoban& w = openWindowWithPack();
    QString shown;
    whenModal<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    // The fixture copies only the files folder, so the help file is missing at first. The second
    // call finds the copy made in between, so the first failure must not be remembered.
    w.HelpClick();
    QVERIFY(shown.contains("kratovan.hlp"));
    QFile::copy(QString(KRATOVAN_GAMEDIR) + "/kratovan.hlp", "kratovan.hlp");
    w.HelpClick();
    QVERIFY(w.helpWindow->isVisible());
    QVERIFY(w.helpWindow->browser->toPlainText().contains("Keyboard"));
  }

  void missingPackFileIsShownAndTheTitleStays() {
    Tsokoban& w = openWindowWithPack();
    // The chooser is closed without a choice: no file is chosen, the error is
    // shown and the title screen stays.
    whenModal<TLevelpac>([](TLevelpac* chooser) {
      // Set up before the reject, because the error box follows the chooser while keyClick is
      // still running and would otherwise wait for an answer.
      whenModal<QMessageBox>([](QMessageBox* box) { box->reject(); });
      chooser->reject();
    });
    QTest::keyClick(&w, Qt::Key_Right);
    QVERIFY(w.state.titleShown);
  }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"
