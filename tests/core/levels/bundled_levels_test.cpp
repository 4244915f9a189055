// The bundled levels of levels/: every level imports and its reference solution
// solves it with the moves and pushes of the manifest; each collection survives
// import -> export -> import unchanged and reads back through the game's reader;
// the packs the build wrote are those collections, Microban first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "levels/level_pack.h"
#include "levels/lurd.h"
#include "levels/pack_writer.h"
#include "levels/text_collection.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;

const std::string kLevels = std::string(KRATOVAN_SOURCE_DIR) + "/levels";

struct ManifestRow {
  std::string collection, number;
  int boxes = 0, moves = 0, pushes = 0;
  std::string title, author;
};

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  fields.resize(9);
  return fields;
}

std::vector<ManifestRow> manifest() {
  std::vector<ManifestRow> rows;
  std::stringstream stream(fileText(kLevels + "/manifest.tsv"));
  std::string line;
  std::getline(stream, line);  // header
  while (std::getline(stream, line)) {
    const auto f = fieldsOf(line);
    rows.push_back({f[0], f[1], std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6]), f[7], f[8]});
  }
  return rows;
}

PackContents imported(const std::string& text, const ImportOptions& options = {}) {
  const auto result = importTextCollection(text, options);
  EXPECT_TRUE(result.isOk()) << result.message();
  return result.isOk() ? result.value().pack : PackContents{};
}

TEST(BundledLevels, EveryLevelImportsAndItsSolutionSolvesIt) {
  const auto rows = manifest();
  ASSERT_EQ(rows.size(), 445u);
  for (const ManifestRow& row : rows) {
    const std::string base = kLevels + "/" + row.collection + "/" + row.number;
    SCOPED_TRACE(base);
    const PackContents pack = imported(fileText(base + ".sok"));
    ASSERT_EQ(pack.levels.size(), 1u);
    const PackLevel& level = pack.levels[0];
    EXPECT_EQ(boxCount(level.board), row.boxes);
    if (!row.title.empty()) {
      EXPECT_EQ(level.title, storedText(row.title, kTitleTextSize));
    }
    if (!row.author.empty()) {
      EXPECT_EQ(level.author, storedText(row.author, kAuthorTextSize));
    }
    GameState state;
    state.board = level.board;
    state.playerX = level.keeperX;
    state.playerY = level.keeperY;
    const auto moves = parseLurd(fileText(base + ".sol"));
    ASSERT_TRUE(moves.isOk()) << moves.message();
    const auto replay = replayMoves(state, moves.value(), false);
    ASSERT_TRUE(replay.isOk()) << replay.message();
    EXPECT_TRUE(replay.value().solved);
    EXPECT_EQ(replay.value().moves, row.moves);
    EXPECT_EQ(replay.value().pushes, row.pushes);
  }
}

std::map<std::string, int> levelsPerCollection() {
  std::map<std::string, int> counts;
  for (const ManifestRow& row : manifest()) counts[row.collection] += 1;
  return counts;
}

TEST(BundledLevels, CollectionsHoldTheLevelsOfTheirFolders) {
  for (const auto& [collection, count] : levelsPerCollection()) {
    SCOPED_TRACE(collection);
    const PackContents pack = imported(fileText(kLevels + "/" + collection + ".sok"));
    ASSERT_EQ(pack.levels.size(), static_cast<std::size_t>(count));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kLevels + "/" + collection)) {
      if (entry.path().extension() == ".sok") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), pack.levels.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      const PackContents one = imported(fileText(files[i].string()));
      ASSERT_EQ(one.levels.size(), 1u);
      EXPECT_EQ(one.levels[0].board, pack.levels[i].board) << files[i];
      EXPECT_EQ(one.levels[0].keeperX, pack.levels[i].keeperX) << files[i];
    }
  }
}

TEST(BundledLevels, RoundTripAndReadBackThroughTheGamesReader) {
  test::TempWorkDir dir;
  for (const auto& [collection, count] : levelsPerCollection()) {
    SCOPED_TRACE(collection);
    ImportOptions options;
    options.packTitle = collection;
    options.author = "Someone";
    const PackContents first = imported(fileText(kLevels + "/" + collection + ".sok"), options);
    const auto text = exportTextCollection(first);
    ASSERT_TRUE(text.isOk()) << text.message();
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
      const PackLevel& level = first.levels[n - 1];
      EXPECT_EQ(state.board, level.board) << n;
      EXPECT_EQ(state.playerX, level.keeperX) << n;
      EXPECT_EQ(state.playerY, level.keeperY) << n;
      EXPECT_EQ(captions.value().author, level.author) << n;
      EXPECT_EQ(captions.value().title, level.title) << n;
    }
  }
}

TEST(BundledPacks, TheBuildWroteTheCollectionsMicrobanFirst) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(KRATOVAN_GAMEDIR)) {
    if (entry.path().extension() == ".dat") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  const std::vector<std::string> expected = {"1microban.dat", "2microban.dat", "3gri.dat", "4grigr.dat"};
  ASSERT_EQ(names, expected);
  const std::pair<const char*, const char*> sources[] = {
      {"microban01", "Microban I"}, {"microban02", "Microban II"}, {"gri", "GRIGoRusha"},
      {"grigrspecial", "GRIGoRusha Special"}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string path = std::string(KRATOVAN_GAMEDIR) + "/" + names[i];
    const auto built = readPackContents(path);
    ASSERT_TRUE(built.isOk()) << built.message();
    EXPECT_EQ(built.value().title, sources[i].second);
    ImportOptions options;
    options.packTitle = sources[i].second;
    if (i < 2) options.author = "D.W. Skinner";
    const PackContents expectedPack = imported(fileText(kLevels + "/" + sources[i].first + ".sok"), options);
    EXPECT_EQ(fileText(path), packBytes(expectedPack).value()) << path;
  }
  const auto microban = readPackContents(std::string(KRATOVAN_GAMEDIR) + "/1microban.dat").value();
  EXPECT_EQ(microban.levels[36].author, "D.W. Skinner");
  EXPECT_EQ(microban.levels[36].title, "Level 37");
}

}  // namespace
}  // namespace kratovan
