// The clipboard both ways. A paste opens its levels as the collection
// "clipboard" at its first level (the title screen and the panel shown behave
// as when a pack is chosen), each solution written after a level replayed on it
// first: one that replays becomes the level's movie (in memory), one that does
// not is refused with the move and the reason, and the levels still open. A
// copy writes the running level as it started, with the moves made so far.
#include "game/rules.h"
#include "levels/lurd.h"
#include "session/game_session.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/session_report.h"
#include "session/play_mode.h"
#include "session/pasted_levels.h"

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

void GameSession::paste(const std::string& text) {
  if (closing_ || state_.autopilotBusy) return;
  PastedText pasted = readPastedText(text, kClipboardCollection);
  if (!pasted.levels.hasPlayableLevel()) {
    std::string message = "The clipboard holds no Sokoban level to play: nothing was changed.";
    for (const std::string& warning : pasted.levels.warnings()) message += "\n" + warning;
    view_.showInformation(message);
    return;
  }
  history_->keepAttempt();
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  const bool fromTitle = state_.titleShown;
  if (fromTitle) view_.endTitleAnimation();
  adoptCollection(OpenCollection::fromPaste(std::move(pasted.levels)));
  for (const PastedSolution& solution : pasted.solutions) {
    const PackLevel* level = collection_.textLevel(solution.level);
    if (!level) continue;
    auto codes = replayedSolution(*level, solution);
    if (codes.isOk()) movie_->store().keep(solution.level, std::move(codes.value()));
    else collection_.addWarning(codes.message());
  }
  Status status = showOpenedCollection(fromTitle ? GamePanel::Toggle : GamePanel::Keep, StartAt::First);
  if (status.isOk() && state_.movieMode) status = movie_->loadShownMovie();
  report(view_, status);
}

std::optional<CopiedLevel> GameSession::copyLevel() {
  if (state_.titleShown || !work_->key()) return std::nullopt;
  const auto text = levelWithMovesText(history_->level(), historyMoves(state_.moveHistory, state_.stepCount));
  if (!text.isOk()) {
    report(view_, text.status());
    return std::nullopt;
  }
  return CopiedLevel{text.value(), collection_.encoding()};
}

std::optional<CopiedLevel> GameSession::copyKey(int key) {
  if (state_.titleShown) {
    keyDown(key, KeySource::Player);
    return std::nullopt;
  }
  return copyLevel();
}

}  // namespace kratovan
