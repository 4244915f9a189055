// Packs the writer made, in the window: packs of 10, 13 and 26 levels (count
// bytes LF, CR and 26) are listed with their count and play to their last
// level; the window shows every byte of a pack's text as the core converts
// it, and a collection's UTF-8 title, authors and titles, imported into a
// pack, show as written in the caption, the chooser and the level's buttons.
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "cool_button.h"
#include "io/windows1252.h"
#include "levels/pack_writer.h"
#include "levels/text_collection.h"
#include "support/window_fixture.h"
#include "ui/text_encoding.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// Answers the chooser: notes the first pack's title and level count as it shows
// them, then chooses that pack.
void chooseFirstPack(WindowFixture& fixture, QString& listed, QString& count) {
  fixture.when<TLevelpac>([&listed, &count](TLevelpac* chooser) {
    auto* list = control<QListWidget>(*chooser, "Liste");
    listed = list->item(0)->text();
    const QRect item = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    count = control<QLabel>(*chooser, "Level")->text();
    QTest::mouseClick(control<QPushButton>(*chooser, "weiter"), Qt::LeftButton);
  });
}

}  // namespace

class PackFilesTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

 private slots:
  void packsOf10And13And26LevelsPlayToTheirLastLevel() {
    for (const int count : {10, 13, 26}) {
      WindowFixture fixture;
      PackContents pack;
      pack.title = "Count " + std::to_string(count);
      std::string text;
      for (int n = 1; n <= count; ++n) text += "#####\n#@$.#\n#####\nTitle: Room " + std::to_string(n) + "\n\n";
      const auto imported = importTextCollection(text, {});
      QVERIFY(imported.isOk());
      pack.levels = imported.value().pack.levels;
      QVERIFY(writePackFile("count.dat", pack).isOk());
      Tsokoban& window = fixture.open();
      QString listed, shownCount;
      chooseFirstPack(fixture, listed, shownCount);
      QTest::keyClick(&window, Qt::Key_Return);
      QCOMPARE(listed, QString::fromStdString(pack.title));
      QCOMPARE(shownCount, "Number of levels: " + QString::number(count));
      QCOMPARE(window.windowTitle(), QString::fromStdString("KRATOVAN plus - " + pack.title));
      QTest::keyClick(&window, Qt::Key_End);
      QCOMPARE(fixture.find<TCoolButton>("levelnummer")->text(), QString::number(count));
      QCOMPARE(fixture.find<TCoolButton>("titelname")->text(), "Room " + QString::number(count));
      QString solved;
      fixture.answer(false, [&solved](Tmoviesafe* dialog) { solved = control<QLabel>(*dialog, "geschafft")->text(); });
      QTest::keyClick(&window, Qt::Key_Right);
      QCOMPARE(solved, "Level " + QString::number(count) + " was solved in 1 Steps and 1 Pushes!");
    }
  }

  void theWindowAndTheCoreShowEveryByteAlike() {
    for (int byte = 0; byte < 256; ++byte) {
      const std::string one(1, static_cast<char>(byte));
      QCOMPARE(fromWindows1252(one), QString::fromStdString(utf8FromWindows1252(one)));
    }
  }

  void aUtf8CollectionShowsItsTextsAsWritten() {
    WindowFixture fixture;
    const auto imported = importTextCollection(
        "Title: Größe – Café\n"
        "Author: Zoë Ω\n"
        "#####\n#@$.#\n#####\n"
        "Title: “Ärger” über 日本\n",
        {});
    QVERIFY(imported.isOk());
    QVERIFY(writePackFile("utf8.dat", imported.value().pack).isOk());
    Tsokoban& window = fixture.open();
    QString listed, count;
    chooseFirstPack(fixture, listed, count);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(listed, QString("Größe – Café"));
    QCOMPARE(window.windowTitle(), QString("KRATOVAN plus - Größe – Café"));
    QCOMPARE(fixture.find<TCoolButton>("autorname")->text(), QString("Zoë ?"));
    QCOMPARE(fixture.find<TCoolButton>("titelname")->text(), QString("“Ärger” über ??"));
  }
};

QTEST_MAIN(PackFilesTest)
#include "pack_files_test.moc"
