// Input files: opening only regular files without blocking (a named pipe, a
// device or a folder is refused with a message like any unreadable file), and
// reading an input with a cap counted while reading, whatever its kind. Used by
// every reader of the core and by the window's artwork and help loading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "io/status.h"

namespace kratovan {

// The largest input accepted whole (a text collection, a solution, a picture).
constexpr std::size_t kMaxInputSize = std::size_t{64} << 20;

// An open file descriptor, closed when it goes; moves, never copies.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int get() const { return fd_; }
  // Hands the descriptor over; this object no longer closes it.
  int release();

 private:
  int fd_;
};

// An opened regular file and its size when it was opened.
struct RegularFile {
  FileDescriptor fd;
  std::uint64_t size = 0;
};

// Opens path for reading when it is a regular file (links followed). Anything
// else is refused before it is opened; the file is opened non-blocking, so that
// a named pipe put in its place meanwhile cannot hold the caller up, checked
// again after opening, then read blocking as usual. The refusal reads
// "Cannot open file "x": it is a named pipe, not a regular file".
Result<RegularFile> openRegularFile(const std::string& path);

// Whether path names a regular file (following links); false for anything else
// and for a path that does not exist.
bool isRegularFile(const std::string& path);

// Reads up to maxBytes from fd (less at its end); path names it in errors.
Result<std::string> readUpTo(int fd, std::size_t maxBytes, const std::string& path);

// What an input may be.
enum class InputKind {
  kRegularFile,  // the game's files: anything else is refused
  kAnyStream,    // the tool's inputs: pipes, /dev/stdin and devices too (a folder is refused)
};

// The whole input at path. More than maxBytes is an error, found while reading,
// so an endless device or pipe is refused after maxBytes.
Result<std::string> readInputFile(const std::string& path, std::size_t maxBytes, InputKind kind);

}  // namespace kratovan
