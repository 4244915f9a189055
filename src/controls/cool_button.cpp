#include "cool_button.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "focus_frame.h"

namespace kratovan {

TCoolButton::TCoolButton(QWidget* parent) : QAbstractButton(parent) {
  // The face is painted completely by paintEvent, and the pressed look relies on
  // the previous picture, so the parent must not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Like a tool button it never takes the keyboard focus by a click: the keys
  // belong to the window, which gives it the focus when Tab walks its controls.
  setFocusPolicy(Qt::NoFocus);
  resize(25, 25);
}

void TCoolButton::setFarbevor(const QColor& colour) {
  farbevor_ = colour;
  update();
}

void TCoolButton::setFarbehin(const QColor& colour) {
  farbehin_ = colour;
  update();
}

void TCoolButton::setFarbepressed(const QColor& colour) {
  farbepressed_ = colour;
  update();
}

void TCoolButton::setFarbeSchatten(const QColor& colour) {
  farbeSchatten_ = colour;
  update();
}

void TCoolButton::setElideMode(Qt::TextElideMode mode) {
  elideMode_ = mode;
  update();
}

QString TCoolButton::shownText() const {
  const QFontMetrics metrics(font());
  // Centred, the caption and its shadow keep inside the face when the caption
  // leaves the shadow's width free on both sides.
  const int room = width() - 2 * kShadowWidth;
  if (elideMode_ == Qt::ElideNone || metrics.horizontalAdvance(text()) <= room) return text();
  return metrics.elidedText(text(), elideMode_, room);
}

void TCoolButton::paintEvent(QPaintEvent* event) {
  const bool fresh = prepareFace();
  QPainter face(&face_);
  face.setFont(font());
  const QFontMetrics metrics(font());
  const QString caption = shownText();
  const QSize textSize(metrics.horizontalAdvance(caption), metrics.height());
  // Integer division truncates toward zero, also for a caption wider than the face.
  const QPoint origin((width() - textSize.width()) / 2, (height() - textSize.height()) / 2);
  // A face that has never been painted at this size shows the normal look
  // before the pressed look is laid over it.
  if (fresh || !isDown()) paintNormalLook(face, caption, origin, metrics.ascent());
  if (isDown()) paintPressedLook(face, caption, origin, textSize, metrics.ascent());
  face.end();

  QPainter screen(this);
  screen.setClipRegion(event->region());
  screen.drawImage(0, 0, face_);
  if (showsFocusFrame()) paintFocusFrame(screen, rect());
}

void TCoolButton::focusInEvent(QFocusEvent* event) {
  keyboardFocus_ = isKeyboardFocusReason(event->reason());
  update();
  QAbstractButton::focusInEvent(event);
}

void TCoolButton::focusOutEvent(QFocusEvent* event) {
  keyboardFocus_ = false;
  update();
  QAbstractButton::focusOutEvent(event);
}

bool TCoolButton::prepareFace() {
  const qreal ratio = devicePixelRatio();
  const QSize pixels = size() * ratio;
  if (!face_.isNull() && face_.size() == pixels) return false;
  face_ = QImage(pixels, QImage::Format_RGB32);
  face_.setDevicePixelRatio(ratio);
  return true;
}

void TCoolButton::paintNormalLook(QPainter& face, const QString& caption, QPoint origin, int ascent) {
  face.fillRect(rect(), farbehin_);
  const QPoint baseline = origin + QPoint(0, ascent);
  face.setBackgroundMode(Qt::TransparentMode);
  face.setPen(farbeSchatten_);
  face.drawText(baseline + QPoint(1, 1), caption);
  face.drawText(baseline + QPoint(2, 2), caption);
  face.setPen(farbevor_);
  face.drawText(baseline, caption);
}

void TCoolButton::paintPressedLook(QPainter& face, const QString& caption, QPoint origin, QSize textSize,
                                   int ascent) {
  const QColor colours[3] = {farbehin_, farbehin_, farbepressed_};
  for (int step = 0; step < 3; ++step) {
    const QPoint corner = origin + QPoint(step, step);
    // Each caption sits on an opaque background of the face colour, as large
    // as the text, which wipes whatever the earlier picture showed there.
    face.fillRect(QRect(corner, textSize), farbehin_);
    face.setPen(colours[step]);
    face.drawText(corner + QPoint(0, ascent), caption);
  }
}

}  // namespace kratovan
