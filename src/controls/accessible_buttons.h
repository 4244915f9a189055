// Accessibility for the image buttons: a TImageButton is a plain widget that
// draws itself, so Qt's accessibility would present it as a blank area; this
// makes it a push button with the press action, named by its accessible name.
// Installed once by the first TImageButton. Knows nothing of the game.
#pragma once

namespace kratovan {

void installAccessibleButtons();

}  // namespace kratovan
