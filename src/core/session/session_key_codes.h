// The key codes the game session knows beyond the arrows, Backspace, Enter and
// the keypad's plus and minus (game/game_state.h): redo, the keys that move
// between levels, and the solver's keys. Windows virtual key codes where the
// key has one; the window's key translation (src/window/game/) is the one place
// that produces them.
#pragma once

namespace kratovan {

constexpr int KeyPageUp = 33;
constexpr int KeyPageDown = 34;
constexpr int KeyEnd = 35;
constexpr int KeyHome = 36;
constexpr int KeyLetterN = 'N';
constexpr int KeyLetterP = 'P';
constexpr int KeyMainPlus = 187;
constexpr int KeyMainMinus = 189;
// The solver: S solves, H asks for a hint (a second H makes it), Escape cancels.
constexpr int KeyEscape = 27;
constexpr int KeyLetterH = 'H';
constexpr int KeyLetterS = 'S';
// Keys with modifiers that have no virtual key code of their own.
constexpr int KeyRedo = 0x1001;  // Ctrl+Y, Ctrl+Shift+Z, Shift+Backspace

}  // namespace kratovan
