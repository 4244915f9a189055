// The player's work in the records: the running level's records key (computed
// here only, from the board as loaded at the level's start), its best solutions
// for the side panel, solutions recorded, the last attempt kept and put back for
// redo, the last level played, resuming a collection and its progress. Every
// records failure is shown once (PlayRecords turns the records off) and play
// goes on.
#include <algorithm>
#include <memory>
#include <set>

#include "game/rules.h"
#include <sys/stat.h>

#include "levels/level_pack.h"
#include "levels/lurd.h"
#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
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

// The records key of level number of a collection, from its board and keeper
// as loaded at the level's start: the one place the session makes a key.
LevelKey keyOfLoadedLevel(const std::string& collection, int number, const GameState& loaded) {
  PackLevel level;
  level.board = loaded.board;
  level.keeperX = loaded.playerX;
  level.keeperY = loaded.playerY;
  return levelKeyOf(collection, number, level);
}

// The keys of the solved records among records.
std::set<std::string> solvedKeys(const std::vector<LevelRecord>& records) {
  std::set<std::string> solved;
  for (const LevelRecord& record : records) {
    if (record.solved) solved.insert(keyText(record.key));
  }
  return solved;
}

// Writes the moves of a LURD text into the history of a level with the given
// capacity from entry 1; the number of entries written.
int writeLurdIntoHistory(const std::string& lurd, MoveHistory& history, int capacity) {
  const auto moves = parseLurd(lurd, capacity);
  if (!moves.isOk()) return 0;
  int count = 0;
  for (const LurdMove& move : moves.value()) {
    const Direction* direction = directionOfKey(move.key);
    if (!direction || count + 1 > capacity) break;
    history.set(++count, static_cast<std::uint16_t>(direction->walkCode + (move.upper ? 4 : 0)));
  }
  return count;
}

}  // namespace

std::string GameSession::collectionFile() const {
  return textCollection_ ? collectionFile_ : state_.packName + ".dat";
}

void GameSession::levelLoaded() {
  loadedLevel_.board = state_.board;
  loadedLevel_.keeperX = state_.playerX;
  loadedLevel_.keeperY = state_.playerY;
  levelKey_ = keyOfLoadedLevel(collectionFile(), levelShown_, state_);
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
  historyEnd_ = writeLurdIntoHistory(kept->second, state_.moveHistory, historyCapacity(state_.board));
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

// A pasted collection is no file to come back to.
void GameSession::notePlayed() {
  if (moviesInMemory_ && textCollection_) return;
  const std::string noted = collectionFile() + '\n' + std::to_string(levelShown_);
  if (noted == lastPlayedNoted_) return;
  lastPlayedNoted_ = noted;
  report(records_.setLastPlayed(collectionFile(), levelShown_));
}

// Levels of a pack are loaded one by one, as a start loads them, and only those
// the records need: loading level n reads the pack up to it. A text
// collection's levels are in memory: the open one's, or one read for the chooser.
std::optional<LevelKey> GameSession::keyOfPackLevel(const std::string& file, int number) {
  const PlayableCollection* text = textCollection_ && file == collectionFile_ ? textCollection_.get() : nullptr;
  if (!text && isTextCollectionName(file)) text = listedTextCollection(file);
  if (text) {
    const PackLevel* level = text->level(number);
    return level ? std::optional<LevelKey>(levelKeyOf(file, number, *level)) : std::nullopt;
  }
  const std::string name = file + '\n' + std::to_string(number);
  auto known = packLevelKeys_.find(name);
  if (known == packLevelKeys_.end()) {
    auto loaded = std::make_unique<GameState>();
    std::optional<LevelKey> key;
    if (loadLevel(*loaded, file, std::to_string(number)).isOk()) key = keyOfLoadedLevel(file, number, *loaded);
    known = packLevelKeys_.emplace(name, key).first;
  }
  return known->second;
}

const PlayableCollection* GameSession::listedTextCollection(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return nullptr;
  const std::int64_t modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  ListedText& listed = listedTexts_[file];
  if (listed.size != static_cast<std::uint64_t>(info.st_size) || listed.modified != modified || !listed.collection) {
    auto read = PlayableCollection::readFile(file);
    listed.size = static_cast<std::uint64_t>(info.st_size);
    listed.modified = modified;
    listed.collection = read.isOk() ? std::make_unique<PlayableCollection>(std::move(read.value())) : nullptr;
  }
  return listed.collection.get();
}

// A text collection's levels that cannot be played are passed over.
int GameSession::resumeLevel() {
  const int count = state_.levelCount;
  if (count < 1) return 1;
  const auto last = records_.lastLevel(collectionFile());
  report(last.status());
  if (!last.isOk() || !records_.on()) return 1;
  const int start = playableLevel(std::clamp(last.value().value_or(1), 1, count), 1);
  const auto known = records_.records(collectionFile());  // one query, not one a level
  report(known.status());
  if (!known.isOk()) return start;
  const std::set<std::string> solved = solvedKeys(known.value());
  for (int i = 0; i < count; ++i) {
    const int level = (start - 1 + i) % count + 1;
    if (textCollection_ && !textCollection_->level(level)) continue;
    const std::optional<LevelKey> key = keyOfPackLevel(collectionFile(), level);
    if (!key || !solved.count(keyText(*key))) return level;
  }
  return start;
}

// Only the levels with a solved record are loaded, to see whether they are
// still the level that was solved.
std::optional<CollectionProgress> GameSession::progressOf(const std::string& file) {
  if (!records_.on()) return std::nullopt;
  int levels = 0;
  if (isTextCollectionName(file)) {
    const PlayableCollection* text = listedTextCollection(file);
    if (!text) return std::nullopt;
    levels = text->levelCount();
  } else {
    const auto header = readPackHeaderFile(file);
    if (!header.isOk()) return std::nullopt;
    levels = header.value().levelCount;
  }
  const auto known = records_.records(file);
  report(known.status());
  if (!known.isOk() || !records_.on()) return std::nullopt;
  CollectionProgress progress{0, levels};
  for (const LevelRecord& record : known.value()) {
    if (!record.solved || record.key.level > progress.levels) continue;
    const std::optional<LevelKey> key = keyOfPackLevel(file, record.key.level);
    if (key && *key == record.key) ++progress.solved;
  }
  return progress;
}

std::optional<std::string> GameSession::lastCollection() {
  const auto last = records_.lastCollection();
  report(last.status());
  return last.isOk() ? last.value() : std::nullopt;
}

}  // namespace kratovan
