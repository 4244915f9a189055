// The main window's layout for several screens, the title screen and its start
// animation, the controls' styles, and a start without artwork.
#include <QMessageBox>
#include <QTest>

#include "cool_button.h"
#include "image_button.h"
#include "support/window_fixture.h"

using namespace kratovan;
using namespace kratovan::test;

// Qt Test runs each private slot as a test of its own. A failed check returns from its slot at
// once, so the rest of that test is skipped while the other slots still run. The tests share no
// members: each one that needs a window builds its own.
class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutForThreeScreens() {
    const QSize title(640, 480);
    struct Case {
      QSize screen;
      int boardSize, sideWidth;
      QRect side;
      int sideRight, gameLeft, movieLeft;
      QRect board;
    };
    // The expected numbers hang together. The board side is the screen height less 45, and
    // sideWidth is half the remaining width, rounded down: for 800x600, 600 - 45 = 555 and (800 -
    // 555) / 2 = 122. The right side picture starts 13 past the board's right edge: 122 + 555 + 13
    // = 690.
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
    w.layoutWindowFor(QSize(800, 600));
    QCOMPARE(w.geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(w.zeichenflaeche->geometry(), QRect(122, 22, 555, 555));
    QCOMPARE(w.titel2->geometry(), QRect(0, 23, 110, 554));
    QCOMPARE(w.gamefeld->geometry(), QRect(674, 14, 130, 586));
    // The left edge is negative because the panel is 125 wide and its side only 122, so it sticks
    // out a little on this screen size.
    QCOMPARE(w.moviefeld->geometry(), QRect(-1, 14, 125, 595));
    QVERIFY(w.titelflaeche->isVisible());
    QVERIFY(!w.gamefeld->isVisible());
    QVERIFY(!w.titel2->isVisible());
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus"));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    // At y -50 and 24 high, the control ends above its parent's top edge and so stays out of
    // sight.
    QCOMPARE(w.controller->geometry(), QRect(264, -50, 121, 24));
    QCOMPARE(w.controller->text(), QString("controller"));
    QVERIFY(w.focusset.isActive());
    QVERIFY(w.startanim.isActive());
    QVERIFY(!w.zeittime.isActive());
    QCOMPARE(w.zeittime.interval(), 1000);
    QCOMPARE(w.movietimer.interval(), 200);
  }

  void startAnimationSlidesTheStripIn() {
    WindowFixture fixture;
    Tsokoban& w = fixture.open();
    // Taken once and read again after later ticks, so picture() has to give access to the live
    // image.
    const QImage& title = w.titelflaeche->picture();
    // The band starts black; after the first tick the strip's right end shows at x 0..3.
    const QRgb black = qRgb(0, 0, 0);
    // The alpha byte is forced on both sides, so only the colour counts.
    for (int x = 0; x < 640; ++x) QCOMPARE(title.pixel(x, 10) | 0xff000000, black | 0xff000000);
    w.startanimTimer();
    QCOMPARE(w.state.introOffset, 636);
    // QImage's comparison also looks at the format, hence the conversion of the strip.
    QCOMPARE(title.copy(0, 0, 4, 20), w.graphics.introStrip.copy(636, 0, 4, 20).convertToFormat(title.format()));
    // Each tick moves the strip by 4 pixels: 159 more ticks take the offset from 636 to 0.
    for (int i = 1; i < 160; ++i) w.startanimTimer();
    QCOMPARE(w.state.introOffset, 0);
    QCOMPARE(title.copy(0, 0, 640, 20), w.graphics.introStrip.convertToFormat(title.format()));
    QVERIFY(w.startanim.isActive());
    w.startanimTimer();  // the 161st tick stops the animation
    QVERIFY(!w.startanim.isActive());
  }

  void controlStyles() {
    WindowFixture fixture;
    Tsokoban& w = fixture.open();
    QCOMPARE(w.plus->Farbevor(), QColor(255, 255, 0));
    QCOMPARE(w.plus->Farbehin(), QColor(0, 0, 106));
    QCOMPARE(w.plus->FarbeSchatten(), QColor(0, 128, 0));
    QCOMPARE(w.levelnummer->font().pixelSize(), 25);
    // This is the family asked for, so the check does not depend on the font being installed.
    QCOMPARE(w.levelnummer->font().family(), QString("Liberation Sans"));
    QVERIFY(!w.stepsview->isEnabled());
    QCOMPARE(w.autorname->font().pixelSize(), 13);
    QCOMPARE(w.stepsview->font().pixelSize(), 17);
    QCOMPARE(w.timeview->text(), QString("00:00:00"));
    QCOMPARE(w.minusminus->text(), QString("- -"));
    QCOMPARE(w.start->geometry(), QRect(27, 144, 79, 18));
    QCOMPARE(w.exit2->geometry(), QRect(41, 256, 51, 18));
  }

  void missingArtworkShowsTheFileAndDoesNotStart() {
    TempWorkDir dir;  // no files/ folder at all
    QString shown;
    // Set up before the window is built, since the box opens and must be closed during
    // construction.
    whenModal<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    QStringList sounds;
    Tsokoban w(std::make_unique<FakeSoundPlayer>(&sounds));
    QVERIFY(!w.started());
    QVERIFY(shown.contains("files/titel2.bmp"));
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
