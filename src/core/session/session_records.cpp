// The player's work in the records: the running level's records key (computed
// here only, from the board as loaded at the level's start), its best solutions
// for the side panel, solutions recorded, the last attempt kept and put back for
// redo, the last level played, resuming a collection and its progress. Every
// records failure is shown once (PlayRecords turns the records off) and play
// goes on.
#include <algorithm>

#include "game/rules.h"
#include "levels/lurd.h"
#include "session/game_session.h"

namespace kratovan {
namespace {

std::string keyText(const LevelKey& key) {
  return key.collection + '\n' + std::to_string(key.level) + '\n' + key.boardHash;
}

// The move codes 1..count of the history, up to the first that is no move.
std::vector<std::uint16_t> historyCodes(const MoveHistory& history, int count) {
  std::vector<std::uint16_t> codes;
  for (int k = 1; k <= count && keyOfMoveCode(history.at(k)) != 0; ++k) codes.push_back(history.at(k));
  return codes;
}

// Writes the moves of a LURD text into the history from entry 1; the number of
// entries written.
int writeLurdIntoHistory(const std::string& lurd, MoveHistory& history) {
  const auto moves = parseLurd(lurd);
  if (!moves.isOk()) return 0;
  int count = 0;
  for (const LurdMove& move : moves.value()) {
    const Direction* direction = directionOfKey(move.key);
    if (!direction || !MoveHistory::inRange(count + 1)) break;
    history.set(++count, static_cast<std::uint16_t>(direction->walkCode + (move.upper ? 4 : 0)));
  }
  return count;
}

}  // namespace

std::string GameSession::collectionFile() const { return state_.packName + ".dat"; }

void GameSession::levelLoaded() {
  loadedLevel_.board = state_.board;
  loadedLevel_.keeperX = state_.playerX;
  loadedLevel_.keeperY = state_.playerY;
  levelKey_ = levelKeyOf(collectionFile(), levelShown_, loadedLevel_);
  showBestSolution();
  if (state_.movieMode) return;  // the history holds the movie
  restoreAttempt();
  notePlayed();
}

void GameSession::noteNewMove() {
  if (state_.movieMode) return;
  historyEnd_ = state_.stepCount;
  attemptChanged_ = true;
}

void GameSession::keepAttempt() {
  if (!attemptChanged_ || !levelKey_) return;
  attemptChanged_ = false;
  secondsSinceKept_ = 0;
  const auto lurd = lurdOfMoveCodes(historyCodes(state_.moveHistory, historyEnd_));
  const std::string text = lurd.isOk() ? lurd.value() : std::string();
  keptAttempts_[keyText(*levelKey_)] = text;
  report(records_.saveAttempt(*levelKey_, text));
}

void GameSession::restoreAttempt() {
  historyEnd_ = 0;
  attemptChanged_ = false;
  if (!levelKey_) return;
  const std::string name = keyText(*levelKey_);
  auto kept = keptAttempts_.find(name);
  if (kept == keptAttempts_.end()) {
    const auto stored = records_.attempt(*levelKey_);
    report(stored.status());
    if (!stored.isOk() || !stored.value()) return;
    kept = keptAttempts_.emplace(name, *stored.value()).first;
  }
  historyEnd_ = writeLurdIntoHistory(kept->second, state_.moveHistory);
}

void GameSession::showBestSolution() {
  std::optional<BestCounts> best;
  if (levelKey_) {
    const auto found = records_.record(*levelKey_);
    report(found.status());
    if (found.isOk() && found.value()) {
      const LevelRecord& record = *found.value();
      if (record.solved && record.bestByMoves && record.bestByPushes) {
        best = BestCounts{record.bestByMoves->moves, record.bestByPushes->pushes};
      }
    }
  }
  view_.showBestSolution(best);
}

void GameSession::recordSolution(const std::vector<std::uint16_t>& codes, int pushes, const std::string& date) {
  const auto lurd = lurdOfMoveCodes(codes);
  if (!levelKey_ || !lurd.isOk() || lurd.value().empty()) return;
  const SolutionRecord solution{lurd.value(), static_cast<int>(codes.size()), pushes, date};
  report(records_.recordSolution(*levelKey_, solution));
}

void GameSession::notePlayed() {
  const std::string noted = collectionFile() + '\n' + std::to_string(levelShown_);
  if (noted == lastPlayedNoted_) return;
  lastPlayedNoted_ = noted;
  report(records_.setLastPlayed(collectionFile(), levelShown_));
}

const std::vector<LevelKey>& GameSession::collectionKeys(const std::string& file) {
  auto known = collectionKeys_.find(file);
  if (known == collectionKeys_.end()) {
    const auto pack = readPackContents(file);
    known = collectionKeys_.emplace(file, pack.isOk() ? levelKeysOf(file, pack.value()) : std::vector<LevelKey>()).first;
  }
  return known->second;
}

int GameSession::resumeLevel() {
  const int count = state_.levelCount;
  if (count < 1) return 1;
  const auto last = records_.lastLevel(collectionFile());
  report(last.status());
  if (!last.isOk() || !records_.on()) return 1;
  const int start = std::clamp(last.value().value_or(1), 1, count);
  const std::vector<LevelKey>& keys = collectionKeys(collectionFile());
  if (static_cast<int>(keys.size()) != count) return start;
  for (int i = 0; i < count; ++i) {
    const int level = (start - 1 + i) % count + 1;
    const auto found = records_.record(keys[static_cast<std::size_t>(level - 1)]);
    report(found.status());
    if (!found.isOk()) return start;
    if (!found.value() || !found.value()->solved) return level;
  }
  return start;
}

std::optional<CollectionProgress> GameSession::progressOf(const std::string& file) {
  if (!records_.on()) return std::nullopt;
  const std::vector<LevelKey>& keys = collectionKeys(file);
  if (keys.empty()) return std::nullopt;
  const auto solved = records_.solvedCount(keys);
  report(solved.status());
  if (!solved.isOk() || !solved.value()) return std::nullopt;
  return CollectionProgress{*solved.value(), static_cast<int>(keys.size())};
}

std::optional<std::string> GameSession::lastCollection() {
  const auto last = records_.lastCollection();
  report(last.status());
  return last.isOk() ? last.value() : std::nullopt;
}

}  // namespace kratovan
