// The colours of the window's design, in one table for the main window, its
// controls and the pictures drawn for them.
#pragma once

#include <QColor>

namespace kratovan::palette {

inline const QColor kPanelNavy(0, 0, 64);  // the panels, and the window once a pack is open
inline const QColor kButtonNavy(0, 0, 106);
inline const QColor kAqua(0, 255, 255);
inline const QColor kTeal(0, 128, 128);
inline const QColor kYellow(255, 255, 0);
inline const QColor kGreen(0, 128, 0);

// The word buttons' letters and their highlights.
inline const QColor kAzure(49, 148, 255);
inline const QColor kAzureShadow(55, 57, 157);
inline const QColor kHighlightYellow(214, 214, 0);
inline const QColor kHighlightGreen(0, 206, 99);
inline const QColor kLightRed(255, 107, 107);
inline const QColor kPaleAzure(121, 185, 255);

}  // namespace kratovan::palette
