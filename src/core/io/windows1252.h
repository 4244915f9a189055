// Windows-1252, the 8-bit text of level packs, and UTF-8, the text of
// collections, the command line and exports: conversions both ways, one byte
// per character in Windows-1252. Pure functions on bytes in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kratovan {

// Whether text is well-formed UTF-8: no stray or missing continuation bytes,
// no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

struct Windows1252Text {
  std::string bytes;                  // one byte per character of the text
  std::vector<std::size_t> replaced;  // offsets in bytes of the characters written as '?'
  bool fromUtf8 = true;               // false: the text was no UTF-8 and is kept as it stands
};

// The text in Windows-1252. Valid UTF-8 is converted character by character;
// a character without a Windows-1252 form becomes '?' (and its offset is
// listed). Text that is not valid UTF-8 is taken to be Windows-1252 already
// (the usual encoding of older collections) and kept byte for byte.
Windows1252Text windows1252FromUtf8(std::string_view text);

// The Windows-1252 bytes as UTF-8. The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, which windows1252FromUtf8 turns back into those bytes, so every byte
// string survives the round trip.
std::string utf8FromWindows1252(std::string_view bytes);

// Text of a collection or the command line as UTF-8, for messages: itself when
// it is valid UTF-8, else taken as Windows-1252 (as windows1252FromUtf8 does).
std::string utf8OfText(std::string_view text);

}  // namespace kratovan
