#include "session/collection_indexing.h"

#include <chrono>
#include <memory>

#include <sys/stat.h>

#include "levels/level_pack.h"
#include "levels/level_picture.h"
#include "levels/pack_contents.h"
#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
#include "records/board_hash.h"

namespace kratovan {
namespace {

IndexedLevel indexedLevelOf(int number, const PackLevel& level) {
  const LevelPicture picture = pictureOf(level);
  IndexedLevel indexed;
  indexed.number = number;
  indexed.boardHash = boardHash(level);
  indexed.width = picture.width;
  indexed.height = picture.height;
  indexed.boxes = boxCount(level.board);
  indexed.title = level.title;
  indexed.picture = pictureText(picture);
  return indexed;
}

// A pack's levels as a start loads them: all at once when the file holds them
// all, else one by one, those that cannot be loaded without a hash.
std::vector<IndexedLevel> packLevels(const std::string& path, int count) {
  std::vector<IndexedLevel> levels;
  levels.reserve(static_cast<std::size_t>(count));
  const auto whole = readPackContents(path);
  if (whole.isOk() && static_cast<int>(whole.value().levels.size()) == count) {
    for (int n = 1; n <= count; ++n) levels.push_back(indexedLevelOf(n, whole.value().levels[static_cast<std::size_t>(n - 1)]));
    return levels;
  }
  auto state = std::make_unique<GameState>();
  for (int n = 1; n <= count; ++n) {
    const auto captions = loadLevel(*state, path, std::to_string(n));
    if (!captions.isOk()) {
      IndexedLevel missing;
      missing.number = n;
      levels.push_back(missing);
      continue;
    }
    PackLevel level = levelOfPosition(*state);
    level.title = captions.value().title;
    level.author = captions.value().author;
    levels.push_back(indexedLevelOf(n, level));
  }
  return levels;
}

}  // namespace

std::optional<FileStamp> fileStampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Result<IndexedCollection> indexCollectionFile(const std::string& path) {
  IndexedCollection indexed;
  IndexedFile& file = indexed.file;
  file.collection = path;
  file.indexedAt = nowNs();
  // The stamp is taken before the file is read: a change while it is read
  // makes the index out of date, never a new file under an old stamp.
  const std::optional<FileStamp> stamp = fileStampOf(path);
  if (stamp) file.size = stamp->size, file.modified = stamp->modified;
  if (!isTextCollectionName(fileNameOf(path))) {
    const auto header = readListedPackHeader(path);
    if (!header.isOk()) return header.status();
    file.levelCount = header.value().levelCount;
    file.title = header.value().title;
    file.encoding = TextEncoding::Windows1252;
    indexed.levels = packLevels(path, file.levelCount);
    return indexed;
  }
  file.encoding = TextEncoding::Utf8;
  const auto read = PlayableCollection::readFile(path);
  if (!read.isOk()) {
    file.listed = false;
    return indexed;
  }
  const PlayableCollection& collection = read.value();
  file.levelCount = collection.levelCount();
  file.title = collection.title();
  indexed.levels.reserve(static_cast<std::size_t>(file.levelCount));
  for (int n = 1; n <= file.levelCount; ++n) {
    if (const PackLevel* level = collection.level(n)) {
      indexed.levels.push_back(indexedLevelOf(n, *level));
    } else {
      IndexedLevel unplayable;
      unplayable.number = n;
      indexed.levels.push_back(unplayable);
    }
  }
  return indexed;
}

IndexJob::IndexJob(std::vector<std::string> files) : files_(std::move(files)), thread_([this] { run(); }) {}

IndexJob::~IndexJob() {
  cancel_.store(true);
  if (thread_.joinable()) thread_.join();
}

std::vector<IndexJob::Read> IndexJob::take() {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Read> taken;
  taken.swap(read_);
  return taken;
}

void IndexJob::run() {
  for (const std::string& file : files_) {
    if (cancel_.load()) return;
    Read read{file, indexCollectionFile(file)};
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      read_.push_back(std::move(read));
    }
    done_.fetch_add(1, std::memory_order_release);
  }
}

}  // namespace kratovan
