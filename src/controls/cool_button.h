// TCoolButton: a push button that paints its whole face from four colours — a
// flat face with the caption centred and a two-pixel drop shadow, and while held
// down the caption moved two pixels right and down. The main window uses it for
// captions, read-outs and the level number buttons; it knows nothing of the game.
// A caption wider than the button is clipped at both ends, or, with an elide
// mode set, cut to fit with an ellipsis (its text() stays whole).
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

  // How a caption too wide for the button is cut (Qt::ElideNone, the
  // default: not at all, the face clips it).
  void setElideMode(Qt::TextElideMode mode);
  Qt::TextElideMode elideMode() const { return elideMode_; }
  // The caption as the face shows it.
  QString shownText() const;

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
  void paintNormalLook(QPainter& face, const QString& caption, QPoint origin, int ascent);
  void paintPressedLook(QPainter& face, const QString& caption, QPoint origin, QSize textSize, int ascent);

  static constexpr int kShadowWidth = 2;  // the drop shadow right of the caption

  // The last painted picture: the pressed look is drawn over it, as on a
  // screen that keeps what the button showed before.
  QImage face_;
  QColor farbevor_{Qt::black};
  QColor farbehin_{Qt::black};
  QColor farbepressed_{Qt::black};
  QColor farbeSchatten_{Qt::black};
  Qt::TextElideMode elideMode_ = Qt::ElideNone;
  bool keyboardFocus_ = false;
};

}  // namespace kratovan
