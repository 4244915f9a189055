#include "session/player_work.h"

#include <algorithm>
#include <set>

#include "levels/lurd.h"
#include "records/record_check.h"
#include "session/open_collection.h"

namespace kratovan {
namespace {

std::string keyText(const LevelKey& key) {
  return key.collection + '\n' + std::to_string(key.level) + '\n' + key.boardHash;
}

// The keys of the solved records among records.
std::set<std::string> solvedKeys(const std::vector<LevelRecord>& records) {
  std::set<std::string> solved;
  for (const LevelRecord& record : records) {
    if (record.solved) solved.insert(keyText(record.key));
  }
  return solved;
}

}  // namespace

PlayerWork::PlayerWork(const std::string& path, RecordsOptions options) : records_(path, options) {}

void PlayerWork::levelLoaded(std::optional<LevelKey> key) {
  key_ = std::move(key);
  solverFrom_ = 0;
}

std::optional<BestCounts> PlayerWork::best(const PackLevel* level, Status& failure) {
  failure = Status::ok();
  if (!key_) return std::nullopt;
  const auto found = records_.record(*key_);
  failure = found.status();
  if (!found.isOk() || !found.value()) return std::nullopt;
  const CheckedRecord checked = checkLevelRecord(*found.value(), level);
  if (!checked.problems.empty() && badRecordsTold_.insert(keyText(*key_)).second) {
    std::string message = "The records of this level hold a solution that does not solve it, which is not shown:";
    for (const std::string& problem : checked.problems) message += "\n" + problem;
    failure = Status::corrupt(message);
  }
  const LevelRecord& record = checked.record;
  if (!record.solved || !record.bestByMoves || !record.bestByPushes) return std::nullopt;
  return BestCounts{record.bestByMoves->moves, record.bestByPushes->pushes};
}

Status PlayerWork::recordSolution(const std::vector<std::uint16_t>& moves, int pushes, const std::string& date,
                                  bool helped) {
  const auto lurd = lurdOfMoveCodes(moves);
  if (!key_ || !lurd.isOk() || lurd.value().empty()) return Status::ok();
  return records_.recordSolution(*key_,
                                 SolutionRecord{lurd.value(), static_cast<int>(moves.size()), pushes, date, helped});
}

void PlayerWork::attemptChanged() { changed_ = true; }

void PlayerWork::movesReplacedFrom(int step) {
  if (step <= solverFrom_) solverFrom_ = 0;
}

Status PlayerWork::keepAttempt(const std::vector<std::uint16_t>& moves, int position) {
  if (!changed_ || !key_) return Status::ok();
  changed_ = false;
  secondsSinceKept_ = 0;
  const auto lurd = lurdOfMoveCodes(moves);
  if (!lurd.isOk()) return Status::error(lurd.code(), "The moves made on this level could not be kept: " + lurd.message());
  const int count = static_cast<int>(lurd.value().size());
  const AttemptMarks marks{std::clamp(position, 0, count), solverFrom_ <= count ? solverFrom_ : 0};
  keptAttempts_[keyText(*key_)] = KeptAttempt{lurd.value(), marks};
  return records_.saveAttempt(*key_, lurd.value(), marks);
}

bool PlayerWork::attemptDue() { return ++secondsSinceKept_ >= kAttemptKeepSeconds && changed_; }

Result<std::optional<KeptAttempt>> PlayerWork::keptAttempt() {
  changed_ = false;
  solverFrom_ = 0;
  keptPosition_ = 0;
  if (!key_) return std::optional<KeptAttempt>();
  const std::string name = keyText(*key_);
  auto kept = keptAttempts_.find(name);
  if (kept == keptAttempts_.end()) {
    const auto stored = records_.record(*key_);
    if (!stored.isOk()) return stored.status();
    if (!stored.value() || !stored.value()->attempt) return std::optional<KeptAttempt>();
    kept = keptAttempts_.emplace(name, KeptAttempt{*stored.value()->attempt, stored.value()->attemptMarks}).first;
  }
  solverFrom_ = kept->second.marks.solverFrom;
  keptPosition_ = kept->second.marks.position;
  return std::optional<KeptAttempt>(kept->second);
}

std::optional<ShownSolution> PlayerWork::takeShownSolution() {
  const std::optional<ShownSolution> taken = shown_;
  shown_.reset();
  if (taken) {
    solverFrom_ = taken->from;
    changed_ = true;  // the solution is the attempt's now
  }
  return taken;
}

Status PlayerWork::notePlayed(const std::string& collection, int level) {
  const std::string noted = collection + '\n' + std::to_string(level);
  if (noted == lastPlayedNoted_) return Status::ok();
  lastPlayedNoted_ = noted;
  return records_.setLastPlayed(collection, level);
}

int PlayerWork::resumeLevel(const OpenCollection& collection, Status& failure) {
  lastPlayedLevel_ = 0;
  const int count = collection.levelCount();
  if (count < 1) return 1;
  const auto last = records_.lastLevel(collection.recordsName());
  failure = last.status();
  if (!last.isOk() || !records_.on()) return 1;
  const int start = collection.playableLevel(std::clamp(last.value().value_or(1), 1, count), 1);
  if (last.value()) lastPlayedLevel_ = *last.value();
  const auto known = records_.records(collection.recordsName());  // one query, not one a level
  failure = known.status();
  if (!known.isOk()) return start;
  const std::set<std::string> solved = solvedKeys(known.value());
  for (int i = 0; i < count; ++i) {
    const int level = (start - 1 + i) % count + 1;
    if (!collection.playable(level)) continue;
    const std::optional<LevelKey> key = collection.keyOf(level);
    if (!key || !solved.count(keyText(*key))) return level;
  }
  return start;
}

}  // namespace kratovan
