// The UTF-8 byte-order mark is dropped from the start of a text only.
#include "io/byte_order_mark.h"

#include <gtest/gtest.h>

namespace kratovan {
namespace {

TEST(ByteOrderMark, OnlyALeadingMarkIsSkipped) {
  const struct {
    std::string_view text, expected;
  } cases[] = {
      {"\xEF\xBB\xBF#####", "#####"},
      {"\xEF\xBB\xBF", ""},
      {"#####", "#####"},
      {"", ""},
      {"\xEF\xBB", "\xEF\xBB"},                       // a mark cut short is text
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},             // not at the start
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // one mark only
  };
  for (const auto& c : cases) EXPECT_EQ(skipByteOrderMark(c.text), c.expected);
}

}  // namespace
}  // namespace kratovan
