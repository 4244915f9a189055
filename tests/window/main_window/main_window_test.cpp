// The main window with real keys and clicks: what only the window does on the
// game's road — Qt's keys translated and previewed, the controls wired to their
// handlers, the captions, panels and timers the session's reports change, the
// save dialog and the error box, the sounds through the player, the help.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>

#include "cool_button.h"
#include "image_button.h"
#include "main_window/window_layout.h"
#include "speed_button.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/help_window.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// Level 1: one push right solves it. Level 2: two pushes. Level 3: the push is
// one step away, so that it can be solved by more than one way.
const std::vector<TextLevel> kLevels = {
    {{"#####", "#@$.#", "#####"}, "Tester", "One"},
    {{"######", "#@$ .#", "######"}, "Tester", "Two"},
    {{"######", "# @$.#", "######"}, "Tester", "Three"},
};

// Nine walks right, then the push that solves the level: ten moves.
const TextLevel kCorridor = {{"##############", "#@         $.#", "##############"}, "T", "Corridor"};

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

  std::unique_ptr<WindowFixture> fixture;

  Tsokoban& openWindowWithPack(const std::vector<TextLevel>& levels = kLevels) {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Test Pack", levels);
    return fixture->open();
  }
  // The first key on the title screen: the chooser opens, the pack is chosen.
  void startFirstPack(Tsokoban& w, Qt::Key key = Qt::Key_Return) {
    fixture->choose(0);
    QTest::keyClick(&w, key);
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }
  QTimer* timer(const char* name) const { return fixture->find<QTimer>(name); }

 private slots:
  void cleanup() { fixture.reset(); }

  void firstKeyOpensTheChooserAndActsOnce() {
    Tsokoban& w = openWindowWithPack();
    QVERIFY(fixture->find<ImageView>("titelflaeche")->isVisible());
    QString first, second;
    fixture->answer(false, [&](Tmoviesafe* d) {
      first = control<QLabel>(*d, "geschafft")->text();
      second = control<QLabel>(*d, "geschafft2")->text();
    });
    startFirstPack(w, Qt::Key_Right);  // the push solves level 1
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Test Pack"));
    QVERIFY(fixture->find<QFrame>("gamefeld")->isVisible());
    // The same key moved the keeper at once, and its push solved the level.
    QCOMPARE(text("stepsview"), QString("1"));
    QCOMPARE(text("pushesview"), QString("1"));
    QCOMPARE(first, QString("Level 1 was solved in 1 Steps and 1 Pushes!"));
    QCOMPARE(second, QString());
    QCOMPARE(text("autorname"), QString("Tester"));
    QCOMPARE(text("titelname"), QString("One"));
    QVERIFY(!fixture->find<ImageView>("titelflaeche")->isVisible());
    QVERIFY(fixture->find<ImageView>("titel2")->isVisible());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 64));
    QVERIFY(!timer("zeittime")->isActive());  // stopped with the level
    QVERIFY(timer("zwinkern")->isActive());
  }

  void keysAreTranslatedAndSeenWhereverTheFocusIs() {
    Tsokoban& w = openWindowWithPack();
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_A);  // any key on the title opens the pack
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Test Pack"));
    QCOMPARE(text("stepsview"), QString("0"));
    QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(text("levelnummer"), QString("2"));
    QCOMPARE(text("levelnummer2"), QString("2"));
    QCOMPARE(text("titelname"), QString("One"));  // the keypad only steps the number
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);  // starts level 2
    QCOMPARE(text("titelname"), QString("Two"));
    QTest::keyClick(&w, Qt::Key_Plus);  // the main keyboard's plus and minus go there and start
    QCOMPARE(text("levelnummer"), QString("3"));
    QCOMPARE(text("titelname"), QString("Three"));
    QTest::keyClick(&w, Qt::Key_Minus);
    QCOMPARE(text("levelnummer2"), QString("2"));
    QCOMPARE(text("titelname"), QString("Two"));
    // A key sent to the focused control reaches the game first.
    QTest::keyClick(fixture->find<QLineEdit>("controller"), Qt::Key_Right);
    QCOMPARE(text("stepsview"), QString("1"));
    QCOMPARE(text("mstepsview"), QString("1"));
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(text("stepsview"), QString("0"));
    QCOMPARE(fixture->find<QLineEdit>("controller")->text(), QString("controller"));
  }

  void theSaveDialogSavesOnlyOnYes() {
    Tsokoban& w = openWindowWithPack();
    QDir().mkpath("test");
    writeBytes("test/ZEVA0002.MOV", std::string(57, '3'));
    startFirstPack(w);
    fixture->answer(true);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(readBytes("test/ZEVA0001.MOV"), std::string("7"));
    // A stored movie's length is told; No keeps it.
    click(fixture->find<TCoolButton>("plus"));
    click(fixture->find<TCoolButton>("levelnummer"));
    QString second;
    fixture->answer(false, [&](Tmoviesafe* d) { second = control<QLabel>(*d, "geschafft2")->text(); });
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(second, QString("The old solution contained 57 Steps and 2 Pushes!"));
    QCOMPARE(readBytes("test/ZEVA0002.MOV"), std::string(57, '3'));
    // Escape after an earlier Yes saves nothing.
    click(fixture->find<TCoolButton>("plus"));
    click(fixture->find<TImageButton>("start"));
    fixture->answer(true);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(readBytes("test/ZEVA0003.MOV"), std::string("7"));
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Left);
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->when<Tmoviesafe>([](Tmoviesafe* d) { QTest::keyClick(d, Qt::Key_Escape); });
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(readBytes("test/ZEVA0003.MOV"), std::string("7"));
  }

  void levelButtonsStepTheNumberOnBothPanelsAndStartOnlyOnAClick() {
    std::vector<TextLevel> levels(14, kLevels[0]);
    levels[10].title = "Eleven";
    Tsokoban& w = openWindowWithPack(levels);
    startFirstPack(w);
    click(fixture->find<TCoolButton>("minusminus"));
    QCOMPARE(text("levelnummer"), QString("1"));
    for (int i = 0; i < 4; ++i) click(fixture->find<TCoolButton>("plus"));
    click(fixture->find<TCoolButton>("minus"));
    QCOMPARE(text("levelnummer"), QString("4"));
    click(fixture->find<TCoolButton>("minusminus"));  // from 4, -10 gives 1
    QCOMPARE(text("levelnummer"), QString("1"));
    click(fixture->find<TCoolButton>("plusplus"));
    QCOMPARE(text("levelnummer"), QString("11"));
    QCOMPARE(text("titelname"), QString("One"));  // stepping never starts the level
    click(fixture->find<TCoolButton>("levelnummer"));
    QCOMPARE(text("titelname"), QString("Eleven"));
    click(fixture->find<TCoolButton>("plusplus"));  // from count - 3, +10 gives count
    QCOMPARE(text("levelnummer"), QString("14"));
    QCOMPARE(text("levelnummer2"), QString("14"));
  }

  void theMoviePanelWithClicks() {
    Tsokoban& w = openWindowWithPack({kCorridor});
    QDir().mkpath("test");
    writeBytes("test/ZEVA0001.MOV", "3333333337");
    startFirstPack(w);
    auto* titel2 = fixture->find<ImageView>("titel2");
    QCOMPARE(titel2->x(), 0);
    click(fixture->find<TImageButton>("movie"));
    QVERIFY(fixture->find<QFrame>("moviefeld")->isVisible());
    QVERIFY(!fixture->find<QFrame>("gamefeld")->isVisible());
    QCOMPARE(titel2->x(), computeLayout(w.size(), QSize(640, 480)).sidePictureLeft[1]);
    QVERIFY(fixture->find<TSpeedButton>("mplay")->isEnabled());
    for (int i = 0; i < 4; ++i) click(fixture->find<TSpeedButton>("mplay"));
    QVERIFY(timer("movietimer")->isActive());
    QCOMPARE(timer("movietimer")->interval(), 110);
    click(fixture->find<TSpeedButton>("mstop"));
    QVERIFY(!timer("movietimer")->isActive());
    click(fixture->find<TSpeedButton>("mforward"));
    QCOMPARE(text("mstepsview"), QString("1"));
    QTest::keyClick(&w, Qt::Key_Right);  // the keyboard's arrows do nothing here
    QCOMPARE(text("mstepsview"), QString("1"));
    // The rest of the movie solves the level: no dialog comes up.
    click(fixture->find<TSpeedButton>("m10forward"));
    QCOMPARE(text("mstepsview"), QString("10"));
    QCOMPARE(text("mpushesview"), QString("1"));
    click(fixture->find<TSpeedButton>("mback"));
    QCOMPARE(text("mstepsview"), QString("9"));
    click(fixture->find<TSpeedButton>("mbacktostart"));
    QCOMPARE(text("mstepsview"), QString("0"));
    click(fixture->find<TImageButton>("game"));
    QCOMPARE(titel2->x(), 0);
    QVERIFY(fixture->find<QFrame>("gamefeld")->isVisible());
    QVERIFY(!fixture->find<TSpeedButton>("mplay")->isEnabled());
    QVERIFY(fixture->sounds.isEmpty());  // neither the undo nor the done sound
  }

  void undoAndDoneSounds() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    click(fixture->find<TCoolButton>("plus"));
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Backspace);  // the first undo opens and plays
    QCOMPARE(fixture->sounds, QStringList({"file files/undo.wav", "open", "play"}));
    fixture->soundPlayer->playing = true;
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    click(fixture->find<TImageButton>("undobutton"));  // still playing: no second sound
    QCOMPARE(fixture->sounds, QStringList({"file files/undo.wav"}));
    fixture->soundPlayer->playing = false;
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Backspace);  // played to its end: played again, still open
    QCOMPARE(fixture->sounds, QStringList({"file files/undo.wav", "play"}));
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    fixture->answer(false);
    QTest::keyClick(&w, Qt::Key_Right);  // solved: the done sound opens anew
    QCOMPARE(fixture->sounds, QStringList({"file files/done.wav", "open", "play"}));
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Backspace);  // the next undo opens its own file again
    QCOMPARE(fixture->sounds, QStringList({"file files/undo.wav", "open", "play"}));
  }

  void failingSoundChangesNothing() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    fixture->soundPlayer->failOpen = true;
    fixture->answer(false);
    QTest::keyClick(&w, Qt::Key_Right);
    QVERIFY(!timer("zeittime")->isActive());
    click(fixture->find<TCoolButton>("plus"));
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(text("stepsview"), QString("0"));
    fixture->soundPlayer->failOpen = false;
    QTest::keyClick(&w, Qt::Key_Right);
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Backspace);  // the next undo tries to open again
    QCOMPARE(fixture->sounds, QStringList({"file files/undo.wav", "open", "play"}));
  }

  void realPlayerWithoutDeviceStillUndoes() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Test Pack", kLevels);
    Tsokoban w;  // the Qt Multimedia player
    w.show();
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(control<TCoolButton>(w, "stepsview")->text(), QString("1"));
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(control<TCoolButton>(w, "stepsview")->text(), QString("0"));
  }

  void helpShowsOurHelpFileOrSaysItIsMissing() {
    Tsokoban& w = openWindowWithPack();
    startFirstPack(w);
    QString shown;
    fixture->when<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    click(fixture->find<TImageButton>("help"));
    QVERIFY(shown.contains("kratovan.hlp"));
    QFile::copy(QString(KRATOVAN_GAMEDIR) + "/kratovan.hlp", "kratovan.hlp");
    click(fixture->find<TImageButton>("help"));
    auto* help = w.findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>();
    QVERIFY(browser && browser->toPlainText().contains("Keyboard"));
  }

  void aChooserClosedWithoutAChoiceIsNoErrorAndTheTitleStays() {
    Tsokoban& w = openWindowWithPack();
    // The chooser is closed without a choice at the first start: no file is
    // chosen, no message comes up and the title screen stays.
    QStringList boxes;
    const ExpectedDialogs<QMessageBox> collected;  // by the watch, to name them all
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes << box->text();
        box->reject();
      }
    });
    watch.start(5);
    fixture->when<TLevelpac>([](TLevelpac* chooser) { chooser->reject(); });
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus"));
    QVERIFY(fixture->find<ImageView>("titelflaeche")->isVisible());
    QVERIFY(!fixture->find<QFrame>("gamefeld")->isVisible());
    // The next key opens the chooser again.
    startFirstPack(w, Qt::Key_Space);
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Test Pack"));
  }

  void aDamagedPackOpenedDuringPlayShowsItsMessage() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("a.dat", "A", kLevels);
    writeTextPack("b.dat", "B", kLevels);
    Tsokoban& w = fixture->open();
    startFirstPack(w);
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - A"));
    // The chooser lists its packs once; b.dat is damaged afterwards.
    QFile::remove("b.dat");
    QDir().mkdir("b.dat");
    QString shown;
    fixture->when<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    fixture->choose(1);
    click(fixture->find<TImageButton>("levelpack"));
    QVERIFY2(shown.contains("b.dat"), qPrintable(shown));
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - A"));
  }

  void theClockRunsWhileALevelRuns() {
    Tsokoban& w = openWindowWithPack();
    QVERIFY(!timer("zeittime")->isActive());
    startFirstPack(w);
    QVERIFY(timer("zeittime")->isActive());
    QCOMPARE(timer("zeittime")->interval(), 1000);
    w.zeittimeTimer();
    QCOMPARE(text("timeview"), QString("00:00:01"));
    fixture->answer(false);
    QTest::keyClick(&w, Qt::Key_Right);
    QVERIFY(!timer("zeittime")->isActive());
    w.zeittimeTimer();
    QCOMPARE(text("timeview"), QString("00:00:01"));
    click(fixture->find<TImageButton>("start"));
    QCOMPARE(text("timeview"), QString("00:00:00"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
