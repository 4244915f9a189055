// The fonts the window's design names, mapped to what Linux has: "Arial" is
// Liberation Sans (its metric twin, from fonts-liberation2), and "System" is a
// plain bold sans-serif of the given pixel height. Used by the main window and
// its dialogs.
#pragma once

#include <QFont>

namespace kratovan {

// "Arial", bold, with characters pixelHeight pixels high.
QFont arialBold(int pixelHeight);
// "System" at 13 pixels, the dialogs' and the hidden controller's font.
QFont systemFont();

}  // namespace kratovan
