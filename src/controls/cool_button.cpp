#include "controls/cool_button.h"

namespace kratovan {
TCoolButton::TCoolButton(QWidget* parent) : QAbstractButton(parent) {}
void TCoolButton::setFarbevor(const QColor& c) { farbevor_ = c; update(); }
void TCoolButton::setFarbehin(const QColor& c) { farbehin_ = c; update(); }
void TCoolButton::setFarbepressed(const QColor& c) { farbepressed_ = c; update(); }
void TCoolButton::setFarbeSchatten(const QColor& c) { farbeSchatten_ = c; update(); }
void TCoolButton::paintEvent(QPaintEvent*) {}
}  // namespace kratovan
