// The main window's keys for its buttons (L, M, the movie panel's keys), the
// Tab focus through the shown panel's controls, and what a screen reader is
// told: a key presses a button exactly as a click does, so it does nothing
// while the button is disabled or hidden; Tab's focus stays until Escape, a
// click elsewhere or a panel switch takes it; the board keeps every game key.
#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>

#include "cool_button.h"
#include "game/key_translation.h"
#include "image_button.h"
#include "main_window/tsokoban.h"
#include "main_window/window_access.h"
#include "speed_button.h"
#include "ui/help_window.h"
#include "ui/image_view.h"

namespace kratovan {
namespace {

// Presses a control as a click would: nothing while it is disabled.
void press(QWidget* control) {
  if (!control || !control->isEnabled() || !control->isVisible()) return;
  if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
  else if (auto* image = qobject_cast<TImageButton*>(control)) image->click();
}

}  // namespace

bool Tsokoban::windowKey(int key) {
  const GameState& state = session_->state();
  if (key == KeyLetterK) {
    cycleSkin();
    return true;
  }
  if (state.titleShown) return false;  // any other key opens a pack first
  if (key == KeyPadPlusTen) return plusplusClick(), true;
  if (key == KeyPadMinusTen) return minusminusClick(), true;
  const WindowControls& c = controls_;
  const bool movie = state.movieMode;
  switch (key) {
    case KeyLetterL: press(movie ? c.levelpack2 : c.levelpack); return true;
    case KeyLetterM: press(movie ? c.game : c.movie); return true;
    case KeyLetterT: {
      c.controller->setAccessibleDescription(positionText(state));
      return true;
    }
    default: break;
  }
  if (!movie) return false;
  switch (key) {
    case KeySpace: press(state.moviePlaying ? c.mstop : c.mplay); return true;
    case KeyComma: press(c.mback); return true;
    case KeyPeriod: press(c.mforward); return true;
    case KeyTenBack: press(c.m10back); return true;
    case KeyTenForward: press(c.m10forward); return true;
    case KeyLetterR: press(c.mbacktostart); return true;
    default: return false;
  }
}

bool Tsokoban::focusKey(const QKeyEvent& event) {
  if (session_->state().titleShown || (helpWindow_ && helpWindow_->isVisible())) return false;
  const int key = virtualKeyOf(event);
  if (key == KeyTab || key == KeyBacktab) {
    moveFocus(key == KeyBacktab);
    return true;
  }
  if (!keyboardFocusHeld()) return false;
  if (key == KeySpace || key == KeyEnter) {
    press(keyboardFocus_);
    return true;
  }
  if (key == KeyEscape) {
    returnFocusToBoard();
    return true;
  }
  return false;
}

// The board (the hidden key catcher) is the stop before the first control and
// after the last.
void Tsokoban::moveFocus(bool backwards) {
  const std::vector<QWidget*> chain = focusChain(controls_, session_->state().movieMode);
  const int count = static_cast<int>(chain.size());
  int at = -1;  // the board
  if (keyboardFocusHeld()) {
    const auto found = std::find(chain.begin(), chain.end(), keyboardFocus_.data());
    if (found != chain.end()) at = static_cast<int>(found - chain.begin());
  }
  int next = backwards ? (at < 0 ? count - 1 : at - 1) : at + 1;
  if (next >= count || next < 0 || count == 0) return returnFocusToBoard();
  keyboardFocus_ = chain[static_cast<std::size_t>(next)];
  keyboardFocus_->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void Tsokoban::returnFocusToBoard() {
  keyboardFocus_ = nullptr;
  controls_.controller->setFocus(Qt::OtherFocusReason);
}

bool Tsokoban::keyboardFocusHeld() const { return keyboardFocus_ && keyboardFocus_->hasFocus(); }

void Tsokoban::refreshAccess() { refreshDescriptions(controls_, session_->state()); }

}  // namespace kratovan
