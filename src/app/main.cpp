// The game's entry point: sets the application title, creates the main window
// (which creates its dialogs) and runs the message loop until it closes. Runs in
// the working directory that holds the packs, files/ and the movie folders.
// KRATOVAN_QUIT_AFTER_MS=n closes every window n milliseconds after start, as
// the Exit button does; the install check uses it to stop the game it started.
#include <QApplication>
#include <QTimer>

#include "main_window/tsokoban.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("KRATOVAN 98");
  if (const int quitAfter = qEnvironmentVariableIntValue("KRATOVAN_QUIT_AFTER_MS"); quitAfter > 0) {
    QTimer::singleShot(quitAfter, &app, &QApplication::closeAllWindows);
  }
  kratovan::Tsokoban sokoban;
  if (!sokoban.started()) return 1;
  sokoban.showFullScreen();
  return app.exec();
}
