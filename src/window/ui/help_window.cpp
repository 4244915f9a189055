#include "ui/help_window.h"

#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kratovan {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("KRATOVAN plus - Help");
  resize(620, 520);
  browser = new QTextBrowser(this);
  browser->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
}

bool HelpWindow::showContext(const QString& fileName, int context) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    QMessageBox::warning(parentWidget(), "KRATOVAN 98",
                         "The help file \"" + fileName + "\" cannot be opened: " + file.errorString());
    return false;
  }
  browser->setHtml(QString::fromUtf8(file.readAll()));
  browser->scrollToAnchor("context-" + QString::number(context));
  show();
  raise();
  return true;
}

}  // namespace kratovan
