// The window's error box: a critical message box titled with the application's
// name, for the errors the main window shows. A message of many lines (one line a
// level that cannot be played, thousands in a large collection) shows only its
// first lines and how many more there are, the whole message in the box's
// details, so that the box and its Ok button stay on a small screen; a shorter
// message shows exactly as QMessageBox::critical shows it. A notice that is no
// error takes the same box with the information icon.
#pragma once

#include <QString>

class QWidget;

namespace kratovan {

// Longer messages are cut to their first kShownLines lines.
constexpr int kMaxWholeLines = 12;
constexpr int kShownLines = 10;

// What the box shows of a message: its text, and the details (the whole
// message) when the text is cut; no details for a message shown whole.
struct ErrorBoxText {
  QString text;
  QString details;
};
ErrorBoxText errorBoxText(const QString& message);

// Shows message in a modal error box over parent; returns once it is closed.
void showErrorBox(QWidget* parent, const QString& message);
// The same box for a notice, with the information icon.
void showNoticeBox(QWidget* parent, const QString& message);

}  // namespace kratovan
