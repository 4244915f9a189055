// The one place where Qt's keys become the codes the game's key handler works
// with: Windows virtual key codes, and the session's codes for keys with
// modifiers (session/session_key_codes.h). The handler acts on the arrows,
// Backspace (also Ctrl+Z), redo (Ctrl+Y, Ctrl+Shift+Z, Shift+Backspace), Enter,
// N, P, Page Up and Down, Home, End, the main keyboard's plus and minus, the
// keypad's plus and minus, and the solver's S, H and Escape; F1, F11, Ctrl+Q
// and the clipboard's keys (paste: Ctrl+V, Shift+Insert; copy: Ctrl+C,
// Ctrl+Insert) are the window's own (Escape closes the help while it is open).
// Every other
// key still reaches the handler (on the title screen any key opens a pack)
// under a code it does nothing with.
#pragma once

#include <QKeyEvent>

namespace kratovan {

// A code the handler ignores, for keys without a code of their own here.
constexpr quint16 kOtherKey = 255;
// The window's own keys: the help (F1), the full-screen switch (F11), EXIT
// (Ctrl+Q, a code of its own), and Escape, which closes the help (and otherwise
// reaches the game, where it stops a running search).
constexpr quint16 kHelpKey = 112;
constexpr quint16 kFullScreenKey = 122;
constexpr quint16 kExitKey = 0x1002;
constexpr quint16 kEscapeKey = 27;
// The clipboard: paste levels (Ctrl+V, Shift+Insert), copy the level (Ctrl+C,
// Ctrl+Insert); codes of their own.
constexpr quint16 kPasteKey = 0x1010;
constexpr quint16 kCopyKey = 0x1011;

quint16 virtualKeyOf(const QKeyEvent& event);

}  // namespace kratovan
