// The search over pushes: best-first from the start position, ordered by pushes
// so far plus a weighted lower bound of the pushes still needed, with dead
// squares, freeze deadlocks and corral pruning, and every position stored once.
// Used by the solver, which turns the pushes into moves.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/memory_budget.h"
#include "solver/search_control.h"
#include "solver/solver_level.h"

namespace kratovan {

struct Push {
  std::uint16_t box = 0;        // the box's cell before the push
  std::uint8_t direction = 0;   // 0..3: up, down, right, left
};

struct SearchSettings {
  int weight = 1;                            // 1: the fewest pushes (A*); more: faster, longer
  std::uint64_t maxExpansions = ~std::uint64_t{0};
  bool corrals = true;                       // restrict pushes to a closed corral's
};

enum class SearchEnd {
  Solved,
  Exhausted,  // every position reachable without deadlock searched: no solution
  Stopped,    // the control or the memory budget said stop
  Capped,     // maxExpansions reached
};

struct SearchResult {
  SearchEnd end = SearchEnd::Stopped;
  std::vector<Push> pushes;
  std::uint64_t expansions = 0;
  std::uint64_t generated = 0;
};

// Searches from the level's start position.
SearchResult searchPushes(const SolverLevel& level, const SearchSettings& settings, SearchControl& control,
                          MemoryBudget& budget);

}  // namespace kratovan
