#include "io/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace kratovan {

Status writeFileAtomically(const std::string& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(path, error)) return Status::error("Cannot write file \"" + path + "\": it is a folder");
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return Status::error("Cannot write file \"" + path + "\": " + std::strerror(errno));
  // Flushed and synced before the rename, so that neither a full disk (which
  // the flush reports) nor a crash after the rename leaves a short file.
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) {
    fs::rename(temporary, path, error);
    if (!error) return Status::ok();
  }
  const std::string reason = error ? error.message() : std::strerror(writeErrno);
  fs::remove(temporary, error);
  return Status::error("Cannot write file \"" + path + "\": " + reason);
}

}  // namespace kratovan
