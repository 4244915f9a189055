/*
 * Translates a Qt key event with a single switch on the key. Of the modifiers only the keypad flag
 * is looked at, and it decides whether plus and minus give a code.
 */
#include "game/key_translation.h"

#include "game/game_state.h"

namespace kratovan {

quint16 virtualKeyOf(const QKeyEvent& event) {
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  switch (event.key()) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Plus: return keypad ? KeyPadPlus : 0;
    case Qt::Key_Minus: return keypad ? KeyPadMinus : 0;
    default: return 0;
  }
}

}  // namespace kratovan
