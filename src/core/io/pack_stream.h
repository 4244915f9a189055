// PackStream: reads a level pack file byte by byte. A byte read returns every
// byte unchanged (0, 10, 13 and 26 included) and moves on by one, so a field is
// always read at its own offset; the end of the file, or a read error, reads as
// 26 without moving on. A text read stops before CR (13) or 26; LF is ordinary.
// Only regular files are opened (see input_file.h). Used by the pack reader,
// the chooser's listing and the tool.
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

  // The next byte; 26 at the end of the file.
  std::uint8_t readByte();
  // Moves on count bytes (stops early at the end).
  void skip(long long count);
  // Copies up to maxChars bytes, stopping before a CR or 26, which stay unread.
  std::string readText(std::size_t maxChars);
  // Reads up to the first CR or 26, or to the end of the file.
  std::string readTextUnlimited();
  // Reads a fixed-size text field: always moves on size bytes (fewer at the
  // end) and returns the field up to its first CR or 26.
  std::string readField(std::size_t size);

  // The file's size in bytes when it was opened.
  std::uint64_t fileSize() const { return size_; }

  // Success, or the read error that happened (naming the file). Once a read has
  // failed, every later read returns 26.
  const Status& status() const { return status_; }

 private:
  PackStream(std::FILE* file, std::string path, std::uint64_t size)
      : file_(file), path_(std::move(path)), size_(size) {}
  // The next byte without consuming it, or EOF at the end or after an error.
  int peek();

  std::FILE* file_;
  std::string path_;
  std::uint64_t size_;
  Status status_ = Status::ok();
  bool atEnd_ = false;  // the end of the file or a read error was met
};

}  // namespace kratovan
