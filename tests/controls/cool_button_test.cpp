// The colour button's two looks, checked on its rendered pixels. The colours
// use one channel each over a black face, so every pixel tells which caption
// inked it even where the font's edges are blended: green = the normal caption,
// blue = its shadow, red = the pressed caption.
#include <memory>

#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "cool_button.h"
#include "suites.h"

namespace kratovan::test {
namespace {

const QColor kFace(0, 0, 0);
const QColor kCaption(0, 255, 0);
const QColor kShadow(0, 0, 255);
const QColor kPressed(255, 0, 0);

QFont captionFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(16);
  return font;
}

// Bounding box of the pixels whose colour satisfies `inked`.
template <typename Test>
QRect inkBox(const QImage& image, Test inked) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (inked(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QRect captionBox(const QImage& image) {
  return inkBox(image, [](QColor c) { return c.green() > 0; });
}
QRect shadowBox(const QImage& image) {
  return inkBox(image, [](QColor c) { return c.blue() > 0; });
}
QRect pressedBox(const QImage& image) {
  return inkBox(image, [](QColor c) { return c.red() > 0; });
}

int count(const QImage& image, QColor colour) {
  int found = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) found += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return found;
}

// Where the caption's text cell starts: centred, the division truncated.
QPoint textOrigin(const TCoolButton& button) {
  const QFontMetrics metrics(button.font());
  return {(button.width() - metrics.horizontalAdvance(button.text())) / 2,
          (button.height() - metrics.height()) / 2};
}

}  // namespace

class CoolButtonTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TCoolButton> makeButton(const QString& caption, QSize size = {120, 40}) {
    auto button = std::make_unique<TCoolButton>();
    button->setFarbehin(kFace);
    button->setFarbevor(kCaption);
    button->setFarbeSchatten(kShadow);
    button->setFarbepressed(kPressed);
    button->setFont(captionFont());
    button->setText(caption);
    button->resize(size);
    return button;
  }

  static QImage picture(TCoolButton& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() { QCOMPARE(QFontInfo(captionFont()).family(), QString("Liberation Sans")); }

  void startsBlackAndOfTheDefaultSize() {
    TCoolButton button;
    QCOMPARE(button.size(), QSize(25, 25));
    for (const QColor& colour : {button.Farbevor(), button.Farbehin(), button.Farbepressed(),
                                 button.FarbeSchatten()}) {
      QCOMPARE(colour, QColor(Qt::black));
    }
    QVERIFY(button.testAttribute(Qt::WA_OpaquePaintEvent));
  }

  void normalLookCentresTheCaptionWithATwoPixelShadow() {
    auto button = makeButton("HH");
    const QImage image = picture(*button);
    const QRect caption = captionBox(image);
    const QRect shadow = shadowBox(image);
    QVERIFY(!caption.isEmpty());
    QVERIFY(pressedBox(image).isEmpty());
    // The caption's ink lies inside its text cell at the computed position.
    const QFontMetrics metrics(button->font());
    const QRect cell(textOrigin(*button), QSize(metrics.horizontalAdvance("HH"), metrics.height()));
    QVERIFY2(cell.contains(caption), "caption outside its text cell");
    // The shadow reaches two pixels further right and down than the caption.
    QCOMPARE(shadow.right(), caption.right() + 2);
    QCOMPARE(shadow.bottom(), caption.bottom() + 2);
    // Drawn transparently: the face shows between and around the letters.
    QCOMPARE(image.pixelColor(0, 0), kFace);
    QVERIFY(count(image, kCaption) > 0);
    QVERIFY(count(image, kShadow) > 0);
  }

  void aCaptionTooWideIsCutOnlyWithAnElideMode() {
    const QString caption = "A caption far too wide for its button";
    auto button = makeButton(caption, {90, 30});
    // By default the face clips it: the text is drawn whole, its ends off the face.
    QCOMPARE(button->shownText(), caption);
    const QImage clipped = picture(*button);
    button->setElideMode(Qt::ElideMiddle);
    const QString shown = button->shownText();
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith("A ca"));
    QVERIFY(shown.endsWith("ton"));
    QCOMPARE(button->text(), caption);
    // Cut, the caption and its shadow lie inside the face, with the face's
    // colour at both ends.
    const QImage cut = picture(*button);
    QVERIFY(cut != clipped);
    const QRect ink = shadowBox(cut).united(captionBox(cut));
    QVERIFY(ink.left() > 0 && ink.right() < cut.width() - 1);
    // A caption that fits is never cut.
    button->setText("HH");
    QCOMPARE(button->shownText(), QString("HH"));
  }

  void pressedLookMovesTheCaptionAndLeavesNothingOfTheNormalOne() {
    auto button = makeButton("HH");
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    const QImage normal = picture(*button);
    const QRect normalCaption = captionBox(normal);

    QTest::mousePress(button.get(), Qt::LeftButton);
    QVERIFY(button->isDown());
    const QImage pressed = picture(*button);
    QCOMPARE(pressedBox(pressed), normalCaption.translated(2, 2));
    QVERIFY(captionBox(pressed).isEmpty());
    QVERIFY(shadowBox(pressed).isEmpty());
    QCOMPARE(pressed.pixelColor(0, 0), kFace);
    // The same letters, fully inked where the normal caption was fully inked.
    QCOMPARE(count(pressed, kPressed), count(normal, kCaption));
    // Painting again while down, over the pressed look, changes nothing.
    QCOMPARE(picture(*button), pressed);
  }

  void pressedLookIsDrawnOverThePreviousPicture() {
    // Held down, a shorter caption repaints only its own text cells: the old
    // pressed caption stays visible beyond them.
    auto button = makeButton("HHHHHH");
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    QTest::mousePress(button.get(), Qt::LeftButton);
    const QRect before = pressedBox(picture(*button));
    button->setText("H");
    const QImage after = picture(*button);
    const QFontMetrics metrics(button->font());
    const int newCellsEnd = textOrigin(*button).x() + metrics.horizontalAdvance("H") + 2;
    QCOMPARE(pressedBox(after).right(), before.right());
    QVERIFY(before.right() > newCellsEnd);
    QVERIFY(captionBox(after).isEmpty());
  }

  void releasingBringsBackTheNormalLookAndClicks() {
    auto button = makeButton("HH");
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    const QImage normal = picture(*button);
    QSignalSpy clicks(button.get(), &QAbstractButton::clicked);

    QTest::mousePress(button.get(), Qt::LeftButton);
    QTest::mouseRelease(button.get(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!button->isDown());
    QCOMPARE(picture(*button), normal);
  }

  void movingOffWhileHeldShowsUpAndBackShowsDown() {
    auto button = makeButton("HH");
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    const QImage normal = picture(*button);
    QSignalSpy clicks(button.get(), &QAbstractButton::clicked);

    QTest::mousePress(button.get(), Qt::LeftButton);
    const QImage pressed = picture(*button);
    QTest::mouseMove(button.get(), QPoint(200, 100));
    QCOMPARE(picture(*button), normal);
    QTest::mouseMove(button.get(), QPoint(60, 20));
    QCOMPARE(picture(*button), pressed);
    QTest::mouseMove(button.get(), QPoint(200, 100));
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(picture(*button), normal);
  }

  void disabledLooksUpAndNeitherGoesDownNorClicks() {
    auto enabled = makeButton("HH");
    auto disabled = makeButton("HH");
    disabled->setEnabled(false);
    disabled->show();
    QVERIFY(QTest::qWaitForWindowExposed(disabled.get()));
    QCOMPARE(picture(*disabled), picture(*enabled));

    QSignalSpy clicks(disabled.get(), &QAbstractButton::clicked);
    QTest::mousePress(disabled.get(), Qt::LeftButton);
    QVERIFY(!disabled->isDown());
    QCOMPARE(picture(*disabled), picture(*enabled));
    QTest::mouseRelease(disabled.get(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
  }

  void emptyCaptionIsThePlainFaceAlsoWhenPressed() {
    auto button = makeButton("");
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    QImage plain(button->size(), QImage::Format_RGB32);
    plain.fill(kFace);
    QCOMPARE(picture(*button), plain);
    QTest::mousePress(button.get(), Qt::LeftButton);
    QVERIFY(button->isDown());
    QCOMPARE(picture(*button), plain);
  }

  void captionWiderThanTheButtonIsCutAtBothEdges() {
    auto button = makeButton("HHHHHHHHHHHH", {60, 40});
    QVERIFY(textOrigin(*button).x() < 0);
    const QRect caption = captionBox(picture(*button));
    QCOMPARE(caption.left(), 0);
    QCOMPARE(caption.right(), button->width() - 1);
  }

  void ampersandIsDrawnLiterally() {
    auto button = makeButton("&H");
    const QRect caption = captionBox(picture(*button));
    // Both letters are inked: the H ends near the end of the two-letter cell.
    const QFontMetrics metrics(button->font());
    const int cellEnd = textOrigin(*button).x() + metrics.horizontalAdvance("&H");
    QVERIFY(caption.right() >= cellEnd - 3);
    QVERIFY(caption.left() < cellEnd - metrics.horizontalAdvance("H"));
  }
};

int runCoolButtonTests(int argc, char** argv) {
  CoolButtonTest suite;
  return QTest::qExec(&suite, argc, argv);
}

}  // namespace kratovan::test

#include "cool_button_test.moc"
