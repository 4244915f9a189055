#include "image_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "accessible_buttons.h"
#include "focus_frame.h"

namespace kratovan {

namespace {

// A picture with no width counts as absent.
bool isEmpty(const QImage& picture) { return picture.width() == 0; }

}  // namespace

TImageButton::TImageButton(QWidget* parent) : QWidget(parent) {
  // Every paint fills the whole area before drawing the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  brushColor_ = palette().color(QPalette::Button);
  resize(50, 50);
  installAccessibleButtons();
}

void TImageButton::click() {
  if (isEnabled()) emit clicked();
}

void TImageButton::focusInEvent(QFocusEvent* event) {
  keyboardFocus_ = isKeyboardFocusReason(event->reason());
  update();
  QWidget::focusInEvent(event);
}

void TImageButton::focusOutEvent(QFocusEvent* event) {
  keyboardFocus_ = false;
  update();
  QWidget::focusOutEvent(event);
}

void TImageButton::setBitmap(const QImage& picture) {
  bitmap_ = picture;
  shownBitmap_ = picture;
  resizeTo(picture);
  paintNow();
}

void TImageButton::setBitmapOver(const QImage& picture) {
  bitmapOver_ = picture;
  paintNow();
}

void TImageButton::setBitmapDown(const QImage& picture) {
  bitmapDown_ = picture;
  paintNow();
}

void TImageButton::setBitmapUp(const QImage& picture) {
  bitmapUp_ = picture;
  paintNow();
}

void TImageButton::setBitmapDisabled(const QImage& picture) {
  bitmapDisabled_ = picture;
  paintNow();
}

void TImageButton::setBrushColor(const QColor& colour) {
  brushColor_ = colour;
  update();
}

void TImageButton::paintEvent(QPaintEvent*) {
  ensureShown();
  QPainter painter(this);
  painter.fillRect(rect(), brushColor_);
  if (drawnOverride_ != nullptr) {
    painter.drawImage(0, 0, *drawnOverride_);
  } else if (!isEnabled() && !isEmpty(bitmapDisabled_)) {
    painter.drawImage(0, 0, bitmapDisabled_);
  } else {
    painter.drawImage(0, 0, shownBitmap_);
  }
  if (showsFocusFrame()) paintFocusFrame(painter, rect());
}

void TImageButton::enterEvent(QEnterEvent*) {
  if (cursorInside_) return;
  cursorInside_ = true;
  cursorEntered();
}

void TImageButton::leaveEvent(QEvent*) {
  if (!cursorInside_) return;
  cursorInside_ = false;
  cursorLeft();
}

void TImageButton::mousePressEvent(QMouseEvent* event) {
  // Every press stays with the button (accepted), so none reaches the parent.
  if (event->button() != Qt::LeftButton || !isEnabled()) return;
  leftHeld_ = true;
  const QPoint at = event->position().toPoint();
  const QPointer<TImageButton> alive(this);
  emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
  if (alive.isNull() || !isEnabled()) return;
  if (!isEmpty(bitmapDown_)) showPicture(bitmapDown_);
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool pressedHere = leftHeld_;
  leftHeld_ = false;
  if (!isEnabled()) return;
  const QPoint at = event->position().toPoint();
  const QPointer<TImageButton> alive(this);
  // The click comes first, while the shown picture (after a press, the pressed
  // picture) is on screen.
  if (pressedHere && rect().contains(at)) {
    repaint();
    emit clicked();
    if (alive.isNull() || !isEnabled()) return;
  }
  emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
  if (alive.isNull() || !isEnabled()) return;
  if (!isEmpty(bitmapUp_)) {
    drawOnce(isUnder(event->globalPosition()) ? bitmapUp_ : bitmap_);
  } else {
    // Without a release picture the hover picture stands in for it (a cursor
    // elsewhere brings the leave right after the release).
    drawOnce(isEmpty(bitmapOver_) ? bitmap_ : bitmapOver_);
  }
}

void TImageButton::mouseMoveEvent(QMouseEvent* event) {
  // While a mouse button is held the window reports no enter or leave to the
  // button, so the cursor is followed here.
  if (event->buttons() == Qt::NoButton) return;
  const bool inside = isUnder(event->globalPosition());
  if (inside == cursorInside_) return;
  cursorInside_ = inside;
  if (inside) {
    cursorEntered();
  } else {
    cursorLeft();
  }
}

void TImageButton::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  if (isEnabled()) {
    // Back to the size of the picture an enabled button shows.
    ensureShown();
    if (!isEmpty(shownBitmap_)) resizeTo(shownBitmap_);
  } else {
    leftHeld_ = false;
  }
  paintNow();
}

void TImageButton::cursorEntered() {
  if (isEnabled() && !isEmpty(bitmapOver_)) showPicture(bitmapOver_);
}

void TImageButton::cursorLeft() {
  if (isEnabled() && !isEmpty(bitmap_)) showPicture(bitmap_);
}

void TImageButton::showPicture(const QImage& picture) {
  shownBitmap_ = picture;
  resizeTo(picture);
  paintNow();
}

void TImageButton::paintNow() {
  if (!isEnabled() && !isEmpty(bitmapDisabled_)) resizeTo(bitmapDisabled_);
  repaint();
}

void TImageButton::resizeTo(const QImage& picture) { resize(picture.size()); }

void TImageButton::ensureShown() {
  if (isEmpty(shownBitmap_)) shownBitmap_ = bitmap_;
}

void TImageButton::drawOnce(const QImage& picture) {
  // An absent picture would shrink the button to nothing; it keeps its look.
  if (isEmpty(picture)) return;
  resizeTo(picture);
  drawnOverride_ = &picture;
  // The repaint also takes in whatever the resize left to be painted, so no
  // later paint of the resize brings back the shown picture.
  repaint();
  drawnOverride_ = nullptr;
}

bool TImageButton::isUnder(QPointF globalPos) const {
  return QApplication::widgetAt(globalPos.toPoint()) == this;
}

}  // namespace kratovan
