// TSpeedButton: a plain picture button for the movie panel. Its glyph holds two
// images side by side: the normal one, and the one shown while disabled. Knows
// nothing of the game.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace kratovan {

class TSpeedButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

  // The glyph: normal image on the left half, disabled image on the right half.
  void setGlyph(const QImage& glyph);
  const QImage& glyph() const { return glyph_; }
  // Whether the focus frame is shown: the keyboard gave the button the focus.
  bool showsFocusFrame() const { return keyboardFocus_ && hasFocus(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QImage glyph_;
  bool keyboardFocus_ = false;
};

}  // namespace kratovan
