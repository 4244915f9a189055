#include "records/record_check.h"

#include <algorithm>
#include <optional>

#include "game/game_state.h"
#include "levels/lurd.h"

namespace kratovan {
namespace {

// "1 move", "3 moves", "1 push", "-5 pushes".
std::string countText(long long count, const std::string& what) {
  if (count == 1) return "1 " + what;
  return std::to_string(count) + " " + what + (what.back() == 'h' ? "es" : "s");
}

// The moves of a plain LURD, whose letters checkSolutionRecord has checked.
std::vector<LurdMove> movesOfPlainLurd(const std::string& lurd) {
  std::vector<LurdMove> moves;
  moves.reserve(lurd.size());
  for (const char letter : lurd) {
    const bool upper = letter >= 'A' && letter <= 'Z';
    const char lower = upper ? static_cast<char>(letter - 'A' + 'a') : letter;
    const int key = lower == 'l' ? KeyLeft : lower == 'u' ? KeyUp : lower == 'r' ? KeyRight : KeyDown;
    moves.push_back({key, upper});
  }
  return moves;
}

std::string describedBest(const char* which, const SolutionRecord& solution) {
  return std::string(which) + " (moves " + std::to_string(solution.moves) + ", pushes " +
         std::to_string(solution.pushes) + ")";
}

bool fewerMoves(const SolutionRecord& a, const SolutionRecord& b) {
  return a.moves < b.moves || (a.moves == b.moves && a.pushes < b.pushes);
}

bool fewerPushes(const SolutionRecord& a, const SolutionRecord& b) {
  return a.pushes < b.pushes || (a.pushes == b.pushes && a.moves < b.moves);
}

}  // namespace

Status checkSolutionRecord(const SolutionRecord& solution) {
  if (solution.moves < 1 || solution.moves > MoveHistory::kMaxCapacity) {
    return Status::refused(countText(solution.moves, "move") + " are not 1 to " +
                           std::to_string(MoveHistory::kMaxCapacity));
  }
  if (solution.pushes < 0 || solution.pushes > solution.moves) {
    return Status::refused(countText(solution.pushes, "push") + " are not 0 to the " +
                           countText(solution.moves, "move"));
  }
  if (solution.lurd.find_first_not_of("lurdLURD") != std::string::npos) {
    return Status::refused("the moves hold a character other than l u r d L U R D");
  }
  if (solution.lurd.size() != static_cast<std::size_t>(solution.moves)) {
    return Status::refused("the moves hold " + countText(static_cast<long long>(solution.lurd.size()), "move") +
                           ", not the " + std::to_string(solution.moves) + " recorded");
  }
  const auto pushes = std::count_if(solution.lurd.begin(), solution.lurd.end(),
                                    [](char c) { return c >= 'A' && c <= 'Z'; });
  if (pushes != solution.pushes) {
    return Status::refused("the moves hold " + countText(pushes, "push") + ", not the " +
                           std::to_string(solution.pushes) + " recorded");
  }
  return Status::ok();
}

Status checkSolutionOnLevel(const SolutionRecord& solution, const PackLevel& level) {
  if (Status alone = checkSolutionRecord(solution); !alone.isOk()) return alone;
  const int capacity = historyCapacity(level.board);
  if (solution.moves > capacity) {
    return Status::refused(countText(solution.moves, "move") + " are more than the " + std::to_string(capacity) +
                           " the level's history holds");
  }
  const auto state = gameStateOf(level);
  state->gameActive = true;
  state->titleShown = false;
  const auto replay = replayMoves(*state, movesOfPlainLurd(solution.lurd), true);
  if (!replay.isOk()) return Status::refused("on the level, " + replay.message());
  if (!replay.value().solved) return Status::refused("the moves do not solve the level");
  if (replay.value().unusedMoves > 0) {
    return Status::refused("the level is solved after " + std::to_string(replay.value().moves) + " of the " +
                           countText(solution.moves, "move"));
  }
  return Status::ok();
}

CheckedRecord checkLevelRecord(const LevelRecord& record, const PackLevel* level) {
  CheckedRecord checked;
  checked.record = record;
  std::vector<SolutionRecord> passed;
  auto check = [&](const char* which, const std::optional<SolutionRecord>& best) {
    if (!best) return;
    const Status status = level ? checkSolutionOnLevel(*best, *level) : checkSolutionRecord(*best);
    if (status.isOk()) {
      passed.push_back(*best);
    } else {
      checked.problems.push_back(describedBest(which, *best) + ": " + status.message());
    }
  };
  if (record.bestByMoves && record.bestByPushes && *record.bestByMoves == *record.bestByPushes) {
    check("best by moves and by pushes", record.bestByMoves);  // one solution, checked and named once
  } else {
    check("best by moves", record.bestByMoves);
    check("best by pushes", record.bestByPushes);
  }
  // On a tie each order keeps the best it had: the best by moves comes first
  // in passed, the best by pushes last.
  LevelRecord& kept = checked.record;
  kept.bestByMoves.reset();
  kept.bestByPushes.reset();
  for (const SolutionRecord& solution : passed) {
    if (!kept.bestByMoves || fewerMoves(solution, *kept.bestByMoves)) kept.bestByMoves = solution;
  }
  for (auto solution = passed.rbegin(); solution != passed.rend(); ++solution) {
    if (!kept.bestByPushes || fewerPushes(*solution, *kept.bestByPushes)) kept.bestByPushes = *solution;
  }
  if (passed.empty()) kept.solved = false;
  return checked;
}

}  // namespace kratovan
