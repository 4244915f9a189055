// The collection door's chooser and levels: stepping the level number and the
// keys to other levels, opening a pack or a text collection from the title
// screen or the pack buttons (at the first unsolved level from the last one
// played, whose attempt goes on at the move the player was at when it is that
// level), and making a collection the open one. The attempt another pack
// abandons is kept first. A pack is read level by level at each start, as
// always; a text collection is read once, when it is chosen, and its levels
// start from memory.
#include "session/collection_door.h"

#include <algorithm>

#include "session/catalog.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/play_mode.h"
#include "session/player_work.h"
#include "session/session_report.h"
#include "session/solver_assistance.h"

namespace kratovan {

CollectionDoor::CollectionDoor(GameState& state, SessionView& view, PlayerWork& work, Catalog& catalog,
                               PlayHistory& history, SolverAssistance& solver, MoviePanel& movie, LevelStarts& host)
    : state_(state),
      view_(view),
      work_(work),
      catalog_(catalog),
      history_(history),
      solver_(solver),
      movie_(movie),
      host_(host) {}

std::string CollectionDoor::collectionFile() const {
  if (state_.titleShown || collection_.pasted()) return std::string();
  return collection_.recordsName();
}

void CollectionDoor::stepLevelNumber(int delta) {
  int n = levelShown_ + delta;
  if (n > state_.levelCount) n = state_.levelCount;  // the upper bound is tested first
  else if (n < 1) n = 1;
  levelShown_ = n;
  view_.showLevelNumber(n);
}

// A target beyond the pack stops at its first or last level; the level running
// already is not started again. A text collection's levels that cannot be
// played are passed over in the direction of the key.
Status CollectionDoor::goToLevel(int target) {
  if (state_.levelCount < 1) return Status::ok();
  const int before = levelShown_;
  target = std::clamp(target, 1, state_.levelCount);
  const bool down = target == state_.levelCount || (target < levelShown_ && target != 1);
  target = collection_.playableLevel(target, down ? -1 : 1);
  stepLevelNumber(target - levelShown_);
  if (levelShown_ == before && state_.levelNumber == std::to_string(levelShown_)) return Status::ok();
  return state_.movieMode ? movie_.loadShownMovie() : host_.startShownLevel();
}

Status CollectionDoor::openFromTitle(bool& chosen) { return openLevelPack(GamePanel::Toggle, chosen); }

// The pack's resumed level starts twice, as the game has always started the
// level shown once the pack was open, and then the level the pack begins at.
void CollectionDoor::choosePack() {
  if (state_.autopilotBusy) return;
  solver_.cancel();
  history_.keepAttempt();
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  bool chosen = false;
  Status status = openLevelPack(GamePanel::Keep, chosen);
  if (status.isOk() && !chosen) return;
  if (status.isOk()) {
    view_.showLevelNumber(levelShown_);
    status = host_.startShownLevel();
    if (status.isOk()) history_.resumeAttempt(levelShown_);
  }
  if (status.isOk() && state_.movieMode) status = movie_.loadShownMovie();
  report(view_, status);
}

// A header that cannot be read ends the opening before the caption: the title
// screen stays, so that the next key or press opens the chooser again. A
// chooser closed before any pack was chosen leaves everything as it was.
Status CollectionDoor::openLevelPack(GamePanel panel, bool& chosen) {
  view_.endTitleAnimation();
  if (Status status = readPackHeader(chosen); !status.isOk() || !chosen) return status;
  return showOpenedCollection(panel, StartAt::Resumed);
}

// Before the chooser lists the folder for the first time, the work on the packs
// bundled before the text collections is carried over to them.
Status CollectionDoor::readPackHeader(bool& chosen) {
  report(view_, catalog_.prepareListing());
  const std::string file = view_.choosePackFile();
  chosen = !file.empty();
  if (!chosen) return Status::ok();
  auto opened = OpenCollection::openFile(file);
  if (!opened.isOk()) return opened.status();
  adoptCollection(std::move(opened.value()));
  return Status::ok();
}

void CollectionDoor::adoptCollection(OpenCollection collection) {
  collection_ = std::move(collection);
  movie_.store() = MovieStore(collection_.pasted());
  state_.levelCount = collection_.levelCount();
  state_.packTitle = collection_.title();
  state_.packName = collection_.packName();
}

Status CollectionDoor::showOpenedCollection(GamePanel panel, StartAt at) {
  view_.showPackTitle(state_.packTitle, collection_.encoding());
  setPlayMode(state_, PlayMode::TitleShown, false);
  view_.showPackScreen(panel == GamePanel::Toggle);
  Status failure = Status::ok();
  const int start = at == StartAt::Resumed ? work_.resumeLevel(collection_, failure) : collection_.playableLevel(1, 1);
  report(view_, failure);
  if (start != levelShown_) {
    levelShown_ = start;
    view_.showLevelNumber(start);
  }
  const Status status = host_.startShownLevel();
  if (status.isOk() && at == StartAt::Resumed) history_.resumeAttempt(levelShown_);
  if (const std::string warnings = collection_.takeWarnings(); !warnings.empty()) view_.showInformation(warnings);
  return status;
}

}  // namespace kratovan
