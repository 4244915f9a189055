/*
 * Replays the pushes on its own board from the level's start, so each walk is planned around the
 * boxes as the earlier pushes left them.
 */
#include "solver/solution_moves.h"

#include "solver/position_board.h"

namespace kratovan {

std::optional<std::vector<std::uint16_t>> movesOfPushes(const SolverLevel& level, const std::vector<Push>& pushes) {
  PositionBoard board(level);
  board.place(level.boxes.data(), static_cast<int>(level.boxes.size()));
  int keeper = level.keeper;
  std::vector<std::uint16_t> moves;
  std::vector<int> walk;
  for (const Push& push : pushes) {
    const int step = level.offset[push.direction];
    const int target = push.box + step;
    if (!board.hasBox(push.box) || !board.isFree(target)) return std::nullopt;
    if (!board.walkTo(keeper, push.box - step, walk)) return std::nullopt;
    for (int d : walk) moves.push_back(static_cast<std::uint16_t>(d + 1));
    // Directions 0..3 become 1..4 for walks and 5..8 for pushes: a push right, direction 2, gives
    // 7.
    moves.push_back(static_cast<std::uint16_t>(push.direction + 5));
    board.moveBox(push.box, target);
    keeper = push.box;
  }
  return moves;
}

}  // namespace kratovan
