// The level browser's way in through the collection door: a level of a
// collection file opened as the keys to other levels open one, the collection
// itself first opened as the chooser's choice opens it when it is not the one
// being played, and the player's best solution played in the movie panel on
// request.
#include <cstdint>
#include <vector>

#include "game/rules.h"
#include "levels/lurd.h"
#include "session/catalog.h"
#include "session/collection_door.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/play_mode.h"
#include "session/player_work.h"
#include "session/session_report.h"
#include "session/solver_assistance.h"

namespace kratovan {
namespace {

// The move codes of a checked LURD: walks 1..4, pushes 5..8, by direction.
std::vector<std::uint16_t> moveCodesOf(const std::vector<LurdMove>& moves) {
  std::vector<std::uint16_t> codes;
  codes.reserve(moves.size());
  for (const LurdMove& move : moves) {
    int code = 0;
    switch (move.key) {
      case KeyUp: code = 1; break;
      case KeyDown: code = 2; break;
      case KeyRight: code = 3; break;
      case KeyLeft: code = 4; break;
      default: break;
    }
    codes.push_back(static_cast<std::uint16_t>(move.upper ? code + 4 : code));
  }
  return codes;
}

}  // namespace

void CollectionDoor::openLevel(const std::string& file, int number, bool watch) {
  if (host_.stopping() || state_.autopilotBusy) return;
  solver_.cancel();
  if (state_.titleShown || collection_.pasted() || file != collection_.recordsName()) {
    if (Status status = openCollectionFile(file); !status.isOk()) return report(view_, status);
  }
  if (!collection_.playable(number)) return;
  if (Status status = goToLevel(number); !status.isOk()) return report(view_, status);
  if (watch) report(view_, watchBest());
}

Status CollectionDoor::openCollectionFile(const std::string& file) {
  history_.keepAttempt();
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  const bool fromTitle = state_.titleShown;
  view_.endTitleAnimation();
  report(view_, catalog_.prepareListing());
  auto opened = OpenCollection::openFile(file);
  if (!opened.isOk()) return opened.status();
  adoptCollection(std::move(opened.value()));
  Status status = showOpenedCollection(fromTitle ? GamePanel::Toggle : GamePanel::Keep, StartAt::Resumed);
  if (status.isOk() && state_.movieMode) status = movie_.loadShownMovie();
  return status;
}

Status CollectionDoor::watchBest() {
  const std::optional<LevelKey>& key = work_.key();
  if (!key || std::to_string(levelShown_) != state_.levelNumber) return Status::ok();
  auto record = work_.records().record(*key);
  if (!record.isOk()) return record.status();
  if (!record.value() || !record.value()->bestByMoves) return Status::ok();
  const auto moves = parseLurd(record.value()->bestByMoves->lurd, historyCapacity(state_.board));
  if (!moves.isOk()) return moves.status();
  if (state_.movieMode) {
    // The movie panel shows the level as it starts: the best follows no moves.
    if (Status started = host_.startShownLevel(); !started.isOk()) return started;
  }
  movie_.playSolution(moveCodesOf(moves.value()));
  return Status::ok();
}

}  // namespace kratovan
