// The focus frame of the buttons: shown only while the keyboard gave a button
// the focus (Tab or Shift+Tab), never after a click, so the mouse sees the
// buttons as they always were. A white dashed frame on a black one, two pixels
// inside the button's edge, which reads on any face. Knows nothing of the game.
#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace kratovan {

// Whether a focus change of this reason shows the frame.
inline bool isKeyboardFocusReason(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

inline void paintFocusFrame(QPainter& painter, const QRect& rect) {
  const QRect frame = rect.adjusted(1, 1, -2, -2);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
  painter.drawRect(frame);
}

}  // namespace kratovan
