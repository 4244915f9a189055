// A level's picture for the previews: cut to the level on a pack's 15 x 15
// board, the floor outside its walls marked, the keeper kept, and its text in
// the index read back cell for cell; text of another size or with other
// characters is refused.
#include "levels/level_picture.h"

#include <gtest/gtest.h>

#include "levels/playable_collection.h"

namespace kratovan {
namespace {

TEST(LevelPicture, APackLevelIsCutToItsWallsWithTheFloorOutsideMarked) {
  // An L-shaped level in the middle of the 15 x 15 board: the corner at the
  // top right lies outside its walls.
  const PlayableCollection collection = PlayableCollection::fromText(
      "####\n"
      "#@ ####\n"
      "# $  .#\n"
      "#######\n",
      "l.sok");
  const PackLevel* level = collection.level(1);
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->board.width(), kBoardSide);
  const LevelPicture picture = pictureOf(*level);
  EXPECT_EQ(picture.width, 7);
  EXPECT_EQ(picture.height, 4);
  EXPECT_EQ(pictureText(picture),
            "####___"
            "#@ ####"
            "# $  .#"
            "#######");
  EXPECT_EQ(picture.keeperX, 2);
  EXPECT_EQ(picture.keeperY, 2);
  EXPECT_TRUE(picture.outsideAt(6, 1));
  EXPECT_FALSE(picture.outsideAt(3, 2));
  EXPECT_EQ(picture.cell(3, 3), CellBox);
}

TEST(LevelPicture, TheTextReadsBackCellForCell) {
  const PlayableCollection collection =
      PlayableCollection::fromText("#####\n#+*$#\n# . #\n#####\n", "t.sok");
  const LevelPicture picture = pictureOf(*collection.level(1));
  const std::string text = pictureText(picture);
  EXPECT_EQ(text, "#####" "#+*$#" "# . #" "#####");
  const auto read = pictureFromText(picture.width, picture.height, text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, picture);
  EXPECT_EQ(read->cell(2, 2), CellGoal);  // the keeper stands on a goal
}

TEST(LevelPicture, TextOfAnotherSizeOrWithOtherCharactersIsRefused) {
  struct Case {
    int width, height;
    const char* text;
  };
  for (const Case& c : {Case{2, 2, "###"}, Case{2, 2, "#####"}, Case{2, 1, "#?"}, Case{-1, 0, ""}}) {
    EXPECT_FALSE(pictureFromText(c.width, c.height, c.text)) << c.text;
  }
  EXPECT_TRUE(pictureFromText(0, 0, ""));
}

}  // namespace
}  // namespace kratovan
