// The work on the packs bundled before the complete collections is carried
// over to them: the shipped packs are the levels of each collection that fit
// 15 x 15, so their numbers differ from the collection's after its first larger
// level; movies and records go to the level with the same board, never over a
// movie that is there; the last level played follows; the shipped pack goes,
// one the player changed stays; without its collection nothing happens.
#include "session/bundled_migration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "levels/pack_writer.h"
#include "levels/playable_collection.h"
#include "levels/text_collection.h"
#include "core/records/other_program.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Bundled {
  const char* source;
  const char* title;
  const char* author;
};
const Bundled kBundled[] = {{"microban01", "Microban I", "D.W. Skinner"},
                            {"microban02", "Microban II", "D.W. Skinner"},
                            {"gri", "GRIGoRusha", nullptr},
                            {"grigrspecial", "GRIGoRusha Special", nullptr}};

// The pack the build wrote before: the collection's levels that fit 15 x 15.
std::string shippedPackBytes(const Bundled& bundled) {
  ImportOptions options;
  options.packTitle = bundled.title;
  if (bundled.author) options.author = bundled.author;
  options.skipBad = true;
  const auto imported =
      importTextCollection(fileText(std::string(KRATOVAN_SOURCE_DIR) + "/levels/" + bundled.source + ".sok"), options);
  EXPECT_TRUE(imported.isOk()) << imported.message();
  const auto bytes = packBytes(imported.value().pack);
  EXPECT_TRUE(bytes.isOk());
  return bytes.isOk() ? bytes.value() : std::string();
}

// A working folder as a player of the old game has it after an update: the
// old pack beside the collection that replaced it.
void prepareMicroban() {
  test::writeBytes("1microban.dat", shippedPackBytes(kBundled[0]));
  fs::copy_file(std::string(KRATOVAN_GAMEDIR) + "/1-microban-1.sok", "1-microban-1.sok");
}

LevelKey keyOf(const std::string& file, int number) {
  PackLevel level;
  if (file == "1microban.dat") {
    GameState state;
    EXPECT_TRUE(loadLevel(state, file, std::to_string(number)).isOk());
    level.board = state.board, level.keeperX = state.playerX, level.keeperY = state.playerY;
  } else {
    const auto collection = PlayableCollection::readFile(file);
    level = *collection.value().level(number);
  }
  return levelKeyOf(file, number, level);
}

TEST(BundledMigration, TheShippedPacksAreTheLevelsOfTheCollectionsThatFit) {
  ASSERT_EQ(bundledPackReplacements().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const BundledPackReplacement& entry = bundledPackReplacements()[i];
    SCOPED_TRACE(entry.pack);
    const std::string bytes = shippedPackBytes(kBundled[i]);
    EXPECT_EQ(bytes.size(), entry.shippedSize);
    EXPECT_EQ(fnv1a64(bytes), entry.shippedHash);
    EXPECT_TRUE(fs::exists(std::string(KRATOVAN_GAMEDIR) + "/" + entry.collection));
  }
  EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
}

TEST(BundledMigration, MoviesGoToTheLevelWithTheSameBoardWhenTheChooserFirstOpens) {
  test::SessionFixture f;
  prepareMicroban();
  fs::create_directory("1microban");
  // Old levels 1, 63 and 149 are the collection's 1, 64 and 153: its levels 63,
  // 98, 99, 139, 154 and 155 are larger than 15 x 15.
  test::writeBytes("1microban/ZEVA0001.MOV", "old 1");
  test::writeBytes("1microban/ZEVA0063.MOV", "old 63");
  test::writeBytes("1microban/ZEVA0149.MOV", "old 149");
  fs::create_directory("1-microban-1");
  test::writeBytes("1-microban-1/ZEVA0001.MOV", "new 1");  // a movie of the collection's own
  f.view.packFile = "1-microban-1.sok";
  f.key('A');
  EXPECT_EQ(f.view.errors(), Strings{});
  EXPECT_EQ(test::readBytes("1-microban-1/ZEVA0001.MOV"), "new 1");
  EXPECT_EQ(test::readBytes("1-microban-1/ZEVA0064.MOV"), "old 63");
  EXPECT_EQ(test::readBytes("1-microban-1/ZEVA0153.MOV"), "old 149");
  EXPECT_FALSE(fs::exists("1-microban-1/ZEVA0063.MOV"));
  EXPECT_FALSE(fs::exists("1-microban-1/ZEVA0149.MOV"));
  // The old folder stays as it was; the shipped pack is gone.
  EXPECT_EQ(test::readBytes("1microban/ZEVA0063.MOV"), "old 63");
  EXPECT_FALSE(fs::exists("1microban.dat"));
  // The movie plays on its level: the movie panel of level 64 finds it.
  f.session.stepLevelNumber(63);
  f.session.switchPanel(Panel::Movie);
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.state().levelNumber, "64");
}

TEST(BundledMigration, RecordsGoToTheLevelWithTheSameBoard) {
  test::TempWorkDir dir;
  prepareMicroban();
  {
    auto database = RecordsDatabase::open(kRecordsFileName);
    ASSERT_TRUE(database.isOk());
    RecordsDatabase& db = database.value();
    const SolutionRecord byMoves{"uuLL", 4, 2, "2020-01-01T00:00:00Z"};
    const SolutionRecord byPushes{"rruuuL", 6, 1, "2020-01-02T00:00:00Z"};
    ASSERT_TRUE(db.recordSolution(keyOf("1microban.dat", 63), byMoves).isOk());
    ASSERT_TRUE(db.recordSolution(keyOf("1microban.dat", 63), byPushes).isOk());
    ASSERT_TRUE(db.saveAttempt(keyOf("1microban.dat", 100), "udud").isOk());
    ASSERT_TRUE(db.saveAttempt(keyOf("1microban.dat", 2), "lr").isOk());
    ASSERT_TRUE(db.saveAttempt(keyOf("1-microban-1.sok", 2), "rl").isOk());  // kept, not replaced
    // A record of a board no level holds any more is left where it is.
    ASSERT_TRUE(db.saveAttempt(LevelKey{"1microban.dat", 5, "0123456789abcdef"}, "uu").isOk());
    ASSERT_TRUE(db.setLastPlayed("1microban.dat", 100).isOk());
  }
  PlayRecords records(kRecordsFileName);
  const Status migrated = migrateBundledPacks(records);
  ASSERT_TRUE(migrated.isOk()) << migrated.message();
  auto database = RecordsDatabase::open(kRecordsFileName);
  ASSERT_TRUE(database.isOk());
  RecordsDatabase& db = database.value();
  const auto moved = db.record(keyOf("1-microban-1.sok", 64));
  ASSERT_TRUE(moved.isOk() && moved.value());
  EXPECT_TRUE(moved.value()->solved);
  EXPECT_EQ(moved.value()->bestByMoves->lurd, "uuLL");
  EXPECT_EQ(moved.value()->bestByPushes->lurd, "rruuuL");
  EXPECT_EQ(db.attempt(keyOf("1-microban-1.sok", 103)).value(), std::optional<std::string>("udud"));
  EXPECT_EQ(db.attempt(keyOf("1-microban-1.sok", 2)).value(), std::optional<std::string>("rl"));
  EXPECT_EQ(db.lastCollection().value(), std::optional<std::string>("1-microban-1.sok"));
  EXPECT_EQ(db.lastLevel("1-microban-1.sok").value(), std::optional<int>(103));
  // The old records stay; the collection holds just the three carried over and its own.
  EXPECT_EQ(db.records("1microban.dat").value().size(), 4u);
  EXPECT_EQ(db.records("1-microban-1.sok").value().size(), 3u);
}

// A best edited by hand into the old records (counts no solution can have) is
// left behind; the rest of the work is carried over and the pack goes, so that
// no error comes back at every start.
TEST(BundledMigration, ATamperedBestIsLeftBehindAndTheRestCarriedOver) {
  test::TempWorkDir dir;
  prepareMicroban();
  {
    auto database = RecordsDatabase::open(kRecordsFileName);
    ASSERT_TRUE(database.isOk());
    ASSERT_TRUE(database.value().recordSolution(keyOf("1microban.dat", 63), {"uuLL", 4, 2, "2020-01-01T00:00:00Z"}).isOk());
    ASSERT_TRUE(database.value().recordSolution(keyOf("1microban.dat", 70), {"rrUU", 4, 2, "2020-01-01T00:00:00Z"}).isOk());
    ASSERT_TRUE(database.value().saveAttempt(keyOf("1microban.dat", 100), "udud").isOk());
  }
  test::OtherProgram(kRecordsFileName)
      .execute("UPDATE level_records SET by_moves_moves = -1, by_pushes_moves = -1 "
               "WHERE collection = '1microban.dat' AND level = 63");

  PlayRecords records(kRecordsFileName);
  const Status migrated = migrateBundledPacks(records);
  EXPECT_TRUE(migrated.isOk()) << migrated.message();
  auto database = RecordsDatabase::open(kRecordsFileName);
  ASSERT_TRUE(database.isOk());
  RecordsDatabase& db = database.value();
  EXPECT_FALSE(db.record(keyOf("1-microban-1.sok", 64)).value().has_value());
  const auto carried = db.record(keyOf("1-microban-1.sok", 71));
  ASSERT_TRUE(carried.isOk() && carried.value());
  EXPECT_EQ(carried.value()->bestByMoves->lurd, "rrUU");
  EXPECT_EQ(db.attempt(keyOf("1-microban-1.sok", 103)).value(), std::optional<std::string>("udud"));
  EXPECT_FALSE(fs::exists("1microban.dat"));
}

TEST(BundledMigration, APackThePlayerChangedStaysAndWithoutItsCollectionNothingHappens) {
  test::TempWorkDir dir;
  prepareMicroban();
  std::string changed = test::readBytes("1microban.dat");
  changed[2] = 'm';  // "microban I": the title changed
  test::writeBytes("1microban.dat", changed);
  fs::create_directory("1microban");
  test::writeBytes("1microban/ZEVA0100.MOV", "old 100");
  PlayRecords records(kRecordsFileName);
  ASSERT_TRUE(migrateBundledPacks(records).isOk());
  EXPECT_EQ(test::readBytes("1microban.dat"), changed);
  EXPECT_EQ(test::readBytes("1-microban-1/ZEVA0103.MOV"), "old 100");
  // Run again (the pack stayed), nothing is written twice or over.
  test::writeBytes("1-microban-1/ZEVA0103.MOV", "played since");
  ASSERT_TRUE(migrateBundledPacks(records).isOk());
  EXPECT_EQ(test::readBytes("1-microban-1/ZEVA0103.MOV"), "played since");

  test::TempWorkDir other;
  test::writeBytes("2microban.dat", shippedPackBytes(kBundled[1]));
  fs::create_directory("2microban");
  test::writeBytes("2microban/ZEVA0001.MOV", "old 1");
  ASSERT_TRUE(migrateBundledPacks(records).isOk());
  EXPECT_TRUE(fs::exists("2microban.dat"));
  EXPECT_FALSE(fs::exists("2-microban-2"));
}

}  // namespace
}  // namespace kratovan
