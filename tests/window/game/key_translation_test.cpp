// The key translation: Qt's keys with their modifiers as the game's codes,
// the keypad told from the main keyboard, Ctrl letters without a meaning of
// their own kept from acting as plain letters, the clipboard's keys.
#include <QKeyEvent>
#include <QTest>

#include "game/game_state.h"
#include "game/key_translation.h"
#include "game/key_codes.h"

using namespace kratovan;

class KeyTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void keysWithModifiersBecomeTheGamesCodes() {
    const Qt::KeyboardModifiers none;
    struct Case {
      int key;
      Qt::KeyboardModifiers modifiers;
      int code;
    };
    const Case cases[] = {
        {Qt::Key_Backspace, none, KeyBackspace},
        {Qt::Key_Z, Qt::ControlModifier, KeyBackspace},
        {Qt::Key_Y, Qt::ControlModifier, KeyRedo},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, KeyRedo},
        {Qt::Key_Backspace, Qt::ShiftModifier, KeyRedo},
        {Qt::Key_Backspace, Qt::ControlModifier, KeyUndoPush},
        {Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier, KeyRedoPush},
        {Qt::Key_Home, Qt::ControlModifier, KeyUndoAll},
        {Qt::Key_End, Qt::ControlModifier, KeyRedoAll},
        {Qt::Key_End, Qt::ControlModifier | Qt::KeypadModifier, KeyRedoAll},
        {Qt::Key_Q, Qt::ControlModifier, KeyExit},
        {Qt::Key_N, none, KeyLetterN},
        {Qt::Key_N, Qt::ShiftModifier, KeyLetterN},
        {Qt::Key_N, Qt::ControlModifier, KeyOther},
        {Qt::Key_P, Qt::AltModifier, KeyOther},
        {Qt::Key_Z, none, 'Z'},
        {Qt::Key_S, none, KeyLetterS},
        {Qt::Key_O, none, KeyLetterO},
        {Qt::Key_H, Qt::ShiftModifier, KeyLetterH},
        {Qt::Key_S, Qt::ControlModifier, KeyOther},
        {Qt::Key_E, none, KeyLetterE},
        {Qt::Key_E, Qt::ControlModifier, KeyOther},
        {Qt::Key_H, Qt::AltModifier, KeyOther},
        {Qt::Key_PageDown, none, KeyPageDown},
        {Qt::Key_PageUp, Qt::KeypadModifier, KeyPageUp},
        {Qt::Key_Home, none, KeyHome},
        {Qt::Key_End, Qt::KeypadModifier, KeyEnd},
        {Qt::Key_Plus, none, KeyMainPlus},
        {Qt::Key_Plus, Qt::ShiftModifier, KeyMainPlus},
        {Qt::Key_Plus, Qt::KeypadModifier, KeyPadPlus},
        {Qt::Key_Minus, none, KeyMainMinus},
        {Qt::Key_Minus, Qt::KeypadModifier, KeyPadMinus},
        {Qt::Key_F1, none, KeyHelp},
        {Qt::Key_F11, none, KeyFullScreen},
        {Qt::Key_Escape, none, KeyEscape},
        {Qt::Key_Escape, none, KeyEscape},
        {Qt::Key_Left, Qt::ControlModifier, KeyLeft},
        {Qt::Key_Enter, Qt::KeypadModifier, KeyEnter},
        {Qt::Key_F5, none, KeyOther},
        {Qt::Key_V, Qt::ControlModifier, KeyPaste},
        {Qt::Key_Insert, Qt::ShiftModifier, KeyPaste},
        {Qt::Key_Insert, Qt::ShiftModifier | Qt::KeypadModifier, KeyPaste},
        {Qt::Key_C, Qt::ControlModifier, KeyCopy},
        {Qt::Key_Insert, Qt::ControlModifier, KeyCopy},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, KeyOther},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, KeyOther},
        {Qt::Key_Insert, none, KeyOther},
        {Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, KeyOther},
        {Qt::Key_V, none, 'V'},
        {Qt::Key_C, Qt::AltModifier, KeyOther},
        // F2 opens the settings; Ctrl with plus, minus and 0 zooms the board,
        // on the main keyboard and the keypad, while plus and minus alone
        // still change the level.
        {Qt::Key_F2, none, KeySettings},
        {Qt::Key_Plus, Qt::ControlModifier, KeyZoomIn},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, KeyZoomIn},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, KeyZoomIn},
        {Qt::Key_Equal, Qt::ControlModifier, KeyZoomIn},
        {Qt::Key_Minus, Qt::ControlModifier, KeyZoomOut},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, KeyZoomOut},
        {Qt::Key_0, Qt::ControlModifier, KeyZoomFit},
        {Qt::Key_0, none, '0'},
        {Qt::Key_Equal, none, KeyOther},
        // the buttons' keys, Tab, and the movie panel's steps
        {Qt::Key_L, none, KeyLetterL},
        {Qt::Key_M, Qt::ShiftModifier, KeyLetterM},
        {Qt::Key_K, none, KeyLetterK},
        {Qt::Key_T, none, KeyLetterT},
        {Qt::Key_R, none, KeyLetterR},
        {Qt::Key_L, Qt::ControlModifier, KeyOther},
        {Qt::Key_Tab, none, KeyTab},
        {Qt::Key_Tab, Qt::ShiftModifier, KeyBacktab},
        {Qt::Key_Backtab, Qt::ShiftModifier, KeyBacktab},
        {Qt::Key_Comma, none, KeyComma},
        {Qt::Key_Period, none, KeyPeriod},
        {Qt::Key_Comma, Qt::ShiftModifier, KeyTenBack},
        {Qt::Key_Period, Qt::ShiftModifier, KeyTenForward},
        {Qt::Key_Less, Qt::ShiftModifier, KeyTenBack},
        {Qt::Key_Greater, Qt::ShiftModifier, KeyTenForward},
        {Qt::Key_Semicolon, Qt::ShiftModifier, KeyTenBack},
        {Qt::Key_Colon, Qt::ShiftModifier, KeyTenForward},
        {Qt::Key_Semicolon, none, KeyOther},
        {Qt::Key_Comma, Qt::ControlModifier, KeyOther},
        {Qt::Key_Period, Qt::AltModifier, KeyOther},
        {Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, KeyPadPlusTen},
        {Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier, KeyPadMinusTen},
    };
    for (const Case& c : cases) {
      const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
      QVERIFY2(virtualKeyOf(event) == c.code,
               qPrintable(QString("key %1 modifiers %2 gave %3, not %4")
                              .arg(c.key, 0, 16)
                              .arg(c.modifiers.toInt(), 0, 16)
                              .arg(virtualKeyOf(event))
                              .arg(c.code)));
    }
  }
};

QTEST_MAIN(KeyTranslationTest)
#include "key_translation_test.moc"
