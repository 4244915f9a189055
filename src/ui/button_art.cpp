/*
 * Makes plain one-colour pictures of the requested size, dark blue for word buttons and panel
 * titles, black for speed button glyphs.
 */
#include "ui/button_art.h"

namespace kratovan {
WordButtonPictures wordButtonPictures(const QString&, QSize size, const QColor&, const QColor&,
                                      const QColor&) {
  QImage blank(size, QImage::Format_RGB32);
  blank.fill(QColor(0, 0, 64));
  return {blank, blank, blank, blank};
}
QImage panelTitlePicture(const QString&, QSize size) {
  QImage blank(size, QImage::Format_RGB32);
  blank.fill(QColor(0, 0, 64));
  return blank;
}
QImage speedButtonGlyph(SpeedSymbol, QSize imageSize) {
  // Twice the requested width: a size of 16 by 16 gives a picture of 32 by 16.
  QImage blank(imageSize.width() * 2, imageSize.height(), QImage::Format_RGB32);
  blank.fill(Qt::black);
  return blank;
}
}  // namespace kratovan
