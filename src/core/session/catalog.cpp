#include "session/catalog.h"

#include <sys/stat.h>

#include "levels/level_pack.h"
#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
#include "session/bundled_migration.h"
#include "session/open_collection.h"

namespace kratovan {
namespace {

// A file's size and modification time (ns), which tell that it changed.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;
};

std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace

Status Catalog::prepareListing() {
  if (prepared_) return Status::ok();
  prepared_ = true;
  return migrateBundledPacks(records_);
}

ChooserProgress Catalog::chooserProgress(const std::vector<std::string>& files) {
  ChooserProgress shown;
  for (const std::string& file : files) {
    auto known = progressOf(file);
    if (!known.isOk() && shown.failure.isOk()) shown.failure = known.status();
    shown.progress.push_back(known.isOk() ? known.value() : std::nullopt);
  }
  auto last = lastCollection();
  if (!last.isOk() && shown.failure.isOk()) shown.failure = last.status();
  if (last.isOk()) shown.lastCollection = last.value();
  return shown;
}

// A pack's levels are played from its pack name (the file name up to its first
// dot) followed by ".dat", and recorded under that name, as OpenCollection
// opens it; its header is the chosen file's.
Result<std::optional<CollectionProgress>> Catalog::progressOf(const std::string& chosen) {
  if (!records_.on()) return std::optional<CollectionProgress>();
  const bool text = isTextCollectionName(chosen);
  const std::string file = text ? chosen : packNameOf(chosen) + ".dat";
  int levels = 0;
  if (text) {
    const ListedText* text = listedText(file, Hashes::NotNeeded);
    if (!text) return std::optional<CollectionProgress>();
    levels = text->levelCount;
  } else {
    const auto header = readPackHeaderFile(chosen);
    if (!header.isOk()) return std::optional<CollectionProgress>();
    levels = header.value().levelCount;
  }
  const auto known = records_.records(file);
  if (!known.isOk()) return known.status();
  if (!records_.on()) return std::optional<CollectionProgress>();
  CollectionProgress progress{0, levels};
  for (const LevelRecord& record : known.value()) {
    if (!record.solved || record.key.level > progress.levels) continue;
    const std::optional<LevelKey> key = keyOf(file, record.key.level);
    if (key && *key == record.key) ++progress.solved;
  }
  return std::optional<CollectionProgress>(progress);
}

Result<std::optional<std::string>> Catalog::lastCollection() { return records_.lastCollection(); }

const Catalog::ListedText* Catalog::listedText(const std::string& file, Hashes hashes) {
  const std::optional<FileStamp> stamp = stampOf(file);
  if (!stamp) return nullptr;
  ListedText& listed = texts_[file];
  const bool changed = listed.size != stamp->size || listed.modified != stamp->modified;
  if (!changed && listed.readable && (hashes == Hashes::NotNeeded || listed.boardHashes)) return &listed;
  listed = ListedText{stamp->size, stamp->modified, false, 0, std::nullopt};
  const auto read = PlayableCollection::readFile(file);
  if (!read.isOk()) return nullptr;
  listed.readable = true;
  listed.levelCount = read.value().levelCount();
  if (hashes == Hashes::Needed) {
    std::vector<std::string>& hashed = listed.boardHashes.emplace();
    hashed.reserve(static_cast<std::size_t>(listed.levelCount));
    for (int n = 1; n <= listed.levelCount; ++n) {
      const PackLevel* level = read.value().level(n);
      hashed.push_back(level ? levelKeyOf(file, n, *level).boardHash : std::string());
    }
  }
  return &listed;
}

// Levels of a pack are loaded one by one, as a start loads them, and only those
// the records need: loading level n reads the pack up to it.
std::optional<LevelKey> Catalog::keyOf(const std::string& file, int number) {
  if (isTextCollectionName(file)) {
    const ListedText* text = listedText(file, Hashes::Needed);
    if (!text || number < 1 || number > text->levelCount) return std::nullopt;
    const std::string& hash = (*text->boardHashes)[static_cast<std::size_t>(number - 1)];
    return hash.empty() ? std::nullopt : std::optional<LevelKey>(LevelKey{file, number, hash});
  }
  const std::optional<FileStamp> stamp = stampOf(file);
  if (!stamp) return std::nullopt;
  ListedPack& pack = packs_[file];
  if (pack.size != stamp->size || pack.modified != stamp->modified) pack = ListedPack{stamp->size, stamp->modified, {}};
  auto known = pack.keys.find(number);
  if (known == pack.keys.end()) known = pack.keys.emplace(number, packLevelKey(file, number)).first;
  return known->second;
}

}  // namespace kratovan
