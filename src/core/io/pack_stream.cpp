#include "io/pack_stream.h"

#include <cerrno>

#include "io/input_file.h"

namespace kratovan {
namespace {

constexpr int kStopByte = 26;
constexpr int kCarriageReturn = 13;

}  // namespace

Result<std::unique_ptr<PackStream>> PackStream::open(const std::string& path) {
  auto opened = openRegularFile(path);
  if (!opened.isOk()) return opened.status();
  std::FILE* file = ::fdopen(opened.value().fd.get(), "rb");
  if (!file) return Status::fromErrno(errno, "Cannot open file \"" + path + "\"");
  opened.value().fd.release();  // the stream owns it now
  return std::unique_ptr<PackStream>(new PackStream(file, path, opened.value().size));
}

PackStream::~PackStream() { std::fclose(file_); }

// The next byte without consuming it, or 26 at a stop.
int PackStream::peek() {
  if (atStop_) return kStopByte;
  const int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) status_ = Status::fromErrno(errno, "Cannot read file \"" + path_ + "\"");
    atStop_ = true;
    return kStopByte;
  }
  if (c == kStopByte) {
    atStop_ = true;
    return kStopByte;
  }
  std::ungetc(c, file_);
  return c;
}

std::uint8_t PackStream::readByte() {
  const int c = peek();
  if (!atStop_) std::getc(file_);
  return static_cast<std::uint8_t>(c);
}

void PackStream::skip(long long count) {
  for (long long i = 0; i < count && !atStop_; ++i) readByte();
}

std::string PackStream::readText(std::size_t maxChars) {
  std::string text;
  while (text.size() < maxChars) {
    const int c = peek();
    if (atStop_ || c == kCarriageReturn) break;
    std::getc(file_);
    text.push_back(static_cast<char>(c));
  }
  return text;
}

std::string PackStream::readTextUnlimited() { return readText(std::string::npos); }

}  // namespace kratovan
