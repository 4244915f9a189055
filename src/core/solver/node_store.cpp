/*
 * Keeps positions in blocks of 4096 and finds them again through a hash table with linear probing.
 * add makes room in both before it takes an id, so a refused booking stores no node. The arrays
 * inside a block do not move when more blocks come, so pointers from state and references from
 * info survive later adds. add does not look for duplicates; a caller that wants each position
 * once must call find first.
 */
#include "solver/node_store.h"

#include <algorithm>
#include <cstring>

namespace kratovan {
namespace {

constexpr std::size_t kFirstTableSize = 1u << 12;

std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

NodeStore::NodeStore(int boxCount, MemoryBudget& budget) : words_(boxCount + 1), budget_(budget) {}

NodeStore::~NodeStore() {
  budget_.release(blocks_.size() * blockBytes() + slots_.size() * sizeof(std::uint64_t) + bookedBlockList_);
}

std::size_t NodeStore::blockBytes() const {
  return (std::size_t{1} << kBlockShift) * (words_ * sizeof(std::uint16_t) + sizeof(NodeInfo));
}

std::uint32_t NodeStore::find(std::uint64_t hash, const std::uint16_t* words) const {
  if (slots_.empty()) return kNoNode;
  const std::uint32_t tag = tagOf(hash);
  // The probe ends because add keeps at least half the slots empty.
  for (std::uint64_t i = tag & slotMask_;; i = (i + 1) & slotMask_) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) return kNoNode;
    if (static_cast<std::uint32_t>(slot >> 32) != tag) continue;
    const std::uint32_t id = static_cast<std::uint32_t>(slot) - 1;
    // Different positions can share a tag, so only the full comparison decides.
    if (std::memcmp(state(id), words, words_ * sizeof(std::uint16_t)) == 0) return id;
  }
}

bool NodeStore::grow() {
  const std::size_t listBytes = (blocks_.size() + 1) * sizeof(Block);
  // The block list is booked ahead, at twice the need and at least 1024 bytes, so a call that
  // still fits books only its block.
  const std::size_t extraList = listBytes > bookedBlockList_ ? std::max(listBytes * 2, std::size_t{1024}) : 0;
  if (!budget_.reserve(blockBytes() + extraList)) return false;
  bookedBlockList_ += extraList;
  if (blocks_.capacity() < blocks_.size() + 1) blocks_.reserve(bookedBlockList_ / sizeof(Block));
  Block block;
  block.words = std::make_unique<std::uint16_t[]>(static_cast<std::size_t>(words_) << kBlockShift);
  block.info = std::make_unique<NodeInfo[]>(std::size_t{1} << kBlockShift);
  blocks_.push_back(std::move(block));
  return true;
}

bool NodeStore::growTable() {
  const std::size_t size = slots_.empty() ? kFirstTableSize : slots_.size() * 2;
  // The first slot comes from a 32-bit tag, so a larger table would gain no new starting places.
  if (size > (std::size_t{1} << 32)) return false;
  // Old and new table are both booked during the copy: going from 4096 to 8192 slots needs 65536
  // bytes on top of the 32768 still held.
  if (!budget_.reserve(size * sizeof(std::uint64_t))) return false;
  std::vector<std::uint64_t> fresh(size, 0);
  const std::uint64_t mask = size - 1;
  for (std::uint64_t slot : slots_) {
    if (slot == 0) continue;
    std::uint64_t i = (slot >> 32) & mask;
    while (fresh[i] != 0) i = (i + 1) & mask;
    fresh[i] = slot;
  }
  budget_.release(slots_.size() * sizeof(std::uint64_t));
  slots_.swap(fresh);
  slotMask_ = mask;
  return true;
}

std::uint32_t NodeStore::add(std::uint64_t hash, const std::uint16_t* words, const NodeInfo& info) {
  if (count_ == kNoNode - 1) return kNoNode;
  if ((count_ >> kBlockShift) >= blocks_.size() && !grow()) return kNoNode;
  // With 4096 slots, the 2049th position makes 4098 > 4096 and doubles the table first.
  if ((count_ + 1) * 2 > slots_.size() && !growTable()) return kNoNode;
  const std::uint32_t id = count_++;
  Block& block = blocks_[id >> kBlockShift];
  std::memcpy(&block.words[static_cast<std::size_t>(id & kBlockMask) * words_], words,
              words_ * sizeof(std::uint16_t));
  block.info[id & kBlockMask] = info;
  const std::uint32_t tag = tagOf(hash);
  std::uint64_t i = tag & slotMask_;
  while (slots_[i] != 0) i = (i + 1) & slotMask_;
  // Storing id + 1 keeps id 0 apart from an empty slot.
  slots_[i] = (static_cast<std::uint64_t>(tag) << 32) | (id + 1);
  return id;
}

}  // namespace kratovan
