/*
 * Tests one position of the analysed level for boxes that can no longer be solved. Each box is
 * checked for a dead square and, if it is not on one, for a freeze; the corral check runs only
 * when this finds nothing and there are no boxes to spare. Board and checkers are built afresh in
 * each call, so calls share only the level. A position that does not match the level gives an
 * empty list, just like one with no deadlock found.
 */
#include "solver/deadlock_check.h"

#include <algorithm>

#include "game/game_state.h"
#include "solver/corral_pruning.h"
#include "solver/freeze_check.h"
#include "solver/position_board.h"
#include "solver/solver_level.h"

namespace kratovan {
namespace {

// The boxes of a position that stand on the level's playable cells, ascending.
std::vector<std::uint16_t> movableBoxes(const SolverLevel& level, const Puzzle& position) {
  std::vector<std::uint16_t> boxes;
  for (int y = 0; y < position.height && y < level.height; ++y) {
    for (int x = 0; x < position.width && x < level.width; ++x) {
      const std::uint8_t code = position.at(x, y);
      const int cell = level.cellOf(x, y);
      if ((code == CellBox || code == CellBoxOnGoal) && !level.wall[cell]) boxes.push_back(static_cast<std::uint16_t>(cell));
    }
  }
  std::sort(boxes.begin(), boxes.end());
  return boxes;
}

void addBox(std::vector<DeadBox>& out, const SolverLevel& level, int cell, DeadBox::Reason reason) {
  const int column = level.columnOf(cell), row = level.rowOf(cell);
  // Two frozen neighbours list each other, so the same box can come in twice; the first reason
  // given for it stays.
  for (const DeadBox& known : out) {
    if (known.column == column && known.row == row) return;
  }
  out.push_back(DeadBox{column, row, reason});
}

}  // namespace

DeadlockDetector::DeadlockDetector(const Puzzle& level)
    : level_(std::make_unique<SolverLevel>(analyseLevel(level))) {}

DeadlockDetector::~DeadlockDetector() = default;

std::vector<DeadBox> DeadlockDetector::deadBoxes(const Puzzle& position) const {
  const SolverLevel& level = *level_;
  std::vector<DeadBox> dead;
  if (position.width != level.width || position.height != level.height || !checkPuzzle(position).isOk()) return dead;
  const std::vector<std::uint16_t> boxes = movableBoxes(level, position);
  const int keeper = level.cellOf(position.keeperColumn, position.keeperRow);
  // The surplus used below belongs to the level, so a position with another number of boxes is not
  // judged.
  if (boxes.size() != level.boxes.size() || level.wall[keeper]) return dead;
  PositionBoard board(level);
  board.place(boxes.data(), static_cast<int>(boxes.size()));
  FreezeCheck freeze(level);
  for (int box : boxes) {
    if (level.dead[box]) {
      addBox(dead, level, box, DeadBox::Reason::DeadSquare);
    } else if (freeze.isFrozen(board, box)) {
      for (int frozen : freeze.frozenBoxes()) {
        // Boxes frozen on goals support the proof but are not lost themselves.
        if (!level.goal[frozen]) addBox(dead, level, frozen, DeadBox::Reason::Frozen);
      }
    }
  }
  if (level.surplus == 0 && dead.empty()) {
    // analyse reads the keeper's reach from the board's last flood, so this has to come first.
    board.flood(keeper);
    CorralPruning corrals(level);
    if (corrals.analyse(board, boxes.data(), static_cast<int>(boxes.size())) == CorralPruning::Verdict::Deadlock) {
      for (int box : corrals.fence()) addBox(dead, level, box, DeadBox::Reason::ClosedCorral);
    }
  }
  // Boxes to spare may stay where they are: the position is lost only when more
  // boxes are dead than can be spared.
  if (static_cast<int>(dead.size()) <= level.surplus) dead.clear();
  // With a surplus of 2, two dead boxes give an empty list, while three are all returned.
  return dead;
}

std::vector<DeadBox> findDeadBoxes(const Puzzle& position) {
  if (!checkPuzzle(position).isOk()) return {};
  return DeadlockDetector(position).deadBoxes(position);
}

}  // namespace kratovan
