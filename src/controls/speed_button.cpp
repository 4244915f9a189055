#include "controls/speed_button.h"

namespace kratovan {
TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {}
void TSpeedButton::setGlyph(const QImage& glyph) { glyph_ = glyph; update(); }
void TSpeedButton::paintEvent(QPaintEvent*) {}
}  // namespace kratovan
