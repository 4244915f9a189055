// UTF-8 and Windows-1252: every character of the code page and what has none,
// the undefined bytes, malformed UTF-8 kept as it stands, and the round trip of
// every byte.
#include "io/windows1252.h"

#include <gtest/gtest.h>

namespace kratovan {
namespace {

TEST(Windows1252FromUtf8, CharactersAndWhatHasNoForm) {
  // The replaced list holds positions in the converted bytes, not in the UTF-8 input. In the row
  // with two three-byte characters the second starts at input byte 3 but is listed as 1. Literals
  // are split after some hex escapes because a following letter such as e or d would be read as
  // another hex digit.
  const struct {
    const char* name;
    std::string utf8;
    std::string bytes;
    std::vector<std::size_t> replaced;
  } cases[] = {
      {"ASCII and controls", std::string("Plain\0\t~", 8), std::string("Plain\0\t~", 8), {}},
      {"Latin-1 letters", "Größe Zoë", "Gr\xF6\xDF" "e Zo\xEB", {}},
      {"no-break space and y with diaeresis", "\u00A0\u00FF", "\xA0\xFF", {}},
      {"the 27 characters of 0x80..0x9F", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
       "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F",
       {}},
      {"the five undefined bytes", "\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D", {}},
      {"other C1 controls", "a\u0080b\u009Fc", "a?b?c", {1, 3}},
      {"Latin Extended", "Čapek Łódź", "?apek ?\xF3" "d?", {0, 6, 9}},
      {"three-byte characters", "日本 – ok", "?? \x96 ok", {0, 1}},
      {"four-byte characters", "a😀b\U0010FFFF", "a?b?", {1, 3}},
      {"replacement character", "\uFFFD", "?", {0}},
      {"combining accent", "e\u0301", "e?", {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Windows1252Text converted = windows1252FromUtf8(c.utf8);
    // Replacing characters with ? does not clear fromUtf8; the flag tells only whether the input
    // was well-formed.
    EXPECT_TRUE(converted.fromUtf8);
    EXPECT_EQ(converted.bytes, c.bytes);
    EXPECT_EQ(converted.replaced, c.replaced);
    EXPECT_TRUE(isValidUtf8(c.utf8));
  }
}

TEST(Windows1252FromUtf8, TextThatIsNoUtf8IsKeptAsItStands) {
  // The overlong rows both spell the slash 0x2F in more bytes than it needs, the surrogate row
  // would be U+D800, and F4 90 80 80 would be U+110000, one past the last code point.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"Windows-1252 letter", "Caf\xE9"},
      {"Windows-1252 quotes", "\x93Hi\x94"},
      {"stray continuation byte", "a\x80"},
      {"lead byte at the end", "ok\xC3"},
      {"lead byte before ASCII", "\xC3(x)"},
      {"three-byte form cut short", "\xE2\x82"},
      {"overlong slash", "\xC0\xAF"},
      {"overlong three-byte", "\xE0\x80\xAF"},
      {"surrogate", "\xED\xA0\x80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80"},
      {"byte 0xFF", "\xFF"},
      {"valid then invalid", "Größe \xE9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(isValidUtf8(c.text));
    const Windows1252Text converted = windows1252FromUtf8(c.text);
    EXPECT_FALSE(converted.fromUtf8);
    // One bad byte keeps the whole text: in the last row the valid two-byte letters before E9 stay
    // two bytes each.
    EXPECT_EQ(converted.bytes, c.text);
    EXPECT_TRUE(converted.replaced.empty());
  }
  // The limits of each length are well-formed.
  for (const char* valid : {"\x7F", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                            "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", ""}) {
    // The pairs sit on both sides of each boundary: DF BF is U+07FF and E0 A0 80 is U+0800, while
    // ED 9F BF and EE 80 80 are the neighbours of the surrogate range.
    EXPECT_TRUE(isValidUtf8(valid)) << valid;
  }
}

TEST(Utf8FromWindows1252, EveryByteAndItsRoundTrip) {
  EXPECT_EQ(utf8FromWindows1252("Caf\xE9 \x80 \x85 \x9F"), "Café € … Ÿ");
  EXPECT_EQ(utf8FromWindows1252("\x81\x8D"), "\u0081\u008D");
  // The explicit length keeps the leading zero byte, which would otherwise end the literal.
  EXPECT_EQ(utf8FromWindows1252(std::string("\0A", 2)), std::string("\0A", 2));
  std::string all;
  // The counter is an int because an eight-bit one could not reach 256 and the loop would not end.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const std::string utf8 = utf8FromWindows1252(one);
    EXPECT_TRUE(isValidUtf8(utf8)) << byte;
    const Windows1252Text back = windows1252FromUtf8(utf8);
    EXPECT_EQ(back.bytes, one) << byte;
    // Even the five undefined bytes come back, since they pass through the control characters of
    // the same number.
    EXPECT_TRUE(back.replaced.empty()) << byte;
    all += one;
  }
  // All 256 bytes go through as one text too, so no character may disturb its neighbour.
  EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(all)).bytes, all);
}

TEST(Utf8OfText, Utf8StaysAndWhatIsNoUtf8IsTakenAsWindows1252) {
  // The check mark has no Windows-1252 form, so this holds only if valid UTF-8 is returned without
  // a conversion.
  EXPECT_EQ(utf8OfText("Größe ✓"), "Größe ✓");
  EXPECT_EQ(utf8OfText("Caf\xE9 \x93" "Bar\x94"), "Café “Bar”");
  EXPECT_EQ(utf8OfText("\xC3"), "Ã");
}

}  // namespace
}  // namespace kratovan
