// TImageButton: a button drawn entirely from pictures — normal, hover, pressed,
// after-release and disabled — that takes the size of the picture it shows. The
// word buttons of the main window's panels are image buttons. Knows nothing of
// the game; owns copies of its pictures.
#pragma once

#include <QImage>
#include <QWidget>

namespace kratovan {

class TImageButton : public QWidget {
  Q_OBJECT

 public:
  explicit TImageButton(QWidget* parent = nullptr);

  // Setting a picture copies it; the caller keeps its own. Setting the normal
  // picture also makes it the shown picture and resizes the button to it.
  void setBitmap(const QImage& picture);
  void setBitmapOver(const QImage& picture);
  void setBitmapDown(const QImage& picture);
  void setBitmapUp(const QImage& picture);
  void setBitmapDisabled(const QImage& picture);

  const QImage& Bitmap() const { return bitmap_; }
  const QImage& BitmapOver() const { return bitmapOver_; }
  const QImage& BitmapDown() const { return bitmapDown_; }
  const QImage& BitmapUp() const { return bitmapUp_; }
  const QImage& BitmapDisabled() const { return bitmapDisabled_; }
  // The picture paint draws while the button is enabled.
  const QImage& shownBitmap() const { return shownBitmap_; }

 signals:
  // A left press and release over the button (OnClick).
  void clicked();
  // A left press / release on the enabled button (OnMouseDown / OnMouseUp).
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage bitmapOver_;
  QImage bitmapDown_;
  QImage bitmapUp_;
  QImage bitmap_;
  QImage shownBitmap_;
  QImage bitmapDisabled_;
  // The picture on screen when it differs from shownBitmap_ (after a release).
  QImage drawnOverride_;
};

}  // namespace kratovan
