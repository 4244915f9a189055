// Pack texts in the window: its Windows-1252 table agrees with the core's for
// every byte, and a collection's UTF-8 title, authors and titles, imported into
// a pack, show as written in the window's caption, the chooser and the level's
// author and title buttons.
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

class PackTextsTest : public QObject {
  Q_OBJECT

 private slots:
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
    QString listed;
    fixture.when<TLevelpac>([&listed](TLevelpac* chooser) {
      listed = chooser->Liste->item(0)->text();
      const QRect item = chooser->Liste->visualItemRect(chooser->Liste->item(0));
      QTest::mouseClick(chooser->Liste->viewport(), Qt::LeftButton, {}, item.center());
      QTest::mouseClick(chooser->weiter, Qt::LeftButton);
    });
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(listed, QString("Größe – Café"));
    QCOMPARE(window.windowTitle(), QString("KRATOVAN plus - Größe – Café"));
    QCOMPARE(fixture.find<TCoolButton>("autorname")->text(), QString("Zoë ?"));
    QCOMPARE(fixture.find<TCoolButton>("titelname")->text(), QString("“Ärger” über ??"));
  }
};

QTEST_MAIN(PackTextsTest)
#include "pack_texts_test.moc"
