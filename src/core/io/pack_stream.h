// PackStream: reads a level pack file by the byte-level rules the format relies
// on. A byte read returns 0, 10 and 13 unchanged; byte 26 is returned without
// moving on, so every later read returns 26 again; the end of the file reads as
// 26 without error. A text read stops before CR (13) or 26 and leaves them unread;
// LF is an ordinary character. Only regular files are opened (see input_file.h).
// Used by the pack reader, the chooser's listing and the tool.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "io/status.h"

namespace kratovan {

class PackStream {
 public:
  // Opens the regular file at path; on failure the result names the file and
  // the reason (a named pipe, a device or a folder is refused).
  static Result<std::unique_ptr<PackStream>> open(const std::string& path);

  PackStream(const PackStream&) = delete;
  PackStream& operator=(const PackStream&) = delete;
  ~PackStream();

  std::uint8_t readByte();
  // Skips count bytes with byte reads (stops early at a 26 or the end).
  void skip(long long count);
  // Copies up to maxChars bytes, stopping before CR or 26.
  std::string readText(std::size_t maxChars);
  // Reads up to the first CR or 26, or to the end of the file.
  std::string readTextUnlimited();

  // The file's size in bytes when it was opened.
  std::uint64_t fileSize() const { return size_; }

  // Success, or the read error that happened (naming the file). Once a read has
  // failed, every later read returns 26.
  const Status& status() const { return status_; }

 private:
  PackStream(std::FILE* file, std::string path, std::uint64_t size)
      : file_(file), path_(std::move(path)), size_(size) {}
  int peek();

  std::FILE* file_;
  std::string path_;
  std::uint64_t size_;
  Status status_ = Status::ok();
  bool atStop_ = false;  // a 26, the end of the file or a read error was met
};

}  // namespace kratovan
