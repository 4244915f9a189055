#include "io/terminal_text.h"

#include <cstdio>

#include "io/utf8.h"

namespace kratovan {
namespace {

bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

void appendEscape(std::string& text, const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  text += escape;
}

}  // namespace

std::string terminalText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character character = decodeUtf8At(text, i);
    if (character.length == 0) {
      appendEscape(shown, "\\x%02x", static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    if (!isControl(character.codePoint)) {
      shown.append(text.substr(i, character.length));
    } else if (character.codePoint < 0x80) {
      appendEscape(shown, "\\x%02x", static_cast<unsigned>(character.codePoint));
    } else {
      appendEscape(shown, "\\u%04x", static_cast<unsigned>(character.codePoint));
    }
    i += character.length;
  }
  return shown;
}

}  // namespace kratovan
