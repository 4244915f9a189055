// The main window's layout, computed once at start-up from the screen size: the
// square board image in the middle, the side picture and the two panels in the
// strips beside it, the title image centred. Pure arithmetic; integer divisions
// truncate toward zero.
#pragma once

#include <QRect>
#include <QSize>
#include <array>

namespace kratovan {

// The panels' top, within the window.
constexpr int kPanelTop = 14;
constexpr int kGamePanelWidth = 130;
constexpr int kMoviePanelWidth = 125;

struct WindowLayout {
  int boardSize = 0;   // edge of the board image: the screen's height - 45
  int sideWidth = 0;   // width of the strip on each side of the board image
  std::array<int, 2> sidePictureLeft{};  // left of titel2, indexed by movieMode
  QRect sidePicture;                     // bounds of titel2
  int gamefeldLeft = 0;
  int moviefeldLeft = 0;
  QRect titleImage;  // bounds of titelflaeche
  QRect boardImage;  // bounds of zeichenflaeche
};

// The layout for a screen of the given size and a title picture of the given
// size (the side picture's top rounds halves to even).
WindowLayout computeLayout(QSize screen, QSize titlePicture);

}  // namespace kratovan
