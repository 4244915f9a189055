// The one place where Qt's keys become the codes the game's key handler works
// with: Windows virtual key codes, and the session's codes for keys with
// modifiers (game/key_codes.h, also the window's own keys). The handler acts on the arrows,
// Backspace (also Ctrl+Z), redo (Ctrl+Y, Ctrl+Shift+Z, Shift+Backspace), Enter,
// N, P, Page Up and Down, Home, End, the main keyboard's plus and minus, the
// keypad's plus and minus, and the solver's S, H and Escape; F1, F2, F11, Ctrl+Q,
// the zoom (Ctrl with plus, minus or 0) and the clipboard's keys (paste: Ctrl+V,
// Shift+Insert; copy: Ctrl+C, Ctrl+Insert) are the window's own (Escape closes
// the help while it is open), as are L, M, K, T, Tab and Shift+Tab, and on the
// movie panel Space, R, comma and period (with Shift: ten steps).
// Every other
// key still reaches the handler (on the title screen any key opens a pack)
// under a code it does nothing with.
#pragma once

#include <QKeyEvent>

#include "game/key_codes.h"

namespace kratovan {

quint16 virtualKeyOf(const QKeyEvent& event);

}  // namespace kratovan
