// The game's entry point: sets the application title and runs the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("KRATOVAN 98");
  QMainWindow window;
  window.setWindowTitle("KRATOVAN 98");
  window.show();
  return app.exec();
}
