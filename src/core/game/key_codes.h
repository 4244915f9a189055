// The one table of the key codes the game knows: Windows virtual key codes
// where the key has one, and codes of the game's own (from 0x1000) for keys
// with modifiers and for the window's own keys. The window's key translation
// (src/window/game/) is the one place that makes them from Qt's keys; the
// game session acts on them, the window on its own ones.
#pragma once

namespace kratovan {

enum KeyCode : int {
  // --- play: the arrows, undo, restart, the keypad's level number
  KeyBackspace = 8,
  KeyEnter = 13,
  KeyLeft = 37,
  KeyUp = 38,
  KeyRight = 39,
  KeyDown = 40,
  KeyPadPlus = 107,
  KeyPadMinus = 109,
  // --- the keys that move between levels
  KeyPageUp = 33,
  KeyPageDown = 34,
  KeyEnd = 35,
  KeyHome = 36,
  KeyLetterN = 'N',
  KeyLetterP = 'P',
  KeyMainPlus = 187,
  KeyMainMinus = 189,
  // --- the solver: S solves, H asks for a hint (a second H makes it), O
  // optimizes the best solution of a solved level, Escape cancels (and closes
  // the help while it is open)
  KeyEscape = 27,
  KeyLetterH = 'H',
  KeyLetterO = 'O',
  KeyLetterS = 'S',
  // --- the window's own keys: the help (F1) and the full-screen switch (F11)
  KeyHelp = 112,
  KeyFullScreen = 122,
  // --- keys with modifiers, which have no virtual key code of their own
  KeyRedo = 0x1001,   // Ctrl+Y, Ctrl+Shift+Z, Shift+Backspace
  KeyExit = 0x1002,   // Ctrl+Q, as EXIT
  KeyPaste = 0x1010,  // Ctrl+V, Shift+Insert: play the levels on the clipboard
  KeyCopy = 0x1011,   // Ctrl+C, Ctrl+Insert: copy the level being played
  // --- keys the game does nothing with, but which still reach it (on the title
  // screen any key opens a pack); KeyOther for any key without a code here
  KeyShift = 16,
  KeyControl = 17,
  KeyAlt = 18,
  KeySpace = 32,
  KeyOther = 255,
};

}  // namespace kratovan
