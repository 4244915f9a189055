/*
 * Measures the primary screen and places widgets by that size.
 */
#include "ui/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kratovan {

QSize screenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(800, 600);
}

// The widget must already have its final size; one 900 pixels wide on an 800-pixel screen goes to
// x = -50.
void centreOnScreen(QWidget& widget) {
  const QSize screen = screenSize();
  widget.move((screen.width() - widget.width()) / 2, (screen.height() - widget.height()) / 2);
}

}  // namespace kratovan
