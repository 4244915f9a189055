// The main window as the game session's view: what each report of the session
// changes on the screen, and the modal questions it asks the player.
#include <QFile>
#include <QFrame>
#include <QLineEdit>

#include "cool_button.h"
#include "levels/level_pack_chooser.h"
#include "main_window/notice_line.h"
#include "main_window/tsokoban.h"
#include "movies/save_solution_dialog.h"
#include "navigation/autopilot_pause.h"
#include "ui/board_renderer.h"
#include "ui/core_messages.h"
#include "ui/image_view.h"
#include "ui/palette.h"
#include "ui/screen.h"
#include "ui/sound_effects.h"
#include "ui/text_encoding.h"

namespace kratovan {

void Tsokoban::redrawBoard(bool eyesOpen) {
  controls_.titelflaeche->hide();
  renderer_->redrawBoard(eyesOpen);
}

void Tsokoban::setCounterCaption(Counter which, const std::string& text) {
  TCoolButton* const captions[] = {controls_.stepsview, controls_.pushesview, controls_.mstepsview,
                                   controls_.mpushesview};
  captions[static_cast<int>(which)]->setText(QString::fromStdString(text));
}

void Tsokoban::playUndoSound() { sounds_->playUndoSound(); }

void Tsokoban::endTitleAnimation() {
  controls_.zeichenflaeche->setCursor(Qt::CrossCursor);
  introOffset_ = 0;
}

// The chooser shows each pack's progress and selects the pack played last, as
// the catalog tells them.
std::string Tsokoban::choosePackFile() {
  Levelpac_->form1Click();
  const ChooserProgress shown = session_->catalog().chooserProgress(Levelpac_->listedPaths());
  if (!shown.failure.isOk()) showError(shown.failure.message());
  std::vector<TLevelpac::Progress> progress;
  for (const std::optional<CollectionProgress>& known : shown.progress) {
    progress.push_back(known ? TLevelpac::Progress({known->solved, known->levels}) : std::nullopt);
  }
  Levelpac_->setProgress(progress);
  Levelpac_->preferPack(shown.lastCollection.value_or(std::string()));
  centreOnScreen(*Levelpac_);
  Levelpac_->exec();
  return Levelpac_->selectedPackPath();
}

void Tsokoban::showPackTitle(const std::string& title, TextEncoding encoding) {
  setWindowTitle("KRATOVAN plus - " + decodedText(title, encoding));
}

void Tsokoban::showPackScreen(bool toggleGamePanel) {
  QPalette navy = palette();
  navy.setColor(QPalette::Window, palette::kPanelNavy);
  setPalette(navy);
  if (toggleGamePanel) controls_.gamefeld->setVisible(!controls_.gamefeld->isVisible());
}

void Tsokoban::levelStarting() {
  controls_.titel2->show();
  if (!zwinkern_->isActive()) zwinkern_->start();
}

void Tsokoban::levelStarted() { controls_.controller->setFocus(); }

void Tsokoban::showLevelNumber(int number) {
  controls_.levelnummer->setText(QString::number(number));
  controls_.levelnummer2->setText(QString::number(number));
}

void Tsokoban::showLevelCaptions(const std::string& author, const std::string& title, TextEncoding encoding) {
  controls_.autorname->setText(decodedText(author, encoding));
  controls_.titelname->setText(decodedText(title, encoding));
}

// Switching on a running clock keeps its beat.
void Tsokoban::startClock() {
  if (!zeittime_->isActive()) zeittime_->start();
}

void Tsokoban::stopClock() { zeittime_->stop(); }

void Tsokoban::showTime(const std::string& text) { controls_.timeview->setText(QString::fromStdString(text)); }

void Tsokoban::switchPanels(bool movieMode) {
  const WindowControls& c = controls_;
  c.titel2->move(layout_.sidePictureLeft[movieMode ? 1 : 0], c.titel2->y());
  if (focusset_->isActive()) focusset_->stop();
  else focusset_->start();
  setMovieButtonsEnabled(false);
  c.moviefeld->setVisible(!c.moviefeld->isVisible());
  c.gamefeld->setVisible(!c.gamefeld->isVisible());
  c.controller->setFocus();
}

void Tsokoban::enableMovieButtons(bool enabled) { setMovieButtonsEnabled(enabled); }

void Tsokoban::startMovieTimer(int intervalMs) { movietimer_->start(intervalMs); }

void Tsokoban::stopMovieTimer() { movietimer_->stop(); }

void Tsokoban::playDoneSound() { sounds_->playDoneSound(); }

bool Tsokoban::askToSaveMovie(const SaveQuestion& question) {
  auto text = [](const std::string& value) { return QString::fromStdString(value); };
  return moviesafe_->Dialog(text(question.level), text(question.steps), text(question.pushes),
                            text(question.storedSteps), text(question.storedPushes), question.noByDefault);
}

void Tsokoban::showBestSolution(const std::optional<BestCounts>& best) {
  controls_.bestview->setText(best ? QString("%1/%2").arg(best->moves).arg(best->pushes) : QString());
  controls_.best->setVisible(best.has_value());
  controls_.bestview->setVisible(best.has_value());
}

void Tsokoban::showNotice(const std::string& text, NoticeLength length) {
  notice_->showText(translatedCoreMessage(text), length == NoticeLength::Moment);
}

void Tsokoban::clearNotice() { notice_->clear(); }

void Tsokoban::showError(const std::string& message) {
  // Once the window closes (a quit while the chooser was open cancels the
  // choice) an error of the interrupted handler is no news to the player.
  if (session_->closing()) return;
  showErrorBox(translatedCoreMessage(message));
}

void Tsokoban::autopilotPause() { waitTick(kAutopilotInterval); }

}  // namespace kratovan
