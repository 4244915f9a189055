// The main window's layout for several screens, the title screen and its start
// animation, the controls' styles and timers, and a start without artwork.
#include <QMessageBox>
#include <QTest>

#include <QFrame>
#include <QLineEdit>
#include <QTemporaryDir>

#include "cool_button.h"
#include "image_button.h"
#include "main_window/window_layout.h"
#include "speed_button.h"
#include "support/offscreen_screen.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"
#include "ui/screen.h"

using namespace kratovan;
using namespace kratovan::test;

class WindowLayoutTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

 public:
  // Before the application: an 800 x 600 screen.
  static void initMain() {
    // Static, so that the folder outlives this function and is removed only when the program ends;
    // a local one would be deleted before the application starts.
    static QTemporaryDir folder;
    if (!folder.isValid() || !useOffscreenScreen(QSize(800, 600), folder.path())) qFatal("no screen set up");
  }

 private slots:
  // The settings are read from a temporary folder, before any test reads them.
  void initTestCase() { kratovan::test::useTestSettings(); }

  void layoutForThreeScreens() {
    const QSize title(640, 480);
    struct Case {
      QSize screen;
      int boardSize, sideWidth;
      QRect side;
      int sideRight, gameLeft, movieLeft;
      QRect board;
    };
    // The board side is a multiple of 15, one share per cell: 555 = 15 * 37, 435 = 15 * 29, 1035 =
    // 15 * 69. The side width is half of what the board leaves, rounded down: (800 - 555) / 2 =
    // 122. A negative movieLeft is a valid result and puts the panel's left edge off the screen.
    const Case cases[] = {
        {{800, 600}, 555, 122, {0, 23, 110, 554}, 690, 674, -1, {122, 22, 555, 555}},
        {{640, 480}, 435, 102, {0, 14, 90, 453}, 550, 524, -11, {102, 22, 435, 435}},
        {{1920, 1080}, 1035, 442, {0, 0, 214, 1080}, 1490, 1634, 158, {442, 22, 1035, 1035}},
    };
    for (const Case& c : cases) {
      const WindowLayout l = computeLayout(c.screen, title);
      QCOMPARE(l.boardSize, c.boardSize);
      QCOMPARE(l.sideWidth, c.sideWidth);
      QCOMPARE(l.sidePicture, c.side);
      // Index 0 is the picture's x beside the game panel, index 1 its x beside the movie panel,
      // where it moves to the other side.
      QCOMPARE(l.sidePictureLeft[0], 0);
      QCOMPARE(l.sidePictureLeft[1], c.sideRight);
      QCOMPARE(l.gamefeldLeft, c.gameLeft);
      QCOMPARE(l.moviefeldLeft, c.movieLeft);
      QCOMPARE(l.boardImage, c.board);
      QCOMPARE(l.titleImage, QRect((c.screen.width() - 640) / 2, (c.screen.height() - 480) / 2, 640, 480));
    }
  }

  void windowAppliesTheLayoutAndShowsTheTitle() {
    WindowFixture fixture;
    Tsokoban& w = fixture.open();
    QCOMPARE(screenSize(), QSize(800, 600));  // the offscreen platform's screen
    QCOMPARE(w.geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(fixture.find<ImageView>("zeichenflaeche")->geometry(), QRect(122, 22, 555, 555));
    QCOMPARE(fixture.find<ImageView>("titel2")->geometry(), QRect(0, 23, 110, 554));
    // The panel may run past the screen: 674 + 130 = 804, four pixels beyond the right edge of
    // 800.
    QCOMPARE(fixture.find<QFrame>("gamefeld")->geometry(), QRect(674, 14, 130, 586));
    QCOMPARE(fixture.find<QFrame>("moviefeld")->geometry(), QRect(-1, 14, 125, 595));
    QCOMPARE(fixture.find<ImageView>("titelflaeche")->geometry(), QRect(80, 60, 640, 480));
    QVERIFY(fixture.find<ImageView>("titelflaeche")->isVisible());
    QVERIFY(!fixture.find<QFrame>("gamefeld")->isVisible());
    QVERIFY(!fixture.find<ImageView>("titel2")->isVisible());
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus"));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* controller = fixture.find<QLineEdit>("controller");
    // From y -50 with a height of 24 the field ends above the window's top edge, so it exists
    // without being seen.
    QCOMPARE(controller->geometry(), QRect(264, -50, 121, 24));
    QCOMPARE(controller->text(), QString("controller"));
    QVERIFY(fixture.find<QTimer>("focusset")->isActive());
    QVERIFY(fixture.find<QTimer>("startanim")->isActive());
    QVERIFY(!fixture.find<QTimer>("zeittime")->isActive());
    QVERIFY(!fixture.find<QTimer>("zwinkern")->isActive());
    QVERIFY(!fixture.find<QTimer>("movietimer")->isActive());
    QCOMPARE(fixture.find<QTimer>("zeittime")->interval(), 1000);
    QCOMPARE(fixture.find<QTimer>("focusset")->interval(), 200);
    QCOMPARE(fixture.find<QTimer>("zwinkern")->interval(), 1000);
    QCOMPARE(fixture.find<QTimer>("startanim")->interval(), 1);
    QCOMPARE(fixture.find<QTimer>("movietimer")->interval(), 200);
    for (const char* name : {"mplay", "mstop", "mback", "mforward", "mbacktostart", "m10back", "m10forward"}) {
      QVERIFY2(!fixture.find<TSpeedButton>(name)->isEnabled(), name);
    }
  }

  void startAnimationSlidesTheStripIn() {
    WindowFixture fixture;
    Tsokoban& w = fixture.open();
    const QImage& title = fixture.find<ImageView>("titelflaeche")->picture();
    // Converted to the title's format because QImage's comparison also takes the format into
    // account; equal colours in another format could fail.
    const QImage strip = QImage("files/titel.bmp").copy(0, 0, 640, 20).convertToFormat(title.format());
    // The band starts black; after the first tick the strip's right end shows at x 0..3.
    const QRgb black = qRgb(0, 0, 0);
    // Setting the alpha bits on both sides leaves only the colour to compare.
    for (int x = 0; x < 640; ++x) QCOMPARE(title.pixel(x, 10) | 0xff000000, black | 0xff000000);
    w.startanimTimer();
    QCOMPARE(title.copy(0, 0, 4, 20), strip.copy(636, 0, 4, 20));
    QCOMPARE(title.pixel(4, 10) | 0xff000000, black | 0xff000000);
    w.startanimTimer();
    QCOMPARE(title.copy(0, 0, 8, 20), strip.copy(632, 0, 8, 20));
    // Two ticks are done, so this loop brings the count to 160; at four pixels a tick that is 160
    // * 4 = 640, the full width of the strip.
    for (int i = 2; i < 160; ++i) w.startanimTimer();
    QCOMPARE(title.copy(0, 0, 640, 20), strip);
    QVERIFY(fixture.find<QTimer>("startanim")->isActive());
    w.startanimTimer();  // the 161st tick stops the animation
    QVERIFY(!fixture.find<QTimer>("startanim")->isActive());
  }

  void aKeyDuringTheAnimationStopsItWhereItIs() {
    WindowFixture fixture;
    writeTextPack("test.dat", "Test", {{{"#####", "#@$.#", "#####"}}});
    Tsokoban& w = fixture.open();
    const QImage& title = fixture.find<ImageView>("titelflaeche")->picture();
    for (int i = 0; i < 10; ++i) w.startanimTimer();
    const QImage partly = title.copy();
    // The choice of pack has to be arranged first, because the key press below already asks for
    // it. Ten ticks have drawn 40 of the 640 columns by then.
    fixture.choose(0);
    QTest::keyClick(&w, Qt::Key_A);
    w.startanimTimer();  // the next tick stops it; the strip stays where it was
    QVERIFY(!fixture.find<QTimer>("startanim")->isActive());
    QCOMPARE(title, partly);
    QVERIFY(!fixture.find<ImageView>("titelflaeche")->isVisible());
    QCOMPARE(fixture.find<ImageView>("zeichenflaeche")->cursor().shape(), Qt::CrossCursor);
  }

  void controlStyles() {
    WindowFixture fixture;
    fixture.open();
    auto* plus = fixture.find<TCoolButton>("plus");
    QCOMPARE(plus->Farbevor(), QColor(255, 255, 0));
    QCOMPARE(plus->Farbehin(), QColor(0, 0, 106));
    QCOMPARE(plus->FarbeSchatten(), QColor(0, 128, 0));
    // pixelSize() gives -1 for a font set in points, so these checks also require the sizes to be
    // set in pixels.
    QCOMPARE(fixture.find<TCoolButton>("levelnummer")->font().pixelSize(), 25);
    // family() returns the name that was asked for, not the font the system picked, so this passes
    // even where that font is not installed.
    QCOMPARE(fixture.find<TCoolButton>("levelnummer")->font().family(), QString("Liberation Sans"));
    QVERIFY(!fixture.find<TCoolButton>("stepsview")->isEnabled());
    QCOMPARE(fixture.find<TCoolButton>("autorname")->font().pixelSize(), 13);
    QCOMPARE(fixture.find<TCoolButton>("titelname")->font().pixelSize(), 13);
    QCOMPARE(fixture.find<TCoolButton>("stepsview")->font().pixelSize(), 17);
    QCOMPARE(fixture.find<TCoolButton>("timeview")->text(), QString("00:00:00"));
    QCOMPARE(fixture.find<TCoolButton>("minusminus")->text(), QString("- -"));
    QCOMPARE(fixture.find<TImageButton>("start")->geometry(), QRect(27, 144, 79, 18));
    QCOMPARE(fixture.find<TImageButton>("exit2")->geometry(), QRect(41, 256, 51, 18));
  }

  void missingArtworkShowsTheFileAndDoesNotStart() {
    TempWorkDir dir;  // no files/ folder at all
    QString shown;
    // Registered before the window is built, since the message box comes up inside the constructor
    // and would wait there for an answer. The text is copied out before accept() closes the box.
    whenModal<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    // Declared before the window, so that it is destroyed after it: the sound player owned by the
    // window holds a pointer to this list.
    QStringList sounds;
    Tsokoban w(std::make_unique<FakeSoundPlayer>(&sounds));
    QVERIFY(!w.started());
    QVERIFY(shown.contains("files/titel2.bmp"));
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
