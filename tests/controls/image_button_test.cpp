// The image button's picture table driven by real mouse events through the
// window (the platform's own enter, leave and grab handling), checked on what
// the window shows. Every picture is a solid colour of its own size.
#include <memory>

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "image_button.h"
#include "suites.h"

namespace kratovan::test {
namespace {

// RGB32 is also the format onScreen() converts to; QImage's == treats images of different formats
// as unequal, so both sides have to share it.
QImage solid(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// No two of these sizes are equal, so a size alone tells which picture is meant; the checks made
// through PaintedSizes rely on that.
const QImage kNormal = solid({40, 20}, Qt::red);
const QImage kOver = solid({44, 22}, Qt::green);
const QImage kDown = solid({36, 18}, Qt::blue);
const QImage kUp = solid({48, 24}, Qt::yellow);
const QImage kDisabled = solid({30, 30}, Qt::gray);
const QColor kBrush(255, 0, 255);

// Window positions: inside every picture of the button, and well away from it.
const QPoint kButtonAt(50, 50);
// Local position (10,10) in the button, which lies inside even the 36 x 18 pressed and the 30 x 30
// disabled picture. The button therefore stays under the cursor whichever picture has resized it.
const QPoint kInside(60, 60);
const QPoint kElsewhere(180, 180);

// Records the button's size at each of its paints, so that a picture painted
// and covered again at once is still seen.
class PaintedSizes : public QObject {
 public:
  // The filter doesn't own the widget. It sees only the paints that come after its construction,
  // so a test creates it just before the step it wants to watch.
  explicit PaintedSizes(QWidget* widget) { widget->installEventFilter(this); }
  QList<QSize> sizes;

 protected:
  // Runs before the widget handles the event, so the size is the one the paint starts with.
  // Returning false lets the paint go on as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) sizes << static_cast<QWidget*>(watched)->size();
    return false;
  }
};

}  // namespace

class ImageButtonTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> window_;
  // Owned by window_ as its child, so the pointer is valid only from init() until cleanup()
  // destroys the window.
  TImageButton* button_ = nullptr;
  // One list for all three signals, so their order relative to each other can be checked too.
  QStringList events_;

  QWindow* handle() const { return window_->windowHandle(); }

  // What the window shows where the button is.
  QImage onScreen() const {
    // Reads the pixels on screen instead of asking the widget to draw itself, which would hide a
    // missing repaint. The area has the button's current size, so comparing with a picture also
    // checks that the button took that picture's size.
    const QPixmap shot = window_->screen()->grabWindow(window_->winId(), button_->x(), button_->y(),
                                                       button_->width(), button_->height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
  }

  // These helpers take window coordinates; the button's own signals report local ones, smaller by
  // kButtonAt.
  void move(QPoint at) { QTest::mouseMove(handle(), at); }
  void press(QPoint at, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mousePress(handle(), which, {}, at);
  }
  void release(QPoint at, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mouseRelease(handle(), which, {}, at);
  }

 private slots:
  // Qt Test calls this before each test function. The pictures are set before the window is shown,
  // so the first paint already has them, and the cursor ends away from the button so that a later
  // move to kInside is a real enter.
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(240, 240);
    button_ = new TImageButton(window_.get());
    button_->move(kButtonAt);
    button_->setBrushColor(kBrush);
    button_->setBitmap(kNormal);
    button_->setBitmapOver(kOver);
    button_->setBitmapDown(kDown);
    button_->setBitmapUp(kUp);
    button_->setBitmapDisabled(kDisabled);
    // The same suite object runs all the tests, so entries of the previous one would still be
    // here.
    events_.clear();
    // A filter for "click" matches both texts. Comparing the result with {"click"} therefore also
    // demands the right picture, while checking its size only counts the clicks.
    connect(button_, &TImageButton::clicked, this, [this] {
      // The click handler runs while the shown picture is on screen.
      events_ << (onScreen() == button_->shownBitmap() ? "click" : "click-wrong-picture");
    });
    connect(button_, &TImageButton::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
              events_ << QString("down %1 %2,%3").arg(int(b)).arg(x).arg(y);
            });
    connect(button_, &TImageButton::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
              events_ << QString("up %1 %2,%3").arg(int(b)).arg(x).arg(y);
            });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    move(kElsewhere);
  }

  void cleanup() {
    if (window_ != nullptr) release(kElsewhere);  // no button stays held into the next test
    window_.reset();
  }

  void startsEmptyAtFiftyByFiftyOnTheButtonFace() {
    TImageButton fresh;
    QCOMPARE(fresh.size(), QSize(50, 50));
    QVERIFY(fresh.Bitmap().isNull() && fresh.shownBitmap().isNull());
    QCOMPARE(fresh.brushColor(), fresh.palette().color(QPalette::Button));
  }

  // init() never sets a size and an empty button is 50 x 50, so the 40 x 20 found here comes from
  // the picture.
  void firstPaintTakesTheNormalPicture() {
    QCOMPARE(button_->size(), kNormal.size());
    QCOMPARE(onScreen(), kNormal);
    QCOMPARE(button_->shownBitmap(), kNormal);
  }

  void settingAPictureCopiesIt() {
    QImage mine = solid({10, 10}, Qt::cyan);
    button_->setBitmapOver(mine);
    mine.fill(Qt::black);
    QCOMPARE(button_->BitmapOver(), solid({10, 10}, Qt::cyan));
  }

  void enterShowsHoverAndLeaveShowsNormal() {
    move(kInside);
    QCOMPARE(onScreen(), kOver);
    QCOMPARE(button_->shownBitmap(), kOver);
    move(kElsewhere);
    QCOMPARE(onScreen(), kNormal);
    QCOMPARE(button_->shownBitmap(), kNormal);
    QVERIFY(events_.isEmpty());
  }

  // The release picture is painted but does not become the shown one: the screen has kUp while
  // shownBitmap() stays at kDown. With the local position (10,10) the list reads "down 1 10,10",
  // "click", "up 1 10,10".
  void clickRunsPressClickUpInOrder() {
    move(kInside);
    press(kInside);
    QCOMPARE(onScreen(), kDown);
    QCOMPARE(button_->shownBitmap(), kDown);
    release(kInside);
    const QPoint local = kInside - kButtonAt;
    const QString at = QString("%1,%2").arg(local.x()).arg(local.y());
    QCOMPARE(events_, QStringList({"down 1 " + at, "click", "up 1 " + at}));
    QCOMPARE(onScreen(), kUp);
    QCOMPARE(button_->shownBitmap(), kDown);
  }

  void repaintAfterReleaseShowsThePressedPictureAgain() {
    move(kInside);
    press(kInside);
    release(kInside);
    QCOMPARE(onScreen(), kUp);
    // update() only queues a paint; processEvents() delivers it before the screen is read.
    button_->update();
    QCoreApplication::processEvents();
    // Still at the release picture's size, the rest filled with the brush colour.
    const QImage shown = onScreen();
    QCOMPARE(shown.size(), kUp.size());
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), kDown.size())), kDown);
    QCOMPARE(shown.pixelColor(kUp.width() - 1, kUp.height() - 1), kBrush);
  }

  // The button still gets the release outside its area, because it holds the mouse since the
  // press: one "up", but no click.
  void releaseElsewhereShowsNormalWithoutClick() {
    move(kInside);
    press(kInside);
    move(kElsewhere);
    release(kElsewhere);
    QCOMPARE(events_.filter("click"), QStringList());
    QCOMPARE(events_.filter("up").size(), 1);
    QCOMPARE(onScreen(), kNormal);
  }

  void releaseElsewhereWithoutMoveShowsNormalWithoutClick() {
    move(kInside);
    press(kInside);
    release(kElsewhere);
    QCOMPARE(events_.filter("click"), QStringList());
    QCOMPARE(onScreen(), kNormal);
  }

  // A release leaves shownBitmap() as it was before: kDown after a plain click, kOver here,
  // because coming back while held shows the hover picture.
  void leaveAndReturnWhileHeld() {
    move(kInside);
    press(kInside);
    move(kElsewhere);
    QCOMPARE(onScreen(), kNormal);
    QCOMPARE(button_->shownBitmap(), kNormal);
    move(kInside);
    QCOMPARE(onScreen(), kOver);
    QCOMPARE(button_->shownBitmap(), kOver);
    // The pressed picture stays away until the next press; the click shows
    // the hover picture.
    release(kInside);
    QCOMPARE(events_.filter("click"), QStringList({"click"}));
    QCOMPARE(onScreen(), kUp);
    QCOMPARE(button_->shownBitmap(), kOver);
  }

  void releaseOverAControlOnTopShowsNormalButStillClicks() {
    // A disabled widget covering the button's right part is what the cursor is
    // over there.
    QWidget cover(window_.get());
    // Covers the window from x = 70 on, so (75,55) is over the cover and yet at (25,5) inside the
    // button. The click goes by the button's area, the picture by the widget under the cursor. As
    // a local variable the cover is destroyed before its parent window, which would otherwise
    // delete it.
    cover.setGeometry(kButtonAt.x() + 20, kButtonAt.y(), 40, 40);
    cover.setEnabled(false);
    cover.show();
    const QPoint covered(kButtonAt.x() + 25, kButtonAt.y() + 5);
    move(kInside);
    press(kInside);
    move(covered);
    PaintedSizes painted(button_);
    release(covered);
    QVERIFY(!painted.sizes.contains(kUp.size()));
    QCOMPARE(events_.filter("click").size(), 1);
    QCOMPARE(events_.filter("up").size(), 1);
    QCOMPARE(button_->size(), kNormal.size());
    QCOMPARE(button_->shownBitmap(), kNormal);
  }

  // Qt Test pairs this with the function of the same name without _data and runs that once per
  // row.
  void otherMouseButtonsDoNothing_data() {
    QTest::addColumn<Qt::MouseButton>("which");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
  }
  void otherMouseButtonsDoNothing() {
    QFETCH(Qt::MouseButton, which);
    move(kInside);
    press(kInside, which);
    QCOMPARE(onScreen(), kOver);
    release(kInside, which);
    QCOMPARE(onScreen(), kOver);
    QCOMPARE(button_->shownBitmap(), kOver);
    QVERIFY(events_.isEmpty());
  }

  // The disabled picture is painted without replacing the shown one, and leaving while disabled
  // does not reset it either: shownBitmap() is still the hover picture from before.
  void disabledShowsItsPictureAndIgnoresTheMouse() {
    move(kInside);
    button_->setEnabled(false);
    QCOMPARE(button_->size(), kDisabled.size());
    QCOMPARE(onScreen(), kDisabled);
    press(kInside);
    release(kInside);
    move(kElsewhere);
    move(kInside);
    QCOMPARE(onScreen(), kDisabled);
    QCOMPARE(button_->shownBitmap(), kOver);
    QVERIFY(events_.isEmpty());
  }

  void disabledWithoutItsPictureShowsTheLastShown() {
    button_->setBitmapDisabled(QImage());
    move(kInside);
    button_->setEnabled(false);
    QCOMPARE(button_->size(), kOver.size());
    QCOMPARE(onScreen(), kOver);
    move(kElsewhere);
    QCOMPARE(onScreen(), kOver);
  }

  // Disabling shrinks the button to 30 x 30, so enabling has to bring back the size as well as the
  // picture.
  void enablingAgainShowsTheShownPictureAtItsSize() {
    button_->setEnabled(false);
    button_->setEnabled(true);
    QCOMPARE(button_->size(), kNormal.size());
    QCOMPARE(onScreen(), kNormal);
  }

  // The mouseDown signal does not depend on a picture being there; only the change of picture is
  // skipped.
  void emptyHoverAndPressedPicturesChangeNothing() {
    button_->setBitmapOver(QImage());
    button_->setBitmapDown(QImage());
    move(kInside);
    QCOMPARE(onScreen(), kNormal);
    press(kInside);
    QCOMPARE(events_.filter("down").size(), 1);
    QCOMPARE(onScreen(), kNormal);
    QCOMPARE(button_->shownBitmap(), kNormal);
  }

  // The hover picture takes the place of the missing release picture on screen only; shownBitmap()
  // stays at kDown as after any plain click.
  void withoutAReleasePictureTheHoverPictureFollowsTheClick() {
    button_->setBitmapUp(QImage());
    move(kInside);
    press(kInside);
    release(kInside);
    QCOMPARE(onScreen(), kOver);
    QCOMPARE(button_->shownBitmap(), kDown);
  }

  void areaBeyondThePictureIsFilledWithTheBrushColour() {
    // The new size outlasts the repaint, so the 40 x 20 picture leaves a strip to its right,
    // probed at (45,5), and one below it; (59,29) is the far corner.
    button_->resize(60, 30);
    QCoreApplication::processEvents();
    const QImage shown = onScreen();
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), kNormal.size())), kNormal);
    QCOMPARE(shown.pixelColor(59, 29), kBrush);
    QCOMPARE(shown.pixelColor(45, 5), kBrush);
  }
};

int runImageButtonTests(int argc, char** argv) {
  ImageButtonTest suite;
  // Returns the number of failed tests, 0 when all pass.
  return QTest::qExec(&suite, argc, argv);
}

}  // namespace kratovan::test

#include "image_button_test.moc"
