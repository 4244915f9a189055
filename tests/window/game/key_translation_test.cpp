// The key translation: Qt's keys with their modifiers as the game's codes,
// the keypad told from the main keyboard, Ctrl letters without a meaning of
// their own kept from acting as plain letters, the clipboard's keys.
#include <QKeyEvent>
#include <QTest>

#include "game/game_state.h"
#include "game/key_translation.h"
#include "session/session_key_codes.h"

using namespace kratovan;

// Needs no window or game state: virtualKeyOf gets its result from the key event alone, so a table
// of events and expected codes covers it.
class KeyTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void keysWithModifiersBecomeTheGamesCodes() {
    const Qt::KeyboardModifiers none;
    // One row: the key and modifiers as Qt reports them, and the code the game must receive.
    struct Case {
      int key;
      Qt::KeyboardModifiers modifiers;
      int code;
    };
    // Modifiers count as an exact set where a shortcut is meant: Z gives 'Z', Ctrl+Z the undo code
    // KeyBackspace, Ctrl+Shift+Z KeyRedo, while Ctrl+Shift+V is no paste and gives kOtherKey.
    // Elsewhere they may be ignored, as with Ctrl+Left, which stays KeyLeft. Escape is listed
    // twice to hold kEscapeKey and KeyEscape to the same value. A new shortcut needs rows for its
    // neighbouring combinations too.
    const Case cases[] = {
        {Qt::Key_Backspace, none, KeyBackspace},
        {Qt::Key_Z, Qt::ControlModifier, KeyBackspace},
        {Qt::Key_Y, Qt::ControlModifier, KeyRedo},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, KeyRedo},
        {Qt::Key_Backspace, Qt::ShiftModifier, KeyRedo},
        {Qt::Key_Q, Qt::ControlModifier, kExitKey},
        {Qt::Key_N, none, KeyLetterN},
        {Qt::Key_N, Qt::ShiftModifier, KeyLetterN},
        {Qt::Key_N, Qt::ControlModifier, kOtherKey},
        {Qt::Key_P, Qt::AltModifier, kOtherKey},
        {Qt::Key_Z, none, 'Z'},
        {Qt::Key_S, none, KeyLetterS},
        {Qt::Key_H, Qt::ShiftModifier, KeyLetterH},
        {Qt::Key_S, Qt::ControlModifier, kOtherKey},
        {Qt::Key_H, Qt::AltModifier, kOtherKey},
        {Qt::Key_PageDown, none, KeyPageDown},
        {Qt::Key_PageUp, Qt::KeypadModifier, KeyPageUp},
        {Qt::Key_Home, none, KeyHome},
        {Qt::Key_End, Qt::KeypadModifier, KeyEnd},
        {Qt::Key_Plus, none, KeyMainPlus},
        {Qt::Key_Plus, Qt::ShiftModifier, KeyMainPlus},
        {Qt::Key_Plus, Qt::KeypadModifier, KeyPadPlus},
        {Qt::Key_Minus, none, KeyMainMinus},
        {Qt::Key_Minus, Qt::KeypadModifier, KeyPadMinus},
        {Qt::Key_F1, none, kHelpKey},
        {Qt::Key_F11, none, kFullScreenKey},
        {Qt::Key_Escape, none, kEscapeKey},
        {Qt::Key_Escape, none, KeyEscape},
        {Qt::Key_Left, Qt::ControlModifier, KeyLeft},
        {Qt::Key_Enter, Qt::KeypadModifier, KeyEnter},
        {Qt::Key_F5, none, kOtherKey},
        {Qt::Key_V, Qt::ControlModifier, kPasteKey},
        {Qt::Key_Insert, Qt::ShiftModifier, kPasteKey},
        {Qt::Key_Insert, Qt::ShiftModifier | Qt::KeypadModifier, kPasteKey},
        {Qt::Key_C, Qt::ControlModifier, kCopyKey},
        {Qt::Key_Insert, Qt::ControlModifier, kCopyKey},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, kOtherKey},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, kOtherKey},
        {Qt::Key_Insert, none, kOtherKey},
        {Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, kOtherKey},
        {Qt::Key_V, none, 'V'},
        {Qt::Key_C, Qt::AltModifier, kOtherKey},
    };
    // The first wrong row ends the test, so later rows stay unchecked until it passes.
    for (const Case& c : cases) {
      const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
      // QVERIFY2 is used for its message, which names the failing row; a bare comparison would
      // show only two codes. Key and modifiers are printed in hexadecimal and the codes in
      // decimal, so Ctrl+Z reads as key 5a, modifiers 4000000.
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
