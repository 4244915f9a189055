#include "ui/core_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace kratovan {
namespace {

const char* const kContext = "kratovan::core";
// Parts of parts are translated at most this deep.
constexpr int kMaxDepth = 4;

// The core's messages, exactly as it writes them, %1, %2, ... standing for the
// parts it fills in. A whole message that is one of these is translated; so is
// each part filled in, and each line of a message of several lines that matches
// none as a whole.
const char* const kTemplates[] = {
    // the game session
    QT_TRANSLATE_NOOP("kratovan::core", "Resumed at move %1"),
    QT_TRANSLATE_NOOP("kratovan::core", "Solution: %1 moves, %2 pushes \u2014 Ctrl+Y plays it in the game"),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "The solver found a solution of %1 moves, but after the %2 moves made it does not fit into "
                      "the game's history of %3 moves."),
    QT_TRANSLATE_NOOP("kratovan::core", "The solution was kept in the records, but its movie could not be saved: %1"),
    QT_TRANSLATE_NOOP("kratovan::core", "The moves made on this level could not be kept: %1"),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "The records of this level hold a solution that does not solve it, which is not shown:"),
    QT_TRANSLATE_NOOP("kratovan::core", "The clipboard holds no Sokoban level to play: nothing was changed."),
    QT_TRANSLATE_NOOP("kratovan::core", "The solution of level %1 (line %2) is refused: %3"),
    QT_TRANSLATE_NOOP("kratovan::core", "This level cannot be copied: %1"),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "The title or the author of this level holds a line end, so it cannot be copied"),
    QT_TRANSLATE_NOOP("kratovan::core", "A level of this collection cannot be played:"),
    QT_TRANSLATE_NOOP("kratovan::core", "Some levels of this collection cannot be played:"),
    QT_TRANSLATE_NOOP("kratovan::core", "No level of the file \"%1\" can be played:"),
    QT_TRANSLATE_NOOP("kratovan::core", "Level %1 of \"%2\" cannot be played: %3"),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "The movies and records of the level packs bundled before could not all be carried over to "
                      "the collections that replaced them:"),
    // the level editor: its checks, the live solver's answer, the level as text
    QT_TRANSLATE_NOOP("kratovan::core", "1 box"),
    QT_TRANSLATE_NOOP("kratovan::core", "1 goal"),
    QT_TRANSLATE_NOOP("kratovan::core", "one keeper"),
    QT_TRANSLATE_NOOP("kratovan::core", "no keeper yet"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1, %2: a level needs both"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1, %2: too few boxes"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1, %2: every goal is covered already"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1, %2 (%3 to spare)"),
    QT_TRANSLATE_NOOP("kratovan::core", "1 box, 1 goal"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1 boxes, %2 goals"),
    QT_TRANSLATE_NOOP("kratovan::core", "reach: place the keeper first"),
    QT_TRANSLATE_NOOP("kratovan::core", "every box and goal within reach"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1 and %2 out of the keeper's reach"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1 out of the keeper's reach"),
    QT_TRANSLATE_NOOP("kratovan::core", "outer wall: place the keeper first"),
    QT_TRANSLATE_NOOP("kratovan::core", "the outer wall is open: the outside counts as wall"),
    QT_TRANSLATE_NOOP("kratovan::core", "the outer wall is closed"),
    QT_TRANSLATE_NOOP("kratovan::core", "dead squares: place the keeper first"),
    QT_TRANSLATE_NOOP("kratovan::core", "no dead squares"),
    QT_TRANSLATE_NOOP("kratovan::core", "1 dead square marked"),
    QT_TRANSLATE_NOOP("kratovan::core", "checking after a pause in editing"),
    QT_TRANSLATE_NOOP("kratovan::core", "not checked: mend the problems above"),
    QT_TRANSLATE_NOOP("kratovan::core", "searching for a solution"),
    QT_TRANSLATE_NOOP("kratovan::core", "solvable: %1 moves, %2 pushes"),
    QT_TRANSLATE_NOOP("kratovan::core", "unsolvable (proven)"),
    QT_TRANSLATE_NOOP("kratovan::core", "not solved within the memory limit"),
    QT_TRANSLATE_NOOP("kratovan::core", "not solved within %1 s"),
    QT_TRANSLATE_NOOP("kratovan::core", "not checked: %1"),
    QT_TRANSLATE_NOOP("kratovan::core", "The level has no keeper yet."),
    QT_TRANSLATE_NOOP("kratovan::core", "The level cannot be written as text: %1"),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "Row %1 of the level holds no wall, so its text would not read back as a level: close the "
                      "outer wall (Normalise does)."),
    // the solver
    QT_TRANSLATE_NOOP("kratovan::core", "There is nothing to solve: no goal is left uncovered."),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "This position cannot be solved: %1. Take back moves (Backspace) until the marks are gone."),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "No hint: this position cannot be solved: %1. Take back moves (Backspace) until the marks "
                      "are gone."),
    QT_TRANSLATE_NOOP("kratovan::core", "a marked box stands where no push can bring it to a goal"),
    QT_TRANSLATE_NOOP("kratovan::core", "a marked box is off a goal and can never be moved again"),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "the marked boxes fence off an area that needs a box moved, and none of them can move"),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "This position cannot be solved: the solver searched every position that can be reached "
                      "from here (%1). Take back moves (Backspace) and try again."),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "No hint: this position cannot be solved: the solver searched every position that can be "
                      "reached from here (%1). Take back moves (Backspace) and try again."),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "The solver gave up %1 (%2 searched) without finding a solution. The position may still be "
                      "solvable."),
    QT_TRANSLATE_NOOP("kratovan::core",
                      "No hint: the solver gave up %1 (%2 searched) without finding a solution. The position may "
                      "still be solvable."),
    QT_TRANSLATE_NOOP("kratovan::core", "at its memory limit of %1 MB"),
    QT_TRANSLATE_NOOP("kratovan::core", "after %1"),
    QT_TRANSLATE_NOOP("kratovan::core", "1 position"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1 positions"),
    QT_TRANSLATE_NOOP("kratovan::core", "The solver ran out of memory."),
    QT_TRANSLATE_NOOP("kratovan::core", "The solver failed: %1"),
    // files
    QT_TRANSLATE_NOOP("kratovan::core", "Cannot open file %1: %2"),
    QT_TRANSLATE_NOOP("kratovan::core", "Cannot read file %1: %2"),
    QT_TRANSLATE_NOOP("kratovan::core", "Cannot write file %1: %2"),
    QT_TRANSLATE_NOOP("kratovan::core", "it is %1, not a regular file"),
    QT_TRANSLATE_NOOP("kratovan::core", "it is larger than %1"),
    QT_TRANSLATE_NOOP("kratovan::core", "it is a folder"),
    QT_TRANSLATE_NOOP("kratovan::core", "it is not a regular file"),
    QT_TRANSLATE_NOOP("kratovan::core", "it is read-only, so it is not replaced"),
    QT_TRANSLATE_NOOP("kratovan::core", "it names no file"),
    QT_TRANSLATE_NOOP("kratovan::core", "a folder"),
    QT_TRANSLATE_NOOP("kratovan::core", "a named pipe"),
    QT_TRANSLATE_NOOP("kratovan::core", "a device"),
    QT_TRANSLATE_NOOP("kratovan::core", "a socket"),
};

// Counts: a number and what it counts, the parts of the messages above. Their
// %1 stands for a number only, so that a longer message that merely ends in the
// same words ("3 boxes but 4 goals") is not taken for one.
const char* const kCountTemplates[] = {
    QT_TRANSLATE_NOOP("kratovan::core", "%1 boxes"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1 goals"),
    QT_TRANSLATE_NOOP("kratovan::core", "%1 dead squares marked"),
};

struct Pattern {
  QString source;
  QRegularExpression match;  // the source with each %n a lazy capture (a number in a count), anchored
  std::vector<int> numbers;  // the placeholder of each capture, in order
};

// The templates as patterns, the longest fixed text first, so that a specific
// template wins over a shorter one that also matches.
const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> all = [] {
    std::vector<Pattern> made;
    static const QRegularExpression placeholder("%(\\d)");
    auto add = [&](const char* text, const QString& capture) {
      const QString source = QString::fromUtf8(text);
      if (!source.contains(placeholder)) return;
      Pattern pattern{source, {}, {}};
      QString expression = "^";
      qsizetype at = 0;
      for (const QRegularExpressionMatch& found : placeholder.globalMatch(source)) {
        expression += QRegularExpression::escape(source.mid(at, found.capturedStart() - at)) + capture;
        pattern.numbers.push_back(found.captured(1).toInt());
        at = found.capturedEnd();
      }
      expression += QRegularExpression::escape(source.mid(at)) + "$";
      pattern.match = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
      made.push_back(std::move(pattern));
    };
    for (const char* text : kTemplates) add(text, "(.+?)");
    for (const char* text : kCountTemplates) add(text, "(\\d[\\d,.]*)");
    auto fixedLength = [](const Pattern& p) { return p.source.size() - 2 * static_cast<qsizetype>(p.numbers.size()); };
    std::stable_sort(made.begin(), made.end(),
                     [&](const Pattern& a, const Pattern& b) { return fixedLength(a) > fixedLength(b); });
    return made;
  }();
  return all;
}

QString translate(const QString& source) {
  return QCoreApplication::translate(kContext, source.toUtf8().constData());
}

// A number as the core writes it ("1,234,567", "1024", "3.2", with " s" or " MB"),
// written as the default locale writes numbers; anything else unchanged.
QString localNumber(const QString& part) {
  static const QRegularExpression number("^(\\d+(?:,\\d{3})*|\\d+\\.\\d+)( s| MB)?$");
  const QRegularExpressionMatch found = number.match(part);
  if (!found.hasMatch()) return part;
  QString digits = found.captured(1);
  const QLocale locale;
  QString written;
  if (digits.contains('.')) {
    written = locale.toString(digits.toDouble(), 'f', static_cast<int>(digits.size() - digits.indexOf('.') - 1));
  } else {
    written = locale.toString(digits.remove(',').toULongLong());
  }
  return written + found.captured(2);
}

// Replaces %n of translation with parts[n].
QString filled(const QString& translation, const std::vector<QString>& parts) {
  QString text;
  for (qsizetype i = 0; i < translation.size(); ++i) {
    const QChar c = translation[i];
    if (c == '%' && i + 1 < translation.size() && translation[i + 1].isDigit()) {
      const auto n = static_cast<std::size_t>(translation[i + 1].digitValue());
      if (n < parts.size()) {
        text += parts[n];
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

QString translated(const QString& message, int depth) {
  const QString whole = translate(message);
  if (whole != message) return whole;
  if (depth > kMaxDepth) return message;
  for (const Pattern& pattern : patterns()) {
    const QRegularExpressionMatch found = pattern.match.match(message);
    if (!found.hasMatch()) continue;
    const QString translation = translate(pattern.source);
    if (translation == pattern.source) return message;  // no translation: as the core wrote it
    std::vector<QString> parts(10);
    for (std::size_t i = 0; i < pattern.numbers.size(); ++i) {
      const QString part = found.captured(static_cast<int>(i) + 1);
      parts[static_cast<std::size_t>(pattern.numbers[i])] = localNumber(translated(part, depth + 1));
    }
    return filled(translation, parts);
  }
  if (message.contains('\n')) {
    QStringList lines = message.split('\n');
    for (QString& line : lines) line = translated(line, depth + 1);
    return lines.join('\n');
  }
  return message;
}

}  // namespace

QString translatedCoreMessage(const std::string& message) { return translated(QString::fromStdString(message), 0); }

QStringList coreMessageTemplates() {
  QStringList all;
  for (const char* text : kTemplates) all << QString::fromUtf8(text);
  for (const char* text : kCountTemplates) all << QString::fromUtf8(text);
  return all;
}

}  // namespace kratovan
