#include "io/pack_stream.h"

#include <cerrno>

#include "io/input_file.h"

namespace kratovan {
namespace {

constexpr std::uint8_t kEndByte = 26;
constexpr int kStopByte = 26;
constexpr int kCarriageReturn = 13;

bool endsText(int c) { return c == kCarriageReturn || c == kStopByte; }

}  // namespace

Result<std::unique_ptr<PackStream>> PackStream::open(const std::string& path) {
  auto opened = openRegularFile(path);
  if (!opened.isOk()) return opened.status();
  std::FILE* file = ::fdopen(opened.value().fd.get(), "rb");
  if (!file) {
    const int error = errno;
    return Status::fromErrno(error, "Cannot open file \"" + path + "\"");
  }
  opened.value().fd.release();  // the stream owns it now
  return std::unique_ptr<PackStream>(new PackStream(file, path, opened.value().size));
}

PackStream::~PackStream() { std::fclose(file_); }

int PackStream::peek() {
  if (atEnd_) return EOF;
  const int c = std::getc(file_);
  if (c == EOF) {
    const int error = errno;
    if (std::ferror(file_)) status_ = Status::fromErrno(error, "Cannot read file \"" + path_ + "\"");
    atEnd_ = true;
    return EOF;
  }
  std::ungetc(c, file_);
  return c;
}

std::uint8_t PackStream::readByte() {
  const int c = peek();
  if (c == EOF) return kEndByte;
  std::getc(file_);
  return static_cast<std::uint8_t>(c);
}

void PackStream::skip(long long count) {
  for (long long i = 0; i < count && !atEnd_; ++i) readByte();
}

std::string PackStream::readText(std::size_t maxChars) {
  std::string text;
  while (text.size() < maxChars) {
    const int c = peek();
    if (c == EOF || endsText(c)) break;
    std::getc(file_);
    text.push_back(static_cast<char>(c));
  }
  return text;
}

std::string PackStream::readTextUnlimited() { return readText(std::string::npos); }

std::string PackStream::readField(std::size_t size) {
  std::string field;
  for (std::size_t i = 0; i < size && !atEnd_; ++i) {
    const std::uint8_t byte = readByte();
    // A stored 26 is kept, while the 26 standing for the end is dropped.
    if (!atEnd_) field.push_back(static_cast<char>(byte));
  }
  // Cutting happens after reading: "AB", CR, "xy" with size 5 returns "AB" yet consumes all five
  // bytes.
  std::size_t end = 0;
  while (end < field.size() && !endsText(static_cast<unsigned char>(field[end]))) ++end;
  field.resize(end);
  return field;
}

}  // namespace kratovan
