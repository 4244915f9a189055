#include "ui/help_window.h"

#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "io/input_file.h"
#include "ui/core_messages.h"

namespace kratovan {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("KRATOVAN plus - Help"));
  resize(620, 520);
  browser = new QTextBrowser(this);
  browser->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
}

bool HelpWindow::showContext(const QString& fileName, int context, const Fills& fills) {
  // Read by the core's reader: only a regular file of a bounded size, so that a
  // named pipe in its place cannot hang the game.
  const auto text = readInputFile(QFile::encodeName(fileName).toStdString(), kMaxInputSize, InputKind::kRegularFile);
  if (!text.isOk()) {
    QMessageBox::warning(parentWidget(), "KRATOVAN 98", translatedCoreMessage(text.message()));
    return false;
  }
  QString html = QString::fromUtf8(text.value());
  for (const auto& [placeholder, value] : fills) html.replace(placeholder, value.toHtmlEscaped());
  browser->setHtml(html);
  browser->scrollToAnchor("context-" + QString::number(context));
  show();
  raise();
  return true;
}

}  // namespace kratovan
