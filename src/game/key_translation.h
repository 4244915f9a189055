// The one place where Qt's keys become the Windows virtual key codes the game's
// key handler works with: arrows, Backspace, Enter and the keypad's plus and
// minus. The main keyboard's plus and minus, and every other key, give 0.
#pragma once

#include <QKeyEvent>

namespace kratovan {

quint16 virtualKeyOf(const QKeyEvent& event);

}  // namespace kratovan
