// Levels and packs: starting the level shown, stepping the level number and
// the keys to other levels,
// opening a pack or a text collection from the title screen or the pack buttons
// (at the first unsolved level from the last one played, whose attempt goes on
// at the move the player was at when it is that level), and the clock. The
// attempt a start or another pack abandons is kept first. A pack is read level
// by level at each start, as always; a text collection is read once, when it is
// chosen, and its levels start from memory.
#include <algorithm>
#include <string>

#include "session/board_presses.h"
#include "session/game_session.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/solver_assistance.h"
#include "session/session_report.h"
#include "session/play_mode.h"

namespace kratovan {
namespace {

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  if (value < 10) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

std::string clockText(int seconds) {
  return twoDigits(seconds / 3600) + ":" + twoDigits((seconds % 3600) / 60) + ":" + twoDigits(seconds % 60);
}

void GameSession::startLevel() {
  solver_->cancel();
  report(view_, startShownLevel());
}

// A load error ends the start after the level number was taken: the counters,
// the clock and gameActive keep their former values.
Status GameSession::startShownLevel() {
  if (state_.autopilotBusy) return Status::ok();
  history_->keepAttempt();
  view_.levelStarting();
  state_.levelNumber = std::to_string(levelShown_);
  const auto captions = collection_.load(state_, levelShown_);
  if (!captions.isOk()) {
    work_->levelLoaded(std::nullopt);  // the board is no longer the level's: nothing is recorded for it
    return captions.status();
  }
  if (!state_.movieMode) view_.clearNotice();
  history_->levelLoaded(captions.value().author, captions.value().title);
  view_.showLevelCaptions(captions.value().author, captions.value().title, collection_.encoding());
  levelLoaded();
  board_->clearSelection();
  view_.redrawBoard(true);
  state_.elapsedSeconds = 0;
  view_.showTime(clockText(0));
  view_.startClock();
  state_.stepCount = 0;
  state_.pushCount = 0;
  state_.moviePos = 0;
  for (Counter counter : {Counter::Steps, Counter::Pushes, Counter::MovieSteps, Counter::MoviePushes}) {
    view_.setCounterCaption(counter, "0");
  }
  view_.levelStarted();
  setPlayMode(state_, PlayMode::GameActive, true);
  return Status::ok();
}

// A target beyond the pack stops at its first or last level; the level running
// already is not started again. A text collection's levels that cannot be
// played are passed over in the direction of the key.
Status GameSession::goToLevel(int target) {
  if (state_.levelCount < 1) return Status::ok();
  const int before = levelShown_;
  target = std::clamp(target, 1, state_.levelCount);
  const bool down = target == state_.levelCount || (target < levelShown_ && target != 1);
  target = collection_.playableLevel(target, down ? -1 : 1);
  stepLevelNumber(target - levelShown_);
  if (levelShown_ == before && state_.levelNumber == std::to_string(levelShown_)) return Status::ok();
  return state_.movieMode ? movie_->loadShownMovie() : startShownLevel();
}

void GameSession::stepLevelNumber(int delta) {
  int n = levelShown_ + delta;
  if (n > state_.levelCount) n = state_.levelCount;  // the upper bound is tested first
  else if (n < 1) n = 1;
  levelShown_ = n;
  view_.showLevelNumber(n);
}

// The pack's resumed level starts twice, as the game has always started the
// level shown once the pack was open, and then the level the pack begins at.
void GameSession::choosePack() {
  if (state_.autopilotBusy) return;
  solver_->cancel();
  history_->keepAttempt();
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  bool chosen = false;
  Status status = openLevelPack(GamePanel::Keep, chosen);
  if (status.isOk() && !chosen) return;
  if (status.isOk()) {
    view_.showLevelNumber(levelShown_);
    status = startShownLevel();
    if (status.isOk()) history_->resumeAttempt(levelShown_);
  }
  if (status.isOk() && state_.movieMode) status = movie_->loadShownMovie();
  report(view_, status);
}

// A header that cannot be read ends the opening before the caption: the title
// screen stays, so that the next key or press opens the chooser again. A
// chooser closed before any pack was chosen leaves everything as it was.
Status GameSession::openLevelPack(GamePanel panel, bool& chosen) {
  view_.endTitleAnimation();
  if (Status status = readPackHeader(chosen); !status.isOk() || !chosen) return status;
  return showOpenedCollection(panel, StartAt::Resumed);
}

// Before the chooser lists the folder for the first time, the work on the packs
// bundled before the text collections is carried over to them.
Status GameSession::readPackHeader(bool& chosen) {
  report(view_, catalog_->prepareListing());
  const std::string file = view_.choosePackFile();
  chosen = !file.empty();
  if (!chosen) return Status::ok();
  auto opened = OpenCollection::openFile(file);
  if (!opened.isOk()) return opened.status();
  adoptCollection(std::move(opened.value()));
  return Status::ok();
}

void GameSession::adoptCollection(OpenCollection collection) {
  collection_ = std::move(collection);
  movie_->store() = MovieStore(collection_.pasted());
  state_.levelCount = collection_.levelCount();
  state_.packTitle = collection_.title();
  state_.packName = collection_.packName();
}

Status GameSession::showOpenedCollection(GamePanel panel, StartAt at) {
  view_.showPackTitle(state_.packTitle, collection_.encoding());
  setPlayMode(state_, PlayMode::TitleShown, false);
  view_.showPackScreen(panel == GamePanel::Toggle);
  Status failure = Status::ok();
  const int start = at == StartAt::Resumed ? work_->resumeLevel(collection_, failure) : collection_.playableLevel(1, 1);
  report(view_, failure);
  if (start != levelShown_) {
    levelShown_ = start;
    view_.showLevelNumber(start);
  }
  const Status status = startShownLevel();
  if (status.isOk() && at == StartAt::Resumed) history_->resumeAttempt(levelShown_);
  if (const std::string warnings = collection_.takeWarnings(); !warnings.empty()) view_.showInformation(warnings);
  return status;
}

// While moves are made the attempt is also kept every few seconds, so that
// little is lost when the program is killed.
void GameSession::tickClock() {
  if (!state_.gameActive) return;
  state_.elapsedSeconds += 1;
  view_.showTime(clockText(state_.elapsedSeconds));
  if (work_->attemptDue()) history_->keepAttempt();
}

}  // namespace kratovan
