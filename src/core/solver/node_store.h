// Storage of the search: every position found (its boxes and normalised keeper
// cell), how it was reached, and a hash table that finds a position again by its
// Zobrist key. All memory is booked on a MemoryBudget; an add that does not fit fails.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/memory_budget.h"

namespace kratovan {

constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;

struct NodeInfo {
  std::uint32_t parent = kNoNode;
  std::uint32_t moves = 0;      // walks and pushes from the start on the way stored
  std::uint16_t pushes = 0;     // g: pushes from the start
  std::uint16_t estimate = 0;   // h: lower bound of the pushes still needed
  std::uint16_t boxFrom = 0;    // the cell of the box pushed to get here
  std::uint8_t direction = 0;   // and the direction of that push
  std::uint8_t flags = 0;       // 1 once expanded
  std::uint16_t table = 0;      // the FrozenTables table of its frozen boxes
};

class NodeStore {
 public:
  NodeStore(int boxCount, MemoryBudget& budget);
  NodeStore(const NodeStore&) = delete;
  NodeStore& operator=(const NodeStore&) = delete;
  ~NodeStore();

  // Words per position: the boxes (ascending) and then the keeper cell.
  int words() const { return words_; }
  std::uint32_t size() const { return count_; }

  // The id of the stored position equal to words (with this hash), or kNoNode.
  std::uint32_t find(std::uint64_t hash, const std::uint16_t* words) const;
  // Stores a new position; kNoNode when the memory budget is spent.
  std::uint32_t add(std::uint64_t hash, const std::uint16_t* words, const NodeInfo& info);

  const std::uint16_t* state(std::uint32_t id) const {
    return &blocks_[id >> kBlockShift].words[static_cast<std::size_t>(id & kBlockMask) * words_];
  }
  NodeInfo& info(std::uint32_t id) { return blocks_[id >> kBlockShift].info[id & kBlockMask]; }
  const NodeInfo& info(std::uint32_t id) const { return blocks_[id >> kBlockShift].info[id & kBlockMask]; }

 private:
  static constexpr int kBlockShift = 12;
  static constexpr std::uint32_t kBlockMask = (1u << kBlockShift) - 1;
  struct Block {
    std::unique_ptr<std::uint16_t[]> words;
    std::unique_ptr<NodeInfo[]> info;
  };

  bool grow();
  bool growTable();
  std::size_t blockBytes() const;

  int words_;
  MemoryBudget& budget_;
  std::vector<Block> blocks_;
  std::uint32_t count_ = 0;
  std::vector<std::uint64_t> slots_;  // (hash >> 32) << 32 | (id + 1); 0 is empty
  std::uint64_t slotMask_ = 0;
  std::size_t bookedBlockList_ = 0;
};

}  // namespace kratovan
