#include "session/catalog.h"

#include <algorithm>

#include "levels/level_pack.h"
#include "levels/pack_listing.h"
#include "session/bundled_migration.h"
#include "session/collection_indexing.h"
#include "session/open_collection.h"

namespace kratovan {
namespace {

// A file changed within this time of its reading may have changed again within
// the same tick of the file system's clock, unseen: it is read again.
constexpr std::int64_t kSettledNs = 2'000'000'000;

int lurdMoves(const std::string& lurd) {
  return static_cast<int>(std::count_if(lurd.begin(), lurd.end(), [](char c) { return c != ' '; }));
}

std::optional<BestCount> countOf(const std::optional<SolutionRecord>& solution) {
  if (!solution) return std::nullopt;
  return BestCount{solution->moves, solution->pushes, solution->date};
}

}  // namespace

Catalog::Catalog(PlayRecords& records) : records_(records) {}

Catalog::~Catalog() = default;

Status Catalog::prepareListing() {
  if (prepared_) return Status::ok();
  prepared_ = true;
  return migrateBundledPacks(records_);
}

void Catalog::loadIndex() {
  if (loaded_) return;
  loaded_ = true;
  auto stored = records_.indexedFiles();
  if (!stored.isOk()) {
    failure_ = stored.status();
    return;
  }
  for (IndexedFile& file : stored.value()) files_.emplace(file.collection, std::move(file));
}

const IndexedFile* Catalog::upToDate(const std::string& file) {
  loadIndex();
  const auto known = files_.find(file);
  if (known == files_.end()) return nullptr;
  const std::optional<FileStamp> stamp = fileStampOf(file);
  const IndexedFile& indexed = known->second;
  if (!stamp || stamp->size != indexed.size || stamp->modified != indexed.modified) return nullptr;
  // What this run read itself it trusts, as it always did; an entry of an
  // earlier run only once its file had settled when it was read.
  if (indexed.indexedAt - indexed.modified < kSettledNs && !readThisRun_.count(file)) return nullptr;
  return &indexed;
}

void Catalog::keep(std::vector<IndexedCollection> read) {
  if (read.empty()) return;
  for (const IndexedCollection& collection : read) {
    files_[collection.file.collection] = collection.file;
    readThisRun_.insert(collection.file.collection);
  }
  if (records_.on()) {
    if (Status stored = records_.storeIndex(read); !stored.isOk() && failure_.isOk()) failure_ = stored;
  }
  if (!records_.on()) offRecords_ = std::move(read.back());
}

Result<const IndexedFile*> Catalog::readNow(const std::string& file) {
  auto read = indexCollectionFile(file);
  if (!read.isOk()) {
    files_.erase(file);
    return read.status();
  }
  std::vector<IndexedCollection> one;
  one.push_back(std::move(read.value()));
  keep(std::move(one));
  return &files_.at(file);
}

ListedEntry Catalog::entryOf(const IndexedFile& file) {
  return ListedEntry{file.collection, file.title, file.encoding, file.levelCount, false};
}

Listing Catalog::list(const std::vector<std::string>& files, std::size_t maxEntries) {
  job_.reset();
  pending_.clear();
  Listing listing;
  std::uint64_t readBytes = 0;
  bool later = false;  // past the budget: every file still to read goes to the job
  for (const std::string& file : files) {
    if (listing.entries.size() >= maxEntries) break;
    const IndexedFile* indexed = upToDate(file);
    if (!indexed) {
      const std::optional<FileStamp> stamp = fileStampOf(file);
      const bool text = isTextCollectionName(fileNameOf(file));
      ListedEntry entry{file, fileNameOf(file), TextEncoding::Utf8, 0, true};
      std::uint64_t cost = stamp ? stamp->size : 0;
      if (!text && stamp) {
        // A pack's header is read at once whatever comes next: its title, and
        // the error that ends the listing. Its levels are loaded one by one,
        // each read from the pack's start: they cost as much.
        const auto header = readListedPackHeader(file);
        if (!header.isOk()) {
          listing.stop = header.status();
          break;
        }
        entry.title = header.value().title;
        entry.encoding = TextEncoding::Windows1252;
        entry.levelCount = header.value().levelCount;
        cost = cost * static_cast<std::uint64_t>(entry.levelCount + 1) / 2;
      }
      if (stamp && (later || readBytes + cost > kReadAtOnceBytes)) {
        later = true;
        pending_.push_back(file);
        listing.entries.push_back(std::move(entry));
        continue;
      }
      readBytes += cost;
      auto read = readNow(file);
      if (!read.isOk()) {
        listing.stop = read.status();
        break;
      }
      indexed = read.value();
    }
    if (indexed->listed) listing.entries.push_back(entryOf(*indexed));
  }
  if (!pending_.empty()) job_ = std::make_unique<IndexJob>(pending_);
  listing.failure = failure_;
  failure_ = Status::ok();
  return listing;
}

IndexingProgress Catalog::pollIndexing() {
  IndexingProgress progress;
  if (!job_) return progress;
  const bool finished = job_->finished();
  std::vector<IndexJob::Read> reads = job_->take();
  progress.done = job_->done();
  progress.total = job_->total();
  progress.finished = finished;
  std::vector<IndexedCollection> kept;
  for (IndexJob::Read& read : reads) {
    if (!read.collection.isOk()) {
      progress.dropped.push_back(read.file);
      if (progress.failure.isOk()) progress.failure = read.collection.status();
      continue;
    }
    const IndexedFile& file = read.collection.value().file;
    if (file.listed) progress.read.push_back(entryOf(file));
    else progress.dropped.push_back(read.file);
    kept.push_back(std::move(read.collection.value()));
  }
  keep(std::move(kept));
  if (progress.failure.isOk()) progress.failure = failure_;
  failure_ = Status::ok();
  if (finished) {
    job_.reset();
    pending_.clear();
  }
  return progress;
}

ChooserProgress Catalog::chooserProgress(const std::vector<std::string>& files) {
  ChooserProgress shown;
  std::map<std::string, int> solved;
  if (records_.on()) {
    loadIndex();
    auto counts = records_.indexedSolvedCounts();
    if (!counts.isOk()) shown.failure = counts.status();
    else solved.insert(counts.value().begin(), counts.value().end());
  }
  for (const std::string& file : files) {
    const bool pending = std::find(pending_.begin(), pending_.end(), file) != pending_.end();
    const IndexedFile* indexed = records_.on() && !pending ? upToDate(file) : nullptr;
    if (indexed) {
      const auto count = solved.find(file);
      shown.progress.push_back(CollectionProgress{count == solved.end() ? 0 : count->second, indexed->levelCount});
      continue;
    }
    auto known = pending ? Result<std::optional<CollectionProgress>>(std::nullopt) : progressOf(file);
    if (!known.isOk() && shown.failure.isOk()) shown.failure = known.status();
    shown.progress.push_back(known.isOk() ? known.value() : std::nullopt);
  }
  if (!failure_.isOk() && shown.failure.isOk()) shown.failure = failure_;
  failure_ = Status::ok();
  auto last = lastCollection();
  if (!last.isOk() && shown.failure.isOk()) shown.failure = last.status();
  if (last.isOk()) shown.lastCollection = last.value();
  return shown;
}

// A pack named with a further dot counts the levels the game plays of it, and
// their solves: those of its records name (recordsNameOf).
Result<std::optional<CollectionProgress>> Catalog::progressOf(const std::string& chosen) {
  if (!records_.on()) return std::optional<CollectionProgress>();
  const std::string file = recordsNameOf(chosen);
  if (std::find(pending_.begin(), pending_.end(), file) != pending_.end()) return std::optional<CollectionProgress>();
  const IndexedFile* indexed = upToDate(file);
  if (!indexed) {
    auto read = readNow(file);
    if (read.isOk()) indexed = read.value();
  }
  if (!failure_.isOk()) {
    const Status failure = failure_;
    failure_ = Status::ok();
    return failure;
  }
  if (!indexed || !indexed->listed || !records_.on()) return std::optional<CollectionProgress>();
  // A pack the game refuses to open (larger than a pack can be) has no progress.
  if (!isTextCollectionName(file) && !readPackHeaderFile(chosen).isOk()) return std::optional<CollectionProgress>();
  const int levels = indexed->levelCount;
  const auto counts = records_.indexedSolvedCounts();
  if (!counts.isOk()) return counts.status();
  if (!records_.on()) return std::optional<CollectionProgress>();
  CollectionProgress progress{0, levels};
  for (const auto& [collection, solved] : counts.value()) {
    if (collection == file) progress.solved = solved;
  }
  return std::optional<CollectionProgress>(progress);
}

Result<std::optional<std::string>> Catalog::lastCollection() { return records_.lastCollection(); }

std::vector<IndexedLevel> Catalog::levelsOf(const std::string& file, bool pictures) {
  if (records_.on()) {
    auto levels = records_.indexedLevels(file, pictures);
    if (levels.isOk() && records_.on()) return std::move(levels.value());
    if (!levels.isOk() && failure_.isOk()) failure_ = levels.status();
  }
  if (offRecords_ && offRecords_->file.collection == file) return offRecords_->levels;
  // The records went off since the file was indexed: read it for this run.
  auto read = indexCollectionFile(file);
  if (!read.isOk()) return {};
  offRecords_ = std::move(read.value());
  return offRecords_->levels;
}

Result<BrowsedCollection> Catalog::browse(const std::string& file) {
  const IndexedFile* indexed = upToDate(file);
  if (!indexed) {
    auto read = readNow(file);
    if (!read.isOk()) return read.status();
    indexed = read.value();
  }
  if (!indexed->listed) return Status::refused("The file \"" + file + "\" holds no level");
  BrowsedCollection browsed{file, indexed->title, indexed->encoding, {}};
  const std::vector<IndexedLevel> levels = levelsOf(file, false);
  std::vector<LevelRecord> records;
  if (records_.on()) {
    auto known = records_.records(file);
    if (known.isOk()) records = std::move(known.value());
    else if (failure_.isOk()) failure_ = known.status();
  }
  std::map<int, const LevelRecord*> byLevel;
  std::map<int, const IndexedLevel*> indexedByNumber;
  for (const IndexedLevel& level : levels) indexedByNumber[level.number] = &level;
  for (const LevelRecord& record : records) {
    const auto level = indexedByNumber.find(record.key.level);
    if (level != indexedByNumber.end() && level->second->boardHash == record.key.boardHash) {
      byLevel[record.key.level] = &record;
    }
  }
  browsed.levels.reserve(levels.size());
  for (const IndexedLevel& level : levels) {
    BrowsedLevel shown;
    shown.number = level.number;
    shown.title = level.title;
    shown.width = level.width;
    shown.height = level.height;
    shown.boxes = level.boxes;
    shown.playable = !level.boardHash.empty();
    const auto record = byLevel.find(level.number);
    if (record != byLevel.end()) {
      const LevelRecord& known = *record->second;
      if (known.solved) {
        shown.progress = LevelProgress::Solved;
        shown.byMoves = countOf(known.bestByMoves);
        shown.byPushes = countOf(known.bestByPushes);
      } else if (known.attempt && !known.attempt->empty()) {
        shown.progress = LevelProgress::Attempted;
      }
      if (known.attempt) shown.attemptMoves = lurdMoves(*known.attempt);
    }
    browsed.levels.push_back(std::move(shown));
  }
  return browsed;
}

std::optional<LevelPicture> Catalog::pictureOf(const std::string& file, int number) {
  std::optional<IndexedLevel> level;
  if (records_.on()) {
    auto known = records_.indexedLevel(file, number);
    if (known.isOk()) level = std::move(known.value());
    else if (failure_.isOk()) failure_ = known.status();
  }
  if (!level && offRecords_ && offRecords_->file.collection == file && number >= 1 &&
      number <= static_cast<int>(offRecords_->levels.size())) {
    level = offRecords_->levels[static_cast<std::size_t>(number - 1)];
  }
  if (!level || level->boardHash.empty()) return std::nullopt;
  return pictureFromText(level->width, level->height, level->picture);
}

Status Catalog::takeFailure() {
  const Status failure = failure_;
  failure_ = Status::ok();
  return failure;
}

}  // namespace kratovan
