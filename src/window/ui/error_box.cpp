#include "ui/error_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>

namespace kratovan {

ErrorBoxText errorBoxText(const QString& message) {
  const QStringList lines = message.split('\n');
  if (lines.size() <= kMaxWholeLines) return {message, QString()};
  // The count with thousands separators as the box's language writes them:
  // the default locale's when the line is translated, else English ones.
  const char* const english = QT_TRANSLATE_NOOP("kratovan::ErrorBox", "and %1 more");
  const QString line = QCoreApplication::translate("kratovan::ErrorBox", english);
  const QLocale locale = line != english ? QLocale() : QLocale(QLocale::English, QLocale::UnitedStates);
  return {lines.first(kShownLines).join('\n') + "\n" + line.arg(locale.toString(lines.size() - kShownLines)),
          message};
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
