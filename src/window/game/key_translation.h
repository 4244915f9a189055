// The one place where Qt's keys become the Windows virtual key codes the game's
// key handler works with. The handler acts on the arrows, Backspace, Enter and
// the keypad's plus and minus; every other key still reaches it (on the title
// screen any key opens a pack) under a code it does nothing with, the main
// keyboard's plus and minus included.
#pragma once

#include <QKeyEvent>

namespace kratovan {

// A code the handler ignores, for keys without a code of their own here.
constexpr quint16 kOtherKey = 255;

quint16 virtualKeyOf(const QKeyEvent& event);

}  // namespace kratovan
