#include "editor/live_solver.h"

#include <algorithm>
#include <cmath>

#include "game/rules.h"
#include "records/board_hash.h"
#include "session/game_puzzle.h"

namespace kratovan {
namespace {

int pushesOf(const std::vector<std::uint16_t>& moves) {
  return static_cast<int>(std::count_if(moves.begin(), moves.end(), [](std::uint16_t m) { return isPushCode(m); }));
}

std::string secondsText(double seconds) {
  const double rounded = std::round(seconds * 10) / 10;
  std::string text = std::to_string(rounded);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

LiveSolver::LiveSolver(SolverLimits limits) : limits_(limits) {}

LiveSolver::~LiveSolver() {
  // Every search is told at once, so that they end side by side.
  if (job_) job_->cancel();
  for (auto& job : retiring_) job->cancel();
}

void LiveSolver::levelChanged() {
  retire();
  answer_ = LiveAnswer::Waiting;
  moves_.clear();
}

void LiveSolver::start(const EditedLevel& level, bool playable) {
  retire();
  moves_.clear();
  if (!playable) {
    answer_ = LiveAnswer::NotPlayable;
    return;
  }
  searchedKey_ = boardHash(packLevelOf(level));
  const auto known = std::find_if(known_.begin(), known_.end(), [this](const Known& k) { return k.key == searchedKey_; });
  if (known != known_.end()) return adopt(*known);
  answer_ = LiveAnswer::Searching;
  job_ = std::make_unique<SolverJob>(SearchKind::Solve, puzzleOfPosition(level.board, level.keeperX, level.keeperY),
                                     limits_);
}

bool LiveSolver::tick() {
  std::erase_if(retiring_, [](const std::unique_ptr<SolverJob>& job) { return job->finished(); });
  if (!job_ || !job_->finished()) return false;
  Known found;
  found.key = searchedKey_;
  const Result<SolveOutcome>& outcome = job_->solution();
  if (!outcome.isOk()) {
    found.answer = LiveAnswer::Failed;
    found.text = outcome.message();
  } else if (outcome.value().status == SolveStatus::Solved) {
    found.answer = LiveAnswer::Solvable;
    found.moves = outcome.value().moves;
  } else if (outcome.value().status == SolveStatus::Unsolvable) {
    found.answer = LiveAnswer::Unsolvable;
  } else {
    found.answer = LiveAnswer::NotSolved;
    found.text = outcome.value().limit == StopReason::Memory ? "not solved within the memory limit"
                                                              : "not solved within " + secondsText(limits_.seconds) + " s";
  }
  job_.reset();
  // A search stopped by a limit may do better another time: only answers
  // that hold are kept.
  if (found.answer == LiveAnswer::Solvable || found.answer == LiveAnswer::Unsolvable) {
    known_.push_front(found);
    if (known_.size() > kKnownLevels) known_.pop_back();
  }
  adopt(found);
  return true;
}

void LiveSolver::adopt(const Known& known) {
  answer_ = known.answer;
  failure_ = known.text;
  moves_ = known.moves;
  pushes_ = pushesOf(moves_);
}

void LiveSolver::retire() {
  if (!job_) return;
  job_->cancel();
  retiring_.push_back(std::move(job_));
}

SolverProgress LiveSolver::progress() const { return job_ ? job_->progress() : SolverProgress{}; }

std::string LiveSolver::text() const {
  switch (answer_) {
    case LiveAnswer::Waiting: return "checking after a pause in editing";
    case LiveAnswer::NotPlayable: return "not checked: mend the problems above";
    case LiveAnswer::Searching: return "searching for a solution";
    case LiveAnswer::Solvable:
      return "solvable: " + std::to_string(moves_.size()) + " moves, " + std::to_string(pushes_) + " pushes";
    case LiveAnswer::Unsolvable: return "unsolvable (proven)";
    case LiveAnswer::NotSolved: return failure_;
    case LiveAnswer::Failed: return "not checked: " + failure_;
  }
  return {};
}

}  // namespace kratovan
