// The side panel's texts in the real window: a level's author and title keep
// the design's place and font while they fit on screen, and otherwise take the
// panel's width on screen at a smaller font or, too long even so, are cut in the
// middle with the whole text as the tooltip, for windows of several sizes; the
// best solution's two labelled rows; notices with the information icon.
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>

#include "cool_button.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

const char* const kShort = "Level 1";
const char* const kLong = "Original conversion (22) #78";
const char* const kLonger = "A title that goes on and on, far beyond what any side panel could hold (42)";

// Three levels: short captions, the long ones, and ones no panel holds.
void writeCollection() {
  QFile file("captions.sok");
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write("Title: Captions\n\n");
  for (const auto& [title, author] : {std::pair{kShort, "D.W. Skinner"}, std::pair{kLong, "Thinking Rabbit"},
                                      std::pair{kLonger, "Somebody with a very long name indeed"}}) {
    file.write("#####\n#@$.#\n#####\n");
    file.write(QString("Title: %1\nAuthor: %2\n\n").arg(title, author).toUtf8());
  }
}

}  // namespace

class SidePanelTest : public QObject {
  Q_OBJECT

  ModalWatchdog watchdog_;
  std::unique_ptr<WindowFixture> fixture;

  // A window of the given size (a normal window, F11), the collection open.
  Tsokoban& openWindow(QSize size) {
    fixture = std::make_unique<WindowFixture>();
    writeCollection();
    Tsokoban& w = fixture->open();
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    w.toggleFullScreen();
    w.resize(size);
    return w;
  }
  TCoolButton* caption(const char* name) const { return fixture->find<TCoolButton>(name); }

  // The caption is whole on screen: its shown text (centred in the control,
  // with its two-pixel shadow) inside the control and inside the window; a text
  // cut in the middle keeps both ends.
  void checkOnScreen(Tsokoban& w, TCoolButton* control, const QString& whole) {
    QCOMPARE(control->text(), whole);
    const QString shown = control->shownText();
    const int width = QFontMetrics(control->font()).horizontalAdvance(shown) + 2;
    const int left = control->mapTo(&w, QPoint(0, 0)).x() + (control->width() - width + 2) / 2;
    QVERIFY2(width <= control->width() && left >= 0 && left + width <= w.width(),
             qPrintable(QString("%1 at %2..%3 of %4").arg(shown).arg(left).arg(left + width).arg(w.width())));
    QVERIFY(control->font().pixelSize() >= 10);
    // Below 600 pixels the panel's rows are arranged to end on screen.
    QVERIFY(control->mapTo(&w, QPoint(0, control->height())).y() <= w.height());
    // The design's look, or the whole text in the tooltip.
    if (control->toolTip().isEmpty()) {
      QCOMPARE(shown, whole);
      QCOMPARE(control->font().pixelSize(), 13);
    } else {
      QCOMPARE(control->toolTip(), whole);
    }
    if (shown != whole) {
      QVERIFY(shown.contains(QChar(0x2026)));
      QCOMPARE(shown.left(3), whole.left(3));
      QCOMPARE(shown.right(2), whole.right(2));
    }
  }

 private slots:
  void cleanup() { fixture.reset(); }

  void captionsFitThePanelOnScreen_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1280 x 720") << QSize(1280, 720);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
  }
  void captionsFitThePanelOnScreen() {
    QFETCH(QSize, size);
    Tsokoban& w = openWindow(size);
    QCOMPARE(w.size(), size);
    TCoolButton* title = caption("titelname");
    TCoolButton* author = caption("autorname");
    // Short captions keep the design: its place, 13 pixels, no tooltip (the
    // panel is wholly on screen from 1280 pixels on; narrower, short texts
    // still fit).
    checkOnScreen(w, title, kShort);
    checkOnScreen(w, author, "D.W. Skinner");
    QCOMPARE(title->font().pixelSize(), 13);
    QVERIFY(title->toolTip().isEmpty());
    if (size.width() >= 1280) {
      QCOMPARE(title->geometry(), QRect(2, 536, 129, 25));
      QCOMPARE(author->geometry(), QRect(19, 486, 94, 25));
    }

    for (const auto& [text, name] : {std::pair{kLong, "Thinking Rabbit"},
                                     std::pair{kLonger, "Somebody with a very long name indeed"}}) {
      QTest::keyClick(&w, Qt::Key_N);
      checkOnScreen(w, title, text);
      checkOnScreen(w, author, name);
      QCOMPARE(title->toolTip(), QString(text));
    }
    QCOMPARE(author->toolTip(), QString("Somebody with a very long name indeed"));
    // No panel holds the longest: cut in the middle, at every size.
    QVERIFY(title->shownText() != QString(kLonger));
  }

  void theBestRowsAndTheCountersStayOnScreen_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("800 x 600") << QSize(800, 600);
  }
  void theBestRowsAndTheCountersStayOnScreen() {
    QFETCH(QSize, size);
    Tsokoban& w = openWindow(size);
    fixture->answer(false);
    QTest::keyClick(&w, Qt::Key_Right);  // solved: the best rows show
    QCOMPARE(fixture->find<TCoolButton>("bestview")->text(), QString("1"));
    for (const char* name : {"Steps", "stepsview", "Pushes", "pushesview", "time1", "timeview", "autor", "titel",
                             "best", "bestview", "bestpushes", "bestpushesview"}) {
      auto* control = fixture->find<TCoolButton>(name);
      QVERIFY2(control->isVisible(), name);
      const QString shown = control->shownText();
      const int width = QFontMetrics(control->font()).horizontalAdvance(shown) + 2;
      const QPoint corner = control->mapTo(&w, QPoint(0, 0));
      const int left = corner.x() + (control->width() - width + 2) / 2;
      QVERIFY2(width <= control->width() && left + width <= w.width(), name);
      QVERIFY2(corner.y() + control->height() <= w.height(), name);
    }
  }

  void noticesTakeTheInformationIcon() {
    fixture = std::make_unique<WindowFixture>();
    writeCollection();
    Tsokoban& w = fixture->open();
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    QGuiApplication::clipboard()->setText("no level here");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString message;
    fixture->when<QMessageBox>([&](QMessageBox* box) {
      icon = box->icon();
      message = box->text();
      box->accept();
    });
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(message.startsWith("The clipboard holds no Sokoban level"));
  }
};

QTEST_MAIN(SidePanelTest)
#include "side_panel_test.moc"
