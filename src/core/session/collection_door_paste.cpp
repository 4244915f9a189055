// A paste through the collection door: its levels opened as the collection
// "clipboard" at its first level (the title screen and the panel shown behave
// as when a pack is chosen), each solution written after a level replayed on it
// first: one that replays becomes the level's movie (in memory), one that does
// not is refused with the move and the reason, and the levels still open.
#include "game/rules.h"
#include "levels/lurd.h"
#include "session/collection_door.h"
#include "session/movie_panel.h"
#include "session/pasted_levels.h"
#include "session/play_history.h"
#include "session/play_mode.h"
#include "session/session_report.h"

namespace kratovan {
namespace {

// The move codes of a solution replayed on level, up to the move that solves
// it; an error naming the level, the move and the reason for one that does not
// replay.
Result<std::vector<std::uint16_t>> replayedSolution(const PackLevel& level, const PastedSolution& solution) {
  const std::string name = "The solution of level " + std::to_string(solution.level) + " (line " +
                           std::to_string(solution.line) + ") is refused: ";
  const auto moves = parseLurd(solution.lurd, historyCapacity(level.board));
  if (!moves.isOk()) return Status::invalidArgument(name + moves.message());
  auto state = gameStateOf(level);
  const auto replay = replayMoves(*state, moves.value(), false);
  if (!replay.isOk()) return Status::invalidArgument(name + replay.message());
  return historyMoves(state->moveHistory, state->stepCount);
}

}  // namespace

void CollectionDoor::paste(const std::string& text) {
  if (host_.stopping() || state_.autopilotBusy) return;
  PastedText pasted = readPastedText(text, kClipboardCollection);
  if (!pasted.levels.hasPlayableLevel()) {
    std::string message = "The clipboard holds no Sokoban level to play: nothing was changed.";
    for (const std::string& warning : pasted.levels.warnings()) message += "\n" + warning;
    view_.showInformation(message);
    return;
  }
  history_.keepAttempt();
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  const bool fromTitle = state_.titleShown;
  if (fromTitle) view_.endTitleAnimation();
  adoptCollection(OpenCollection::fromPaste(std::move(pasted.levels)));
  for (const PastedSolution& solution : pasted.solutions) {
    const PackLevel* level = collection_.textLevel(solution.level);
    if (!level) continue;
    auto codes = replayedSolution(*level, solution);
    if (codes.isOk()) movie_.store().keep(solution.level, std::move(codes.value()));
    else collection_.addWarning(codes.message());
  }
  Status status = showOpenedCollection(fromTitle ? GamePanel::Toggle : GamePanel::Keep, StartAt::First);
  if (status.isOk() && state_.movieMode) status = movie_.loadShownMovie();
  report(view_, status);
}

}  // namespace kratovan
