// How the side panel shows a level's author and title, which a collection may
// make longer than their controls: a caption that fits where its control
// shows it keeps the control's place and the design's 13-pixel font; one that
// does not (or that the window's edge would cut) spreads over the panel's
// whole width on screen at a font shrunk to fit, down to 10 pixels, and below
// that is cut in the middle ("Original con…sion #78", by the control, which
// keeps the whole text), the caller giving the whole text as a tooltip. Pure
// text measuring; used by the main window.
#pragma once

#include <QRect>
#include <QString>

namespace kratovan {

constexpr int kCaptionPixels = 13;
constexpr int kSmallestCaptionPixels = 10;

struct FittedCaption {
  QRect place;
  int pixelHeight = kCaptionPixels;
  bool cut = false;  // too long even at the smallest font: cut in the middle
  // Shown otherwise than the design shows it: the whole text goes into a tooltip.
  bool refitted = false;
};

// text for the control designed at place (in the panel); the panel shows its
// pixels left of visibleRight; left..right is the widest place a caption may
// take.
FittedCaption fitCaption(const QString& text, QRect place, int visibleRight, int left, int right);

}  // namespace kratovan
