// UTF-8 one character at a time: decoding the well-formed character at an
// offset (no overlong forms, no surrogates, nothing above U+10FFFF) and
// appending a code point's bytes. Shared by the converters of io/; pure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kratovan {

// A decoded character: its code point and its length in bytes; a length of 0
// for a byte that starts no well-formed character.
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

// The character at text[offset]; offset < text.size().
Utf8Character decodeUtf8At(std::string_view text, std::size_t offset);

// Appends the UTF-8 bytes of codePoint (at most U+10FFFF, no surrogate) to text.
void appendUtf8(std::string& text, char32_t codePoint);

}  // namespace kratovan
