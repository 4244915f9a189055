#include "speed_button.h"

#include <QFocusEvent>
#include <QPainter>

#include "focus_frame.h"

namespace kratovan {

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Keys belong to the window, never to a picture button; the window gives it
  // the focus when Tab walks its controls.
  setFocusPolicy(Qt::NoFocus);
  resize(25, 25);
}

void TSpeedButton::setGlyph(const QImage& glyph) {
  glyph_ = glyph;
  update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const int imageWidth = glyph_.width() / 2;
  if (imageWidth == 0) return;
  // Left half while enabled, right half (the checkered copy) while disabled.
  const QRect source(isEnabled() ? 0 : imageWidth, 0, imageWidth, glyph_.height());
  QPoint corner((width() - imageWidth) / 2, (height() - glyph_.height()) / 2);
  // Held down, the image sinks one pixel right and down.
  if (isDown()) corner += QPoint(1, 1);
  painter.drawImage(corner, glyph_, source);
  if (showsFocusFrame()) paintFocusFrame(painter, rect());
}

void TSpeedButton::focusInEvent(QFocusEvent* event) {
  keyboardFocus_ = isKeyboardFocusReason(event->reason());
  update();
  QAbstractButton::focusInEvent(event);
}

void TSpeedButton::focusOutEvent(QFocusEvent* event) {
  keyboardFocus_ = false;
  update();
  QAbstractButton::focusOutEvent(event);
}

}  // namespace kratovan
