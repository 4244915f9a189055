// Deadlock patterns learned while searching: a few boxes near a pushed box, alone
// on the board, proven unable to reach goals by a small search that finished; any
// later position holding those boxes with the keeper in the same area is lost too.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/freeze_check.h"
#include "solver/memory_budget.h"
#include "solver/position_board.h"

namespace kratovan {

// The positions one sub-search may store before it gives up (a search stopped
// so proves nothing): most sets the search asks about are not lost, and a way
// onto goals is found within far fewer.
constexpr std::size_t kPatternSearchStates = 512;

class DeadlockPatterns {
 public:
  DeadlockPatterns(const SolverLevel& level, MemoryBudget& budget, std::size_t maxStates = kPatternSearchStates);
  DeadlockPatterns(const DeadlockPatterns&) = delete;
  DeadlockPatterns& operator=(const DeadlockPatterns&) = delete;
  ~DeadlockPatterns();

  // Whether a stored pattern with a box on `cell` holds the position on board,
  // whose keeper stands on `keeper` (any cell of its area).
  bool matches(const PositionBoard& board, int cell, int keeper) const;

  // Takes the boxes near the box on `cell` (it and the boxes touching them, a few
  // at most) and searches their pushes with every other box removed. True when
  // that search ends without bringing them onto goals (as many of them as boxes
  // to spare allow off a goal): the position is lost, and the smallest such set
  // found is stored as a pattern. False when a way was found or the search gave
  // up at its size; sets tried are remembered, so asking again costs little.
  bool learn(const PositionBoard& board, int cell, int keeper);

  std::size_t patternCount() const { return patterns_.size(); }
  std::uint64_t searches() const { return searches_; }

 private:
  struct Pattern {
    std::uint32_t cells = 0;  // index of its first cell in cells_
    std::uint32_t area = 0;   // index of its first word in areas_
    std::uint8_t count = 0;
  };
  enum class Sub { Lost, NotLost };

  // The sub-search on boxes_ (ascending) with the keeper on `keeper`; fills
  // rootArea_ with the keeper's area on the board of those boxes alone.
  Sub search(int keeper);
  bool seenBefore(std::uint64_t key);
  void store();
  std::uint64_t keyOf(const std::vector<std::uint16_t>& boxes, int keeper) const;
  // Adds a state of the sub-search (to the open list too, when `open`); false
  // when it was there already.
  bool addState(const std::uint16_t* state, std::uint32_t priority, bool open = true);

  const SolverLevel& level_;
  MemoryBudget& budget_;
  std::size_t maxStates_;
  PositionBoard sub_;
  FreezeCheck freeze_;
  std::vector<std::uint16_t> nearest_;   // per cell: pushes to the nearest goal
  std::size_t words_ = 0;                // 64-bit words of one area
  std::vector<Pattern> patterns_;
  std::vector<std::uint16_t> cells_;
  std::vector<std::uint64_t> areas_;
  std::vector<std::vector<std::uint32_t>> byCell_;
  std::size_t booked_ = 0, used_ = 0;
  bool full_ = false;
  // Sets tried and not proven lost: their keys in open addressing.
  std::vector<std::uint64_t> tried_;
  std::size_t triedCount_ = 0;
  // The sub-search's states (boxes then keeper), their table and open list.
  int count_ = 0;
  std::vector<std::uint16_t> boxes_, states_, child_;
  std::vector<std::int32_t> slots_;
  std::vector<std::uint32_t> slotStamp_;
  std::uint32_t stamp_ = 0;
  std::vector<std::uint64_t> open_;      // priority << 32 | state index, a min-heap
  std::vector<std::uint64_t> rootArea_;
  std::uint64_t searches_ = 0;
};

}  // namespace kratovan
