// Reading collection files for the collection index (records/collection_index.h):
// what the chooser lists of a file and, per level, its records key, size, box
// count, title and picture; and IndexJob, which reads a list of files on a
// thread of its own so that the window's thread stays free while a large folder
// is read the first time. The catalog starts the job, polls it and stores what
// it read; the job never touches the records. No Qt.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "io/status.h"
#include "records/collection_index.h"

namespace kratovan {

// A file's size and modification time (ns), as the index compares them.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;
};

// The stamp of the file at path; nothing when it cannot be looked at.
std::optional<FileStamp> fileStampOf(const std::string& path);

// The system clock in ns, as the index notes when a file was read.
std::int64_t nowNs();

// Reads the collection file at path for the index: a pack's header as the
// chooser lists it (an error naming the file when the header cannot be read)
// with each level as a start loads it (one that cannot be loaded gets no
// board hash); a text collection's title and its levels as play places them (a
// text file without a level, or one that cannot be read, is indexed as not
// listed). The collection is named path, as the records name it.
Result<IndexedCollection> indexCollectionFile(const std::string& path);

class IndexJob {
 public:
  // One file read, in the job's order.
  struct Read {
    std::string file;
    Result<IndexedCollection> collection;
  };

  // Starts reading files at once, in their order.
  explicit IndexJob(std::vector<std::string> files);
  // Stops after the file being read and waits for the thread.
  ~IndexJob();
  IndexJob(const IndexJob&) = delete;
  IndexJob& operator=(const IndexJob&) = delete;

  int total() const { return static_cast<int>(files_.size()); }
  // How many files have been read.
  int done() const { return done_.load(std::memory_order_acquire); }
  bool finished() const { return done() == total(); }
  // The files read since the last call, in order.
  std::vector<Read> take();

 private:
  void run();

  const std::vector<std::string> files_;
  std::atomic<bool> cancel_{false};
  std::atomic<int> done_{0};
  std::mutex mutex_;
  std::vector<Read> read_;  // guarded by mutex_
  std::thread thread_;      // last: started once everything it uses is ready
};

}  // namespace kratovan
