// The session's construction, its collaborators, and what the front end reads
// of it.
#include "session/game_session.h"
#include "session/movie_panel.h"
#include "session/play_history.h"

#include "records/records_location.h"
#include "session/board_presses.h"
#include "session/level_recording.h"
#include "session/play_mode.h"
#include "session/session_report.h"
#include "session/solver_assistance.h"
#include "session/solver_keys.h"

namespace kratovan {

GameSession::GameSession(SessionView& view, RecordsOptions records)
    : view_(view),
      work_(std::make_unique<PlayerWork>(kRecordsFileName, records)),
      catalog_(std::make_unique<Catalog>(work_->records())),
      solver_(std::make_unique<SolverAssistance>(view)),
      board_(std::make_unique<BoardPresses>(state_, view, static_cast<KeyHandling&>(*this), *solver_)),
      history_(std::make_unique<PlayHistory>(state_, view, *work_, *solver_, board_->selection())),
      movie_(std::make_unique<MoviePanel>(state_, view, *work_, *history_, *solver_, *board_,
                                          static_cast<KeyHandling&>(*this), static_cast<MovieHost&>(*this))),
      door_(std::make_unique<CollectionDoor>(state_, view, *work_, *catalog_, *history_, *solver_, *movie_,
                                             static_cast<LevelStarts&>(*this))),
      recording_(std::make_unique<LevelRecording>(state_, view, *work_, *history_, *movie_, *door_)),
      solverKeys_(std::make_unique<SolverKeys>(state_, view, *work_, *history_, *solver_, *board_, *movie_)) {
  setPlayMode(state_, PlayMode::TitleShown, true);
  state_.facing = 3;
  setPlayMode(state_, PlayMode::MovieMode, false);
  state_.stepCount = 0;
  setPlayMode(state_, PlayMode::AutopilotBusy, false);
  // The window's layout leaves a running game and no movie playing.
  setPlayMode(state_, PlayMode::GameActive, true);
  setPlayMode(state_, PlayMode::MoviePlaying, false);
}

GameSession::~GameSession() = default;

bool GameSession::isPushTarget(int x, int y) const { return board_->isPushTarget(x, y); }

std::optional<BoardCell> GameSession::selectedBox() const { return board_->selectedBox(); }

// The attempt is kept once the window is closing, so that a failure to keep it
// is no news the player could act on.
void GameSession::windowClosing() {
  solver_->cancel();
  const bool first = !closing_;
  closing_ = true;
  if (first) history_->keepAttempt();
  setPlayMode(state_, PlayMode::AutopilotBusy, false);
  movie_->stop();
}

std::optional<CollectionProgress> GameSession::progressOf(const std::string& file) {
  auto known = catalog_->progressOf(file);
  report(view_, known.status());
  return known.isOk() ? known.value() : std::nullopt;
}

std::optional<std::string> GameSession::lastCollection() {
  auto last = catalog_->lastCollection();
  report(view_, last.status());
  return last.isOk() ? last.value() : std::nullopt;
}

}  // namespace kratovan
