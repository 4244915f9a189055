#include "game/key_translation.h"

#include <optional>

#include "game/key_codes.h"

namespace kratovan {
namespace {

quint16 code(int value) { return static_cast<quint16>(value); }

// Qt reports a letter with the same key value with or without Shift, so n and N both give 78.
bool isLetter(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

// A letter held with Ctrl: undo, redo, EXIT and the clipboard; any other
// letter means nothing here, so that Ctrl+N never changes the level.
quint16 controlLetterOf(int key, bool shift) {
  switch (key) {
    case Qt::Key_Z: return shift ? code(KeyRedo) : code(KeyBackspace);
    case Qt::Key_Y: return code(KeyRedo);
    case Qt::Key_Q: return KeyExit;
    case Qt::Key_V: return shift ? KeyOther : KeyPaste;
    case Qt::Key_C: return shift ? KeyOther : KeyCopy;
    default: return KeyOther;
  }
}

// Insert with Shift pastes, with Ctrl copies, as on most desktops.
quint16 insertKeyOf(bool shift, bool control) {
  if (shift && !control) return KeyPaste;
  if (control && !shift) return KeyCopy;
  return KeyOther;
}

// Plus, minus and 0 held with Ctrl zoom the board (on the main keyboard and the
// keypad alike; = is plus without Shift on most layouts); without Ctrl plus and
// minus change the level.
std::optional<quint16> zoomKeyOf(int key) {
  switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return code(KeyZoomIn);
    case Qt::Key_Minus: return code(KeyZoomOut);
    case Qt::Key_0: return code(KeyZoomFit);
    default: return std::nullopt;
  }
}

// Comma and period step a movie; with Shift ten steps. Layouts differ in what
// Shift makes of them ('<' and '>' on many, ';' and ':' on German ones), so
// each of those counts while Shift is held.
quint16 movieStepKeyOf(int key, bool shift) {
  switch (key) {
    case Qt::Key_Comma: return shift ? code(KeyTenBack) : code(KeyComma);
    case Qt::Key_Period: return shift ? code(KeyTenForward) : code(KeyPeriod);
    case Qt::Key_Less: return code(KeyTenBack);
    case Qt::Key_Greater: return code(KeyTenForward);
    case Qt::Key_Semicolon: return shift ? code(KeyTenBack) : code(KeyOther);
    case Qt::Key_Colon: return shift ? code(KeyTenForward) : code(KeyOther);
    default: return code(KeyOther);
  }
}

}  // namespace

quint16 virtualKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  const int key = event.key();
  if (isLetter(key) && control) return controlLetterOf(key, shift);
  if (isLetter(key) && modifiers.testFlag(Qt::AltModifier)) return KeyOther;
  if (modifiers.testFlag(Qt::ControlModifier)) {
    if (const std::optional<quint16> zoom = zoomKeyOf(key)) return *zoom;
  }
  switch (key) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Backspace:
      if (control) return shift ? code(KeyRedoPush) : code(KeyUndoPush);
      return shift ? code(KeyRedo) : code(KeyBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Plus: return keypad ? code(shift ? KeyPadPlusTen : KeyPadPlus) : code(KeyMainPlus);
    case Qt::Key_Minus: return keypad ? code(shift ? KeyPadMinusTen : KeyPadMinus) : code(KeyMainMinus);
    case Qt::Key_PageUp: return code(KeyPageUp);
    case Qt::Key_PageDown: return code(KeyPageDown);
    case Qt::Key_Home: return control ? code(KeyUndoAll) : code(KeyHome);
    case Qt::Key_End: return control ? code(KeyRedoAll) : code(KeyEnd);
    case Qt::Key_Insert: return insertKeyOf(shift, control);
    case Qt::Key_F1: return KeyHelp;
    case Qt::Key_F2: return KeySettings;
    case Qt::Key_F11: return KeyFullScreen;
    case Qt::Key_B: return KeyBrowser;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt: return KeyAlt;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Tab: return shift ? code(KeyBacktab) : code(KeyTab);
    case Qt::Key_Backtab: return code(KeyBacktab);
    case Qt::Key_Comma:
    case Qt::Key_Period:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return KeyOther;
      return movieStepKeyOf(key, shift);
    default: break;
  }
  if (isLetter(key) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    // Letters and digits share their codes with ASCII: N, P, S, H and E (the
    // level editor) among them.
    return static_cast<quint16>(key);
  }
  return KeyOther;
}

}  // namespace kratovan
