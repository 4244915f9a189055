// Test helper of records_cli_test.sh: records a solution of a level of a pack
// or a text collection in a records file, keyed as the game keys it, so that
// the shell test has records for kratovan-tool to list and export.
// With --sql it runs one SQL statement on the file instead, as another program
// (or a hand with an editor) could, to damage rows the game wrote.
// Usage: records_seed RECORDS_FILE COLLECTION LEVEL LURD
//        records_seed --sql RECORDS_FILE STATEMENT
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "levels/pack_contents.h"
#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
#include "records/records_database.h"
#include "records/sqlite_connection.h"

namespace {

int runStatement(const char* path, const char* statement) {
  using namespace kratovan;
  auto connection = SqliteConnection::open(path, SqliteConnection::Access::ReadWrite, 2000);
  const Status status = connection.isOk() ? connection.value().execute(statement) : connection.status();
  if (status.isOk()) return 0;
  std::cerr << "records_seed: " << status.message() << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kratovan;
  if (argc == 4 && std::string(argv[1]) == "--sql") return runStatement(argv[2], argv[3]);
  if (argc != 5) {
    std::cerr << "usage: records_seed RECORDS_FILE COLLECTION LEVEL LURD\n";
    return 2;
  }
  const std::string lurd = argv[4];
  const int level = std::stoi(argv[3]);
  const std::string collection = std::filesystem::path(argv[2]).filename().string();
  std::optional<PackLevel> played;
  if (isTextCollectionName(collection)) {
    const auto text = PlayableCollection::readFile(argv[2]);
    if (text.isOk() && text.value().level(level)) played = *text.value().level(level);
  } else if (const auto pack = readPackContents(argv[2]);
             pack.isOk() && level >= 1 && level <= static_cast<int>(pack.value().levels.size())) {
    played = pack.value().levels[level - 1];
  }
  if (!played) {
    std::cerr << "records_seed: no level " << level << " in " << argv[2] << "\n";
    return 2;
  }
  auto database = RecordsDatabase::open(argv[1]);
  if (!database.isOk()) {
    std::cerr << "records_seed: " << database.message() << "\n";
    return 2;
  }
  const int pushes = static_cast<int>(std::count_if(lurd.begin(), lurd.end(), [](char c) { return c < 'a'; }));
  const LevelKey key = levelKeyOf(collection, level, *played);
  const SolutionRecord solution{lurd, static_cast<int>(lurd.size()), pushes, "2024-05-01T12:00:00Z"};
  const auto recorded = database.value().recordSolution(key, solution);
  if (!recorded.isOk()) {
    std::cerr << "records_seed: " << recorded.message() << "\n";
    return 2;
  }
  return 0;
}
