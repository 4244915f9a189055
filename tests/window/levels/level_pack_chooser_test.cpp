// The level pack chooser with real clicks and keys: listing order, titles cut
// to 30 characters, text collections beside the packs, the level count label, a pack selected from the start (the
// preferred one, else the earlier choice, else the first) so that Enter chooses
// at once, a double click, the packs' progress beside their titles, the second
// showing, an empty folder, a pack that cannot be read, a named pipe called
// fifo.dat, and a file name that is not valid in the locale's encoding.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <unistd.h>

#include <sys/stat.h>

#include "cool_button.h"
#include "levels/level_pack_chooser.h"
#include "levels/pack_progress_delegate.h"
#include "ui/image_view.h"
#include "support/hang_guard.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"

using namespace kratovan;
using namespace kratovan::test;

class LevelPackChooserTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

  // The chooser's controls, found by their names.
  static QListWidget* list(const TLevelpac& chooser) { return control<QListWidget>(chooser, "Liste"); }
  static QPushButton* ok(const TLevelpac& chooser) { return control<QPushButton>(chooser, "weiter"); }
  static QString levelCount(const TLevelpac& chooser) { return control<QLabel>(chooser, "Level")->text(); }

  static void clickRow(TLevelpac& chooser, int row) {
    const QRect item = list(chooser)->visualItemRect(list(chooser)->item(row));
    QTest::mouseClick(list(chooser)->viewport(), Qt::LeftButton, {}, item.center());
  }

  static QStringList listed(const TLevelpac& chooser) {
    QStringList titles;
    for (int i = 0; i < list(chooser)->count(); ++i) titles << list(chooser)->item(i)->text();
    return titles;
  }

 private slots:
  // The settings are read from a temporary folder, before any test reads them.
  void initTestCase() { kratovan::test::useTestSettings(); }

  void init() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(1); }

  void listsThreePacksAndEnablesOkAfterASelection() {
    TempWorkDir dir;
    writeBytes("b.dat", packHeaderBytes(7, "Bravo"));
    writeBytes("a.dat", packHeaderBytes(0, "Alpha"));
    writeBytes("c.dat", packHeaderBytes(255, std::string(40, 'T')));
    writeBytes("notes.txt", "not a pack");
    TLevelpac chooser;
    chooser.show();
    QCOMPARE(chooser.windowTitle(), QString("Levelpack?"));
    QCOMPARE(chooser.size(), QSize(240, 287));
    QCOMPARE(listed(chooser), QStringList({"Alpha", "Bravo", QString(30, 'T')}));
    QCOMPARE(control<QLabel>(chooser, "choose")->text(), QString("Choose a levelpack:"));
    QCOMPARE(levelCount(chooser), QString("Number of levels:"));
    QCOMPARE(control<QLabel>(chooser, "internet")->text(), QString("Search for the 'Level of the Month'"));
    QCOMPARE(control<QLabel>(chooser, "monthlevel")->text(), QString("on the Internet"));
    QCOMPARE(control<QPushButton>(chooser, "Button1")->text(), TLevelpac::makerAddress());
    QCOMPARE(control<QFrame>(chooser, "Bevel1")->geometry(), QRect(6, 204, 227, 2));
    QCOMPARE(chooser.listedPaths(), std::vector<std::string>({"a.dat", "b.dat", "c.dat"}));
    // The first pack is selected from the start, so that Ok and Enter work at once.
    QVERIFY(ok(chooser)->isEnabled());
    QCOMPARE(list(chooser)->currentRow(), 0);
    clickRow(chooser, 0);
    QVERIFY(ok(chooser)->isEnabled());
    QCOMPARE(levelCount(chooser), QString("Number of levels: 0"));
    clickRow(chooser, 2);
    QCOMPARE(levelCount(chooser), QString("Number of levels: 255"));
    QTest::mouseClick(ok(chooser), Qt::LeftButton);
    QCOMPARE(chooser.selectedPackFile(), QString("c.dat"));
    QVERIFY(!chooser.isVisible());
    // Another chooser: Enter at once chooses the first pack.
    TLevelpac second;
    second.show();
    QTest::keyClick(list(second), Qt::Key_Return);
    QVERIFY(!second.isVisible());
    QCOMPARE(second.selectedPackFile(), QString("a.dat"));
  }

  void listsTextCollectionsBesideThePacksByTheirTitles() {
    TempWorkDir dir;
    const std::string level = "#####\n#@$.#\n#####\n\n";
    writeBytes("b.dat", packHeaderBytes(7, "Bravo"));
    writeBytes("a.sok", "Title: Caf\xC3\xA9 " + std::string(40, 'x') + "\n\n" + level + level);
    writeBytes("c.xsb", level);
    writeBytes("d.txt", "Only words here.\n");
    writeBytes("e.txt", level + level + level);
    TLevelpac chooser;
    chooser.show();
    // One list in file name order; a collection's title is its "Title:" (UTF-8,
    // cut to 30 characters) or its file name; a text without a level is left out.
    QCOMPARE(listed(chooser), QStringList({QString::fromUtf8("Caf\xC3\xA9 ") + QString(25, 'x'), "Bravo", "c.xsb",
                                          "e.txt"}));
    clickRow(chooser, 0);
    QCOMPARE(levelCount(chooser), QString("Number of levels: 2"));
    clickRow(chooser, 3);
    QCOMPARE(levelCount(chooser), QString("Number of levels: 3"));
    QTest::mouseClick(ok(chooser), Qt::LeftButton);
    QCOMPARE(chooser.selectedPackPath(), std::string("e.txt"));
  }

  void secondShowingKeepsListAndSelection() {
    TempWorkDir dir;
    writeBytes("a.dat", packHeaderBytes(3, "Alpha"));
    writeBytes("b.dat", packHeaderBytes(4, "Bravo"));
    TLevelpac chooser;
    chooser.show();
    clickRow(chooser, 1);
    QTest::mouseClick(ok(chooser), Qt::LeftButton);
    writeBytes("c.dat", packHeaderBytes(5, "Charlie"));  // added while running: not listed
    chooser.show();
    QCOMPARE(listed(chooser), QStringList({"Alpha", "Bravo"}));
    QCOMPARE(list(chooser)->currentRow(), 1);
    QVERIFY(ok(chooser)->isEnabled());
    QCOMPARE(levelCount(chooser), QString("Number of levels:"));
    QTest::mouseClick(ok(chooser), Qt::LeftButton);
    QCOMPARE(chooser.selectedPackFile(), QString("b.dat"));
  }

  void thePreferredPackIsSelectedAndEnterOrADoubleClickChoosesIt() {
    TempWorkDir dir;
    writeBytes("a.dat", packHeaderBytes(3, "Alpha"));
    writeBytes("b.dat", packHeaderBytes(4, "Bravo"));
    writeBytes("c.dat", packHeaderBytes(5, "Charlie"));
    TLevelpac chooser;
    chooser.preferPack("b.dat");
    chooser.show();
    QCOMPARE(list(chooser)->currentRow(), 1);
    QCOMPARE(chooser.focusWidget(), list(chooser));  // the list holds the keyboard from the start
    QTest::keyClick(list(chooser), Qt::Key_Down);
    QCOMPARE(levelCount(chooser), QString("Number of levels: 5"));
    QTest::keyClick(list(chooser), Qt::Key_Return);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.selectedPackFile(), QString("c.dat"));
    // A pack no longer listed: the earlier choice stays selected.
    chooser.preferPack("gone.dat");
    chooser.show();
    QCOMPARE(list(chooser)->currentRow(), 2);
    // The platform's press, release and double click on an entry choose it.
    const QRect item = list(chooser)->visualItemRect(list(chooser)->item(0));
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
    QTest::mouseClick(list(chooser)->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list(chooser)->viewport(), Qt::LeftButton, {}, item.center());
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.selectedPackFile(), QString("a.dat"));
  }

  // Whether entry row of the chooser's list has pixels of the list's text colour
  // between columns left and right.
  static bool inked(const TLevelpac& chooser, int row, int left, int right) {
    const QImage picture = list(chooser)->viewport()->grab().toImage();
    const QRect entry = list(chooser)->visualItemRect(list(chooser)->item(row));
    const QColor text = list(chooser)->palette().color(QPalette::Text);
    for (int y = entry.top(); y <= entry.bottom(); ++y) {
      for (int x = left; x < right; ++x) {
        if (picture.pixelColor(x, y) == text) return true;
      }
    }
    return false;
  }

  void theProgressShowsRightOfTheTitles() {
    TempWorkDir dir;
    writeBytes("a.dat", packHeaderBytes(155, "Alpha"));
    writeBytes("b.dat", packHeaderBytes(4, "Bravo"));
    TLevelpac chooser;
    chooser.setProgress({TLevelpac::Progress({12, 155}), std::nullopt});
    chooser.show();
    auto progress = [&](int row) {
      return list(chooser)->item(row)->data(PackProgressDelegate::kProgressRole).toString();
    };
    QCOMPARE(progress(0), QString("12/155"));
    QCOMPARE(progress(1), QString());
    // Bravo (not selected) is drawn in the list's text colour, its right end empty.
    const int width = list(chooser)->viewport()->width();
    QVERIFY(inked(chooser, 1, 2, 40));
    QVERIFY(!inked(chooser, 1, width - 40, width));
    // Known at the next showing: "0/4" at the right end.
    chooser.setProgress({TLevelpac::Progress({12, 155}), TLevelpac::Progress({0, 4})});
    chooser.hide();
    chooser.show();
    QCOMPARE(progress(1), QString("0/4"));
    QVERIFY(inked(chooser, 1, width - 40, width));
  }

  void emptyFolderClosesOnAClickWithoutAChoice() {
    TempWorkDir dir;
    TLevelpac chooser;
    chooser.show();
    QCOMPARE(list(chooser)->count(), 0);
    QVERIFY(!ok(chooser)->isEnabled());
    QTest::mouseClick(list(chooser)->viewport(), Qt::LeftButton);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
    QCOMPARE(chooser.selectedPackFile(), QString());
    QCOMPARE(chooser.selectedPackPath(), std::string());
  }

  void unreadablePackStopsTheListingWithAMessage() {
    TempWorkDir dir;
    writeBytes("a.dat", packHeaderBytes(3, "Alpha"));
    QDir().mkdir("b.dat");  // a folder matches the pattern but cannot be read
    writeBytes("c.dat", packHeaderBytes(3, "Charlie"));
    QString shown;
    whenModal<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    TLevelpac chooser;
    chooser.show();
    QCOMPARE(listed(chooser), QStringList({"Alpha"}));
    QVERIFY(shown.contains("b.dat"));
  }

  void aNamedPipeIsReportedLikeAnUnreadablePackWithoutWaiting() {
    TempWorkDir dir;
    writeBytes("a.dat", packHeaderBytes(3, "Alpha"));
    QCOMPARE(::mkfifo("fifo.dat", 0644), 0);
    writeBytes("z.dat", packHeaderBytes(3, "Zulu"));
    QString shown;
    whenModal<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    const HangGuard guard(20);
    TLevelpac chooser;
    chooser.show();
    QCOMPARE(listed(chooser), QStringList({"Alpha"}));
    QCOMPARE(shown, QString("Cannot open file \"fifo.dat\": it is a named pipe, not a regular file"));
  }

  void aNameInvalidInTheLocaleIsListedAndChosenByItsBytes() {
    TempWorkDir dir;
    const std::string name = "caf\xE9\xFF.dat";
    writeBytes(name, packHeaderBytes(4, "Caf\xE9"));
    writeBytes("plain.dat", packHeaderBytes(2, "Plain"));
    TLevelpac chooser;
    chooser.show();
    QCOMPARE(listed(chooser), QStringList({QString::fromUtf8("Caf\u00E9"), "Plain"}));
    clickRow(chooser, 0);
    QCOMPARE(levelCount(chooser), QString("Number of levels: 4"));
    QTest::mouseClick(ok(chooser), Qt::LeftButton);
    QCOMPARE(chooser.selectedPackPath(), name);
    QVERIFY(chooser.selectedPackFile().startsWith("caf"));
    QVERIFY(chooser.selectedPackFile().contains(QChar::ReplacementCharacter));
  }

  void thePackChosenByItsBytesOpensInTheWindow() {
    WindowFixture fixture;
    const std::string name = "caf\xE9\xFF.dat";
    writeBytes(name, packHeaderBytes(1, "Caf\xE9") + levelRecordBytes(2, 2, "abc", "Me", "abc", "One", Board{}));
    Tsokoban& w = fixture.open();
    choosepack(0);
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(w.windowTitle(), QString::fromUtf8("KRATOVAN plus - Caf\u00E9"));
    QCOMPARE(fixture.find<TCoolButton>("autorname")->text(), QString("Me"));
  }

  void aPackLargerThan255LevelsIsShownAsDamaged() {
    WindowFixture fixture;
    // 20 MB without a CR: once the whole file became the window's title.
    writeBytes("huge.dat", std::string("\0\1", 2));
    QVERIFY(::truncate("huge.dat", 20'000'000) == 0);
    Tsokoban& w = fixture.open();
    QString shown;
    whenModal<TLevelpac>([&](TLevelpac* chooser) {
      whenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
      });
      choosepack(0);
      (void)chooser;
    });
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(shown, QString("The pack file \"huge.dat\" is damaged: it holds 20000000 bytes, more than a pack of "
                            "255 levels (78572)"));
    QVERIFY(fixture.find<ImageView>("titelflaeche")->isVisible());  // the title screen stays
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus"));
  }

  void atMost200PacksAreListed() {
    TempWorkDir dir;
    for (int i = 0; i < 205; ++i) {
      writeBytes(QString("p%1.dat").arg(i, 3, 10, QChar('0')).toStdString(), packHeaderBytes(1, "P"));
    }
    TLevelpac chooser;
    chooser.show();
    QCOMPARE(list(chooser)->count(), TLevelpac::kMaxPacks);
    QCOMPARE(chooser.listedPaths().size(), std::size_t(TLevelpac::kMaxPacks));
    QCOMPARE(chooser.listedPaths().back(), std::string("p199.dat"));
  }

  void longFileNamesAreKeptWhole() {
    TempWorkDir dir;
    const std::string name = std::string(40, 'n') + ".dat";
    writeBytes(name, packHeaderBytes(2, "Long"));
    TLevelpac chooser;
    chooser.show();
    clickRow(chooser, 0);
    QTest::mouseClick(ok(chooser), Qt::LeftButton);
    QCOMPARE(chooser.selectedPackFile(), QString::fromStdString(name));
  }
};

QTEST_MAIN(LevelPackChooserTest)
#include "level_pack_chooser_test.moc"
