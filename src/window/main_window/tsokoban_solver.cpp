// The main window as the view of the session's solver: the timer that polls a
// running search, the progress panel over the board, the solver's messages and
// the deadlock warning's sound.
#include <QApplication>
#include <QMessageBox>

#include "main_window/solver_panel.h"
#include "main_window/tsokoban.h"
#include "ui/core_messages.h"
#include "ui/sound_effects.h"

namespace kratovan {

void Tsokoban::solvertimerTimer() { session_->tickSolver(); }

void Tsokoban::startSolverTimer() { solvertimer_->start(); }

void Tsokoban::stopSolverTimer() { solvertimer_->stop(); }

void Tsokoban::showSearchProgress(const SearchProgress& progress) { solverPanel_->showProgress(progress); }

void Tsokoban::hideSearchProgress() { solverPanel_->hide(); }

void Tsokoban::showSolverMessage(const std::string& message) {
  if (session_->closing()) return;
  QMessageBox::information(this, QApplication::applicationName(), translatedCoreMessage(message));
}

void Tsokoban::playDeadlockSound() { sounds_->playDeadlockSound(); }

}  // namespace kratovan
