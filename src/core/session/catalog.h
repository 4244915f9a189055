// Catalog: what the level pack chooser shows of the working directory's
// collections beside their titles: how many levels of each are solved, and the
// collection played last. Before the chooser first lists the folder, it
// carries the player's work on the packs bundled before over to the
// collections that replaced them (session/bundled_migration.h). It reads the
// records it shares with the player's work and never writes a collection. The
// window asks it directly; the game session owns it. No Qt.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "io/status.h"
#include "records/level_record.h"
#include "session/play_records.h"

namespace kratovan {

// How many levels of a collection are solved.
struct CollectionProgress {
  int solved = 0;
  int levels = 0;

  friend bool operator==(const CollectionProgress&, const CollectionProgress&) = default;
};

// What the chooser shows for its listing: each file's progress (nothing: not
// known), the collection played last, and the first records failure met.
struct ChooserProgress {
  std::vector<std::optional<CollectionProgress>> progress;
  std::optional<std::string> lastCollection;
  Status failure = Status::ok();
};

class Catalog {
 public:
  explicit Catalog(PlayRecords& records) : records_(records) {}
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;

  // Carries the work on the packs bundled before over, the first time only;
  // what failed is reported in one status.
  Status prepareListing();

  // The progress of every file listed (paths in the working directory, in
  // listing order) and the collection played last.
  ChooserProgress chooserProgress(const std::vector<std::string>& files);
  // How many levels of the collection file are solved; nothing when the
  // records are off or the file cannot be read. Only the levels with a solved
  // record are read, to see whether they are still the level that was solved.
  Result<std::optional<CollectionProgress>> progressOf(const std::string& file);
  // The collection file played last; nothing when none or the records are off.
  Result<std::optional<std::string>> lastCollection();

 private:
  // A text collection's level count and, once a solved record asks for them,
  // each level's board hash (empty for a level that cannot be played); read
  // again only when the file changes its size or age, or when the hashes are
  // asked for the first time. The levels themselves are not kept.
  struct ListedText {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    bool readable = false;
    int levelCount = 0;
    std::optional<std::vector<std::string>> boardHashes;
  };
  enum class Hashes { NotNeeded, Needed };
  const ListedText* listedText(const std::string& file, Hashes hashes);
  // A pack's level keys, each read once while the pack keeps its size and age.
  struct ListedPack {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::map<int, std::optional<LevelKey>> keys;
  };
  // The records key of level number of file (a pack's records name, or a text
  // collection); nothing when it cannot be read.
  std::optional<LevelKey> keyOf(const std::string& file, int number);

  PlayRecords& records_;
  bool prepared_ = false;
  std::map<std::string, ListedText> texts_;                          // by file name
  std::map<std::string, ListedPack> packs_;    // by records name
};

}  // namespace kratovan
