// Catalog: what the level pack chooser and the level browser show of the
// working directory's collections, from the collection index kept in the
// records database (records/collection_index.h): each file's title, level
// count and solved levels, the collection played last, and per level its
// size, box count, title, picture, and the player's progress on it (solved
// with its bests, attempted, new). A file is read again only when its size or
// modification time differs from the index's; a folder too large to read at
// once is read by a background job (IndexJob) that the front end polls, its
// files listed meanwhile under their names. Before the chooser first lists the
// folder, it carries the player's work on the packs bundled before over to the
// collections that replaced them (session/bundled_migration.h). It reads the
// records it shares with the player's work, writes only the index, and never
// writes a collection. The front end asks it directly; the game session owns
// it. No Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "io/status.h"
#include "levels/level_picture.h"
#include "records/collection_index.h"
#include "records/level_record.h"
#include "session/play_records.h"

namespace kratovan {

class IndexJob;  // session/collection_indexing.h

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

// One entry of the chooser's listing.
struct ListedEntry {
  std::string file;
  std::string title;  // the file name while it is pending
  TextEncoding encoding = TextEncoding::Utf8;
  int levelCount = 0;
  bool pending = false;  // being read by the background job

  friend bool operator==(const ListedEntry&, const ListedEntry&) = default;
};

// The chooser's listing. A pack whose header cannot be read ends it, as the
// chooser always did: stop is that error, and the entries before it are listed.
struct Listing {
  std::vector<ListedEntry> entries;
  Status stop = Status::ok();
  Status failure = Status::ok();  // the first records failure met
};

// What the background job has done since it was last polled.
struct IndexingProgress {
  int done = 0;
  int total = 0;
  bool finished = true;
  std::vector<ListedEntry> read;     // pending entries now read and listed
  std::vector<std::string> dropped;  // pending files that hold no level or cannot be read
  Status failure = Status::ok();     // a pack that cannot be read, or a records failure
};

// The player's progress on one level.
enum class LevelProgress { New, Attempted, Solved };

struct BestCount {
  int moves = 0;
  int pushes = 0;
  std::string date;

  friend bool operator==(const BestCount&, const BestCount&) = default;
};

// One level as the browser lists it.
struct BrowsedLevel {
  int number = 0;
  std::string title;  // in the collection's encoding
  int width = 0;
  int height = 0;
  int boxes = 0;
  bool playable = false;
  LevelProgress progress = LevelProgress::New;
  std::optional<BestCount> byMoves;   // the player's bests, once solved
  std::optional<BestCount> byPushes;
  int attemptMoves = 0;  // the kept attempt's moves
};

// A collection as the browser lists it.
struct BrowsedCollection {
  std::string file;
  std::string title;
  TextEncoding encoding = TextEncoding::Utf8;
  std::vector<BrowsedLevel> levels;
};

class Catalog {
 public:
  // Files of a listing that need reading are read at once while they cost
  // this many bytes in all (a text file its size, a pack its size times half
  // its level count, as each level is read from its start); past it the rest
  // go to the background job.
  static constexpr std::uint64_t kReadAtOnceBytes = 256 * 1024;

  explicit Catalog(PlayRecords& records);
  ~Catalog();
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;

  // Carries the work on the packs bundled before over, the first time only;
  // what failed is reported in one status.
  Status prepareListing();

  // --- the chooser
  // The listing of files (names in the working directory, in listing order),
  // at most maxEntries listed: from the index where it is up to date, the rest
  // read now (up to kReadAtOnceBytes) or pending for
  // the background job, which this starts.
  Listing list(const std::vector<std::string>& files, std::size_t maxEntries);
  // Whether the background job is reading.
  bool indexing() const { return job_ != nullptr; }
  // Takes what the background job has read, into the index; once it has read
  // everything it ends.
  IndexingProgress pollIndexing();

  // The progress of every file listed (paths in the working directory, in
  // listing order) and the collection played last; a file still pending is
  // not known yet.
  ChooserProgress chooserProgress(const std::vector<std::string>& files);
  // How many levels of the collection file are solved; nothing when the
  // records are off, the file cannot be read or is still pending. A file new
  // or changed since it was indexed is read first.
  Result<std::optional<CollectionProgress>> progressOf(const std::string& file);
  // The collection file played last; nothing when none or the records are off.
  Result<std::optional<std::string>> lastCollection();

  // --- the level browser
  // Every level of the collection file with the player's progress on it; the
  // file is read first when it is new or changed since it was indexed. An
  // error naming the file when it cannot be read.
  Result<BrowsedCollection> browse(const std::string& file);
  // The picture of level number of a file browsed; nothing for a level that
  // cannot be played or is not known.
  std::optional<LevelPicture> pictureOf(const std::string& file, int number);
  // The records failure the browser's calls met since the last call (they go on
  // without the records), to be shown once; ok when none.
  Status takeFailure();

 private:
  // The index's entry of file when it is up to date with the file, else nothing.
  const IndexedFile* upToDate(const std::string& file);
  // Reads file and keeps it in the index; the entry, or the failure to read it.
  Result<const IndexedFile*> readNow(const std::string& file);
  // Puts what was read into the index (the records' and the run's).
  void keep(std::vector<IndexedCollection> read);
  // Loads the index's files from the records, once.
  void loadIndex();
  // The indexed levels of file, from the records or, with the records off,
  // from the last file read.
  std::vector<IndexedLevel> levelsOf(const std::string& file, bool pictures);
  static ListedEntry entryOf(const IndexedFile& file);

  PlayRecords& records_;
  bool prepared_ = false;
  bool loaded_ = false;
  Status failure_ = Status::ok();                    // a records failure not yet reported
  std::map<std::string, IndexedFile> files_;         // the index's files, by name
  std::set<std::string> readThisRun_;                // files this catalog read itself
  std::optional<IndexedCollection> offRecords_;      // the last file read while the records are off
  std::vector<std::string> pending_;                 // read by the job
  std::unique_ptr<IndexJob> job_;
};

}  // namespace kratovan
