/*
 * Builds and keeps distance tables in which frozen boxes count as walls. extend merges newly
 * frozen cells into the old set, looks the result up in index_ and computes a table only for a set
 * not met before. Tables are not removed or moved while the object lives, so ids and row pointers
 * stay valid. Once full_ is set, extend hands back the id it was given.
 */
#include "solver/frozen_tables.h"

#include <algorithm>

namespace kratovan {
namespace {

constexpr std::size_t kMaxTables = 2048;
// Making a table floods the level once per cell; past this size it costs too much.
constexpr int kMaxTableCells = 2500;

}  // namespace

FrozenTables::FrozenTables(const SolverLevel& level, MemoryBudget& budget) : level_(level), budget_(budget) {
  auto base = std::make_unique<Table>();
  base->frozenMark.assign(level.cellCount, 0);
  // Table 0 borrows the level's own arrays, so the level must outlive this object.
  base->distance = level.distance.data();
  base->dead = level.dead.data();
  tables_.push_back(std::move(base));
  index_.emplace(std::vector<std::uint16_t>{}, 0);
  full_ = level.cellCount > kMaxTableCells || !budget_.reserve(level.cellCount);
  if (!full_) booked_ += level.cellCount;
}

FrozenTables::~FrozenTables() { budget_.release(booked_); }

std::size_t FrozenTables::tableBytes() const {
  // With 100 cells and 10 goals this is 100 * 44 + 256 = 4656 bytes, 2000 of them for the
  // distances.
  return static_cast<std::size_t>(level_.cellCount) * (24 + 2 * level_.goals.size()) + 256;
}

int FrozenTables::extend(int table, const std::vector<int>& cells) {
  if (full_) return table;
  const Table& from = *tables_[table];
  std::vector<std::uint16_t> frozen = from.frozen;
  bool grew = false;
  for (int cell : cells) {
    if (from.frozenMark[cell]) continue;
    frozen.push_back(static_cast<std::uint16_t>(cell));
    grew = true;
  }
  if (!grew) return table;
  // Sorted, the set is the same key in whatever order the boxes froze: 9 then 4 and 4 then 9 both
  // look up {4, 9}.
  std::sort(frozen.begin(), frozen.end());
  frozen.erase(std::unique(frozen.begin(), frozen.end()), frozen.end());
  if (auto known = index_.find(frozen); known != index_.end()) return known->second;
  if (tables_.size() >= kMaxTables || !budget_.reserve(tableBytes())) {
    full_ = true;
    return table;
  }
  booked_ += tableBytes();
  auto made = std::make_unique<Table>();
  made->frozen = frozen;
  made->frozenMark.assign(level_.cellCount, 0);
  std::vector<std::uint8_t> wall = level_.wall;
  for (std::uint16_t cell : frozen) {
    made->frozenMark[cell] = 1;
    wall[cell] = 1;
  }
  computeDistances(level_, wall, made->ownDistance, made->ownDead);
  // These cells went in as walls but hold boxes on goals, so they must not read as dead.
  for (std::uint16_t cell : frozen) made->ownDead[cell] = 0;
  made->distance = made->ownDistance.data();
  made->dead = made->ownDead.data();
  const int id = static_cast<int>(tables_.size());
  tables_.push_back(std::move(made));
  index_.emplace(std::move(frozen), id);
  return id;
}

}  // namespace kratovan
