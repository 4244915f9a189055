#include "io/input_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kratovan {
namespace {

constexpr std::size_t kReadChunk = std::size_t{64} << 10;

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Exact multiples of 1 MiB are given in MiB, the rest in bytes: 67108864 reads "64 MiB", 1536
// reads "1536 bytes".
std::string describeSize(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

Status notRegular(const std::string& path, mode_t mode) {
  return Status::error(StatusCode::kNotRegularFile,
                       "Cannot open file " + quoted(path) + ": it is " + kindOf(mode) + ", not a regular file");
}

// Opens path for reading; with nonBlocking the open itself cannot wait.
Result<FileDescriptor> openForReading(const std::string& path, bool nonBlocking) {
  const int flags = O_RDONLY | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0);
  int fd;
  do {
    fd = ::open(path.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    return Status::fromErrno(error, "Cannot open file " + quoted(path));
  }
  return FileDescriptor(fd);
}

Result<struct stat> statusOf(int fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    return Status::fromErrno(error, "Cannot read file " + quoted(path));
  }
  return info;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this test a self-move would close the descriptor and then keep its number.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::release() {
  const int fd = fd_;
  // The destructor skips -1, so the descriptor is not closed a second time here.
  fd_ = -1;
  return fd;
}

Result<RegularFile> openRegularFile(const std::string& path) {
  // Something that is no file is refused before it is opened at all (opening a
  // device or a named pipe can itself act on it); the check after opening
  // covers a file replaced in between.
  struct stat before {};
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return notRegular(path, before.st_mode);
  auto opened = openForReading(path, true);
  if (!opened.isOk()) return opened.status();
  FileDescriptor fd = std::move(opened.value());
  const auto info = statusOf(fd.get(), path);
  if (!info.isOk()) return info.status();
  if (!S_ISREG(info.value().st_mode)) return notRegular(path, info.value().st_mode);
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    return Status::fromErrno(error, "Cannot open file " + quoted(path));
  }
  return RegularFile{std::move(fd), static_cast<std::uint64_t>(info.value().st_size)};
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::string> readUpTo(int fd, std::size_t maxBytes, const std::string& path) {
  std::string bytes;
  while (bytes.size() < maxBytes) {
    const std::size_t want = std::min(kReadChunk, maxBytes - bytes.size());
    const std::size_t start = bytes.size();
    bytes.resize(start + want);
    const ssize_t got = ::read(fd, bytes.data() + start, want);
    if (got < 0 && errno == EINTR) {
      bytes.resize(start);
      continue;
    }
    if (got < 0) {
      const int error = errno;
      return Status::fromErrno(error, "Cannot read file " + quoted(path));
    }
    bytes.resize(start + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return bytes;
}

Result<std::string> readInputFile(const std::string& path, std::size_t maxBytes, InputKind kind) {
  FileDescriptor fd;
  std::uint64_t size = 0;  // of a regular file; 0 for a stream, whose size is unknown
  if (kind == InputKind::kRegularFile) {
    auto opened = openRegularFile(path);
    if (!opened.isOk()) return opened.status();
    fd = std::move(opened.value().fd);
    size = opened.value().size;
  } else {
    auto opened = openForReading(path, false);
    if (!opened.isOk()) return opened.status();
    fd = std::move(opened.value());
    const auto info = statusOf(fd.get(), path);
    if (!info.isOk()) return info.status();
    // A folder can be opened read-only without error, so it has to be refused here.
    if (S_ISDIR(info.value().st_mode)) return notRegular(path, info.value().st_mode);
    if (S_ISREG(info.value().st_mode)) size = static_cast<std::uint64_t>(info.value().st_size);
  }
  const Status tooLarge = Status::invalidArgument("Cannot read file " + quoted(path) + ": it is larger than " +
                                                  describeSize(maxBytes));
  if (size > maxBytes) return tooLarge;
  // One byte more than allowed tells a too large input (a stream, or a file
  // that grew) from one of exactly maxBytes.
  auto bytes = readUpTo(fd.get(), maxBytes + 1, path);
  if (!bytes.isOk()) return bytes.status();
  if (bytes.value().size() > maxBytes) return tooLarge;
  return bytes;
}

}  // namespace kratovan
