// The clipboard both ways. A paste opens its levels as the collection
// "clipboard" at its first level (the title screen and the panel shown behave
// as when a pack is chosen), each solution written after a level replayed on it
// first: one that replays becomes the level's movie (in memory), one that does
// not is refused with the move and the reason, and the levels still open. A
// copy writes the running level as it started, with the moves made so far.
#include <memory>

#include "game/rules.h"
#include "levels/lurd.h"
#include "session/game_session.h"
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
  auto state = std::make_unique<GameState>();
  state->board = level.board;
  state->playerX = level.keeperX;
  state->playerY = level.keeperY;
  const auto replay = replayMoves(*state, moves.value(), false);
  if (!replay.isOk()) return Status::invalidArgument(name + replay.message());
  std::vector<std::uint16_t> codes;
  for (int k = 1; k <= state->stepCount; ++k) codes.push_back(state->moveHistory.at(k));
  return codes;
}

}  // namespace

void GameSession::paste(const std::string& text) {
  if (closing_ || state_.autopilotBusy) return;
  PastedText pasted = readPastedText(text, kClipboardCollection);
  if (!pasted.levels.hasPlayableLevel()) {
    std::string message = "The clipboard holds no Sokoban level to play: nothing was changed.";
    for (const std::string& warning : pasted.levels.warnings()) message += "\n" + warning;
    return report(Status::invalidArgument(message));
  }
  keepAttempt();
  state_.moviePlaying = false;
  const bool fromTitle = state_.titleShown;
  if (fromTitle) view_.endTitleAnimation();
  openTextCollection(std::make_unique<PlayableCollection>(std::move(pasted.levels)), kClipboardCollection, true);
  state_.packTitle = kClipboardCollection;
  for (const PastedSolution& solution : pasted.solutions) {
    const PackLevel* level = textCollection_->level(solution.level);
    if (!level) continue;
    auto codes = replayedSolution(*level, solution);
    if (codes.isOk()) memoryMovies_[solution.level] = std::move(codes.value());
    else pendingWarnings_.push_back(codes.message());
  }
  Status status = showOpenedCollection(fromTitle, false);
  if (status.isOk() && state_.movieMode) status = loadShownMovie();
  report(status);
}

std::optional<CopiedLevel> GameSession::copyLevel() {
  if (state_.titleShown || !levelKey_) return std::nullopt;
  std::vector<std::uint16_t> moves;
  for (int k = 1; k <= state_.stepCount; ++k) moves.push_back(state_.moveHistory.at(k));
  const auto text = levelWithMovesText(loadedLevel_, moves);
  if (!text.isOk()) {
    report(text.status());
    return std::nullopt;
  }
  return CopiedLevel{text.value(), textEncoding()};
}

}  // namespace kratovan
