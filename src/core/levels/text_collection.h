// Text level collections (XSB / .sok): reading many levels from one text,
// placing a level on a board (the 15 x 15 board of a pack, or for the game a
// board of the level's own size), and writing a pack back as text.
// Parsing works on bytes in memory and never fails; whatever cannot be stored
// comes back as a message naming the level's number, title and line.
//
// The text format read here:
// - Board rows use '#' wall, '@' keeper, '+' keeper on goal, '$' box, '*' box on
//   goal, '.' goal, and ' ', '-' or '_' floor. A line is a board row when its
//   first character other than floor is '#', or when it holds a '#' and only
//   board characters. Consecutive board rows form one level.
// - Any other line ends a board: blank lines, "Title:" and "Author:" lines (any
//   case), other "Key: value" lines, comments starting with ';', and plain text.
// - "Title:" / "Author:" lines after a board belong to that board; before the
//   first board they are the collection's title and default author. A plain
//   text line directly above a board is that level's title unless a "Title:"
//   line names another.
// - A UTF-8 byte-order mark at the start of the text is skipped.
// - Titles and authors are UTF-8; a pack holds them in Windows-1252
//   (io/windows1252.h). A text that is not valid UTF-8 is taken to be
//   Windows-1252 already. Export writes UTF-8.
// - Lines end with LF, CR LF or a lone CR. Blanks and tabs after the last
//   cell of a board row are dropped; a tab within a board row is refused (with
//   its line and column): tab stops differ between editors, and a guessed
//   width would move walls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/status.h"
#include "levels/pack_contents.h"

namespace kratovan {

// One level as found in the text.
struct TextLevel {
  int number = 0;     // 1.. in the order of the text
  int firstLine = 0;  // line number (1..) of its first board row
  std::vector<std::string> rows;  // as in the text, without trailing blanks and tabs
  std::optional<std::string> title;   // "Title:" line, or the text line above
  std::optional<std::string> author;  // "Author:" line
};

struct TextCollection {
  std::optional<std::string> title;   // "Title:" before the first board
  std::optional<std::string> author;  // "Author:" before the first board
  std::vector<TextLevel> levels;
};

// Splits a text into levels. Never fails: text that is no board is skipped.
TextCollection parseTextCollection(std::string_view text);

// Reads the levels of a text one at a time, in order: the levels, titles and
// authors parseTextCollection finds, without holding them all, so that a
// reader of a large collection can place each level and drop its text. The
// text must outlive the reader.
class TextLevelReader {
 public:
  explicit TextLevelReader(std::string_view text);

  // The next level, with the Title: and Author: lines after it; nullopt at the end.
  std::optional<TextLevel> next();
  // The collection's Title: and Author: lines before its first board; known
  // once next() has returned the first level (or nullopt).
  const std::optional<std::string>& title() const { return title_; }
  const std::optional<std::string>& author() const { return author_; }

 private:
  bool nextLine(std::string_view& line);
  void readKeyLine(std::string_view line);

  std::string_view text_;
  std::size_t position_ = 0;
  int lineNumber_ = 0;
  int levelsBegun_ = 0;
  bool inBoard_ = false;
  bool titleFromKey_ = false;  // the current level's title came from a "Title:" line
  std::optional<std::string> textAbove_;
  std::optional<TextLevel> current_;  // the level whose lines are being read
  std::optional<std::string> title_;
  std::optional<std::string> author_;
};

// "level 3 "Zigzag" (line 17)": how messages name a level.
std::string describeTextLevel(const TextLevel& level);

// A level placed on the board, with warnings (boxes and goals that differ, no
// empty goal) that do not keep it out of a pack.
struct PlacedLevel {
  PackLevel level;
  std::vector<std::string> warnings;
};

// A level's board as the game plays it, with the same warnings.
struct PlacedBoard {
  Board board;
  int keeperX = 0;
  int keeperY = 0;
  std::vector<std::string> warnings;
};

// Places a level for play. A level that fits 15 x 15 lies in the middle of a
// 15 x 15 board exactly as placeTextLevel places it in a pack, so it looks and
// plays like its imported pack; a larger one, up to kMaxBoardSide on each side,
// gets a board of its own size with its first row and column at row and column
// 1. The blank columns all rows share on the left are dropped first. An error,
// naming the level, for a level larger than kMaxBoardSide on a side, without a
// keeper or with several, or holding a tab or an unknown character; all its
// reasons in one line.
Result<PlacedBoard> placeTextBoard(const TextLevel& level);

// Puts the level placed by placeTextBoard on state's board and its keeper on
// playerX, playerY; nothing else of state changes. On an error state stays as
// it was.
Status placeLevel(GameState& state, const TextLevel& level);

// Places a level in the middle of the 15 x 15 board (the keeper's position
// follows) with the given author and title (Windows-1252, as a pack holds
// them), cut as a record stores them. An error, naming the level, for a level
// larger than 15 x 15 (naming its size: the game plays such a level from its
// text collection), without a keeper or with several, or holding a tab or an
// unknown character, or for an author or title a pack cannot store; all its
// reasons in one line.
Result<PlacedLevel> placeTextLevel(const TextLevel& level, const std::string& author,
                                   const std::string& title);

struct ImportOptions {
  std::optional<std::string> packTitle;  // overrides the collection's title
  std::string fallbackTitle;             // when neither names one (e.g. file name)
  std::optional<std::string> author;     // for levels naming none; overrides the collection's
  bool skipBad = false;                  // store the levels that fit, list the others
};

struct ImportResult {
  PackContents pack;
  std::vector<std::string> warnings;
  std::vector<std::string> skipped;  // one message per level left out
};

// Reads a collection into pack contents, its titles and authors (and those of
// the options) turned into Windows-1252: a character without a Windows-1252
// form becomes '?', with a warning that names the level (or the pack title, or
// the author of levels naming none). A level without a title is titled
// "Level N" after its number N in the pack. An error for a collection without
// levels, for a bad level (unless skipBad), for more than 255 levels (unless
// skipBad: the rest are left out), and for an unstorable pack title.
Result<ImportResult> importTextCollection(std::string_view text, const ImportOptions& options);

// The lines of a text, split at LF, CR LF or a lone CR; views into text.
std::vector<std::string_view> splitTextLines(std::string_view text);

// The level's board as standard text rows, one per line, each ended by "\n": cut
// to the rectangle of its walls, boxes, goals and keeper, trailing blanks
// dropped. An error, in a lower-case phrase the caller prefixes, for a keeper
// off the board or off a free cell, and for a cell code the text format cannot
// express (naming the cell).
Result<std::string> boardRowsText(const PackLevel& level);

// The pack as a text collection in UTF-8: a "Title:" line for the pack, then each level
// cut to its walls, boxes, goals and keeper, followed by its "Title:" and
// "Author:" lines and a blank line. An error for a level whose board the text
// format cannot express (other cell codes, a keeper off the board or on a wall).
Result<std::string> exportTextCollection(const PackContents& pack);

// A solution written after its level as a solution section: a blank line, its
// name line (e.g. "Solution (moves 9, pushes 5)") and the LURD on the next line.
struct TextSolution {
  std::string name;
  std::string lurd;
};

// As exportTextCollection, each level followed by its solutions: solutions[i]
// belongs to level i + 1, levels beyond the list have none. An error for a name
// or a LURD that is empty or holds a line end.
Result<std::string> exportTextCollection(const PackContents& pack,
                                         const std::vector<std::vector<TextSolution>>& solutions);

// The text collection as it was read (its Title: and Author: lines, each level's
// rows with its own Title: and Author: lines), each level followed by its
// solutions: solutions[i] belongs to collection.levels[i], levels beyond the
// list have none. An error for a name or a LURD that is empty or holds a line end.
Result<std::string> textCollectionWithSolutions(const TextCollection& collection,
                                                const std::vector<std::vector<TextSolution>>& solutions);

}  // namespace kratovan
