#include "session/bundled_migration.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "io/atomic_file.h"
#include "io/input_file.h"
#include "levels/level_pack.h"
#include "levels/pack_contents.h"
#include "levels/playable_collection.h"
#include "movies/movie_file.h"
#include "records/level_record.h"
#include "records/record_check.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;

bool sameLevel(const PackLevel& a, const PackLevel& b) {
  return a.board == b.board && a.keeperX == b.keeperX && a.keeperY == b.keeperY;
}

// For each level k of the old pack (1..), the number of the collection's level
// with the same board and keeper, 0 for none. Of several, the one the old
// numbering gives: the k-th level that fits 15 x 15.
std::vector<int> matchingLevels(const PackContents& old, const PlayableCollection& collection) {
  // fitting[k] is the collection's number expected for old level k + 1. If the collection's level
  // 2 has another size, the list starts 1, 3, and old level 2 is compared with level 3 first.
  std::vector<int> fitting;
  for (int n = 1; n <= collection.levelCount(); ++n) {
    const PackLevel* level = collection.level(n);
    if (level && level->board.width() == kBoardSide && level->board.height() == kBoardSide) fitting.push_back(n);
  }
  std::vector<int> matches;
  for (std::size_t k = 0; k < old.levels.size(); ++k) {
    int match = 0;
    if (k < fitting.size() && sameLevel(old.levels[k], *collection.level(fitting[k]))) match = fitting[k];
    // When the expected level is not equal, the lowest-numbered equal one is taken; match == 0
    // skips this search if there is a match and ends it at the first.
    for (int n = 1; n <= collection.levelCount() && match == 0; ++n) {
      if (collection.level(n) && sameLevel(old.levels[k], *collection.level(n))) match = n;
    }
    matches.push_back(match);
  }
  return matches;
}

// Copies the movie of old level k to the collection's level n, unless the
// collection's level has a movie, or anything else, there already.
Status carryMovie(const std::string& oldFolder, int k, const std::string& newName, int n) {
  const std::string from = MovieFileName(oldFolder, std::to_string(k));
  const std::string to = MovieFileName(newName, std::to_string(n));
  std::error_code error;
  // symlink_status does not follow links, so even a dangling link at the target counts as
  // something there. An old level without a movie is a success, not an error.
  if (!isRegularFile(from) || fs::symlink_status(to, error).type() != fs::file_type::not_found) return Status::ok();
  const auto bytes = readInputFile(from, kMaxInputSize, InputKind::kRegularFile);
  if (!bytes.isOk()) return bytes.status();
  // The error is not looked at: an existing folder is fine, and if the folder could not be made,
  // the write below fails and reports it.
  fs::create_directory(movieFolderName(newName), error);
  return writeFileAtomically(to, bytes.value());
}

// The records of the old pack's levels under the matching levels of the
// collection: the board hash of a record names its board, whatever its number.
Status carryRecords(PlayRecords& records, const BundledPackReplacement& entry, const PlayableCollection& collection,
                    const std::vector<int>& matches) {
  const auto old = records.records(entry.pack);
  if (!old.isOk() || !records.on()) return old.status();
  std::map<std::string, int> byHash;
  for (int n = collection.levelCount(); n >= 1; --n) {
    if (collection.level(n)) byHash[levelKeyOf(entry.collection, n, *collection.level(n)).boardHash] = n;
  }
  for (const LevelRecord& record : old.value()) {
    const int k = record.key.level;
    int n = k >= 1 && k <= static_cast<int>(matches.size()) ? matches[static_cast<std::size_t>(k - 1)] : 0;
    const LevelKey expected = n ? levelKeyOf(entry.collection, n, *collection.level(n)) : LevelKey{};
    if (!n || expected.boardHash != record.key.boardHash) {
      const auto found = byHash.find(record.key.boardHash);
      if (found == byHash.end()) continue;  // a board the collection does not hold
      n = found->second;
    }
    const LevelKey key = levelKeyOf(entry.collection, n, *collection.level(n));
    // A best edited by hand or damaged is left behind, as no panel shows it.
    const LevelRecord checked = checkLevelRecord(record, nullptr).record;
    for (const auto& best : {checked.bestByMoves, checked.bestByPushes}) {
      if (best) {
        if (Status status = records.recordSolution(key, *best); !status.isOk()) return status;
      }
    }
    if (record.attempt && !record.attempt->empty()) {
      const auto kept = records.attempt(key);
      if (!kept.isOk()) return kept.status();
      if (!kept.value()) {
        if (Status status = records.saveAttempt(key, *record.attempt); !status.isOk()) return status;
      }
    }
  }
  const auto last = records.lastCollection();
  if (!last.isOk() || !last.value() || *last.value() != entry.pack) return last.status();
  const auto level = records.lastLevel(entry.pack);
  if (!level.isOk()) return level.status();
  const int k = level.value().value_or(1);
  const int n = k >= 1 && k <= static_cast<int>(matches.size()) ? matches[static_cast<std::size_t>(k - 1)] : 0;
  return records.setLastPlayed(entry.collection, n ? n : 1);
}

// Whether the file holds the pack exactly as we shipped it.
bool isShippedPack(const BundledPackReplacement& entry) {
  // A file that cannot be read does not count as shipped, so it stays. The size is compared first,
  // which spares hashing a file of another length.
  const auto bytes = readInputFile(entry.pack, kMaxPackFileSize + 1, InputKind::kRegularFile);
  return bytes.isOk() && bytes.value().size() == entry.shippedSize && fnv1a64(bytes.value()) == entry.shippedHash;
}

Status migrateOne(PlayRecords& records, const BundledPackReplacement& entry) {
  // A pack removed by an earlier run ends here without an error.
  if (!isRegularFile(entry.pack) || !isRegularFile(entry.collection)) return Status::ok();
  const auto collection = PlayableCollection::readFile(entry.collection);
  const auto old = readPackContents(entry.pack);
  if (!collection.isOk() || !old.isOk()) return Status::ok();  // nothing to match: left alone
  const std::vector<int> matches = matchingLevels(old.value(), collection.value());
  const std::string oldFolder = packNameOf(entry.pack), newName = packNameOf(entry.collection);
  // Holds the first failure only. The remaining movies and the records are still tried after it,
  // but any failure keeps the pack in place.
  Status problem = Status::ok();
  for (std::size_t k = 0; k < matches.size(); ++k) {
    if (!matches[k]) continue;
    Status status = carryMovie(oldFolder, static_cast<int>(k) + 1, newName, matches[k]);
    if (!status.isOk() && problem.isOk()) problem = status;
  }
  if (Status status = carryRecords(records, entry, collection.value(), matches); !status.isOk() && problem.isOk()) {
    problem = status;
  }
  // Only once everything is carried over may the pack go.
  if (problem.isOk() && isShippedPack(entry)) {
    std::error_code error;
    // A failed removal is not reported; the pack is then still there and goes through the same
    // steps on the next run.
    fs::remove(entry.pack, error);
  }
  return problem;
}

}  // namespace

const std::vector<BundledPackReplacement>& bundledPackReplacements() {
  // The names are relative paths, so they are looked up in the current directory.
  static const std::vector<BundledPackReplacement> kReplacements = {
      {"1microban.dat", "1-microban-1.sok", 45924, 0xa63626c6ce2246bcULL},
      {"2microban.dat", "2-microban-2.sok", 38224, 0x53099a709d7f0e18ULL},
      {"3gri.dat", "3-grigorusha.sok", 40688, 0xd6b0f1670afdcd13ULL},
      {"4grigr.dat", "4-grigorusha-special.sok", 12352, 0xbbb167975eea6da2ULL},
  };
  return kReplacements;
}

Status migrateBundledPacks(PlayRecords& records) {
  std::string messages;
  for (const BundledPackReplacement& entry : bundledPackReplacements()) {
    const Status status = migrateOne(records, entry);
    // Each pack adds at most one message, the first failure that migrateOne kept.
    if (!status.isOk()) messages += (messages.empty() ? "" : "\n") + status.message();
  }
  if (messages.empty()) return Status::ok();
  return Status::ioError("The movies and records of the level packs bundled before could not all be carried over "
                         "to the collections that replaced them:\n" + messages);
}

}  // namespace kratovan
