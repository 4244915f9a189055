// Block font: chunky 5 x 7 capitals (with the German umlauts), digits and a little punctuation, kept as
// pixel patterns so that letters stay crisp at any integer scale and look the
// same on every machine, with no font installed.
#pragma once

#include <QString>

namespace kratovan {

class BlockFont {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 7;

  // Whether pixel (column, row) of ch's pattern is set; lower case maps to upper
  // case; characters without a pattern are blank.
  static bool pixel(QChar ch, int column, int row);
  // Whether ch has a pattern (or is a space); lower case as upper case.
  static bool hasGlyph(QChar ch);
  // Width in font pixels of text: 5 per character, 1 between characters.
  static int textColumns(const QString& text);
};

}  // namespace kratovan
