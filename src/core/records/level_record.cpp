/*
 * Builds the keys that records are filed under by hashing each level's board; a pack's level
 * numbers come from position, so index 0 becomes level 1.
 */
#include "records/level_record.h"

#include "records/board_hash.h"

namespace kratovan {

LevelKey levelKeyOf(const std::string& collection, int number, const PackLevel& level) {
  return LevelKey{collection, number, boardHash(level)};
}

std::vector<LevelKey> levelKeysOf(const std::string& collection, const PackContents& pack) {
  std::vector<LevelKey> keys;
  keys.reserve(pack.levels.size());
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    keys.push_back(levelKeyOf(collection, static_cast<int>(i + 1), pack.levels[i]));
  }
  return keys;
}

}  // namespace kratovan
