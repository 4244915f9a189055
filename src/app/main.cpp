// The game's entry point: sets the application title, creates the main window
// (which creates its dialogs) and runs the message loop until it closes. Runs in
// the working directory that holds the packs, files/ and the movie folders.
#include <QApplication>

#include "ui/tsokoban.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("KRATOVAN 98");
  kratovan::Tsokoban sokoban;
  if (!sokoban.started()) return 1;
  sokoban.showFullScreen();
  return app.exec();
}
