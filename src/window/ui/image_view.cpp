#include "ui/image_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace kratovan {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setPicture(const QImage& picture) {
  picture_ = picture;
  if (autoSize_) resize(picture_.size());
  update();
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Qt does not erase an opaque widget before painting, so the empty case must fill the area
  // itself.
  if (picture_.isNull()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  if (stretch_) painter.drawImage(rect(), picture_);
  else painter.drawImage(0, 0, picture_);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mouseReleased(event->button(), at.x(), at.y());
}

}  // namespace kratovan
