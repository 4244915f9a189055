// The main window's clipboard: the system clipboard's text handed to the game
// session as UTF-8 (a paste), and the level the session copies put on it in
// the encoding of its collection. Reading and writing the text format is the
// session's; only QClipboard is here.
#include <QClipboard>
#include <QGuiApplication>

#include "main_window/tsokoban.h"
#include "ui/text_encoding.h"

namespace kratovan {

void Tsokoban::pasteClipboard() {
  const QString text = QGuiApplication::clipboard()->text();
  session_->paste(text.toUtf8().toStdString());
}

void Tsokoban::copyToClipboard(int key) {
  const std::optional<CopiedLevel> copied = session_->copyKey(key);
  if (copied) QGuiApplication::clipboard()->setText(decodedText(copied->text, copied->encoding));
}

}  // namespace kratovan
