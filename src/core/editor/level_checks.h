// The checks the editor shows all the time, in plain words: one keeper; as
// many boxes as goals (or more boxes); every box and goal within the keeper's
// reach; the outer wall closed (or the outside taken as wall, said so); and
// the dead squares, from the solver's own analysis of the level (squares from
// which no box reaches a goal). Computed from the level alone, on the
// caller's thread, in time linear in its cells and goals; no Qt, no I/O.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/edited_level.h"

namespace kratovan {

// Ok: fine. Warning: the level plays, but the maker should know. Problem: the
// level cannot be played (or solved) as it is.
enum class CheckState { Ok, Warning, Problem };

struct LevelCheck {
  CheckState state = CheckState::Ok;
  std::string text;  // one short line, e.g. "3 boxes, 3 goals"
};

struct LevelChecks {
  LevelCheck keeper;
  LevelCheck boxesAndGoals;
  LevelCheck reach;
  LevelCheck outerWall;
  LevelCheck deadSquares;
  // One flag per board cell in storage order (Board::index): a free square
  // within the keeper's reach from which no box can reach a goal.
  std::vector<std::uint8_t> dead;
  int deadCount = 0;
  // No check is a Problem: the level can be played and given to the solver.
  bool playable = false;

  // The five checks in the order the panel lists them.
  std::vector<LevelCheck> list() const { return {keeper, boxesAndGoals, reach, outerWall, deadSquares}; }
};

LevelChecks checkLevel(const EditedLevel& level);

// One flag per board cell in storage order: the cells the keeper reaches from
// his square through any cell but a wall (boxes and goals do not stop him);
// all 0 without a keeper.
std::vector<std::uint8_t> keeperArea(const EditedLevel& level);

}  // namespace kratovan
