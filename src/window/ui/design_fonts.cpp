/*
 * Builds both fonts from one bold face, sized in pixels, not points.
 */
#include "ui/design_fonts.h"

namespace kratovan {

QFont arialBold(int pixelHeight) {
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(pixelHeight);
  return font;
}

QFont systemFont() { return arialBold(13); }

}  // namespace kratovan
