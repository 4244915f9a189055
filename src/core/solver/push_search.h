// The search over pushes: best-first from the start position, ordered by pushes
// so far plus a weighted lower bound of the pushes still needed, with dead
// squares, freeze deadlocks and corral pruning, and every position stored once.
// Used by the solver, which turns the pushes into moves.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/memory_budget.h"
#include "solver/search_control.h"
#include "solver/solver_level.h"

namespace kratovan {

struct Push {
  std::uint16_t box = 0;        // the box's cell before the push
  std::uint8_t direction = 0;   // 0..3: up, down, right, left
};

// What the search counts as the cost of a path: pushes, with all keeper cells of
// one area one position, or moves, with the keeper's own cell part of a position.
enum class SearchCost { Pushes, Moves };

struct SearchSettings {
  int weight = 1;                            // 1: the fewest pushes (A*); more: faster, longer
  SearchCost cost = SearchCost::Pushes;
  // Only the pruning that keeps every best solution: no PI-corral pruning (which
  // keeps some solution, not necessarily the shortest). With weight 1 the first
  // solution found is then the cheapest there is.
  bool keepBest = false;
  // Goal macros: a box pushed onto the door of the level's goal room goes on at
  // once to the room's next goal to fill (goal_room.h), as one step. Prunes
  // solutions, so such a search proves nothing when it runs out of positions.
  bool goalMacros = false;
  // With weight 1: no position whose cost so far plus bound passes this is kept
  // (a known solution's cost, when only one as cheap or cheaper is wanted); -1: none.
  int costBound = -1;
  // Type-based exploration (weight above 1): once the search has made many
  // expansions, every other one takes a random position of a random type
  // (pushes so far, bound) instead of the best, so that one deep valley of the
  // bound does not hold the search.
  bool explore = false;
  // Deadlock patterns: a new position is first matched against the table given
  // to the search (when there is one); with this set, a position that matches none
  // gets a small sub-search on the pushed box and its neighbours (deadlock_patterns.h).
  bool learnPatterns = false;
  // Feature-guided: positions are taken from a feature space (feature_space.h),
  // cell by cell, instead of by cost and bound; needs goalMacros for its packing
  // order. Like the macros, its running out of positions proves nothing.
  bool featureGuided = false;
  // The feature-guided search's variations, which lead it to other parts of the
  // space: the bound's buckets, the areas counted up to this many (0: all),
  // whether a cell takes packing and joining pushes first, and whether equal
  // advice goes to the position made first instead of the newest.
  int boundBuckets = 4;
  int areaCap = 0;
  bool featureAdvice = true;
  bool olderFirst = false;
};

enum class SearchEnd {
  Running,    // more expansions may be asked for
  Solved,
  Exhausted,  // every position reachable without deadlock searched: no solution
  Stopped,    // the control said stop, or the memory budget was spent
};

struct SearchResult {
  SearchEnd end = SearchEnd::Stopped;
  std::vector<Push> pushes;
  std::uint64_t expansions = 0;
  std::uint64_t generated = 0;
  bool outOfMemory = false;  // Stopped because the memory budget was spent
};

class Searcher;
class DeadlockPatterns;

// One search from the level's start position, run in slices so that several
// searches can take turns on one thread.
class PushSearch {
 public:
  // `patterns`, when given, is shared with the other searches of this thread and
  // must outlive this one.
  PushSearch(const SolverLevel& level, const SearchSettings& settings, SearchControl& control, MemoryBudget& budget,
             DeadlockPatterns* patterns = nullptr);
  PushSearch(const PushSearch&) = delete;
  PushSearch& operator=(const PushSearch&) = delete;
  ~PushSearch();

  // Runs up to `expansions` more expansions; Running when it has not ended yet.
  SearchEnd run(std::uint64_t expansions);
  // The end and, when solved, the pushes.
  SearchResult result() const;

 private:
  std::unique_ptr<Searcher> searcher_;
};

}  // namespace kratovan
