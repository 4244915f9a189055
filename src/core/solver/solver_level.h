// A puzzle analysed for the search: a walled grid of cells, the goals, the movable
// boxes and keeper, the squares no box can leave alive, and the pushes every box
// needs at least to reach each goal. Built once per solve; read-only afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solver/puzzle.h"

namespace kratovan {

// Directions in the order of the move codes: up, down, right, left.
constexpr int kDirections = 4;
constexpr std::uint16_t kNoDistance = 0xFFFF;

struct SolverLevel {
  int width = 0;       // of the puzzle
  int height = 0;
  int stride = 0;      // width + 2: a wall border all round
  int cellCount = 0;   // stride * (height + 2)
  int offset[kDirections] = {};  // cell index steps of the four directions

  std::vector<std::uint8_t> wall;  // no box or keeper ever stands here
  std::vector<std::uint8_t> goal;  // a goal a box must still cover
  std::vector<std::uint8_t> dead;  // a box here never reaches a goal
  std::vector<std::uint16_t> goals;
  std::vector<std::uint16_t> boxes;  // the movable boxes at the start, ascending
  int keeper = 0;
  int surplus = 0;          // boxes that need no goal (boxes - goals)
  bool hopeless = false;    // a goal no box can ever reach: nothing solves it

  // goals.size() rows of cellCount: the fewest pushes from a cell to that goal.
  std::vector<std::uint16_t> distance;
  std::vector<std::uint64_t> boxKey;     // Zobrist keys per cell
  std::vector<std::uint64_t> keeperKey;

  int cellOf(int column, int row) const { return (row + 1) * stride + column + 1; }
  int columnOf(int cell) const { return cell % stride - 1; }
  int rowOf(int cell) const { return cell / stride - 1; }
  std::uint16_t distanceTo(int goalIndex, int cell) const {
    return distance[static_cast<std::size_t>(goalIndex) * cellCount + cell];
  }
  // Bytes held by the tables.
  std::size_t bytes() const;
};

// Analyses a puzzle that passed checkPuzzle. Boxes the keeper can never reach
// become walls. shouldStop is asked between goals; when it answers true the
// distances are incomplete and the result must not be used.
SolverLevel analyseLevel(const Puzzle& puzzle, const std::function<bool()>& shouldStop = {});

// The distance rows (goals x cells) and dead marks of the level's goals over a
// grid whose walls are `wall` (the level's own, or with boxes that never move
// again added). False when shouldStop answered true: the tables are incomplete.
bool computeDistances(const SolverLevel& level, const std::vector<std::uint8_t>& wall,
                      std::vector<std::uint16_t>& distance, std::vector<std::uint8_t>& dead,
                      const std::function<bool()>& shouldStop = {});

}  // namespace kratovan
