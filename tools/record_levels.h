// The levels that records of the player's working directory belong to, for
// kratovan-tool records to check each record against: every collection named
// by a record is read from that directory once, when first asked for. Reads
// files, never writes; a collection it cannot read has no levels.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "levels/pack_contents.h"
#include "levels/playable_collection.h"
#include "records/level_record.h"

namespace kratovan {

class RecordLevels {
 public:
  explicit RecordLevels(std::string directory) : directory_(std::move(directory)) {}

  // The level of key as the game plays it from the working directory, when
  // its board is still the one the record was made on; nullptr when the
  // collection is not there or cannot be read, the level is not in it or has
  // another board now (edited or renumbered).
  const PackLevel* levelOf(const LevelKey& key);

 private:
  // A pack, a text collection, or nothing (a collection that cannot be read).
  using Collection = std::variant<std::monostate, PackContents, PlayableCollection>;

  const Collection& collection(const std::string& name);

  std::string directory_;
  std::map<std::string, Collection> collections_;
};

}  // namespace kratovan
