// The UTF-8 byte-order mark: editors on some systems put these three bytes at
// the start of a text file. Every reader of text (collections, LURD solutions,
// pasted text) drops it before reading, so that it cannot hide the first line.
#pragma once

#include <string_view>

namespace kratovan {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The text without a leading UTF-8 byte-order mark (unchanged when it has none).
constexpr std::string_view skipByteOrderMark(std::string_view text) {
  return text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark ? text.substr(kUtf8ByteOrderMark.size())
                                                                           : text;
}

}  // namespace kratovan
