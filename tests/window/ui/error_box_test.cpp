// The window's error box on a small screen (640 x 480 unless
// KRATOVAN_TEST_SCREEN names another, such as 1024x768): a message of thousands
// of lines shows its first ten and how many more, the whole in the details, in a
// box that stays on the screen with its Ok button, also with the details open;
// a shorter message shows exactly as QMessageBox::critical shows it; and a text
// collection of 3,000 levels that cannot be played and one that can warns in
// such a box and then plays.
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "cool_button.h"
#include "support/offscreen_screen.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/error_box.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// Lines "x.sok: level n (line m): no keeper" for n = 1..count.
QStringList warningLines(int count) {
  QStringList lines;
  for (int n = 1; n <= count; ++n) lines << QString("x.sok: level %1 (line %2): no keeper").arg(n).arg(4 * n - 3);
  return lines;
}

QRect screenGeometry() { return QGuiApplication::primaryScreen()->geometry(); }

// The box's first button of the given role, else nullptr.
QAbstractButton* buttonOf(QMessageBox& box, QMessageBox::ButtonRole role) {
  for (QAbstractButton* button : box.buttons()) {
    if (box.buttonRole(button) == role) return button;
  }
  return nullptr;
}

// Whether the box and its Ok button lie wholly on the screen; says where they lie when not.
bool onTheScreen(QMessageBox& box, QString* where) {
  const QRect screen = screenGeometry();
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
  *where = QString("box %1,%2 %3x%4, Ok at %5,%6 on a screen of %7x%8")
               .arg(box.frameGeometry().x())
               .arg(box.frameGeometry().y())
               .arg(box.frameGeometry().width())
               .arg(box.frameGeometry().height())
               .arg(okOnScreen.x())
               .arg(okOnScreen.y())
               .arg(screen.width())
               .arg(screen.height());
  return screen.contains(box.frameGeometry()) && screen.contains(okOnScreen) && ok->isVisible();
}

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

 public:
  // Before the application: the screen of KRATOVAN_TEST_SCREEN, else 640 x 480.
  static void initMain() {
    static QTemporaryDir folder;
    const QStringList size = qEnvironmentVariable("KRATOVAN_TEST_SCREEN", "640x480").split('x');
    const QSize screen = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
    if (screen.isEmpty() || !folder.isValid() || !useOffscreenScreen(screen, folder.path())) {
      qFatal("no screen set up");
    }
  }

 private slots:
  void aLongMessageShowsItsFirstLinesAndHowManyMore() {
    const struct {
      int lines;
      const char* more;
    } cases[] = {{3000, "and 2,990 more"}, {kMaxWholeLines + 1, "and 3 more"}, {120000, "and 119,990 more"}};
    QWidget parent;
    parent.resize(screenGeometry().size());
    parent.show();
    for (const auto& c : cases) {
      const QStringList lines = warningLines(c.lines);
      const QString message = lines.join('\n');
      QString text, details, where, whereWithDetails;
      bool fits = false, fitsWithDetails = false;
      whenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        details = box->detailedText();
        fits = onTheScreen(*box, &where);
        // Show Details...: the whole message, the box still on the screen.
        if (QAbstractButton* showDetails = buttonOf(*box, QMessageBox::ActionRole)) {
          QTest::mouseClick(showDetails, Qt::LeftButton);
          fitsWithDetails = onTheScreen(*box, &whereWithDetails);
        }
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      });
      showErrorBox(&parent, message);
      QCOMPARE(text, QStringList(lines.mid(0, kShownLines)).join('\n') + "\n" + c.more);
      QCOMPARE(details, message);
      QVERIFY2(fits, qPrintable(where));
      QVERIFY2(fitsWithDetails, qPrintable(whereWithDetails));
    }
  }

  void aShorterMessageShowsAsQMessageBoxCriticalShowsIt() {
    const QString cases[] = {
        "Cannot open file \"a.dat\": No such file or directory",
        warningLines(kMaxWholeLines).join('\n'),
        "",
    };
    QWidget parent;
    parent.resize(screenGeometry().size());
    parent.show();
    for (const QString& message : cases) {
      struct Shown {
        QString title, text, details;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QRect geometry;
        QImage picture;
      };
      auto record = [](Shown& shown) {
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
          shown = {box->windowTitle(), box->text(),      box->detailedText(), box->icon(),
                   box->standardButtons(), box->geometry(), box->grab().toImage()};
          box->accept();
        });
      };
      Shown before, now;
      record(before);
      QMessageBox::critical(&parent, QApplication::applicationName(), message);
      record(now);
      showErrorBox(&parent, message);
      QCOMPARE(now.title, before.title);
      QCOMPARE(now.text, message);
      QCOMPARE(now.text, before.text);
      QCOMPARE(now.details, QString());
      QCOMPARE(now.icon, QMessageBox::Critical);
      QCOMPARE(now.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
      QCOMPARE(now.geometry, before.geometry);
      QVERIFY(!now.picture.isNull());
      QCOMPARE(now.picture, before.picture);
    }
  }

  void thousandsOfUnplayableLevelsWarnInABoxThatFitsTheScreen() {
    WindowFixture fixture;
    std::string collection;
    for (int n = 1; n <= 3000; ++n) collection += "#####\n#$. #\n#####\n\n";  // no keeper
    collection += "#####\n#@$.#\n#####\n";
    writeBytes("many.sok", collection);
    Tsokoban& w = fixture.open();
    QString text, details, where;
    bool fits = false;
    fixture.when<QMessageBox>([&](QMessageBox* box) {
      text = box->text();
      details = box->detailedText();
      fits = onTheScreen(*box, &where);
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    fixture.choose(0);
    QTest::mouseClick(fixture.find<ImageView>("titelflaeche"), Qt::LeftButton);
    QTRY_VERIFY(!text.isEmpty());
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.size(), kShownLines + 1);
    QCOMPARE(lines[0], QString("Some levels of this collection cannot be played:"));
    QVERIFY2(lines[1].startsWith("many.sok: level 1 ") && lines[9].startsWith("many.sok: level 9 "),
             qPrintable(text));
    QCOMPARE(lines.last(), QString("and 2,991 more"));
    QCOMPARE(details.count('\n'), 3000);
    QVERIFY2(details.section('\n', -1).startsWith("many.sok: level 3000 "), qPrintable(details.section('\n', -1)));
    QVERIFY2(fits, qPrintable(where));
    // The one level that can be played opens.
    QCOMPARE(fixture.find<TCoolButton>("levelnummer")->text(), QString("3001"));
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - many.sok"));
  }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
