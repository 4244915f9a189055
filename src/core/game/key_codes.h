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
  // --- the window's own keys: the help (F1), the settings (F2), the
  // full-screen switch (F11), the level browser (B), and E, the level editor on
  // a copy of the level shown (and, while a level from the editor is played,
  // back to the editor)
  KeyHelp = 112,
  KeySettings = 113,
  KeyFullScreen = 122,
  KeyBrowser = 'B',
  KeyLetterE = 'E',
  // --- the window's own keys for its buttons and looks: LEVELS (L), MOVIE and
  // GAME (M), the next skin (K), the position told as text to a screen reader
  // (T); Tab and Shift+Tab move the focus through the panel's controls
  KeyLetterK = 'K',
  KeyLetterL = 'L',
  KeyLetterM = 'M',
  KeyLetterT = 'T',
  KeyTab = 9,
  KeyBacktab = 0x1040,  // Shift+Tab
  // --- the movie panel's buttons: Space plays (and stops while playing),
  // comma and period step back and forward, with Shift ten steps, R goes back
  // to the start
  KeyLetterR = 'R',
  KeyComma = 188,
  KeyPeriod = 190,
  KeyTenBack = 0x1041,     // Shift+comma
  KeyTenForward = 0x1042,  // Shift+period
  // --- the level number by ten, as ++ and - - do (Shift+keypad plus / minus)
  KeyPadPlusTen = 0x1043,
  KeyPadMinusTen = 0x1044,
  // --- keys with modifiers, which have no virtual key code of their own
  KeyRedo = 0x1001,   // Ctrl+Y, Ctrl+Shift+Z, Shift+Backspace
  KeyExit = 0x1002,   // Ctrl+Q, as EXIT
  KeyPaste = 0x1010,  // Ctrl+V, Shift+Insert: play the levels on the clipboard
  KeyCopy = 0x1011,   // Ctrl+C, Ctrl+Insert: copy the level being played
  // --- undo and redo by more than one move: back to the end of the push before
  // the last box moved, on to the end of the next box's pushes, to the start,
  // to the end of what can be redone
  KeyUndoPush = 0x1020,  // Ctrl+Backspace
  KeyRedoPush = 0x1021,  // Ctrl+Shift+Backspace
  KeyUndoAll = 0x1022,   // Ctrl+Home
  KeyRedoAll = 0x1023,   // Ctrl+End
  // --- the zoom of a board drawn small
  KeyZoomIn = 0x1030,   // Ctrl+plus, Ctrl+=: larger cells on a board drawn small
  KeyZoomOut = 0x1031,  // Ctrl+minus: smaller cells, down to the whole board
  KeyZoomFit = 0x1032,  // Ctrl+0: the whole board again
  // --- keys the game does nothing with, but which still reach it (on the title
  // screen any key opens a pack); KeyOther for any key without a code here
  KeyShift = 16,
  KeyControl = 17,
  KeyAlt = 18,
  KeySpace = 32,
  KeyOther = 255,
};

}  // namespace kratovan
