// The clipboard's half of the text format: which lines after a board are its
// solution (LURD lines, run-length or not, joined; a "Solution:" line; a line
// of LURD letters above the next board is that board's title), and a level
// with its moves written so that it reads back as the same board and moves.
#include "session/pasted_levels.h"

#include <gtest/gtest.h>

#include "levels/lurd.h"
#include "support/board_text.h"

namespace kratovan {
namespace {

struct SolutionCase {
  const char* name;
  std::string text;
  int levels;
  // level number, first line and LURD of each solution found, in order
  std::vector<PastedSolution> solutions;
};

TEST(PastedLevels, SolutionsFollowTheirBoards) {
  const std::string board = "#####\n#@$.#\n#####\n";
  const std::string other = "######\n#@$ .#\n######\n";
  const SolutionCase cases[] = {
      {"a plain line", board + "R\n", 1, {{1, 4, "R"}}},
      {"run-length, groups, blanks", board + " 2(dl) 3R \n", 1, {{1, 4, "2(dl) 3R"}}},
      {"after title, author and a blank", board + "Title: x\nAuthor: y\n\nrrR\n", 1, {{1, 7, "rrR"}}},
      {"a named solution section", board + "\nSolution (moves 3, pushes 1)\nrrR\n", 1, {{1, 6, "rrR"}}},
      {"a Solution: line", board + "solution: 3r\n", 1, {{1, 4, "3r"}}},
      {"wrapped over lines", board + "rr\nRR\nuu\n\nll\n", 1, {{1, 4, "rrRRuu"}}},
      {"the first of two", board + "rr\n\nSolution (pushes)\nRR\n", 1, {{1, 4, "rr"}}},
      {"each level its own", board + "R\n\n" + other + "\n2R\n", 2, {{1, 4, "R"}, {2, 10, "2R"}}},
      {"letters above the next board are its title", board + "\nDull\n" + other, 2, {}},
      {"but after a blank line before it, a solution", board + "Dull\n\n" + other, 2, {{1, 4, "Dull"}}},
      {"text is no solution", board + "Hello\n", 1, {}},
      {"CR LF and a byte-order mark", "\xEF\xBB\xBF#####\r\n#@$.#\r\n#####\r\nR\r\n", 1, {{1, 4, "R"}}},
      {"no level", "rrR\n", 0, {}},
  };
  for (const SolutionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PastedText pasted = readPastedText(c.text, "clipboard");
    EXPECT_EQ(pasted.levels.levelCount(), c.levels);
    ASSERT_EQ(pasted.solutions.size(), c.solutions.size());
    for (std::size_t i = 0; i < c.solutions.size(); ++i) {
      EXPECT_EQ(pasted.solutions[i].level, c.solutions[i].level);
      EXPECT_EQ(pasted.solutions[i].line, c.solutions[i].line);
      EXPECT_EQ(pasted.solutions[i].lurd, c.solutions[i].lurd);
    }
  }
}

TEST(PastedLevels, BrokenLevelsAreNamedByTheClipboard) {
  const PastedText pasted = readPastedText("#####\n#@@.#\n#####\n\n#####\n#@$.#\n#####\n", "clipboard");
  ASSERT_EQ(pasted.levels.levelCount(), 2);
  EXPECT_EQ(pasted.levels.level(1), nullptr);
  EXPECT_NE(pasted.levels.level(2), nullptr);
  ASSERT_EQ(pasted.levels.warnings().size(), 1u);
  EXPECT_EQ(pasted.levels.warnings()[0], "clipboard: level 1 (line 1): 2 keepers");
}

PackLevel levelOfRows(const std::vector<std::string>& rows, const std::string& title = "",
                      const std::string& author = "") {
  const test::TextBoard text = test::boardFromRows(rows);
  PackLevel level;
  level.board = text.board;
  level.keeperX = text.keeperX;
  level.keeperY = text.keeperY;
  level.title = title;
  level.author = author;
  return level;
}

TEST(PastedLevels, ALevelWithItsMovesIsWrittenInTheTextFormat) {
  // On the 15 x 15 board, away from its corner: cut to its walls, keeper on a
  // goal and a box on a goal written as such, trailing blanks dropped.
  const PackLevel level = levelOfRows({"", "", "   #####", "   #+$ #", "   # * ####", "   #####"}, "Corner", "Me");
  // Two walks and a push: right walk, down walk... as codes 3 (right), 2 (down), 7 (push right).
  const auto text = levelWithMovesText(level, {3, 2, 7});
  ASSERT_TRUE(text.isOk()) << text.message();
  EXPECT_EQ(text.value(), "#####\n#+$ #\n# * ####\n#####\nTitle: Corner\nAuthor: Me\nrdR\n");
  const auto bare = levelWithMovesText(levelOfRows({"#####", "#@$.#", "#####"}), {});
  ASSERT_TRUE(bare.isOk());
  EXPECT_EQ(bare.value(), "#####\n#@$.#\n#####\n");
}

TEST(PastedLevels, ACopiedLevelReadsBackAsTheSameBoardAndMoves) {
  // Levels as the game places them: one on a board of its own size (20 x 3),
  // one in the middle of the 15 x 15 board.
  for (const std::string text : {"####################\n#@ $              .#\n####################\n",
                                 "Title: Round trip\n\n#######\n#@ $ .#\n# $  .#\n#######\nTitle: Round trip\n"}) {
    const PlayableCollection original = PlayableCollection::fromText(text, "test");
    ASSERT_NE(original.level(1), nullptr);
    const auto copied = levelWithMovesText(*original.level(1), {3, 7, 2});
    ASSERT_TRUE(copied.isOk()) << copied.message();
    const PastedText pasted = readPastedText(copied.value(), "clipboard");
    ASSERT_NE(pasted.levels.level(1), nullptr) << copied.value();
    EXPECT_EQ(pasted.levels.level(1)->board, original.level(1)->board) << copied.value();
    EXPECT_EQ(pasted.levels.level(1)->keeperX, original.level(1)->keeperX);
    EXPECT_EQ(pasted.levels.level(1)->keeperY, original.level(1)->keeperY);
    EXPECT_EQ(pasted.levels.level(1)->title, original.level(1)->title);
    ASSERT_EQ(pasted.solutions.size(), 1u);
    EXPECT_EQ(pasted.solutions[0].lurd, "rRd");
  }
}

TEST(PastedLevels, ABoardTheFormatCannotExpressIsRefused) {
  PackLevel obstacle = levelOfRows({"#####", "#@7.#", "#####"});
  EXPECT_EQ(levelWithMovesText(obstacle, {}).message(),
            "This level cannot be copied: cell (3, 2) holds code 7, which the text format cannot express");
  PackLevel offBoard = levelOfRows({"#####", "#@$.#", "#####"});
  offBoard.keeperX = 26;
  EXPECT_FALSE(levelWithMovesText(offBoard, {}).isOk());
  PackLevel onWall = levelOfRows({"#####", "#@$.#", "#####"});
  onWall.keeperX = 1;
  EXPECT_FALSE(levelWithMovesText(onWall, {}).isOk());
  PackLevel twoLines = levelOfRows({"#####", "#@$.#", "#####"}, "a\nb");
  EXPECT_FALSE(levelWithMovesText(twoLines, {}).isOk());
}

}  // namespace
}  // namespace kratovan
