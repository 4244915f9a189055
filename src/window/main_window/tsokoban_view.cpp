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
#include "ui/caption_fit.h"
#include "ui/design_fonts.h"
#include "ui/error_box.h"
#include "ui/board_renderer.h"
#include "ui/core_messages.h"
#include "ui/image_view.h"
#include "ui/palette.h"
#include "ui/screen.h"
#include "ui/sound_effects.h"
#include "ui/text_encoding.h"

namespace kratovan {

void Tsokoban::redrawBoard(bool eyesOpen) {
  // Drawing a board ends the title screen, so the title image is hidden on every redraw; repeating
  // that has no effect.
  controls_.titelflaeche->hide();
  renderer_->redrawBoard(eyesOpen);
}

void Tsokoban::setCounterCaption(Counter which, const std::string& text) {
  TCoolButton* const captions[] = {controls_.stepsview, controls_.pushesview, controls_.mstepsview,
                                   controls_.mpushesview};
  captions[static_cast<int>(which)]->setText(QString::fromStdString(text));
  refreshAccess();
}

void Tsokoban::playUndoSound() { sounds_->playUndoSound(); }

void Tsokoban::endTitleAnimation() {
  controls_.zeichenflaeche->setCursor(Qt::CrossCursor);
  // Makes the next tick of the start animation stop its timer instead of drawing.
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
  chosenLevel_.reset();
  Levelpac_->exec();
  if (!Levelpac_->selectedLevel()) chosenLevel_.reset();
  return Levelpac_->selectedPackPath();
}

void Tsokoban::showPackTitle(const std::string& title, TextEncoding encoding) {
  // Another collection opens: Escape is the game's again (the editor's Play
  // marks its own level after it has opened).
  playingEdited_ = false;
  setWindowTitle("KRATOVAN plus - " + decodedText(title, encoding));
}

void Tsokoban::showPackScreen(bool toggleGamePanel) {
  QPalette navy = palette();
  // Before the double colon only namespaces and types are looked up, so this palette is the
  // namespace of colours and not QWidget's function called above.
  navy.setColor(QPalette::Window, palette::kPanelNavy);
  setPalette(navy);
  // A toggle and not a plain show, so the caller has to know whether the panel is on view already.
  if (toggleGamePanel) controls_.gamefeld->setVisible(!controls_.gamefeld->isVisible());
}

void Tsokoban::levelStarting() {
  renderer_->levelChanged();
  controls_.titel2->show();
  if (!zwinkern_->isActive()) zwinkern_->start();
}

void Tsokoban::levelStarted() { controls_.controller->setFocus(); }

void Tsokoban::showLevelNumber(int number) {
  controls_.levelnummer->setText(QString::number(number));
  controls_.levelnummer2->setText(QString::number(number));
  refreshAccess();
}

void Tsokoban::showLevelCaptions(const std::string& author, const std::string& title, TextEncoding encoding) {
  authorText_ = decodedText(author, encoding);
  titleText_ = decodedText(title, encoding);
  fitCaptions();
  refreshAccess();
}

// A caption that fits where its control shows it keeps the control's place and
// font; one that does not takes the width of the panel's part on screen, at a
// font shrunk to fit or, still too long, cut in the middle, the whole text in
// its tooltip.
void Tsokoban::fitCaptions() {
  const int visibleRight = std::min(controls_.gamefeld->width(), width() - controls_.gamefeld->x());
  const QRect& wide = compactPanel_ ? kCompactTitlePlace : kTitlePlace;  // the widest a caption may be
  const struct {
    TCoolButton* control;
    QRect place;
    const QString& text;
  } captions[] = {{controls_.autorname, compactPanel_ ? kCompactAuthorPlace : kAuthorPlace, authorText_},
                  {controls_.titelname, compactPanel_ ? kCompactTitlePlace : kTitlePlace, titleText_}};
  for (const auto& caption : captions) {
    const FittedCaption fitted =
        fitCaption(caption.text, caption.place, visibleRight, wide.left(), wide.right() + 1);
    caption.control->setGeometry(fitted.place);
    caption.control->setFont(arialBold(fitted.pixelHeight));
    caption.control->setElideMode(fitted.cut ? Qt::ElideMiddle : Qt::ElideNone);
    caption.control->setText(caption.text);
    caption.control->setToolTip(fitted.refitted ? caption.text : QString());
  }
}

// Switching on a running clock keeps its beat.
void Tsokoban::startClock() {
  if (!zeittime_->isActive()) zeittime_->start();
}

void Tsokoban::stopClock() { zeittime_->stop(); }

void Tsokoban::showTime(const std::string& text) {
  controls_.timeview->setText(QString::fromStdString(text));
  refreshAccess();
}

void Tsokoban::switchPanels(bool movieMode) {
  const WindowControls& c = controls_;
  c.titel2->move(layout_.sidePictureLeft[movieMode ? 1 : 0], c.titel2->y());
  if (focusset_->isActive()) focusset_->stop();
  else focusset_->start();
  setMovieButtonsEnabled(false);
  c.moviefeld->setVisible(!c.moviefeld->isVisible());
  c.gamefeld->setVisible(!c.gamefeld->isVisible());
  c.controller->setFocus();
  refreshAccess();
}

void Tsokoban::enableMovieButtons(bool enabled) {
  setMovieButtonsEnabled(enabled);
  refreshAccess();
}

// Starting a running QTimer restarts it with the new interval, so a change of speed needs no stop
// first.
void Tsokoban::startMovieTimer(int intervalMs) { movietimer_->start(intervalMs); }

void Tsokoban::stopMovieTimer() { movietimer_->stop(); }

void Tsokoban::playDoneSound() { sounds_->playDoneSound(); }

bool Tsokoban::askToSaveMovie(const SaveQuestion& question) {
  auto text = [](const std::string& value) { return QString::fromStdString(value); };
  // The dialog is modal, and its answer goes straight back to the session; noByDefault is passed
  // on as the session set it.
  return moviesafe_->Dialog(text(question.level), text(question.steps), text(question.pushes),
                            text(question.storedSteps), text(question.storedPushes), question.noByDefault);
}

// Two labelled rows: the fewest moves and the fewest pushes of the level's
// solutions.
void Tsokoban::showBestSolution(const std::optional<BestCounts>& best) {
  controls_.bestview->setText(best ? QString::number(best->moves) : QString());
  controls_.bestpushesview->setText(best ? QString::number(best->pushes) : QString());
  for (TCoolButton* control : {controls_.best, controls_.bestview, controls_.bestpushes, controls_.bestpushesview}) {
    control->setVisible(best.has_value());
  }
  refreshAccess();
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

void Tsokoban::showInformation(const std::string& message) {
  if (session_->closing()) return;
  showNoticeBox(this, translatedCoreMessage(message));
}

void Tsokoban::autopilotPause() { autopilotPause_->pause(); }

}  // namespace kratovan
