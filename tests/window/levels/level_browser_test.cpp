// The level browser with real keys: from the chooser (B on the selected
// collection), filtering the unsolved levels, a number typed, Enter opening
// the level in the game; from the game (B), the running level selected, Escape
// leaving position, clock and panel as they were, another level opened and
// the abandoned attempt kept, the best watched as a movie; the filter kept
// across starts; a collection of 10,000 levels drawing only the previews on
// show; kratovan-tool preview drawing the browser's own picture without a
// display; and the level editor opened from the browser on a copy of the
// level selected, its saved level then found in the browser.
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "cool_button.h"
#include "editor/level_editor_window.h"
#include "image_button.h"
#include "levels/level_browser.h"
#include "levels/level_grid.h"
#include "levels/pack_progress_delegate.h"
#include "levels/playable_collection.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "session/catalog.h"
#include "session/play_records.h"
#include "support/window_fixture.h"
#include "ui/graphics.h"
#include "ui/level_preview.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

const std::string kOnePush = "#####\n#@$.#\n#####\n\n";
const std::string kTwoPushes = "######\n#@$ .#\n######\n\n";

// count levels, one push and two pushes in turn, titled "Set"; levels 1 to
// solved are solved in the records.
void writeSet(int count, int solved) {
  std::string text = "Title: Set\n\n";
  for (int n = 1; n <= count; ++n) text += n % 2 ? kOnePush : kTwoPushes;
  writeBytes("set.sok", text);
  const PlayableCollection levels = PlayableCollection::fromText(text, "set.sok");
  auto database = RecordsDatabase::open(kRecordsFileName);
  QVERIFY(database.isOk());
  for (int n = 1; n <= solved; ++n) {
    const SolutionRecord solution = n % 2 ? SolutionRecord{"R", 1, 1, "2024-05-01T10:00:00Z"}
                                          : SolutionRecord{"RR", 2, 2, "2024-05-01T10:00:00Z"};
    QVERIFY(database.value().recordSolution(levelKeyOf("set.sok", n, *levels.level(n)), solution).isOk());
  }
}

QListView* gridOf(const LevelBrowser& browser) { return control<QListView>(browser, "levels"); }

QString text(const Tsokoban& window, const char* name) { return control<TCoolButton>(window, name)->text(); }

}  // namespace

class LevelBrowserTest : public QObject {
  Q_OBJECT

  ModalWatchdog watchdog_;

 private slots:
  void initTestCase() {
    // The filter and sort are settings: never the player's own
    // (test::useTestSettings, a folder of the test's own).
    useTestSettings();
    QSettings("kratovan", "kratovan").remove("browser");
  }

  void fromTheChooserAnUnsolvedLevelTypedOpensInTheGame() {
    WindowFixture f;
    writeSet(30, 5);
    Tsokoban& w = f.open();
    int unsolvedShown = 0;
    std::optional<int> typed;
    f.when<TLevelpac>([&](TLevelpac* chooser) {
      f.when<LevelBrowser>([&](LevelBrowser* browser) {
        QListView* grid = gridOf(*browser);
        QCOMPARE(grid->model()->rowCount(), 30);
        QTest::keyClick(grid, Qt::Key_U);
        unsolvedShown = grid->model()->rowCount();
        QTest::keyClicks(grid, "12");
        typed = browser->selectedLevel();
        QTest::keyClick(grid, Qt::Key_Return);
      });
      QTest::keyClick(control<QListWidget>(*chooser, "Liste"), Qt::Key_B);
    });
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(unsolvedShown, 25);
    QCOMPARE(typed, std::optional<int>(12));
    QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Set"));
    QCOMPARE(text(w, "levelnummer"), QString("12"));
    QCOMPARE(text(w, "stepsview"), QString("0"));
    QSettings("kratovan", "kratovan").remove("browser");
  }

  void aLargeFolderIsListedAtOnceAndReadInTheBackground() {
    WindowFixture f;
    writeSet(20000, 0);  // past what is read at once
    writeBytes("a.sok", "Title: Small\n\n" + kOnePush);
    Tsokoban& w = f.open();
    QStringList before, after;
    bool readingShown = false;
    f.when<TLevelpac>([&](TLevelpac* chooser) {
      auto* list = control<QListWidget>(*chooser, "Liste");
      for (int i = 0; i < list->count(); ++i) before << list->item(i)->text();
      readingShown = control<QLabel>(*chooser, "reading")->isVisible();
      auto* indexing = chooser->findChild<QTimer*>("indexing");
      for (int i = 0; i < 2000 && indexing->isActive(); ++i) {
        QThread::msleep(5);
        chooser->indexingTick();
      }
      for (int i = 0; i < list->count(); ++i) {
        after << list->item(i)->text() + " " + list->item(i)->data(PackProgressDelegate::kProgressRole).toString();
      }
      QVERIFY(!control<QLabel>(*chooser, "reading")->isVisible());
      chooser->reject();
    });
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(before, QStringList({"Small", "set.sok"}));
    QVERIFY(readingShown);
    QCOMPARE(after, QStringList({"Small 0/1", "Set 0/20000"}));
  }

  void fromTheGameEscapeLeavesPositionClockAndPanel() {
    WindowFixture f;
    writeSet(30, 5);
    Tsokoban& w = f.open();
    f.choose(0);
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(text(w, "levelnummer"), QString("6"));  // resumed at the first unsolved level
    QTest::keyClick(&w, Qt::Key_Right);               // one push of the two
    w.zeittimeTimer();
    w.zeittimeTimer();
    auto* clock = w.findChild<QTimer*>("zeittime");
    QVERIFY(clock->isActive());
    const QString time = text(w, "timeview");
    QCOMPARE(time, QString("00:00:02"));
    std::optional<int> selected;
    bool clockStood = false;
    f.when<LevelBrowser>([&](LevelBrowser* browser) {
      selected = browser->selectedLevel();
      clockStood = !clock->isActive();
      QTest::keyClick(gridOf(*browser), Qt::Key_Right);  // moves the selection only
      QTest::keyClick(gridOf(*browser), Qt::Key_Escape);
    });
    QTest::keyClick(&w, Qt::Key_B);
    QCOMPARE(selected, std::optional<int>(6));
    QVERIFY(clockStood);
    QVERIFY(clock->isActive());
    QCOMPARE(text(w, "timeview"), time);
    QCOMPARE(text(w, "stepsview"), QString("1"));
    QCOMPARE(text(w, "levelnummer"), QString("6"));
    QVERIFY(w.findChild<QWidget*>("gamefeld")->isVisible());
    QVERIFY(!w.findChild<QWidget*>("moviefeld")->isVisible());
    // The next key still moves the keeper: the push onto the goal solves it.
    f.answer(false);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(text(w, "stepsview"), QString("2"));
  }

  void fromTheGameALevelOpensKeepingTheAttemptAndTheBestPlays() {
    WindowFixture f;
    writeSet(30, 5);
    Tsokoban& w = f.open();
    f.choose(0);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::keyClick(&w, Qt::Key_Right);  // level 6: an attempt of one push
    auto typeAndOpen = [&](const char* number) {
      f.when<LevelBrowser>([number](LevelBrowser* browser) {
        QTest::keyClicks(gridOf(*browser), number);
        QTest::keyClick(gridOf(*browser), Qt::Key_Return);
      });
      QTest::keyClick(&w, Qt::Key_B);
    };
    typeAndOpen("3");
    QCOMPARE(text(w, "levelnummer"), QString("3"));
    QCOMPARE(text(w, "stepsview"), QString("0"));
    typeAndOpen("6");
    QCOMPARE(text(w, "levelnummer"), QString("6"));
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);  // redo: the attempt was kept
    QCOMPARE(text(w, "stepsview"), QString("1"));
    // Level 2's best by moves (two pushes) plays in the movie panel.
    f.when<LevelBrowser>([](LevelBrowser* browser) {
      QTest::keyClicks(gridOf(*browser), "2");
      QTest::mouseClick(control<QPushButton>(*browser, "watch"), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_B);
    QCOMPARE(text(w, "levelnummer2"), QString("2"));
    QVERIFY(w.findChild<QWidget*>("moviefeld")->isVisible());
    for (int i = 0; i < 10; ++i) w.movietimerTimer();
    QCOMPARE(text(w, "mstepsview"), QString("2"));
  }

  void editACopyOpensTheEditorAndItsSavedLevelIsInTheBrowser() {
    WindowFixture f;
    writeSet(30, 5);
    Tsokoban& w = f.open();
    f.choose(0);
    QTest::keyClick(&w, Qt::Key_Space);
    f.when<LevelBrowser>([](LevelBrowser* browser) {
      QTest::keyClicks(gridOf(*browser), "4");  // two pushes
      QTest::mouseClick(control<QPushButton>(*browser, "editCopy"), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_B);
    auto* editor = w.findChild<LevelEditorWindow*>("leveleditor");
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->level().board.width(), 6);  // level 4, cut to its walls
    QCOMPARE(cellAt(editor->level().board, 5, 2), std::uint8_t{CellGoal});
    QCOMPARE(editor->level().keeperX, 2);
    QTest::mouseClick(control<TImageButton>(*editor, "editorsave"), Qt::LeftButton);
    PlayRecords records(kRecordsFileName);
    Catalog catalog(records);
    Graphics graphics;
    QVERIFY(graphics.loadGraphics().isOk());
    LevelBrowser saved(catalog, graphics, editor->collectionFile(), 1, &w);
    QVERIFY2(saved.ok(), qPrintable(saved.error()));
    QCOMPARE(saved.selectedLevel(), std::optional<int>(1));
    editor->close();
    // "New level…" opens the editor on an empty board.
    f.when<LevelBrowser>([](LevelBrowser* browser) {
      QTest::mouseClick(control<QPushButton>(*browser, "newLevel"), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_B);
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->level().hasKeeper());
  }

  void theFilterAndSortLastAcrossStarts() {
    WindowFixture f;
    writeSet(30, 5);
    Graphics graphics;
    QVERIFY(graphics.loadGraphics().isOk());
    PlayRecords records(kRecordsFileName);
    Catalog catalog(records);
    {
      LevelBrowser browser(catalog, graphics, "set.sok", 1);
      QTest::keyClick(gridOf(browser), Qt::Key_S);
      control<QComboBox>(browser, "sort")->setCurrentIndex(2);
    }
    LevelBrowser again(catalog, graphics, "set.sok", 1);
    QCOMPARE(control<QComboBox>(again, "filter")->currentIndex(), 2);
    QCOMPARE(control<QComboBox>(again, "sort")->currentIndex(), 2);
    QCOMPARE(gridOf(again)->model()->rowCount(), 5);
    // By boxes, then number: every level has one box, so the order is by number.
    QCOMPARE(gridOf(again)->model()->index(4, 0).data(LevelGridModel::kNumberRole).toInt(), 5);
    QTest::keyClick(gridOf(again), Qt::Key_A);
    QCOMPARE(gridOf(again)->model()->rowCount(), 30);
    QSettings("kratovan", "kratovan").remove("browser");
  }

  void tenThousandLevelsDrawOnlyThePreviewsOnShow() {
    WindowFixture f;
    writeSet(10000, 0);
    Graphics graphics;
    QVERIFY(graphics.loadGraphics().isOk());
    PlayRecords records(kRecordsFileName);
    Catalog catalog(records);
    LevelBrowser browser(catalog, graphics, "set.sok", 5000);
    browser.resize(1000, 700);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    auto settle = [&browser] {
      for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        (void)browser.grab();  // the tiles on show paint, and ask for their previews
        while (browser.previews().waiting() > 0) browser.previews().drawSlice();
      }
    };
    settle();
    QCOMPARE(browser.selectedLevel(), std::optional<int>(5000));
    // The previews on show, not those of 10,000 levels.
    const int shown = browser.previews().kept();
    QVERIFY2(shown > 0 && shown <= 40, qPrintable(QString::number(shown)));
    QTest::keyClick(gridOf(browser), Qt::Key_End);
    settle();
    QCOMPARE(browser.selectedLevel(), std::optional<int>(10000));
    QVERIFY2(browser.previews().kept() > shown && browser.previews().kept() <= 2 * 40,
             qPrintable(QString::number(browser.previews().kept())));
  }

  void theToolDrawsTheBrowsersPictureWithoutADisplay() {
    WindowFixture f;
    writeSet(3, 0);
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    tool.setProcessEnvironment(environment);
    tool.start(KRATOVAN_TOOL, {"preview", "set.sok", "2", "-o", "two.png", "--cell", "20"});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitCode(), 0);
    const QImage written = QImage("two.png").convertToFormat(QImage::Format_RGB32);
    Graphics graphics;
    QVERIFY(graphics.loadGraphics().isOk());
    LevelPreview preview(graphics);
    const auto levels = PlayableCollection::readFile("set.sok");
    const QImage drawn = preview.draw(pictureOf(*levels.value().level(2)), 20);
    QCOMPARE(written.size(), QSize(6 * 20, 3 * 20));
    QCOMPARE(written, drawn);
    // Without the artwork: one line naming the file, nothing written.
    tool.setWorkingDirectory("/");
    tool.start(KRATOVAN_TOOL, {"preview", QDir::current().filePath("set.sok"), "2", "-o",
                               QDir::current().filePath("none.png")});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(QString(tool.readAllStandardError()).contains("files/"));
    QVERIFY(!QFile::exists("none.png"));
  }
};

QTEST_MAIN(LevelBrowserTest)
#include "level_browser_test.moc"
