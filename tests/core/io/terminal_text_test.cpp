// Text for a terminal: control characters and malformed UTF-8 escaped, every
// other character kept, and whatever the input, the output is valid UTF-8
// holding no control character.
#include "io/terminal_text.h"

#include <gtest/gtest.h>

#include "io/utf8.h"
#include "io/windows1252.h"

namespace kratovan {
namespace {

// Whether text holds a C0 control, DEL or a C1 control as a character.
bool holdsControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character character = decodeUtf8At(text, i);
    if (character.length == 0) return true;
    if (character.codePoint < 0x20 || (character.codePoint >= 0x7F && character.codePoint <= 0x9F)) return true;
    i += character.length;
  }
  return false;
}

TEST(TerminalText, EscapesControlsAndMalformedBytes) {
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "Two small rooms", "Two small rooms"},
      {"UTF-8 letters and emoji", "Größe – 日本 😀", "Größe – 日本 😀"},
      {"a backslash stays", "a\\x1b", "a\\x1b"},
      {"window title sequence", "\x1b]0;owned\a", "\\x1b]0;owned\\x07"},
      {"colour sequence", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"NUL inside", std::string("a\0b", 3), "a\\x00b"},
      {"CR, LF, tab, backspace", "a\rb\nc\td\be", "a\\x0db\\x0ac\\x09d\\x08e"},
      {"DEL", "a\x7f", "a\\x7f"},
      {"C1 CSI and NEL as characters", "a\u009b" "31m\u0085", "a\\u009b31m\\u0085"},
      {"lone Windows-1252 byte", "Caf\xe9", "Caf\\xe9"},
      {"C1 CSI as a raw byte", "\x9b" "31m", "\\x9b31m"},
      {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"overlong NUL", "\xc0\x80", "\\xc0\\x80"},
      {"three-byte overlong ESC", "\xe0\x80\x9b", "\\xe0\\x80\\x9b"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"truncated at the end", "ok\xe6\x97", "ok\\xe6\\x97"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"stray continuation before a letter", "\x80z", "\\x80z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown = terminalText(c.text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(isValidUtf8(shown));
    EXPECT_FALSE(holdsControl(shown));
  }
}

TEST(TerminalText, EveryByteValueComesOutSafe) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  for (const std::string& text : {every, utf8FromWindows1252(every)}) {
    const std::string shown = terminalText(text);
    EXPECT_TRUE(isValidUtf8(shown));
    EXPECT_FALSE(holdsControl(shown));
  }
}

}  // namespace
}  // namespace kratovan
