// The session on text collections and the clipboard: a collection chosen is
// read once into memory and plays under its own numbers (levels that cannot be
// played are named once in one error box and passed over by the keys to other
// levels), at any size; its movies go to the folder named after its file, its
// records under its file name (progress, resume); a collection that cannot be
// read changes nothing. A paste opens its levels as "clipboard" at level 1
// with their checked solutions as movies in memory; a copy writes the level as
// it started with the moves made, in its collection's encoding.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "levels/level_pack.h"
#include "records/records_database.h"
#include "game/key_codes.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;
using Strings = std::vector<std::string>;

// 1 and 4: one push right solves them; 2 (line 8): two keepers; 3: 20 x 3, a
// walk and a push solve it.
const std::string kCollection =
    "Title: Caf\xC3\xA9 levels\n"
    "Author: Someone\n"
    "\n"
    "#####\n#@$.#\n#####\n"
    "\n"
    "#####\n#@@.#\n#####\n"
    "\n"
    "Wide\n"
    "####################\n#@ $              .#\n####################\n"
    "\n"
    "#####\n#@$.#\n#####\n";

// Opens "set.sok" with a key on the title screen; the calls so far are cleared.
void openCollection(SessionFixture& f, const std::string& text = kCollection) {
  test::writeBytes("set.sok", text);
  f.view.packFile = "set.sok";
  f.key('A');
}

TEST(SessionCollections, AChosenCollectionPlaysUnderItsOwnNumbers) {
  SessionFixture f;
  openCollection(f);
  EXPECT_EQ(f.view.shown["pack"], "Caf\xC3\xA9 levels");
  EXPECT_EQ(f.view.shown["encoding"], "utf-8");
  EXPECT_EQ(f.state().levelCount, 4);
  EXPECT_EQ(f.state().packName, "set");
  EXPECT_EQ(f.state().levelNumber, "1");
  EXPECT_EQ(f.view.shown["author"], "Someone");
  EXPECT_EQ(f.view.shown["title"], "Level 1");
  EXPECT_EQ(f.view.errors(),
            Strings{"A level of this collection cannot be played:\nset.sok: level 2 (line 8): 2 keepers"});
  // The keys to other levels pass over level 2, both ways; the wide level
  // plays on a board of its own size.
  f.view.calls.clear();
  f.key(KeyLetterN);
  EXPECT_EQ(f.view.shown["level"], "3");
  EXPECT_EQ(f.view.shown["title"], "Wide");
  EXPECT_EQ(f.state().board.width(), 20);
  EXPECT_EQ(f.state().board.height(), 3);
  f.key(KeyLetterP);
  EXPECT_EQ(f.view.shown["level"], "1");
  f.key(KeyEnd);
  EXPECT_EQ(f.view.shown["level"], "4");
  EXPECT_EQ(f.view.errors(), Strings{});
  // Level 2 shown and started: refused as an unreadable level, the board stays.
  f.session.stepLevelNumber(-2);
  f.session.startLevel();
  EXPECT_EQ(f.view.errors(), Strings{"Level 2 of \"set.sok\" cannot be played: level 2 (line 8): 2 keepers"});
  EXPECT_EQ(f.state().levelNumber, "2");
  EXPECT_EQ(f.state().board.width(), kBoardSide);
  // The collection was read when it was chosen: a changed file changes nothing
  // until it is chosen again.
  test::writeBytes("set.sok", "#######\n#@ $ .#\n#######\n");
  f.session.stepLevelNumber(1);
  f.session.startLevel();
  EXPECT_EQ(f.view.shown["title"], "Wide");
  f.session.choosePack();
  EXPECT_EQ(f.state().levelCount, 1);
  EXPECT_EQ(f.view.shown["pack"], "set.sok");
}

TEST(SessionCollections, MoviesAndRecordsAreTheCollectionsFiles) {
  SessionFixture f;
  openCollection(f);
  f.key(KeyLetterN);  // level 3
  f.view.saveAnswer = true;
  f.key(KeyRight);
  f.key(KeyRight);  // the push onto the goal is 16 cells away: walk there first
  for (int i = 0; i < 14; ++i) f.key(KeyRight);
  ASSERT_EQ(f.view.count("save-question=3/16/0"), 1);
  EXPECT_EQ(test::readBytes("set/ZEVA0003.MOV"), "3" + std::string(15, '7'));
  // The record is the collection's, under its file name and its own numbers.
  auto database = RecordsDatabase::open(kRecordsFileName);
  ASSERT_TRUE(database.isOk());
  const auto records = database.value().records("set.sok");
  ASSERT_TRUE(records.isOk());
  ASSERT_EQ(records.value().size(), 1u);
  EXPECT_EQ(records.value()[0].key.level, 3);
  EXPECT_TRUE(records.value()[0].solved);
  EXPECT_EQ(f.session.progressOf("set.sok"), (CollectionProgress{1, 4}));
  // The movie panel plays it back.
  f.session.switchPanel(Panel::Movie);
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.state().movieLength, 16);
}

TEST(SessionCollections, ResumePassesOverSolvedAndUnplayableLevels) {
  SessionFixture f;
  openCollection(f);
  f.view.saveAnswer = false;
  f.key(KeyRight);  // level 1 solved
  ASSERT_EQ(f.view.count("save-question=1/1/0"), 1);
  f.session.choosePack();  // the same collection again: resumes after level 1
  EXPECT_EQ(f.view.shown["level"], "3");
  EXPECT_EQ(f.session.progressOf("set.sok"), (CollectionProgress{1, 4}));
}

TEST(SessionCollections, ACollectionThatCannotBeReadChangesNothing) {
  SessionFixture f;
  f.openPack(test::kFlowLevels);
  test::writeBytes("empty.sok", "Title: Nothing\nno board at all\n");
  f.view.packFile = "empty.sok";
  f.session.choosePack();
  EXPECT_EQ(f.view.errors(),
            Strings{"The file \"empty.sok\" holds no level in the text format of Sokoban levels"});
  EXPECT_EQ(f.state().packName, "test");
  EXPECT_EQ(f.state().levelCount, 4);
  EXPECT_EQ(f.view.shown["encoding"], "windows-1252");
  f.view.packFile = "missing.sok";
  f.session.choosePack();
  EXPECT_EQ(f.state().packName, "test");
}

// One box names every level's reason, and the game stays as it was: the title
// screen (so that the next key opens the chooser again), or the pack open.
TEST(SessionCollections, ACollectionWithoutAPlayableLevelIsOneErrorAndChangesNothing) {
  const std::string unplayable = "#####\n#@@.#\n#####\n\n#####\n# $.#\n#####\n";
  const Strings expected{"No level of the file \"none.sok\" can be played:\nnone.sok: level 1 (line 1): 2 keepers\n"
                         "none.sok: level 2 (line 5): no keeper"};
  {
    SessionFixture f;
    test::writeBytes("none.sok", unplayable);
    f.view.packFile = "none.sok";
    f.key('A');
    EXPECT_EQ(f.view.errors(), expected);
    EXPECT_TRUE(f.state().titleShown);
    EXPECT_EQ(f.view.count("pack-screen toggle"), 0);
  }
  {
    SessionFixture f;
    f.openPack(test::kFlowLevels);
    f.key(KeyRight);
    test::writeBytes("none.sok", unplayable);
    f.view.packFile = "none.sok";
    f.session.choosePack();
    EXPECT_EQ(f.view.errors(), expected);
    EXPECT_EQ(f.state().packName, "test");
    EXPECT_EQ(f.state().levelCount, 4);
    EXPECT_EQ(f.view.shown["title"], "One");
    EXPECT_EQ(f.state().playerX, 3);  // the position on the board stays
  }
}

TEST(SessionCollections, APasteOpensItsLevelsWithTheirSolutionsAsMovies) {
  SessionFixture f;
  f.session.paste(
      "Title: Mine\n\n######\n#@$ .#\n######\n2R\n\n#####\n#@$.#\n#####\nuR\n\n#####\n#@$.#\n#####\nR\n");
  // From the title screen: the game panel shows, level 1 starts.
  EXPECT_FALSE(f.state().titleShown);
  EXPECT_TRUE(f.view.gamePanelVisible);
  EXPECT_EQ(f.view.shown["pack"], "clipboard");
  EXPECT_EQ(f.state().levelCount, 3);
  EXPECT_EQ(f.state().levelNumber, "1");
  // Level 2's solution walks into the wall: refused with its move and reason.
  ASSERT_EQ(f.view.errors().size(), 1u);
  EXPECT_EQ(f.view.errors()[0].rfind("The solution of level 2 (line 11) is refused: invalid move 1", 0), 0u)
      << f.view.errors()[0];
  f.session.switchPanel(Panel::Movie);
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.state().movieLength, 2);
  f.key(KeyLetterN);
  EXPECT_FALSE(f.view.movieButtonsEnabled);
  f.key(KeyLetterN);
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.state().movieLength, 1);
  f.session.switchPanel(Panel::Game);
  // A solve saved as a movie stays in memory: no folder is written.
  f.key(KeyHome);
  f.key(KeyLetterN);
  f.view.saveAnswer = true;
  f.key(KeyRight);
  ASSERT_EQ(f.view.count("save-question=2/1/0"), 1);
  EXPECT_FALSE(std::filesystem::exists("clipboard"));
  f.session.switchPanel(Panel::Movie);
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.state().movieLength, 1);
  // A paste on the movie panel loads its first level's movie; it replaces the
  // last paste's movies.
  f.session.paste("#####\n#@$.#\n#####\n");
  EXPECT_EQ(f.state().levelCount, 1);
  EXPECT_FALSE(f.view.movieButtonsEnabled);
  // The clipboard is never the collection to come back to.
  EXPECT_EQ(f.session.lastCollection(), std::nullopt);
}

TEST(SessionCollections, APastedSolutionHoldsAsManyMovesAsItsLevel) {
  // 6016 moves: more than a 15 x 15 level holds, not more than this 20 x 3 one.
  SessionFixture f;
  const std::string wide = "####################\n#@ $              .#\n####################\n";
  f.session.paste(wide + "3000(rl)r15R\n");
  EXPECT_EQ(f.view.errors(), Strings{});
  f.session.switchPanel(Panel::Movie);
  EXPECT_EQ(f.state().movieLength, 6016);
  f.session.switchPanel(Panel::Game);
  f.session.paste("#####\n#@$.#\n#####\n3000(lr)R\n");
  ASSERT_EQ(f.view.errors().size(), 1u);
  EXPECT_NE(f.view.errors()[0].find("more than 5000 moves"), std::string::npos) << f.view.errors()[0];
}

// A view with a notice box of its own: notices are told apart from errors.
struct NoticeView : test::RecordingSessionView {
  void showInformation(const std::string& message) override { calls.push_back("notice=" + message); }
};

TEST(SessionCollections, NothingToPlayAndLevelsThatCannotBePlayedAreNoticesNotErrors) {
  test::TempWorkDir dir;
  NoticeView view;
  GameSession session(view);
  session.paste("Hello\nthere\n");
  EXPECT_EQ(view.count("notice=The clipboard holds no Sokoban level to play: nothing was changed."), 1);
  // Pasted levels open with the ones that cannot be played named, and a
  // solution that does not play refused: a notice too.
  session.paste("#####\n#@@.#\n#####\n\n#####\n#@$.#\n#####\nLL\n");
  const auto notices = std::count_if(view.calls.begin(), view.calls.end(),
                                     [](const std::string& c) { return c.rfind("notice=", 0) == 0; });
  EXPECT_EQ(notices, 2);
  EXPECT_NE(view.calls.back().find("2 keepers"), std::string::npos) << view.calls.back();
  EXPECT_NE(view.calls.back().find("refused"), std::string::npos) << view.calls.back();
  EXPECT_TRUE(view.errors().empty());
}

TEST(SessionCollections, TextWithoutAPlayableLevelChangesNothing) {
  SessionFixture f;
  f.session.paste("Hello\nthere\n");
  ASSERT_EQ(f.view.errors().size(), 1u);
  EXPECT_EQ(f.view.errors()[0], "The clipboard holds no Sokoban level to play: nothing was changed.");
  EXPECT_TRUE(f.state().titleShown);
  f.openPack(test::kFlowLevels);
  f.key(KeyRight);
  f.view.calls.clear();
  f.session.paste("#####\n#@@.#\n#####\n");
  EXPECT_EQ(f.view.errors(), Strings{"The clipboard holds no Sokoban level to play: nothing was changed.\n"
                                     "clipboard: level 1 (line 1): 2 keepers"});
  EXPECT_EQ(f.state().packName, "test");
  EXPECT_EQ(f.state().stepCount, 0);  // (level 1 of the pack was solved by the push)
}

TEST(SessionCollections, ACopyIsTheLevelAsItStartedWithTheMovesMade) {
  SessionFixture f;
  EXPECT_EQ(f.session.copyLevel(), std::nullopt);  // the title screen
  test::writeTextPack("test.dat", "Pack", {{{"######", "#@ $.#", "######"}, "Zo\xEB", "Caf\xE9"}});
  f.view.packFile = "test.dat";
  f.key('A');
  f.key(KeyLeft);  // refused: no move
  f.key(KeyRight);
  const auto copied = f.session.copyLevel();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->encoding, TextEncoding::Windows1252);
  EXPECT_EQ(copied->text, "######\n#@ $.#\n######\nTitle: Caf\xE9\nAuthor: Zo\xEB\nr\n");
  // A text collection's level: UTF-8, any size.
  openCollection(f);
  f.session.choosePack();
  f.key(KeyEnd);
  f.key(KeyLetterP);
  f.key(KeyRight);
  f.key(KeyRight);
  const auto wide = f.session.copyLevel();
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->encoding, TextEncoding::Utf8);
  EXPECT_EQ(wide->text, "####################\n#@ $              .#\n####################\nTitle: Wide\n"
                        "Author: Someone\nrR\n");
}

}  // namespace
}  // namespace kratovan
