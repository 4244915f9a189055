#include "io/windows1252.h"

#include <array>
#include <cstdint>

#include "io/utf8.h"

namespace kratovan {
namespace {

// The characters of bytes 0x80..0x9F; the undefined five stand for themselves.
// Every other byte is the character of the same number (as in Latin-1).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kReplacement = '?';

// The Windows-1252 byte of a code point, or -1 when it has none.
int byteOfCodePoint(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == codePoint) return static_cast<int>(0x80 + k);
  }
  return -1;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character decoded = decodeUtf8At(text, i);
    if (decoded.length == 0) return false;
    i += decoded.length;
  }
  return true;
}

Windows1252Text windows1252FromUtf8(std::string_view text) {
  Windows1252Text result;
  if (!isValidUtf8(text)) {
    result.bytes = std::string(text);
    result.fromUtf8 = false;
    return result;
  }
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character decoded = decodeUtf8At(text, i);
    const int byte = byteOfCodePoint(decoded.codePoint);
    if (byte < 0) result.replaced.push_back(result.bytes.size());
    result.bytes += byte < 0 ? kReplacement : static_cast<char>(byte);
    i += decoded.length;
  }
  return result;
}

std::string utf8FromWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    appendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
  }
  return text;
}

std::string utf8OfText(std::string_view text) {
  return isValidUtf8(text) ? std::string(text) : utf8FromWindows1252(text);
}

}  // namespace kratovan
