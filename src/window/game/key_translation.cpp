#include "game/key_translation.h"

#include "game/game_state.h"

namespace kratovan {
namespace {

constexpr quint16 kShift = 16;
constexpr quint16 kControl = 17;
constexpr quint16 kAlt = 18;
constexpr quint16 kEscape = 27;
constexpr quint16 kSpace = 32;
constexpr quint16 kMainPlus = 187;
constexpr quint16 kMainMinus = 189;

}  // namespace

quint16 virtualKeyOf(const QKeyEvent& event) {
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  const int key = event.key();
  switch (key) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Plus: return keypad ? quint16{KeyPadPlus} : kMainPlus;
    case Qt::Key_Minus: return keypad ? quint16{KeyPadMinus} : kMainMinus;
    case Qt::Key_Shift: return kShift;
    case Qt::Key_Control: return kControl;
    case Qt::Key_Alt: return kAlt;
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Space: return kSpace;
    default: break;
  }
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<quint16>(key);  // letters and digits share their codes with ASCII
  }
  return kOtherKey;
}

}  // namespace kratovan
