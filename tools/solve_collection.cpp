#include "solve_collection.h"

#include <vector>

#include "game/game_state.h"
#include "session/game_puzzle.h"
#include "levels/playable_collection.h"
#include "tool_input.h"

namespace kratovan {
namespace {

// A pack level as a puzzle: the whole 15 x 15 board, row by row.
Result<Puzzle> puzzleOfPackLevel(const PackLevel& level) {
  Puzzle puzzle = puzzleOfPosition(level.board, level.keeperX, level.keeperY);
  // The position is checked before it is handed out, so a caller gets either a puzzle that passed
  // or the reason it did not.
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
  collection.isPack = lowerExtension(path) == ".dat";
  if (collection.isPack) {
    auto pack = readPackContents(path);
    if (!pack.isOk()) return pack.status();
    collection.pack = std::move(pack.value());
    if (collection.pack.levels.empty()) return Status::refused(path + ": no levels found");
    return collection;
  }
  auto bytes = readToolInput(path);
  if (!bytes.isOk()) return bytes.status();
  collection.textBytes = std::move(bytes.value());
  collection.text = parseTextCollection(collection.textBytes);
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
  // Sized for every level up front, so unsolved levels keep an empty list and positions match the
  // collection. The solution of level 3 goes to sections[2].
  std::vector<std::vector<TextSolution>> sections(static_cast<std::size_t>(collection.levelCount()));
  for (const auto& [number, solution] : solutions) sections[static_cast<std::size_t>(number) - 1].push_back(solution);
  if (!collection.isPack) return textCollectionWithSolutions(collection.text, sections);
  return exportTextCollection(collection.pack, sections);
}

}  // namespace kratovan
