// The bundled levels of levels/: every level plays, at its own size, and its
// reference solution solves it with the moves and pushes of the manifest; the
// levels that fit a pack survive import -> export -> import unchanged and read
// back through the game's reader; the build put the complete collections into
// the game directory, Microban first, each named by a header.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "levels/level_pack.h"
#include "levels/lurd.h"
#include "levels/pack_listing.h"
#include "levels/pack_writer.h"
#include "levels/playable_collection.h"
#include "levels/text_collection.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;

// The path starts from a macro set by the build, so the tests read the levels of the source tree
// and not copies.
const std::string kLevels = std::string(KRATOVAN_SOURCE_DIR) + "/levels";

// The members stand in the order of the manifest's columns, because manifest() fills them by
// position. The number stays text since it is also the name of the level's files, where a leading
// zero would matter.
struct ManifestRow {
  std::string collection, number;
  int width = 0, height = 0, boxes = 0, moves = 0, pushes = 0;
  std::string title, author;
};

// Binary mode keeps line ends as they are, which the byte comparisons below need. A file that
// can't be opened gives an empty string, so the error shows only in the caller's checks.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits at tabs. getline gives no field after a final tab, so a row with an empty author yields
// eight fields; resize brings it to nine and lets manifest() index f[8] without a check.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  fields.resize(9);
  return fields;
}

// Reads the file anew on each call. Columns 2 to 6 must be numbers: stoi throws on an empty field,
// so a blank line in the manifest makes the calling test fail.
std::vector<ManifestRow> manifest() {
  std::vector<ManifestRow> rows;
  std::stringstream stream(fileText(kLevels + "/manifest.tsv"));
  std::string line;
  std::getline(stream, line);  // header
  while (std::getline(stream, line)) {
    const auto f = fieldsOf(line);
    rows.push_back({f[0], f[1], std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6]),
                    f[7], f[8]});
  }
  return rows;
}

// A failed import is recorded as a test failure and gives an empty pack, so a caller in the middle
// of a loop can go on to its own size check.
PackContents imported(const std::string& text, const ImportOptions& options = {}) {
  const auto result = importTextCollection(text, options);
  EXPECT_TRUE(result.isOk()) << result.message();
  return result.isOk() ? result.value().pack : PackContents{};
}

PlayableCollection playable(const std::string& text) { return PlayableCollection::fromText(text, "test"); }

// Both sides have to fit: a level 16 wide and 8 high is no pack level, although its area is
// smaller than a full pack board.
bool fitsAPack(const ManifestRow& row) { return row.width <= kBoardSide && row.height <= kBoardSide; }

TEST(BundledLevels, EveryLevelPlaysAndItsSolutionSolvesIt) {
  const auto rows = manifest();
  // 470 is 140 + 40 + 155 + 135, the sizes of the four collections. Without this check an empty
  // manifest would let the loop pass with nothing tested.
  ASSERT_EQ(rows.size(), 470u);
  for (const ManifestRow& row : rows) {
    const std::string base = kLevels + "/" + row.collection + "/" + row.number;
    SCOPED_TRACE(base);
    const PlayableCollection collection = playable(fileText(base + ".sok"));
    ASSERT_EQ(collection.levelCount(), 1);
    ASSERT_NE(collection.level(1), nullptr) << collection.problem(1);
    const PackLevel& level = *collection.level(1);
    // A level that fits a pack is placed on the full 15 x 15 board, so a 10 x 8 level is expected
    // as 15 x 15. A level too large on either side keeps its own width and height, so 16 x 8 stays
    // 16 x 8.
    EXPECT_EQ(level.board.width(), fitsAPack(row) ? kBoardSide : row.width);
    EXPECT_EQ(level.board.height(), fitsAPack(row) ? kBoardSide : row.height);
    EXPECT_EQ(boxCount(level.board), row.boxes);
    // An empty title or author in the manifest means there is nothing to compare, not that the
    // level must have none.
    if (!row.title.empty()) {
      EXPECT_EQ(level.title, row.title);
    }
    if (!row.author.empty()) {
      EXPECT_EQ(level.author, row.author);
    }
    // The replay plays on this state, so it gets its own copy of the board and the keeper's place
    // from the level.
    GameState state;
    state.board = level.board;
    state.playerX = level.keeperX;
    state.playerY = level.keeperY;
    // The limit comes from the board, because the default of 5000 moves may be too low for the
    // solution of a large level.
    const auto moves = parseLurd(fileText(base + ".sol"), historyCapacity(level.board));
    ASSERT_TRUE(moves.isOk()) << moves.message();
    // Not strict: the case of the letters in a solution file is not checked against what each move
    // does. The pushes are still checked, by their count.
    const auto replay = replayMoves(state, moves.value(), false);
    ASSERT_TRUE(replay.isOk()) << replay.message();
    EXPECT_TRUE(replay.value().solved);
    EXPECT_EQ(replay.value().moves, row.moves);
    EXPECT_EQ(replay.value().pushes, row.pushes);
  }
}

// A collection gets an entry only when a row is counted for it. With packsOnly, one without a
// fitting level is therefore absent from the map, not present with 0.
std::map<std::string, int> levelsPerCollection(bool packsOnly = false) {
  std::map<std::string, int> counts;
  for (const ManifestRow& row : manifest()) {
    if (!packsOnly || fitsAPack(row)) counts[row.collection] += 1;
  }
  return counts;
}

TEST(BundledLevels, CollectionsHoldTheLevelsOfTheirFolders) {
  const std::map<std::string, int> expected = {
      {"gri", 140}, {"grigrspecial", 40}, {"microban01", 155}, {"microban02", 135}};
  ASSERT_EQ(levelsPerCollection(), expected);
  for (const auto& [collection, count] : levelsPerCollection()) {
    SCOPED_TRACE(collection);
    const PlayableCollection whole = playable(fileText(kLevels + "/" + collection + ".sok"));
    ASSERT_EQ(whole.levelCount(), count);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(whole.warnings().empty()) << whole.warnings().front();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kLevels + "/" + collection)) {
      if (entry.path().extension() == ".sok") files.push_back(entry.path());
    }
    // A directory is listed in no fixed order. The sorted names must follow the order of the
    // levels, because file i is compared with level i + 1 of the whole collection.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < files.size(); ++i) {
      const PlayableCollection one = playable(fileText(files[i].string()));
      ASSERT_NE(one.level(1), nullptr) << files[i];
      const PackLevel* level = whole.level(static_cast<int>(i) + 1);
      ASSERT_NE(level, nullptr) << files[i];
      EXPECT_EQ(one.level(1)->board, level->board) << files[i];
      EXPECT_EQ(one.level(1)->keeperX, level->keeperX) << files[i];
      EXPECT_EQ(one.level(1)->keeperY, level->keeperY) << files[i];
    }
  }
}

// The levels that fit a pack still import, survive import -> export -> import
// and read back through the game's pack reader; the larger ones are skipped.
TEST(BundledLevels, RoundTripAndReadBackThroughTheGamesReader) {
  test::TempWorkDir dir;
  for (const auto& [collection, count] : levelsPerCollection(true)) {
    SCOPED_TRACE(collection);
    ImportOptions options;
    options.packTitle = collection;
    options.author = "Someone";
    options.skipBad = true;
    const PackContents first = imported(fileText(kLevels + "/" + collection + ".sok"), options);
    // The count covers the fitting levels only, so skipBad may drop the larger ones and nothing
    // else.
    ASSERT_EQ(first.levels.size(), static_cast<std::size_t>(count));
    const auto text = exportTextCollection(first);
    ASSERT_TRUE(text.isOk()) << text.message();
    // This import gets no options, so what the first one took from them must travel in the
    // exported text for the packs to match.
    const PackContents second = imported(text.value());
    EXPECT_EQ(packBytes(second).value(), packBytes(first).value());

    const std::string path = collection + ".dat";
    ASSERT_TRUE(writePackFile(path, first).isOk());
    const auto header = readPackHeaderFile(path);
    ASSERT_TRUE(header.isOk());
    EXPECT_EQ(header.value().levelCount, count);
    EXPECT_EQ(header.value().title, collection);
    for (int n = 1; n <= count; ++n) {
      GameState state;
      const auto captions = loadLevel(state, path, std::to_string(n));
      ASSERT_TRUE(captions.isOk());
      // Level numbers start at 1, the vector at 0.
      const PackLevel& level = first.levels[n - 1];
      EXPECT_EQ(state.board, level.board) << n;
      EXPECT_EQ(state.playerX, level.keeperX) << n;
      EXPECT_EQ(state.playerY, level.keeperY) << n;
      EXPECT_EQ(captions.value().author, level.author) << n;
      EXPECT_EQ(captions.value().title, level.title) << n;
    }
  }
}

TEST(BundledCollections, TheBuildWroteTheCompleteCollectionsMicrobanFirst) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(KRATOVAN_GAMEDIR)) {
    const std::string extension = entry.path().extension().string();
    // Both extensions are collected, so a leftover pack or an extra collection in the game
    // directory fails the comparison of names.
    if (extension == ".dat" || extension == ".sok") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  const std::vector<std::string> expected = {"1-microban-1.sok", "2-microban-2.sok", "3-grigorusha.sok",
                                             "4-grigorusha-special.sok"};
  ASSERT_EQ(names, expected);
  // In the order of the sorted names above: entry i gives the source file and the title of
  // names[i].
  const std::pair<const char*, const char*> sources[] = {
      {"microban01", "Microban I"}, {"microban02", "Microban II"}, {"gri", "GRIGoRusha"},
      {"grigrspecial", "GRIGoRusha Special"}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const std::string path = std::string(KRATOVAN_GAMEDIR) + "/" + names[i];
    const std::string source = fileText(kLevels + "/" + sources[i].first + ".sok");
    const std::string built = fileText(path);
    // A header naming the collection, then the collection byte for byte.
    ASSERT_GE(built.size(), source.size());
    // Comparing the tail lets the header have any length. The size check before it is needed
    // because the unsigned subtraction would wrap for a shorter file and substr would throw.
    EXPECT_EQ(built.substr(built.size() - source.size()), source);
    // rfind with position 0 tries only the start of the text, so this asks whether the file begins
    // with the title line.
    EXPECT_EQ(built.rfind(std::string("Title: ") + sources[i].second + "\n", 0), 0u);
    const auto listed = readListedCollection(path);
    // Two layers are checked: the read must succeed and it must also have found a collection, or
    // the arrow below would have nothing to point at.
    ASSERT_TRUE(listed.isOk() && listed.value()) << listed.message();
    EXPECT_EQ(listed.value()->title, sources[i].second);
    EXPECT_EQ(listed.value()->levelCount, levelsPerCollection()[sources[i].first]);
    const auto collection = PlayableCollection::readFile(path);
    ASSERT_TRUE(collection.isOk()) << collection.message();
    EXPECT_EQ(collection.value().title(), sources[i].second);
    // The same source read without the header: the added lines must not shift or change a board.
    const PlayableCollection plain = playable(source);
    for (int n = 1; n <= plain.levelCount(); ++n) {
      EXPECT_EQ(collection.value().level(n)->board, plain.level(n)->board) << n;
    }
  }
  // The loop compared boards only. One level from each of two collections stands in for the
  // authors and titles, and shows that level() counts from 1, as level 78 carries #78 in its
  // title.
  const auto microban = PlayableCollection::readFile(std::string(KRATOVAN_GAMEDIR) + "/1-microban-1.sok");
  ASSERT_TRUE(microban.isOk());
  EXPECT_EQ(microban.value().level(37)->author, "D.W. Skinner");
  EXPECT_EQ(microban.value().level(37)->title, "Level 37");
  const auto gri = PlayableCollection::readFile(std::string(KRATOVAN_GAMEDIR) + "/3-grigorusha.sok");
  ASSERT_TRUE(gri.isOk());
  EXPECT_EQ(gri.value().level(78)->author, "GRIGoRusha");
  EXPECT_EQ(gri.value().level(78)->title, "Original conversion (22) #78");
}

}  // namespace
}  // namespace kratovan
