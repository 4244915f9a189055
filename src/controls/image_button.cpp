#include "controls/image_button.h"

namespace kratovan {
TImageButton::TImageButton(QWidget* parent) : QWidget(parent) { resize(50, 50); }
void TImageButton::setBitmap(const QImage& p) { bitmap_ = p; shownBitmap_ = p; resize(p.size()); update(); }
void TImageButton::setBitmapOver(const QImage& p) { bitmapOver_ = p; update(); }
void TImageButton::setBitmapDown(const QImage& p) { bitmapDown_ = p; update(); }
void TImageButton::setBitmapUp(const QImage& p) { bitmapUp_ = p; update(); }
void TImageButton::setBitmapDisabled(const QImage& p) { bitmapDisabled_ = p; update(); }
void TImageButton::paintEvent(QPaintEvent*) {}
void TImageButton::enterEvent(QEnterEvent*) {}
void TImageButton::leaveEvent(QEvent*) {}
void TImageButton::mousePressEvent(QMouseEvent*) {}
void TImageButton::mouseReleaseEvent(QMouseEvent*) {}
void TImageButton::mouseMoveEvent(QMouseEvent*) {}
}  // namespace kratovan
