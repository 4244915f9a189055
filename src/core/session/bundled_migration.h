// The packs bundled before the complete text collections (1microban.dat,
// 2microban.dat, 3gri.dat, 4grigr.dat). Their numbering skipped the levels
// larger than 15 x 15, so level k of such a pack is not level k of the
// collection that replaced it. While the working directory still holds one of
// them (and its collection), the player's work on it is carried over, matched
// by board: each movie of its folder to the matching level's movie of the
// collection (never over a movie that is there), each record to the matching
// level's record (solutions merged as the records merge them, a best that
// fails the records' check left behind, an attempt only where there is none,
// the last level played). The pack is then removed if it
// is byte for byte one we shipped; a pack the player changed stays and plays as
// any pack. The old movie folder and the old records are left as they were.
// Run by the game session before the chooser first lists the folder; no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/fnv1a.h"
#include "io/status.h"
#include "session/play_records.h"

namespace kratovan {

// What replaced one bundled pack.
struct BundledPackReplacement {
  const char* pack;        // "1microban.dat"
  const char* collection;  // "1-microban-1.sok"
  std::uint64_t shippedSize;
  std::uint64_t shippedHash;  // 64-bit FNV-1a of the pack's bytes as shipped
};

// The four bundled packs and the collections that replaced them.
const std::vector<BundledPackReplacement>& bundledPackReplacements();

// Carries the work on the old bundled packs of the working directory over (see
// above). A movie that cannot be copied or a records failure is reported, in
// one status for all; the rest goes on.
Status migrateBundledPacks(PlayRecords& records);

}  // namespace kratovan
