#include "ui/caption_fit.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/design_fonts.h"

namespace kratovan {
namespace {

constexpr int kShadow = 2;  // the captions' drop shadow, right of the text

// The width a centred caption needs: its shadow's room on both sides.
int widthAt(const QString& text, int pixelHeight) {
  return QFontMetrics(arialBold(pixelHeight)).horizontalAdvance(text) + 2 * kShadow;
}

}  // namespace

FittedCaption fitCaption(const QString& text, QRect place, int visibleRight, int left, int right) {
  // Centred in its place, as the control draws it: whole and on screen?
  const int width = widthAt(text, kCaptionPixels);
  const int start = place.left() + (place.width() - width) / 2;  // (with the shadow's room on its left)
  if (width <= place.width() && start + width <= visibleRight) return {place, kCaptionPixels, false, false};
  const int wideRight = std::max(left + 1, std::min(right, visibleRight));
  const QRect wide(left, place.top(), wideRight - left, place.height());
  for (int pixels = kCaptionPixels; pixels >= kSmallestCaptionPixels; --pixels) {
    if (widthAt(text, pixels) <= wide.width()) return {wide, pixels, false, true};
  }
  return {wide, kSmallestCaptionPixels, true, true};
}

}  // namespace kratovan
