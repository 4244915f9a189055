/*
 * Turns fuzz bytes into a small board, solves it under tight limits and cross-checks the answer
 * against the puzzle check, the replay and the deadlock check. The first disagreement ends the
 * check with its text; an empty string means that all agreed.
 */
#include "solver_check.h"

#include "game/game_state.h"
#include "solver/deadlock_check.h"
#include "solver/solution_replay.h"
#include "solver/solver.h"

namespace kratovan::fuzz {
namespace {

constexpr int kMaxSide = 16;

Puzzle puzzleOfBytes(std::string_view bytes) {
  // Bytes past the end read as 0, so empty input still gives a 1 x 1 floor board.
  auto byteAt = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
  Puzzle puzzle;
  puzzle.width = 1 + byteAt(0) % kMaxSide;
  puzzle.height = 1 + byteAt(1) % kMaxSide;
  puzzle.keeperColumn = byteAt(2) % (puzzle.width + 1);  // one past the edge now and then
  puzzle.keeperRow = byteAt(3) % puzzle.height;
  const std::uint8_t codes[8] = {CellFloor, CellWall, CellBox, CellGoal, CellBoxOnGoal, CellFloor, CellWall, 0};
  for (int i = 0; i < puzzle.width * puzzle.height; ++i) {
    const unsigned char b = byteAt(4 + static_cast<std::size_t>(i));
    // Byte 10 gives remainder 2, a box; byte 15 gives 7 and is stored as 15 itself.
    puzzle.cells.push_back(b % 8 == 7 ? b : codes[b % 8]);
  }
  return puzzle;
}

}  // namespace

std::string checkSolver(std::string_view bytes) {
  const Puzzle puzzle = puzzleOfBytes(bytes);
  SolverLimits limits;
  limits.seconds = 0.05;
  limits.memoryBytes = std::size_t{16} << 20;
  const auto outcome = solve(puzzle, limits);
  // A refused board ends here, so the checks below see only boards that checkPuzzle accepts.
  if (!checkPuzzle(puzzle).isOk()) return outcome.isOk() ? "a broken puzzle was solved" : "";
  if (!outcome.isOk()) return "solve failed: " + outcome.message();
  const SolveOutcome& result = outcome.value();
  if (result.statistics.peakBytes > limits.memoryBytes) return "the memory limit was passed";
  const bool deadAtStart = !findDeadBoxes(puzzle).empty();
  if (result.status != SolveStatus::Solved) {
    if (!result.moves.empty()) return "moves without a solution";
    // Replaying no moves tests whether the start is already solved.
    if (replaySolution(puzzle, {}).solved) return "a solved position was not reported solved";
    return "";
  }
  if (deadAtStart) return "a position called dead was solved";
  const SolutionReplay replay = replaySolution(puzzle, result.moves);
  if (!replay.solved || replay.pushes != result.pushes) return "a reported solution fails its replay";
  const DeadlockDetector detector(puzzle);
  Puzzle at = puzzle;
  for (std::uint16_t code : result.moves) {
    // Applies one code to the position reached so far, so each intermediate board can be examined.
    const auto next = puzzleAfter(at, {code});
    if (!next.isOk()) return "a reported solution has a refused move";
    at = next.value();
    if (code > 4 && !detector.deadBoxes(at).empty()) return "a position of a solution is called dead";
  }
  return "";
}

}  // namespace kratovan::fuzz
