#include "editor/level_checks.h"

#include "game/level_shape.h"

#include "session/game_puzzle.h"
#include "solver/solver_level.h"

namespace kratovan {
namespace {

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

LevelCheck keeperCheck(const EditedLevel& level) {
  if (level.hasKeeper()) return {CheckState::Ok, "one keeper"};
  return {CheckState::Problem, "no keeper yet"};
}

LevelCheck boxesAndGoalsCheck(const Board& board) {
  const int boxes = boxCount(board), goals = goalCount(board);
  int emptyGoals = 0;
  for (const std::uint8_t cell : board) emptyGoals += cell == CellGoal ? 1 : 0;
  const std::string counts = counted(boxes, "box", "boxes") + ", " + counted(goals, "goal", "goals");
  if (boxes == 0 || goals == 0) return {CheckState::Problem, counts + ": a level needs both"};
  if (boxes < goals) return {CheckState::Problem, counts + ": too few boxes"};
  if (emptyGoals == 0) return {CheckState::Problem, counts + ": every goal is covered already"};
  if (boxes > goals) return {CheckState::Ok, counts + " (" + counted(boxes - goals, "box", "boxes") + " to spare)"};
  return {CheckState::Ok, counts};
}

LevelCheck reachCheck(const EditedLevel& level, const std::vector<std::uint8_t>& area) {
  if (!level.hasKeeper()) return {CheckState::Problem, "reach: place the keeper first"};
  int boxes = 0, goals = 0;
  const Board& board = level.board;
  for (int i = 0; i < board.cellCount(); ++i) {
    if (area[static_cast<std::size_t>(i)]) continue;
    boxes += isBoxCell(board[i]) ? 1 : 0;
    goals += board[i] == CellGoal || board[i] == CellBoxOnGoal ? 1 : 0;
  }
  if (boxes == 0 && goals == 0) return {CheckState::Ok, "every box and goal within reach"};
  std::string out;
  if (boxes > 0) out = counted(boxes, "box", "boxes");
  if (goals > 0) out += (out.empty() ? "" : " and ") + counted(goals, "goal", "goals");
  return {CheckState::Problem, out + " out of the keeper's reach"};
}

LevelCheck outerWallCheck(const EditedLevel& level, const std::vector<std::uint8_t>& area) {
  if (!level.hasKeeper()) return {CheckState::Warning, "outer wall: place the keeper first"};
  const Board& board = level.board;
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      const bool edge = x == 1 || y == 1 || x == board.width() || y == board.height();
      if (edge && area[static_cast<std::size_t>(board.index(x, y))]) {
        return {CheckState::Warning, "the outer wall is open: the outside counts as wall"};
      }
    }
  }
  return {CheckState::Ok, "the outer wall is closed"};
}

// The solver's dead squares within the keeper's area.
int markDeadSquares(const EditedLevel& level, const std::vector<std::uint8_t>& area, std::vector<std::uint8_t>& dead) {
  const Board& board = level.board;
  dead.assign(static_cast<std::size_t>(board.cellCount()), 0);
  if (!level.hasKeeper() || goalCount(board) == 0) return 0;
  const SolverLevel analysed = analyseLevel(puzzleOfPosition(board, level.keeperX, level.keeperY));
  int count = 0;
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      const int i = board.index(x, y);
      if (!area[static_cast<std::size_t>(i)] || board[i] == CellWall) continue;
      if (!analysed.dead[static_cast<std::size_t>(analysed.cellOf(x - 1, y - 1))]) continue;
      dead[static_cast<std::size_t>(i)] = 1;
      ++count;
    }
  }
  return count;
}

}  // namespace

std::vector<std::uint8_t> keeperArea(const EditedLevel& level) {
  if (!level.hasKeeper()) return std::vector<std::uint8_t>(static_cast<std::size_t>(level.board.cellCount()), 0);
  return keeperReach(level.board, level.keeperX, level.keeperY);
}

LevelChecks checkLevel(const EditedLevel& level) {
  LevelChecks checks;
  const std::vector<std::uint8_t> area = keeperArea(level);
  checks.keeper = keeperCheck(level);
  checks.boxesAndGoals = boxesAndGoalsCheck(level.board);
  checks.reach = reachCheck(level, area);
  checks.outerWall = outerWallCheck(level, area);
  checks.deadCount = markDeadSquares(level, area, checks.dead);
  if (!level.hasKeeper()) checks.deadSquares = {CheckState::Warning, "dead squares: place the keeper first"};
  else if (checks.deadCount == 0) checks.deadSquares = {CheckState::Ok, "no dead squares"};
  else checks.deadSquares = {CheckState::Ok, counted(checks.deadCount, "dead square", "dead squares") + " marked"};
  checks.playable = true;
  for (const LevelCheck& check : checks.list()) checks.playable = checks.playable && check.state != CheckState::Problem;
  return checks;
}

}  // namespace kratovan
