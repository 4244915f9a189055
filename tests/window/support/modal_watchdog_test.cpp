// The window tests' modal watchdog (support/modal_watchdog.h): a modal dialog no
// test answers is reported by its type, title and text and closed at once (a
// message box, a dialog of labels, the pack chooser's listing error, one of a
// type other than the expected one, the second showing of a dialog a wait
// answered the first time), and the default report fails the running test;
// dialogs a wait or an ExpectedDialogs scope declares are left to the test, also
// while the answer takes its time.
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "levels/level_pack_chooser.h"
#include "support/hang_guard.h"
#include "support/modal_watchdog.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// Every dialog of this test program blocks until it is closed; a watchdog that
// does not close it ends the program here instead of at CTest's timeout.
constexpr unsigned kHangSeconds = 20;

// A plain modal dialog of two labels, shown with exec().
int execLabelledDialog(QWidget* parent = nullptr) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Labelled");
  new QLabel("First label", &dialog);
  auto* second = new QLabel("Second label", &dialog);
  second->move(0, 20);
  return dialog.exec();
}

}  // namespace

class ModalWatchdogTest : public QObject {
  Q_OBJECT

 private slots:
  void anUnexpectedDialogIsReportedAndClosed() {
    const struct {
      const char* name;
      std::function<void()> show;
      QString report;
    } cases[] = {
        {"message box", [] { QMessageBox::critical(nullptr, "Some title", "Something went wrong"); },
         "QMessageBox \"Some title\": Something went wrong"},
        {"dialog of labels", [] { QCOMPARE(execLabelledDialog(), int(QDialog::Rejected)); },
         "QDialog \"Labelled\": First label / Second label"},
        {"a type other than the expected one",
         [] {
           const ExpectedDialogs<TLevelpac> chooser;
           QMessageBox::warning(nullptr, "Other", "Not the chooser");
         },
         "QMessageBox \"Other\": Not the chooser"},
        {"a long text is cut",
         [] { QMessageBox::information(nullptr, "Long", QString(1000, 'x')); },
         "QMessageBox \"Long\": " + QString(300, 'x') + "..."},
    };
    for (const auto& c : cases) {
      QStringList reports;
      const ModalWatchdog watchdog([&](const QString& description) { reports << description; });
      const HangGuard guard(kHangSeconds);
      c.show();
      QCOMPARE(reports, QStringList({c.report}));
      QVERIFY2(!QApplication::activeModalWidget(), c.name);
    }
  }

  void thePackChoosersListingErrorIsReportedWhenNoTestAnswersIt() {
    TempWorkDir dir;
    writeBytes("a.dat", packHeaderBytes(3, "Alpha"));
    QDir().mkdir("b.dat");  // cannot be read: the chooser shows a message box
    QStringList reports;
    const ModalWatchdog watchdog([&](const QString& description) { reports << description; });
    const HangGuard guard(kHangSeconds);
    TLevelpac chooser;
    chooser.show();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].startsWith("QMessageBox \"KRATOVAN 98\": ") && reports[0].contains("b.dat"),
             qPrintable(reports[0]));
  }

  void dialogsATestAnswersAreLeftAlone() {
    QStringList reports;
    const ModalWatchdog watchdog([&](const QString& description) { reports << description; });
    const HangGuard guard(kHangSeconds);
    // A wait that answers only after some polls of the watchdog.
    QString seen;
    whenModal<QMessageBox>([&](QMessageBox* box) {
      seen = box->text();
      QTimer::singleShot(10 * ModalWatchdog::kPollMs, box, &QMessageBox::accept);
    });
    QMessageBox::information(nullptr, "Waited for", "Answered by a wait");
    QCOMPARE(seen, QString("Answered by a wait"));
    // The test's own timer, under an ExpectedDialogs scope.
    {
      const ExpectedDialogs<QDialog> expected;
      QTimer::singleShot(10 * ModalWatchdog::kPollMs, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
      });
      QCOMPARE(execLabelledDialog(), int(QDialog::Accepted));
    }
    QCOMPARE(reports, QStringList());
  }

  void aDialogAnsweredOnceIsUnexpectedAtItsNextShowing() {
    QStringList reports;
    const ModalWatchdog watchdog([&](const QString& description) { reports << description; });
    const HangGuard guard(kHangSeconds);
    QMessageBox box(QMessageBox::Question, "Twice", "Shown twice");
    whenModal<QMessageBox>([](QMessageBox* shown) { QTimer::singleShot(5 * ModalWatchdog::kPollMs, shown, &QMessageBox::accept); });
    box.exec();
    QCOMPARE(reports, QStringList());
    box.exec();
    QCOMPARE(reports, QStringList({"QMessageBox \"Twice\": Shown twice"}));
  }

  void theDefaultReportFailsTheRunningTest() {
    const ModalWatchdog watchdog;
    const HangGuard guard(kHangSeconds);
    QEXPECT_FAIL("", "the watchdog fails the test that left a message box unanswered", Continue);
    QMessageBox::critical(nullptr, "Unanswered", "No test answers this");
    // Had the watchdog not failed the test, this check would pass an expected
    // failure: an unexpected pass, itself a failure.
    QVERIFY(true);
  }
};

QTEST_MAIN(ModalWatchdogTest)
#include "modal_watchdog_test.moc"
