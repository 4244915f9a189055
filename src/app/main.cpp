// The game's entry point: sets the application title, installs the language
// (the setting look/language, else the system's locale), creates the main window
// (which creates its dialogs) and runs the message loop until it closes. Runs in
// the working directory that holds the packs, files/ and the movie folders.
// KRATOVAN_QUIT_AFTER_MS=n closes every window n milliseconds after start, as
// the Exit button does; the install check uses it to stop the game it started.
#include <QApplication>
#include <QTimer>

#include "main_window/tsokoban.h"
#include "ui/language.h"

namespace {

// How often a quit that has begun closes what is still open.
constexpr int kQuitRepeatMs = 50;

// Quits n milliseconds after start, whatever dialog is open then: a modal
// dialog is closed first (its loop returns as if it was cancelled), then every
// window, and the message loops are told to end. A dialog that the interrupted
// handler opens afterwards is closed the same way at the next repeat, so the
// process always ends.
void quitAfter(QApplication& app, int milliseconds) {
  auto* timer = new QTimer(&app);
  timer->setInterval(milliseconds);
  QObject::connect(timer, &QTimer::timeout, &app, [timer] {
    timer->setInterval(kQuitRepeatMs);
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
  });
  timer->start();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("KRATOVAN 98");
  if (const int milliseconds = qEnvironmentVariableIntValue("KRATOVAN_QUIT_AFTER_MS"); milliseconds > 0) {
    quitAfter(app, milliseconds);
  }
  // Without its translation the game runs in English, as it does in an English locale.
  const kratovan::InstalledLanguage language(kratovan::configuredLanguage());
  kratovan::Tsokoban sokoban;
  if (!sokoban.started()) return 1;
  sokoban.showFullScreen();
  return app.exec();
}
