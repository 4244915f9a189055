// The screen the window and its dialogs are laid out for: the primary display's
// size in pixels, and the centring of a dialog on it (integer divisions).
#pragma once

#include <QSize>

class QWidget;

namespace kratovan {

// The primary screen's size; 800 x 600 when the platform reports none.
QSize screenSize();

// Moves a top-level widget to ((screen width - its width) div 2, (screen height -
// its height) div 2).
void centreOnScreen(QWidget& widget);

}  // namespace kratovan
