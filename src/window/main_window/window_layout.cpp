#include "main_window/window_layout.h"

#include <cmath>

namespace kratovan {
namespace {

constexpr int kBoardMargin = 45;  // the board image's height is the screen's less this
constexpr int kSideGap = 12;      // the side picture is this much narrower than its strip
// The side picture's proportions: 119 wide to 600 high.
constexpr int kSideRatioWidth = 119;
constexpr int kSideRatioHeight = 600;

}  // namespace

WindowLayout computeLayout(QSize screen, QSize titlePicture) {
  WindowLayout l;
  const int h = screen.height();
  const int w = screen.width();
  l.boardSize = h - kBoardMargin;
  l.sideWidth = (w - l.boardSize) / 2;
  int sideW = l.sideWidth - kSideGap;
  int sideH = sideW * kSideRatioHeight / kSideRatioWidth;
  l.sidePictureLeft = {0, w - sideW};
  int sideTop = 0;
  if (h < sideH) {  // a screen too wide for its height
    sideH = h;
    sideW = h * kSideRatioWidth / kSideRatioHeight;
  } else {
    sideTop = static_cast<int>(std::nearbyint((h - sideH) / 2.0));  // halves to even
  }
  l.sidePicture = QRect(l.sidePictureLeft[0], sideTop, sideW, sideH);
  l.gamefeldLeft = w - kGamePanelWidth - (l.sideWidth - kGamePanelWidth) / 2;
  l.moviefeldLeft = (l.sideWidth - kMoviePanelWidth) / 2;
  l.titleImage = QRect((w - titlePicture.width()) / 2, (h - titlePicture.height()) / 2,
                       titlePicture.width(), titlePicture.height());
  l.boardImage = QRect((w - l.boardSize) / 2, (h - l.boardSize) / 2, l.boardSize, l.boardSize);
  return l;
}

}  // namespace kratovan
