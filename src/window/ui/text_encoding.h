// Texts of level packs are 8-bit; the window shows them as Windows-1252. Texts
// of text collections are UTF-8.
#pragma once

#include <QString>
#include <string>

#include "levels/level_text_encoding.h"

namespace kratovan {

QString fromWindows1252(const std::string& bytes);

// The text of bytes in the given encoding (invalid UTF-8 shows replacement
// characters).
QString decodedText(const std::string& bytes, TextEncoding encoding);

}  // namespace kratovan
