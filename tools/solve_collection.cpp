#include "solve_collection.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "game/game_state.h"
#include "session/game_puzzle.h"
#include "io/input_file.h"
#include "levels/playable_collection.h"

namespace kratovan {
namespace {

bool hasPackName(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dat";
}

// The error of a failed read in the tool's wording ("cannot open file ...").
Status lowerCased(const Status& status) {
  std::string message = status.message();
  if (!message.empty()) message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
  return Status::error(status.code(), message);
}

// A pack level as a puzzle: the whole 15 x 15 board, row by row.
Result<Puzzle> puzzleOfPackLevel(const PackLevel& level) {
  Puzzle puzzle = puzzleOfPosition(level.board, level.keeperX, level.keeperY);
  const Status checked = checkPuzzle(puzzle);
  if (!checked.isOk()) return checked;
  return puzzle;
}

}  // namespace

int SolveCollection::levelCount() const {
  return static_cast<int>(isPack ? pack.levels.size() : text.levels.size());
}

Result<SolveCollection> readSolveCollection(const std::string& path) {
  SolveCollection collection;
  collection.path = path;
  collection.isPack = hasPackName(path);
  if (collection.isPack) {
    auto pack = readPackContents(path);
    if (!pack.isOk()) return pack.status();
    collection.pack = std::move(pack.value());
    if (collection.pack.levels.empty()) return Status::refused(path + ": no levels found");
    return collection;
  }
  auto bytes = readInputFile(path, kMaxInputSize, InputKind::kAnyStream);
  if (!bytes.isOk()) return lowerCased(bytes.status());
  collection.text = parseTextCollection(bytes.value());
  if (collection.text.levels.empty()) return Status::refused(path + ": no levels found");
  return collection;
}

Result<Puzzle> puzzleOfLevel(const SolveCollection& collection, int number) {
  if (collection.isPack) return puzzleOfPackLevel(collection.pack.levels[number - 1]);
  return puzzleFromXsb(collection.text.levels[number - 1].rows);
}

Result<PackLevel> movieBoardOfLevel(const SolveCollection& collection, int number) {
  if (collection.isPack) return collection.pack.levels[number - 1];
  return placeCollectionLevel(collection.text.levels[number - 1]);
}

Result<std::string> collectionWithSolutions(const SolveCollection& collection,
                                            const std::map<int, TextSolution>& solutions) {
  std::vector<std::vector<TextSolution>> sections(static_cast<std::size_t>(collection.levelCount()));
  for (const auto& [number, solution] : solutions) sections[static_cast<std::size_t>(number) - 1].push_back(solution);
  if (!collection.isPack) return textCollectionWithSolutions(collection.text, sections);
  return exportTextCollection(collection.pack, sections);
}

}  // namespace kratovan
