// Helpers of the solver tests: puzzles from XSB rows and from the bundled
// collections, reference solutions (LURD in any case) as move codes, and the
// single moves of a position for the tests' own brute-force searches, and the
// bundled levels with their reference solutions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/rules.h"
#include "levels/lurd.h"
#include "levels/text_collection.h"
#include "solver/puzzle.h"
#include "solver/solution_replay.h"

namespace kratovan::test {

inline const std::string kLevelsDir = std::string(KRATOVAN_SOURCE_DIR) + "/levels";

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline Puzzle puzzleOf(const std::vector<std::string>& rows) {
  const auto puzzle = puzzleFromXsb(rows);
  EXPECT_TRUE(puzzle.isOk()) << puzzle.message();
  return puzzle.isOk() ? puzzle.value() : Puzzle{};
}

// The one level of a file such as levels/microban01/0093.sok.
inline Puzzle levelFile(const std::string& collection, const std::string& number) {
  const TextCollection text = parseTextCollection(fileText(kLevelsDir + "/" + collection + "/" + number + ".sok"));
  EXPECT_EQ(text.levels.size(), 1u);
  return text.levels.empty() ? Puzzle{} : puzzleOf(text.levels[0].rows);
}

// The move codes of a LURD text on a puzzle: a letter that meets a box pushes it.
inline std::vector<std::uint16_t> codesOfLurd(const Puzzle& puzzle, const std::string& lurd) {
  const auto moves = parseLurd(lurd, MoveHistory::kMaxCapacity);  // as long as a large level's history
  EXPECT_TRUE(moves.isOk()) << moves.message();
  std::vector<std::uint16_t> codes;
  Puzzle at = puzzle;
  for (const LurdMove& move : moves.value()) {
    const Direction* direction = directionOfKey(move.key);
    if (!direction) break;
    const int x = at.keeperColumn + direction->dx, y = at.keeperRow + direction->dy;
    const bool inside = x >= 0 && y >= 0 && x < at.width && y < at.height;
    const std::uint8_t ahead = inside ? at.at(x, y) : std::uint8_t{CellWall};
    const bool push = ahead == CellBox || ahead == CellBoxOnGoal;
    const auto code = static_cast<std::uint16_t>(direction->walkCode + (push ? 4 : 0));
    codes.push_back(code);
    const auto next = puzzleAfter(at, {code});
    if (!next.isOk()) break;
    at = next.value();
  }
  return codes;
}

// A level of levels/<collection>/NNNN.sok with its reference solution (NNNN.sol).
struct ReferenceLevel {
  std::string file;
  Puzzle puzzle;
  std::string solution;  // LURD
};

// Every level of the collection's folder, in the order of their files.
inline std::vector<ReferenceLevel> referenceLevels(const std::string& collection) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(kLevelsDir) / collection)) {
    if (entry.path().extension() == ".sok") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<ReferenceLevel> levels;
  for (const fs::path& file : files) {
    const TextCollection text = parseTextCollection(fileText(file.string()));
    EXPECT_EQ(text.levels.size(), 1u) << file;
    if (text.levels.size() != 1) continue;
    fs::path solution = file;
    solution.replace_extension(".sol");
    levels.push_back({file.string(), puzzleOf(text.levels[0].rows), fileText(solution.string())});
  }
  return levels;
}

// A single move of the keeper from a position, and whether it pushed a box.
struct SingleMove {
  Puzzle after;
  bool push = false;
};

// Every single move the rules allow from p (up, down, right, left).
inline std::vector<SingleMove> singleMoves(const Puzzle& p) {
  static constexpr int kColumnStep[4] = {0, 0, 1, -1};
  static constexpr int kRowStep[4] = {-1, 1, 0, 0};
  std::vector<SingleMove> moves;
  for (int d = 0; d < 4; ++d) {
    const int x = p.keeperColumn + kColumnStep[d], y = p.keeperRow + kRowStep[d];
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
    const std::uint8_t ahead = p.at(x, y);
    const bool push = ahead == CellBox || ahead == CellBoxOnGoal;
    const auto after = puzzleAfter(p, {static_cast<std::uint16_t>(d + (push ? 5 : 1))});
    if (after.isOk()) moves.push_back({after.value(), push});
  }
  return moves;
}

// Solved by the game's rule: no empty goal left.
inline bool solvedNow(const Puzzle& p) { return std::find(p.cells.begin(), p.cells.end(), CellGoal) == p.cells.end(); }

// One string per position (cells and keeper), for the searches' seen sets.
inline std::string positionKey(const Puzzle& p) {
  std::string key(p.cells.begin(), p.cells.end());
  key += static_cast<char>(p.keeperColumn);
  key += static_cast<char>(p.keeperRow);
  return key;
}

}  // namespace kratovan::test
