// The speed button shows one half of its glyph, centred on black.
#include <QTest>

#include "speed_button.h"
#include "suites.h"

namespace kratovan::test {
namespace {

// A 20 x 10 glyph: a green normal image and a red disabled one.
QImage twoHalves() {
  // Starts all red, then the left 10 columns are overwritten with green, which leaves the disabled
  // image in columns 10 to 19.
  QImage glyph(20, 10, QImage::Format_RGB32);
  glyph.fill(Qt::red);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) glyph.setPixelColor(x, y, Qt::green);
  }
  return glyph;
}

// The button's picture with the expected image at `corner` on black.
QImage expected(QSize size, QPoint corner, QColor image) {
  // Has to be the format that picture() converts to, or the images would compare unequal whatever
  // their pixels.
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::black);
  // Draws a full 10 x 10 block, so `corner` must leave at least 10 pixels to the right and below
  // within `size`.
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) picture.setPixelColor(corner.x() + x, corner.y() + y, image);
  }
  return picture;
}

}  // namespace

class SpeedButtonTest : public QObject {
  Q_OBJECT

  static QImage picture(QWidget& button) {
    // grab() renders the widget itself, so a button that was never shown can be checked too.
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void showsTheHalfOfItsStateCentred_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QColor>("image");
    QTest::newRow("enabled") << true << QSize(30, 30) << QPoint(10, 10) << QColor(Qt::green);
    QTest::newRow("disabled") << false << QSize(30, 30) << QPoint(10, 10) << QColor(Qt::red);
    // The spare space is halved and rounded down: (33 - 10) / 2 = 11 and (25 - 10) / 2 = 7.
    QTest::newRow("odd size") << true << QSize(33, 25) << QPoint(11, 7) << QColor(Qt::green);
  }
  void showsTheHalfOfItsStateCentred() {
    QFETCH(bool, enabled);
    QFETCH(QSize, size);
    QFETCH(QPoint, corner);
    QFETCH(QColor, image);
    TSpeedButton button;
    button.setGlyph(twoHalves());
    button.resize(size);
    button.setEnabled(enabled);
    QCOMPARE(picture(button), expected(size, corner, image));
  }

  // The pressed image moves both right and down, from corner (10,10) to (11,11), and the release
  // has to move it back.
  void heldDownTheImageSinksOnePixel() {
    TSpeedButton button;
    button.setGlyph(twoHalves());
    button.resize(30, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(picture(button), expected({30, 30}, {11, 11}, Qt::green));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(picture(button), expected({30, 30}, {10, 10}, Qt::green));
  }

  void withoutGlyphIsBlack() {
    TSpeedButton button;
    // Uses whatever size the button starts with, so this test does not fix the default size.
    QImage black(button.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(picture(button), black);
  }
};

int runSpeedButtonTests(int argc, char** argv) {
  SpeedButtonTest suite;
  return QTest::qExec(&suite, argc, argv);
}

}  // namespace kratovan::test

#include "speed_button_test.moc"
