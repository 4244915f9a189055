// The window without the mouse and with a screen reader, with real keys: L,
// M and the movie panel's keys press their buttons; Tab walks every control
// of the shown panel with a visible focus, Space or Enter presses the one it
// reached, Escape gives the focus back, and the board's keys stay as they
// are; every control has a unique accessible name (Qt's accessibility), the
// buttons a tooltip naming their key; the board's description follows the
// game and T tells the position in words; the movie panel shows its step.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QTest>

#include "cool_button.h"
#include "image_button.h"
#include "movies/movie_file.h"
#include "speed_button.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

const std::vector<TextLevel> kLevels = {
    {{"###########", "#@      $.#", "###########"}, "Tester", "Corridor"},
    {{"######", "#@ $.#", "######"}, "Tester", "Two"},
};

const char* const kGameChain[] = {"plusplus", "minusminus", "levelnummer", "plus", "minus", "start",
                                  "undobutton", "movie", "levelpack", "help", "exit"};
const char* const kMovieChain[] = {"plusplus2", "minusminus2", "levelnummer2", "plus2", "minus2", "Load",
                                   "game", "levelpack2", "helpmovie", "exit2", "mstop", "mplay",
                                   "mbacktostart", "mback", "mforward", "m10back", "m10forward"};

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

bool showsFocusFrame(QWidget* widget) {
  if (auto* b = qobject_cast<TCoolButton*>(widget)) return b->showsFocusFrame();
  if (auto* b = qobject_cast<TImageButton*>(widget)) return b->showsFocusFrame();
  if (auto* b = qobject_cast<TSpeedButton*>(widget)) return b->showsFocusFrame();
  return false;
}

QString accessibleText(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(which) : QString();
}

}  // namespace

class AccessTest : public QObject {
  Q_OBJECT

  ModalWatchdog watchdog_;
  std::unique_ptr<WindowFixture> fixture;

  Tsokoban& openFirstLevel() {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Test Pack", kLevels);
    Tsokoban& w = fixture->open();
    // The focus is told only in the active window.
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qFatal("the window did not become active");
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_Return);
    // The chooser has closed: the window is active again, the focus where the
    // focus timer puts it.
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qFatal("the window did not become active again");
    QApplication::setActiveWindow(&w);
    w.focussetTimer();
    return w;
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }
  // The window's controls: both panels' children and the window's own.
  QList<QWidget*> controls() const {
    QList<QWidget*> all;
    for (const char* name : {"zeichenflaeche", "titelflaeche", "titel2", "controller", "gamefeld", "moviefeld"})
      all << fixture->find<QWidget>(name);
    for (const char* panel : {"gamefeld", "moviefeld"})
      all << fixture->find<QWidget>(panel)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return all;
  }

 private slots:
  void init() { test::useTestSettings(); }
  void cleanup() { fixture.reset(); }

  void tabWalksEveryControlOfThePanelShownAndBack() {
    Tsokoban& w = openFirstLevel();
    QCOMPARE(focusName(), QString("controller"));
    for (const char* name : kGameChain) {
      QTest::keyClick(&w, Qt::Key_Tab);
      QCOMPARE(focusName(), QString(name));
      QVERIFY2(showsFocusFrame(QApplication::focusWidget()), name);
      // The focus timer leaves a focus Tab gave where it is.
      w.focussetTimer();
      QCOMPARE(focusName(), QString(name));
    }
    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(focusName(), QString("controller"));
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ShiftModifier);  // Shift+Tab goes back
    QCOMPARE(focusName(), QString("exit"));
    QTest::keyClick(&w, Qt::Key_Backtab);
    QCOMPARE(focusName(), QString("help"));
    // The frame is drawn: white dashes along the button's top, inside the edge,
    // gone with the focus.
    auto* help = fixture->find<TImageButton>("help");
    const auto whiteOnTop = [help] {
      const QImage face = help->grab().toImage();
      int white = 0;
      for (int x = 0; x < face.width(); ++x) white += face.pixelColor(x, 1) == QColor(Qt::white) ? 1 : 0;
      return white;
    };
    QVERIFY(whiteOnTop() > help->width() / 3);
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(focusName(), QString("controller"));
    QVERIFY(!help->showsFocusFrame());
    QCOMPARE(whiteOnTop(), 0);

    // The movie panel: with a movie its seven buttons are in the walk too.
    QDir().mkpath("test");
    writeBytes(MovieFileName("test", "1"), "3333");
    QTest::keyClick(&w, Qt::Key_M);
    QVERIFY(fixture->find<QFrame>("moviefeld")->isVisible());
    for (const char* name : kMovieChain) {
      QTest::keyClick(&w, Qt::Key_Tab);
      QCOMPARE(focusName(), QString(name));
      QVERIFY2(showsFocusFrame(QApplication::focusWidget()), name);
    }
    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(focusName(), QString("controller"));
  }

  void spaceOrEnterPressesTheFocusedControlAndTheBoardKeepsItsKeys() {
    Tsokoban& w = openFirstLevel();
    for (int i = 0; i < 4; ++i) QTest::keyClick(&w, Qt::Key_Tab);  // to "+"
    QCOMPARE(focusName(), QString("plus"));
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(text("levelnummer"), QString("2"));
    QCOMPARE(text("titelname"), QString("Corridor"));  // + only steps the number
    QTest::keyClick(&w, Qt::Key_Tab);
    QTest::keyClick(&w, Qt::Key_Space);  // "-"
    QCOMPARE(text("levelnummer"), QString("1"));
    // The arrows still walk while a control has the focus.
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(text("stepsview"), QString("2"));
    QTest::keyClick(&w, Qt::Key_Tab);  // START, pressed with Enter: the level restarts
    QCOMPARE(focusName(), QString("start"));
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(text("stepsview"), QString("0"));
    // A level start gives the board the focus, as it always did.
    QCOMPARE(focusName(), QString("controller"));
    QTest::keyClick(&w, Qt::Key_Right);
    for (int i = 0; i < 7; ++i) QTest::keyClick(&w, Qt::Key_Tab);  // UNDO, with Space
    QCOMPARE(focusName(), QString("undobutton"));
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(text("stepsview"), QString("0"));
    // Back on the board, Enter is the restart it always was.
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(text("stepsview"), QString("1"));
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(text("stepsview"), QString("0"));
    // A click leaves no keyboard focus behind: the focus timer takes it back.
    QTest::mouseClick(fixture->find<TCoolButton>("plus"), Qt::LeftButton);
    QVERIFY(!fixture->find<TCoolButton>("plus")->showsFocusFrame());
  }

  void lettersPressTheButtonsAndTheMoviePanelHasItsKeys() {
    Tsokoban& w = openFirstLevel();
    QDir().mkpath("test");
    writeBytes(MovieFileName("test", "1"), std::string(6, '3') + "7");  // the corridor's solution
    // M opens the movie panel; its step caption shows the movie.
    QTest::keyClick(&w, Qt::Key_M);
    QVERIFY(fixture->find<QFrame>("moviefeld")->isVisible());
    QCOMPARE(text("mstep"), QString("Step 0 of 7"));
    QTest::keyClick(&w, Qt::Key_Period);
    QCOMPARE(text("mstepsview"), QString("1"));
    QCOMPARE(text("mstep"), QString("Step 1 of 7"));
    QTest::keyClick(&w, Qt::Key_Period, Qt::ShiftModifier);  // ten forward: to the end, solved
    QCOMPARE(text("mstep"), QString("Step 7 of 7"));
    QTest::keyClick(&w, Qt::Key_Less, Qt::ShiftModifier);  // ten back, as '<' on many layouts
    QCOMPARE(text("mstepsview"), QString("0"));
    QTest::keyClick(&w, Qt::Key_Greater, Qt::ShiftModifier);
    QCOMPARE(text("mstepsview"), QString("7"));
    QTest::keyClick(&w, Qt::Key_Comma);
    QCOMPARE(text("mstep"), QString("Step 6 of 7"));
    QTest::keyClick(&w, Qt::Key_R);  // back to the start
    QCOMPARE(text("mstepsview"), QString("0"));
    QCOMPARE(text("mstep"), QString("Step 0 of 7"));
    // Space plays, and stops while playing.
    auto* movieTimer = fixture->find<QTimer>("movietimer");
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(movieTimer->isActive());
    w.movietimerTimer();
    QCOMPARE(text("mstep"), QString("Step 1 of 7"));
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(!movieTimer->isActive());
    // M goes back to the game panel; there the movie's keys do nothing.
    QTest::keyClick(&w, Qt::Key_M);
    QVERIFY(fixture->find<QFrame>("gamefeld")->isVisible());
    QTest::keyClick(&w, Qt::Key_Period);
    QTest::keyClick(&w, Qt::Key_R);
    QCOMPARE(text("stepsview"), QString("1"));
    // Shift+keypad plus and minus step the number by ten, as ++ and - - do.
    QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier);
    QCOMPARE(text("levelnummer"), QString("2"));
    QTest::keyClick(&w, Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier);
    QCOMPARE(text("levelnummer"), QString("1"));
    // L opens the chooser, as LEVELS does; the pack opens at its first level.
    fixture->choose(0);
    QTest::keyClick(&w, Qt::Key_L);
    QTRY_COMPARE(text("titelname"), QString("Corridor"));
    QCOMPARE(text("stepsview"), QString("0"));
  }

  void everyControlHasAUniqueAccessibleNameAndEachButtonATooltipWithItsKey() {
    openFirstLevel();
    QSet<QString> names;
    for (QWidget* control : controls()) {
      const QString name = accessibleText(control, QAccessible::Name);
      QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!names.contains(name), qPrintable(name));
      names << name;
    }
    QStringList buttons;
    for (const char* name : kGameChain) buttons << name;
    for (const char* name : kMovieChain) buttons << name;
    {
      for (const QString& name : buttons) {
        const QByteArray latin = name.toLatin1();
        const char* button = latin.constData();
        QWidget* control = fixture->find<QWidget>(button);
        QVERIFY2(control->toolTip().contains('('), button);  // "(key)"
        QCOMPARE(accessibleText(control, QAccessible::Description), control->toolTip());
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), QAccessible::Button);
      }
    }
    // The word buttons offer the press action to a screen reader.
    auto* start = QAccessible::queryAccessibleInterface(fixture->find<QWidget>("start"))->actionInterface();
    QVERIFY(start);
    QVERIFY(start->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }

  void theBoardTellsTheGameAndThePositionInWords() {
    Tsokoban& w = openFirstLevel();
    auto* board = fixture->find<QLineEdit>("controller");
    QCOMPARE(accessibleText(board, QAccessible::Name), QString("Board"));
    QCOMPARE(accessibleText(board, QAccessible::Description), QString("Level 1 of 2: 0 moves, 0 pushes."));
    for (int i = 0; i < 6; ++i) QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(accessibleText(board, QAccessible::Description), QString("Level 1 of 2: 6 moves, 0 pushes."));
    QCOMPARE(accessibleText(fixture->find<QWidget>("stepsview"), QAccessible::Description), QString("6"));
    QTest::keyClick(&w, Qt::Key_T);
    QCOMPARE(accessibleText(board, QAccessible::Description),
             QString("Row 1: 11 walls. Row 2: wall, 6 floor, keeper, box, goal, wall. Row 3: 11 walls."));
    // The next move tells the short description again.
    QTest::keyClick(&w, Qt::Key_Left);
    QCOMPARE(accessibleText(board, QAccessible::Description), QString("Level 1 of 2: 7 moves, 0 pushes."));
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_T);
    QCOMPARE(accessibleText(board, QAccessible::Description),
             QString("Row 1: 11 walls. Row 2: wall, keeper, 6 floor, box, goal, wall. Row 3: 11 walls."));
  }
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"
