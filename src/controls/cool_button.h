// TCoolButton: a push button that paints its whole face from four colours — a
// flat face with the caption centred and a two-pixel drop shadow, and while held
// down the caption moved two pixels right and down. The main window uses it for
// captions, read-outs and the level number buttons; it knows nothing of the game.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>

class QPainter;

namespace kratovan {

class TCoolButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TCoolButton(QWidget* parent = nullptr);

  // Caption colour of the normal look.
  QColor Farbevor() const { return farbevor_; }
  void setFarbevor(const QColor& colour);
  // Face colour; also the caption's shadow colour in the pressed look.
  QColor Farbehin() const { return farbehin_; }
  void setFarbehin(const QColor& colour);
  // Caption colour of the pressed look.
  QColor Farbepressed() const { return farbepressed_; }
  void setFarbepressed(const QColor& colour);
  // Shadow colour of the caption in the normal look.
  QColor FarbeSchatten() const { return farbeSchatten_; }
  void setFarbeSchatten(const QColor& colour);

  QSize sizeHint() const override { return {25, 25}; }
  // Whether the focus frame is shown: the keyboard gave the button the focus.
  bool showsFocusFrame() const { return keyboardFocus_ && hasFocus(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Makes the face store match the widget's size; true if it was created anew.
  bool prepareFace();
  void paintNormalLook(QPainter& face, QPoint origin, int ascent);
  void paintPressedLook(QPainter& face, QPoint origin, QSize textSize, int ascent);

  // The last painted picture: the pressed look is drawn over it, as on a
  // screen that keeps what the button showed before.
  QImage face_;
  QColor farbevor_{Qt::black};
  QColor farbehin_{Qt::black};
  QColor farbepressed_{Qt::black};
  QColor farbeSchatten_{Qt::black};
  bool keyboardFocus_ = false;
};

}  // namespace kratovan
