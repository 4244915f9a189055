// TImageButton: a button drawn entirely from pictures — normal, hover, pressed,
// after-release and disabled — that takes the size of the picture it shows. The
// word buttons of the main window's panels are image buttons. Knows nothing of
// the game; owns copies of its pictures.
#pragma once

#include <QColor>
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

  // Emits clicked() if the button is enabled, as a press and release of the
  // mouse over it would (a key that presses the button).
  void click();
  // Whether the focus frame is shown: the keyboard gave the button the focus.
  bool showsFocusFrame() const { return keyboardFocus_ && hasFocus(); }

  // The colour the whole area is filled with before a picture is drawn; the
  // system's button-face colour unless set.
  QColor brushColor() const { return brushColor_; }
  void setBrushColor(const QColor& colour);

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
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void cursorEntered();
  void cursorLeft();
  // Makes `picture` the shown picture, resizes to it and paints at once.
  void showPicture(const QImage& picture);
  // Paints at once, as the platform would for a state change; a disabled button
  // with a disabled picture first takes that picture's size.
  void paintNow();
  void resizeTo(const QImage& picture);
  // The first paint takes the normal picture if nothing has been shown yet.
  void ensureShown();
  // Resizes to `picture` and draws it once without making it the shown
  // picture: the next paint, whatever its cause, shows shownBitmap again.
  void drawOnce(const QImage& picture);
  // Whether this button is the topmost widget at a screen position, disabled
  // widgets included.
  bool isUnder(QPointF globalPos) const;

  QImage bitmapOver_;
  QImage bitmapDown_;
  QImage bitmapUp_;
  QImage bitmap_;
  QImage shownBitmap_;
  QImage bitmapDisabled_;
  // The picture the current paint draws in place of shownBitmap_ (during the
  // one paint after a release); null otherwise.
  const QImage* drawnOverride_ = nullptr;
  QColor brushColor_;
  // Whether the cursor was last seen over the button (enter and leave come in
  // pairs, also when they are noticed while a mouse button is held).
  bool cursorInside_ = false;
  // A left press on the button whose release has not come yet.
  bool leftHeld_ = false;
  bool keyboardFocus_ = false;
};

}  // namespace kratovan
