// ImageView: an image control of the main window (the board image, the title
// image, the side picture, the panel titles). It shows its own picture at (0, 0),
// or stretched to its size, and reports mouse presses and releases with the
// position relative to itself. Knows nothing of the game.
#pragma once

#include <QImage>
#include <QWidget>

namespace kratovan {

class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  // The picture this control owns; draw into it, then call update().
  QImage& picture() { return picture_; }
  const QImage& picture() const { return picture_; }
  // Replaces the picture; with autoSize the control takes the picture's size.
  void setPicture(const QImage& picture);
  void setAutoSize(bool on) { autoSize_ = on; }
  // Stretch: draw the picture scaled over the whole control.
  void setStretch(bool on) { stretch_ = on; update(); }

 signals:
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void mouseReleased(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
};

}  // namespace kratovan
