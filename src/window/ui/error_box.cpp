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

namespace {

void showMessageBox(QWidget* parent, const QString& message, QMessageBox::Icon icon) {
  const ErrorBoxText shown = errorBoxText(message);
  if (shown.details.isEmpty()) {
    if (icon == QMessageBox::Critical) QMessageBox::critical(parent, QApplication::applicationName(), message);
    else QMessageBox::information(parent, QApplication::applicationName(), message);
    return;
  }
  QMessageBox box(icon, QApplication::applicationName(), shown.text, QMessageBox::Ok, parent);
  box.setDetailedText(shown.details);
  box.exec();
}

}  // namespace

void showErrorBox(QWidget* parent, const QString& message) { showMessageBox(parent, message, QMessageBox::Critical); }

void showNoticeBox(QWidget* parent, const QString& message) {
  showMessageBox(parent, message, QMessageBox::Information);
}

}  // namespace kratovan
