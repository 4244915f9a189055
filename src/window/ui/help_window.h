// HelpWindow: a small window of our own that shows the game's help file (HTML)
// at a context number, with what only the running game knows filled in (the
// working directory, the open pack's movie folder); a missing help file gives a
// clear message instead. Escape closes it.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QTextBrowser;

namespace kratovan {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Placeholders of the help text and what they stand for (plain text).
  using Fills = QList<QPair<QString, QString>>;

  // Shows fileName scrolled to the anchor "context-<context>", each placeholder
  // replaced by its text. False when the file cannot be read (a message was
  // shown).
  bool showContext(const QString& fileName, int context, const Fills& fills = {});

  QTextBrowser* browser = nullptr;
};

}  // namespace kratovan
