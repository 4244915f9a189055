// Distance tables that know which boxes will never move again: once a box is
// frozen on a goal it is a wall for every other box, which can cut goals off.
// One table per set of frozen boxes met in the search, made when first needed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "solver/memory_budget.h"
#include "solver/solver_level.h"

namespace kratovan {

class FrozenTables {
 public:
  FrozenTables(const SolverLevel& level, MemoryBudget& budget);
  FrozenTables(const FrozenTables&) = delete;
  FrozenTables& operator=(const FrozenTables&) = delete;
  ~FrozenTables();

  // Table 0 is the level's own (nothing frozen).
  const std::uint16_t* distanceRow(int table, int goal) const {
    return tables_[table]->distance + static_cast<std::size_t>(goal) * level_.cellCount;
  }
  const std::uint8_t* dead(int table) const { return tables_[table]->dead; }
  // True when the cell holds a box frozen in this table.
  bool isFrozen(int table, int cell) const { return tables_[table]->frozenMark[cell] != 0; }

  // The table of `table`'s frozen boxes and `cells` (boxes frozen on goals);
  // `table` itself when nothing is new or no further table fits.
  int extend(int table, const std::vector<int>& cells);

 private:
  struct Table {
    std::vector<std::uint16_t> frozen;  // ascending
    std::vector<std::uint8_t> frozenMark;
    std::vector<std::uint16_t> ownDistance;
    std::vector<std::uint8_t> ownDead;
    const std::uint16_t* distance = nullptr;
    const std::uint8_t* dead = nullptr;
  };

  std::size_t tableBytes() const;

  const SolverLevel& level_;
  MemoryBudget& budget_;
  std::vector<std::unique_ptr<Table>> tables_;
  std::map<std::vector<std::uint16_t>, int> index_;
  std::size_t booked_ = 0;
  bool full_ = false;
};

}  // namespace kratovan
