// Levels: starting the level shown (its board placed by the open collection,
// the attempt a start abandons kept first), the level number and the pack
// buttons handed to the collection door, and the clock.
#include <string>

#include "session/board_presses.h"
#include "session/game_session.h"
#include "session/level_recording.h"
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
  const OpenCollection& collection = door_->collection();
  state_.levelNumber = std::to_string(door_->levelShown());
  const auto captions = collection.load(state_, door_->levelShown());
  if (!captions.isOk()) {
    work_->levelLoaded(std::nullopt);  // the board is no longer the level's: nothing is recorded for it
    return captions.status();
  }
  if (!state_.movieMode) view_.clearNotice();
  history_->levelLoaded(captions.value().author, captions.value().title);
  view_.showLevelCaptions(captions.value().author, captions.value().title, collection.encoding());
  recording_->levelLoaded();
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

void GameSession::stepLevelNumber(int delta) { door_->stepLevelNumber(delta); }

void GameSession::choosePack() { door_->choosePack(); }

// While moves are made the attempt is also kept every few seconds, so that
// little is lost when the program is killed.
void GameSession::tickClock() {
  if (!state_.gameActive) return;
  state_.elapsedSeconds += 1;
  view_.showTime(clockText(state_.elapsedSeconds));
  if (work_->attemptDue()) history_->keepAttempt();
}

}  // namespace kratovan
