#include "io/pack_stream.h"

#include <cerrno>
#include <cstring>

namespace kratovan {
namespace {

constexpr int kStopByte = 26;
constexpr int kCarriageReturn = 13;

std::string describeErrno(const std::string& what, const std::string& path, int error) {
  return what + " \"" + path + "\": " + std::strerror(error);
}

}  // namespace

Result<std::unique_ptr<PackStream>> PackStream::open(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return Result<std::unique_ptr<PackStream>>::error(describeErrno("Cannot open file", path, errno));
  return std::unique_ptr<PackStream>(new PackStream(file, path));
}

PackStream::~PackStream() { std::fclose(file_); }

// The next byte without consuming it, or 26 at a stop.
int PackStream::peek() {
  if (atStop_) return kStopByte;
  const int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) status_ = Status::error(describeErrno("Cannot read file", path_, errno));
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
