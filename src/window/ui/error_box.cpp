#include "ui/error_box.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>

namespace kratovan {

ErrorBoxText errorBoxText(const QString& message) {
  const QStringList lines = message.split('\n');
  if (lines.size() <= kMaxWholeLines) return {message, QString()};
  // The count with thousands separators, as the rest of the box is English.
  const QString more = QLocale(QLocale::English, QLocale::UnitedStates).toString(lines.size() - kShownLines);
  return {lines.first(kShownLines).join('\n') + "\nand " + more + " more", message};
}

void showErrorBox(QWidget* parent, const QString& message) {
  const ErrorBoxText shown = errorBoxText(message);
  if (shown.details.isEmpty()) {
    QMessageBox::critical(parent, QApplication::applicationName(), message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), shown.text, QMessageBox::Ok, parent);
  box.setDetailedText(shown.details);
  box.exec();
}

}  // namespace kratovan
