// The clipboard both ways. A paste goes to the collection door, which opens its
// levels as the collection "clipboard". A copy writes the running level as it
// started, with the moves made so far, in the open collection's encoding.
#include "session/game_session.h"
#include "session/pasted_levels.h"
#include "session/play_history.h"
#include "session/session_report.h"

namespace kratovan {
void GameSession::paste(const std::string& text) { door_->paste(text); }

std::optional<CopiedLevel> GameSession::copyLevel() {
  if (state_.titleShown || !work_->key()) return std::nullopt;
  const auto text = levelWithMovesText(history_->level(), historyMoves(state_.moveHistory, state_.stepCount));
  if (!text.isOk()) {
    report(view_, text.status());
    return std::nullopt;
  }
  return CopiedLevel{text.value(), door_->collection().encoding()};
}

std::optional<CopiedLevel> GameSession::copyKey(int key) {
  if (state_.titleShown) {
    keyDown(key, KeySource::Player);
    return std::nullopt;
  }
  return copyLevel();
}

}  // namespace kratovan
