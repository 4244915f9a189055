// The player's work in the window with real keys and clicks: redo on Ctrl+Y,
// Ctrl+Shift+Z and Shift+Backspace, undo on Ctrl+Z, the keys to other levels,
// the save question with both solutions' pushes and No as the default for a
// worse solution (the better one found by kratovan-tool records), the best
// solutions under the counters, resuming after a restart of the window with the
// last pack selected in the chooser, the help on F1 and Escape, EXIT on Ctrl+Q
// and the normal window on F11.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "cool_button.h"
#include "levels/pack_progress_delegate.h"
#include "main_window/window_layout.h"
#include "support/pack_bytes.h"
#include "support/tool_run.h"
#include "support/window_fixture.h"
#include "ui/help_window.h"
#include "ui/image_view.h"
#include "ui/screen.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// 1: a room where moves can be made without solving (three pushes to the goal).
// 2: one push solves it. 3: the push is a step away, so that it can be solved
// in more than one way.
const std::vector<TextLevel> kLevels = {
    {{"########", "#@ $  .#", "#      #", "########"}, "Tester", "Room"},
    {{"#####", "#@$.#", "#####"}, "Tester", "Two"},
    {{"######", "# @$.#", "######"}, "Tester", "Three"},
};

}  // namespace

class PlayerWorkTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

  std::unique_ptr<WindowFixture> fixture;

  Tsokoban& openWindowWithPack() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Test Pack", kLevels);
    return fixture->open();
  }
  void startFirstPack(Tsokoban& w) {
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_Space);
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }
  void keys(Tsokoban& w, std::initializer_list<Qt::Key> list, Qt::KeyboardModifiers modifiers = {}) {
    for (Qt::Key key : list) QTest::keyClick(&w, key, modifiers);
  }

 private slots:
  void cleanup() { fixture.reset(); }

  void aRestartedLevelGetsEveryMoveBackWithRedo() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    keys(w, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up});
    QCOMPARE(text("stepsview"), QString("6"));
    QTest::keyClick(&w, Qt::Key_Return);  // a stray Enter restarts the level
    QCOMPARE(text("stepsview"), QString("0"));
    keys(w, {Qt::Key_Y, Qt::Key_Y}, Qt::ControlModifier);
    keys(w, {Qt::Key_Z, Qt::Key_Z}, Qt::ControlModifier | Qt::ShiftModifier);
    keys(w, {Qt::Key_Backspace, Qt::Key_Backspace}, Qt::ShiftModifier);
    QCOMPARE(text("stepsview"), QString("6"));
    QCOMPARE(text("pushesview"), QString("1"));
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);  // nothing above the last move
    QCOMPARE(text("stepsview"), QString("6"));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);  // undo
    QCOMPARE(text("stepsview"), QString("5"));
    QCOMPARE(fixture->sounds.count("play"), 1);  // with the undo sound
  }

  void theKeysToOtherLevelsStartThem() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* title;
    };
    const Step steps[] = {
        {Qt::Key_N, {}, "Two"},         {Qt::Key_PageDown, {}, "Three"}, {Qt::Key_P, {}, "Two"},
        {Qt::Key_PageUp, {}, "Room"},   {Qt::Key_End, {}, "Three"},      {Qt::Key_Home, {}, "Room"},
        {Qt::Key_Plus, {}, "Two"},      {Qt::Key_Minus, {}, "Room"},     {Qt::Key_N, Qt::ControlModifier, "Room"},
        {Qt::Key_End, Qt::KeypadModifier, "Three"},
    };
    for (const Step& step : steps) {
      QTest::keyClick(&w, step.key, step.modifiers);
      QCOMPARE(text("titelname"), QString(step.title));
      QCOMPARE(text("stepsview"), QString("0"));
    }
    QTest::keyClick(&w, Qt::Key_Minus, Qt::KeypadModifier);  // the keypad only steps the number
    QCOMPARE(text("levelnummer"), QString("2"));
    QCOMPARE(text("titelname"), QString("Three"));
  }

  void theSaveQuestionTellsPushesAndAWorseSolutionDefaultsToNo() {
    Tsokoban& w = openWindowWithPack();
    QDir().mkpath("test");
    writeBytes("test/ZEVA0003.MOV", "7");  // one push: better than any other
    startFirstPack(w);
    QTest::keyClick(&w, Qt::Key_End);
    QString first, second;
    fixture->answer(true, [&](Tmoviesafe* d) {
      first = control<QLabel>(*d, "geschafft")->text();
      second = control<QLabel>(*d, "geschafft2")->text();
      QVERIFY(control<QPushButton>(*d, "UNein")->isDefault());
      QCOMPARE(d->focusWidget(), control<QPushButton>(*d, "UNein"));
      for (const char* name : {"geschafft", "geschafft2"}) {  // the longer lines are shown whole
        const QLabel* line = control<QLabel>(*d, name);
        QVERIFY(line->width() > line->fontMetrics().horizontalAdvance(line->text()));
      }
      QVERIFY(control<QPushButton>(*d, "UNein")->geometry().right() < d->width());
    });
    keys(w, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right});  // three moves, one push
    QCOMPARE(first, QString("Level 3 was solved in 3 Steps and 1 Pushes!"));
    QCOMPARE(second, QString("The old solution contained 1 Steps and 1 Pushes!"));
    QCOMPARE(readBytes("test/ZEVA0003.MOV"), std::string("437"));  // Yes replaced the better movie
    // The better solution is in the records all the same.
    const test::ToolRun tool = test::runTool(KRATOVAN_TOOL, {"records", "test"});
    QVERIFY(tool.finished);
    QCOMPARE(tool.exitCode, 0);
    const QString listed = tool.output;
    QVERIFY2(listed.contains(QRegularExpression("test\\.dat +3 +1/1 +1/1 ")), qPrintable(listed));
    // An Enter at a worse solution's question answers No.
    QTest::keyClick(&w, Qt::Key_Return);
    fixture->when<Tmoviesafe>([](Tmoviesafe* d) { QTest::keyClick(d, Qt::Key_Return); });
    keys(w, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
    QCOMPARE(readBytes("test/ZEVA0003.MOV"), std::string("437"));
    // At a solution as short as the stored movie, Enter answers Yes.
    QTest::keyClick(&w, Qt::Key_Return);
    fixture->when<Tmoviesafe>([](Tmoviesafe* d) {
      QVERIFY(control<QPushButton>(*d, "UJa")->isDefault());
      QTest::keyClick(d, Qt::Key_Return);
    });
    keys(w, {Qt::Key_Right});
    QCOMPARE(readBytes("test/ZEVA0003.MOV"), std::string("7"));
  }

  void theBestSolutionShowsUnderTheCountersOfASolvedLevel() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    auto* best = fixture->find<TCoolButton>("best");
    auto* bestview = fixture->find<TCoolButton>("bestview");
    QVERIFY(!best->isVisible() && !bestview->isVisible());
    QTest::keyClick(&w, Qt::Key_N);
    fixture->answer(false);
    QTest::keyClick(&w, Qt::Key_Right);  // solved, and recorded although not saved
    QVERIFY(best->isVisible() && bestview->isVisible());
    // Two labelled rows: the fewest moves, then the fewest pushes.
    QCOMPARE(best->text(), QString("Best moves"));
    QCOMPARE(bestview->text(), QString("1"));
    QCOMPARE(fixture->find<TCoolButton>("bestpushes")->text(), QString("Best pushes"));
    QCOMPARE(fixture->find<TCoolButton>("bestpushesview")->text(), QString("1"));
    QVERIFY(fixture->find<TCoolButton>("bestpushesview")->isVisible());
    QCOMPARE(bestview->geometry().bottom() < fixture->find<QFrame>("gamefeld")->height(), true);
    QCOMPARE(fixture->find<TCoolButton>("bestpushesview")->geometry().bottom() <
                 fixture->find<QFrame>("gamefeld")->height(),
             true);
    QTest::keyClick(&w, Qt::Key_N);
    QVERIFY(!bestview->isVisible());
    QTest::keyClick(&w, Qt::Key_P);
    QVERIFY(bestview->isVisible());
  }

  void aRestartedWindowResumesTheLastPackAtItsFirstUnsolvedLevel() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("a.dat", "Alpha", kLevels);
    writeTextPack("b.dat", "Bravo", kLevels);
    Tsokoban* w = &fixture->open();
    fixture->choose(1);
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(w->windowTitle(), QString("KRATOVAN plus - Bravo"));
    QTest::keyClick(w, Qt::Key_N);
    fixture->answer(false);
    QTest::keyClick(w, Qt::Key_Right);  // level 2 solved
    QTest::keyClick(w, Qt::Key_P);
    QTest::keyClick(w, Qt::Key_Right);  // level 1 played, then the game ends
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    // The next start: the chooser has Bravo selected with its progress; Enter
    // chooses it at once and level 1, left unsolved, comes back with its move.
    w = &fixture->open();
    int row = -1;
    QString progress;
    fixture->when<TLevelpac>([&](TLevelpac* chooser) {
      auto* list = control<QListWidget>(*chooser, "Liste");
      row = list->currentRow();
      progress = list->item(1)->data(PackProgressDelegate::kProgressRole).toString();
      QCOMPARE(chooser->focusWidget(), list);
      QTest::keyClick(list, Qt::Key_Return);
    });
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(row, 1);
    QCOMPARE(progress, QString("1/3"));
    QCOMPARE(w->windowTitle(), QString("KRATOVAN plus - Bravo"));
    QCOMPARE(text("levelnummer"), QString("1"));
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(text("stepsview"), QString("1"));
    // Solved, the pack opens at the next unsolved level after it: 3.
    fixture->answer(false);
    for (int i = 0; i < 3; ++i) QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(text("pushesview"), QString("3"));
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    w = &fixture->open();
    fixture->when<TLevelpac>([](TLevelpac* chooser) {
      // A double click opens a pack too (the platform's press, release, double click).
      auto* list = control<QListWidget>(*chooser, "Liste");
      const QRect item = list->visualItemRect(list->item(1));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    });
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(text("titelname"), QString("Three"));
  }

  void helpOpensOnF1NamesThisFolderAndHoldsTheKeysUntilEscape() {
    Tsokoban& w = openWindowWithPack();
    QFile::copy(QString(KRATOVAN_GAMEDIR) + "/kratovan.hlp", "kratovan.hlp");
    QTest::keyClick(&w, Qt::Key_F1);  // on the title screen the help opens, not the chooser
    auto* help = w.findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
    const QString shown = help->browser->toPlainText();
    QVERIFY2(shown.contains(QDir::currentPath()), qPrintable(shown));
    QVERIFY(shown.contains("no level pack is open yet"));
    QVERIFY(!shown.contains("@"));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    startFirstPack(w);
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(help->browser->toPlainText().contains(QDir::currentPath() + "/test"));
    keys(w, {Qt::Key_Right, Qt::Key_N, Qt::Key_Return});  // no game key acts behind the help
    QCOMPARE(text("stepsview"), QString("0"));
    QCOMPARE(text("titelname"), QString("Room"));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(text("stepsview"), QString("1"));
  }

  void f11SwitchesToANormalWindowLaidOutForItsSize() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    w.showFullScreen();
    const QSize screen = screenSize();
    QTRY_COMPARE(w.size(), screen);
    QTest::keyClick(&w, Qt::Key_F11);
    QVERIFY(!w.isFullScreen());
    QVERIFY(!w.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(w.isVisible());
    w.resize(1000, 700);
    const WindowLayout layout = computeLayout(QSize(1000, 700), QSize(640, 480));
    QCOMPARE(fixture->find<ImageView>("zeichenflaeche")->geometry(), layout.boardImage);
    QCOMPARE(fixture->find<QFrame>("gamefeld")->x(), layout.gamefeldLeft);
    QCOMPARE(fixture->find<ImageView>("titel2")->geometry(), layout.sidePicture);
    // The board is drawn at its new size and play goes on.
    QCOMPARE(fixture->find<ImageView>("zeichenflaeche")->picture().size(), layout.boardImage.size());
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(text("stepsview"), QString("1"));
    QTest::keyClick(&w, Qt::Key_F11);
    QVERIFY(w.isFullScreen());
    QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    QTRY_COMPARE(w.size(), screen);
    QCOMPARE(fixture->find<ImageView>("zeichenflaeche")->geometry(), computeLayout(screen, QSize(640, 480)).boardImage);
  }
};

QTEST_MAIN(PlayerWorkTest)
#include "player_work_test.moc"
