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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage glyph_;
};

}  // namespace kratovan
