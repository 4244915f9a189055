#include "io/atomic_file.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/input_file.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomLength = 6;
// The target's name is cut to this many bytes in a temporary name, so that
// with the dots, a process id and the random part it stays within the 255
// bytes a file name may have.
constexpr std::size_t kMaxNameInTemporary = 232;
constexpr int kCreateAttempts = 100;
// A temporary file this old is stale even when its process id is in use again.
constexpr std::time_t kStaleAfterSeconds = 3600;
constexpr std::string_view kRandomAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct Target {
  std::string folder;  // "." for a bare file name
  std::string name;
};

Target splitTarget(const std::string& path) {
  const fs::path p(path);
  const std::string folder = p.parent_path().native();
  return {folder.empty() ? std::string(".") : folder, p.filename().native()};
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

Status cannotWrite(const std::string& path, int errorNumber) {
  return Status::fromErrno(errorNumber, "Cannot write file " + quoted(path));
}

// ".NAME." : the start of every temporary file name of a target.
std::string temporaryPrefix(const std::string& name) {
  std::string prefix(1, '.');
  prefix.append(name, 0, kMaxNameInTemporary);
  prefix += '.';
  return prefix;
}

bool isAlphanumeric(char c) { return kRandomAlphabet.find(c) != std::string_view::npos; }

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The process id of a temporary file name after its prefix ("PID.XXXXXX.tmp"),
// or -1 when the rest does not have that form.
long processOfTemporaryRest(std::string_view rest) {
  if (rest.size() <= kTemporarySuffix.size()) return -1;
  if (rest.substr(rest.size() - kTemporarySuffix.size()) != kTemporarySuffix) return -1;
  rest.remove_suffix(kTemporarySuffix.size());
  if (rest.size() < kRandomLength + 2 || rest[rest.size() - kRandomLength - 1] != '.') return -1;
  const std::string_view random = rest.substr(rest.size() - kRandomLength);
  for (char c : random) {
    if (!isAlphanumeric(c)) return -1;
  }
  const std::string_view pid = rest.substr(0, rest.size() - kRandomLength - 1);
  if (!allDigits(pid) || pid.size() > 10) return -1;
  return std::stol(std::string(pid));
}

bool processIsGone(long pid) { return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH); }

// Removes the stale temporary files of target (see the header for which).
void removeStaleTemporaries(const Target& target) {
  const std::string prefix = temporaryPrefix(target.name);
  std::error_code error;
  for (fs::directory_iterator it(target.folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().native();
    if (entry.compare(0, prefix.size(), prefix) != 0) continue;
    const long pid = processOfTemporaryRest(std::string_view(entry).substr(prefix.size()));
    if (pid < 0) continue;
    struct stat info {};
    const std::string path = it->path().native();
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    const bool old = std::time(nullptr) - info.st_mtime > kStaleAfterSeconds;
    if (old || processIsGone(pid)) ::unlink(path.c_str());
  }
}

std::string randomPart() {
  const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  thread_local std::mt19937_64 generator(std::random_device{}() ^ now ^ static_cast<std::uint64_t>(::getpid()));
  std::uniform_int_distribution<std::size_t> pick(0, kRandomAlphabet.size() - 1);
  std::string part;
  for (std::size_t i = 0; i < kRandomLength; ++i) part += kRandomAlphabet[pick(generator)];
  return part;
}

struct Temporary {
  FileDescriptor fd;
  std::string path;
};

// Creates a temporary file of its own for target: never through an existing
// name or a link (O_EXCL), with the permission bits new files get (0666 less the
// umask) until the caller sets others.
Result<Temporary> createTemporary(const std::string& path, const Target& target) {
  const std::string stem = target.folder + "/" + temporaryPrefix(target.name) + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    const std::string temporary = stem + randomPart() + std::string(kTemporarySuffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return Temporary{FileDescriptor(fd), temporary};
    if (errno != EEXIST && errno != EINTR) return cannotWrite(path, errno);
  }
  return cannotWrite(path, EEXIST);
}

// The permission bits of the file that path replaces, or -1 for a new file; an
// error for a target that cannot or may not be replaced.
Result<int> modeToKeep(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return -1;
    return cannotWrite(path, errno);
  }
  if (S_ISDIR(info.st_mode)) {
    return Status::error(StatusCode::kNotRegularFile, "Cannot write file " + quoted(path) + ": it is a folder");
  }
  if (!S_ISREG(info.st_mode)) {
    return Status::error(StatusCode::kNotRegularFile,
                         "Cannot write file " + quoted(path) + ": it is not a regular file");
  }
  const bool noWriteBits = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (noWriteBits || (::access(path.c_str(), W_OK) != 0 && errno == EACCES)) {
    return Status::error(StatusCode::kPermissionDenied,
                         "Cannot write file " + quoted(path) + ": it is read-only, so it is not replaced");
  }
  return static_cast<int>(info.st_mode & 07777);
}

Status writeAll(int fd, const std::string& bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return cannotWrite(path, errno);
    done += static_cast<std::size_t>(wrote);
  }
  return Status::ok();
}

// Fills the temporary file, runs the check on it, sets its permission bits and
// closes it: flushed to the disk before the rename, so that neither a full disk
// (which the write or the sync reports) nor a crash after the rename leaves a
// short file. The check comes before the old file's permission bits, which may
// not let this user read the file (a write-only target).
Status fillTemporary(Temporary& temporary, const std::string& bytes, int mode, const std::string& path,
                     const WrittenFileCheck& check) {
  if (Status written = writeAll(temporary.fd.get(), bytes, path); !written.isOk()) return written;
  if (check) {
    if (Status checked = check(temporary.path); !checked.isOk()) return checked;
  }
  if (mode >= 0 && ::fchmod(temporary.fd.get(), static_cast<mode_t>(mode)) != 0) return cannotWrite(path, errno);
  if (::fsync(temporary.fd.get()) != 0) return cannotWrite(path, errno);
  if (::close(temporary.fd.release()) != 0) return cannotWrite(path, errno);
  return Status::ok();
}

// Makes the rename itself last through a crash. A folder that cannot be synced
// (some file systems refuse) changes nothing: the new file is in place already.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Status writeFileAtomically(const std::string& path, const std::string& bytes) {
  return writeFileAtomically(path, bytes, nullptr);
}

Status writeFileAtomically(const std::string& path, const std::string& bytes, const WrittenFileCheck& check) {
  const Target target = splitTarget(path);
  if (target.name.empty() || target.name == "." || target.name == "..") {
    return Status::invalidArgument("Cannot write file " + quoted(path) + ": it names no file");
  }
  const auto mode = modeToKeep(path);
  if (!mode.isOk()) return mode.status();
  removeStaleTemporaries(target);
  auto created = createTemporary(path, target);
  if (!created.isOk()) return created.status();
  Temporary& temporary = created.value();
  Status status = fillTemporary(temporary, bytes, mode.value(), path, check);
  if (status.isOk() && ::rename(temporary.path.c_str(), path.c_str()) != 0) status = cannotWrite(path, errno);
  if (!status.isOk()) {
    ::unlink(temporary.path.c_str());
    return status;
  }
  syncFolder(target.folder);
  return Status::ok();
}

bool isTemporaryFileName(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return false;
  // The process id and random part follow the last dots before ".tmp".
  for (std::size_t dot = name.find('.', 1); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
    if (dot > 1 && processOfTemporaryRest(name.substr(dot + 1)) >= 0) return true;
  }
  return false;
}

}  // namespace kratovan
