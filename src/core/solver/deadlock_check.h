// The quick deadlock check the game runs after a push: which boxes make the
// position unsolvable for certain. A box on a square from which no box reaches a
// goal, a box frozen off a goal, or the fence of a closed area that needs a box
// moved but lets none move. Never calls a solvable position dead; misses some.
#pragma once

#include <memory>
#include <vector>

#include "solver/puzzle.h"

namespace kratovan {

struct DeadBox {
  int column = 0;  // 0-based
  int row = 0;
  enum class Reason { DeadSquare, Frozen, ClosedCorral } reason = Reason::DeadSquare;
};

struct SolverLevel;

// Checks positions of one level: the walls and goals are analysed once, from
// the level's position at construction; later positions keep its walls and goals.
class DeadlockDetector {
 public:
  explicit DeadlockDetector(const Puzzle& level);
  DeadlockDetector(const DeadlockDetector&) = delete;
  DeadlockDetector& operator=(const DeadlockDetector&) = delete;
  ~DeadlockDetector();

  // The boxes that make this position lost, each once; empty when the checks find
  // no deadlock (or when boxes to spare make up for the dead ones).
  std::vector<DeadBox> deadBoxes(const Puzzle& position) const;

 private:
  std::unique_ptr<SolverLevel> level_;
};

// The same for one position on its own.
std::vector<DeadBox> findDeadBoxes(const Puzzle& position);

}  // namespace kratovan
