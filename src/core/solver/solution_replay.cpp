/*
 * Plays move codes on a copy of the puzzle, using rules written here on the plain cell codes
 * instead of the search's board. Both entry points check the puzzle first, since the move step
 * indexes cells by the keeper's position. One reports how far the codes got and whether they solve
 * the level, the other returns the resulting position or an error.
 */
#include "solver/solution_replay.h"

#include <algorithm>

#include "game/game_state.h"

namespace kratovan {
namespace {

constexpr int kColumnStep[4] = {0, 0, 1, -1};  // up, down, right, left
constexpr int kRowStep[4] = {-1, 1, 0, 0};

bool isFree(std::uint8_t code) { return code == CellFloor || code == CellGoal; }
bool isBox(std::uint8_t code) { return code == CellBox || code == CellBoxOnGoal; }
// A goal under the keeper still counts as open, as its cell holds CellGoal; boxes left off goals
// do not matter.
bool solvedNow(const Puzzle& p) { return std::find(p.cells.begin(), p.cells.end(), CellGoal) == p.cells.end(); }
bool inside(const Puzzle& p, int x, int y) { return x >= 0 && y >= 0 && x < p.width && y < p.height; }

// One move on p; false when the rules refuse it or it is not of its code's kind.
bool applyMove(Puzzle& p, std::uint16_t code) {
  if (code < 1 || code > 8) return false;
  // Codes 3 and 7 both give direction 2, right; only the second is a push.
  const int dir = (code - 1) % 4;
  const bool push = code > 4;
  const int tx = p.keeperColumn + kColumnStep[dir], ty = p.keeperRow + kRowStep[dir];
  if (!inside(p, tx, ty)) return false;
  std::uint8_t& target = p.cells[ty * p.width + tx];
  if (!push) {
    if (!isFree(target)) return false;
  } else {
    const int bx = tx + kColumnStep[dir], by = ty + kRowStep[dir];
    if (!isBox(target) || !inside(p, bx, by)) return false;
    std::uint8_t& beyond = p.cells[by * p.width + bx];
    if (!isFree(beyond)) return false;
    // All refusals come before this first write, so a refused move leaves p unchanged.
    target = target == CellBox ? CellFloor : CellGoal;
    beyond = beyond == CellFloor ? CellBox : CellBoxOnGoal;
  }
  p.keeperColumn = tx;
  p.keeperRow = ty;
  return true;
}

}  // namespace

SolutionReplay replaySolution(const Puzzle& puzzle, const std::vector<std::uint16_t>& codes) {
  SolutionReplay result;
  if (!checkPuzzle(puzzle).isOk()) return result;
  Puzzle p = puzzle;
  bool solvedEarly = false;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Solved before the last move makes the result unsolved, though still valid; i > 0 exempts the
    // starting position.
    if (solvedNow(p) && i > 0) solvedEarly = true;
    if (!applyMove(p, codes[i])) {
      result.failedMove = static_cast<int>(i) + 1;
      return result;
    }
    ++result.moves;
    if (codes[i] > 4) ++result.pushes;
  }
  result.valid = true;
  result.solved = !solvedEarly && solvedNow(p);
  return result;
}

Result<Puzzle> puzzleAfter(const Puzzle& puzzle, const std::vector<std::uint16_t>& codes) {
  if (Status status = checkPuzzle(puzzle); !status.isOk()) return status;
  Puzzle p = puzzle;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (!applyMove(p, codes[i])) return Status::refused("move " + std::to_string(i + 1) + " is refused");
  }
  return p;
}

}  // namespace kratovan
