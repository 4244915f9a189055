// The translation files against the window's sources: lupdate is run over
// src/window and src/app into a copy of each translations/*.ts, so that texts
// added to the code since the file was last brought up to date count too. Every
// text must have a finished translation that keeps the placeholders (%1, %2,
// ...), and the words of the block-letter buttons and titles must be letters the
// block font has. A failure lists each text by file, line and context; the
// README tells how to bring the file up to date and fill it in.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "ui/block_font.h"

using namespace kratovan;

namespace {

struct Message {
  QString context;
  QString location;  // "src/window/ui/error_box.cpp:16"
  QString source;
  QString translation;
  bool finished = false;
};

// The messages of a .ts file; a location names its file relative to the source tree.
QList<Message> readMessages(const QString& path) {
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) messages << message;
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      message = Message{context, {}, {}, {}, false};
    } else if (xml.name() == QLatin1String("location") && message.location.isEmpty()) {
      const QString file = QDir::cleanPath(QFileInfo(path).dir().filePath(xml.attributes().value("filename").toString()));
      message.location = QDir(KRATOVAN_SOURCE_DIR).relativeFilePath(file) + ":" + xml.attributes().value("line").toString();
    } else if (xml.name() == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value("type").toString();
      message.translation = xml.readElementText();
      message.finished = type.isEmpty() && !message.translation.isEmpty();
    }
  }
  return messages;
}

QSet<QString> placeholders(const QString& text) {
  QSet<QString> found;
  static const QRegularExpression placeholder("%\\d");
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
  return found;
}

// The words of the block-letter pictures are written in capitals in the code.
bool isBlockWord(const QString& source) {
  static const QRegularExpression capitals("^[A-Z][A-Z ]*$");
  return capitals.match(source).hasMatch();
}

}  // namespace

class TranslationFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextOfTheSourcesHasItsTranslation() {
    const QStringList tsFiles = QDir(QString(KRATOVAN_SOURCE_DIR) + "/translations").entryList({"*.ts"});
    QVERIFY(tsFiles.contains("kratovan_de.ts"));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const QString& name : tsFiles) {
      // The copy sits where the original does relative to the sources, so
      // that its locations read the same.
      QDir(work.path()).mkpath("translations");
      const QString copy = work.path() + "/translations/" + name;
      QVERIFY(QFile::copy(QString(KRATOVAN_SOURCE_DIR) + "/translations/" + name, copy));
      QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
      QProcess lupdate;
      lupdate.setWorkingDirectory(KRATOVAN_SOURCE_DIR);
      lupdate.start(KRATOVAN_LUPDATE, {"-silent", "-locations", "absolute", "-no-obsolete", "src/window", "src/app",
                                       "-ts", copy});
      QVERIFY(lupdate.waitForFinished(120000));
      QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

      const QList<Message> messages = readMessages(copy);
      QVERIFY(messages.size() > 50);
      QStringList problems;
      for (const Message& m : messages) {
        const QString where = m.location + " [" + m.context + "] \"" + m.source + "\"";
        if (!m.finished) {
          problems << where + ": no translation";
          continue;
        }
        if (placeholders(m.source) != placeholders(m.translation)) {
          problems << where + ": the translation \"" + m.translation + "\" has other placeholders";
        }
        if (isBlockWord(m.source)) {
          for (QChar c : m.translation) {
            if (!BlockFont::hasGlyph(c)) problems << where + ": the block font has no letter '" + c + "'";
          }
        }
      }
      QVERIFY2(problems.isEmpty(), qPrintable("\n" + name + ":\n  " + problems.join("\n  ")));
    }
  }
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "translation_files_test.moc"
