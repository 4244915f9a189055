// HelpWindow: a small window of our own that shows the game's help file (HTML)
// at a context number; a missing help file gives a clear message instead.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace kratovan {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows fileName scrolled to the anchor "context-<context>". False when the
  // file cannot be read (a message was shown).
  bool showContext(const QString& fileName, int context);

  QTextBrowser* browser = nullptr;
};

}  // namespace kratovan
