// The collection kratovan-tool solve works on: a text collection (levels up to
// 64 x 64) or a .dat pack, read whole; each level as the solver's puzzle and as
// the board the game plays it and its movie on; and the collection written back as
// text with the solutions found. Reads its input once and never writes a file.
#pragma once

#include <map>
#include <string>

#include "io/status.h"
#include "levels/pack_contents.h"
#include "levels/text_collection.h"
#include "solver/puzzle.h"

namespace kratovan {

struct SolveCollection {
  std::string path;
  bool isPack = false;  // a .dat pack (pack), else a text collection (text)
  PackContents pack;
  TextCollection text;
  std::string textBytes;  // the text collection as read, for its solution sections

  int levelCount() const;
};

// Reads the collection at path: a pack when the name ends in ".dat" (any case),
// else a text collection. Errors name the file: one that cannot be opened or
// read, a damaged pack, or a text without levels (refused).
Result<SolveCollection> readSolveCollection(const std::string& path);

// Level number (1..levelCount()) as the solver's input; an error for a level the
// solver cannot take (no keeper, an unknown character, larger than 64 x 64).
Result<Puzzle> puzzleOfLevel(const SolveCollection& collection, int number);

// Level number on the board the game plays it on (15 x 15 for a pack and for a
// text level that fits, else its own size), where its movie is played; refused,
// with the reason, for a text level the game cannot play.
Result<PackLevel> movieBoardOfLevel(const SolveCollection& collection, int number);

// The collection as a text collection with each solved level's solution after it
// (solutions by level number): a pack as the tool's export writes it, a text
// collection with its rows as they were read and its Title: and Author: lines.
Result<std::string> collectionWithSolutions(const SolveCollection& collection,
                                            const std::map<int, TextSolution>& solutions);

}  // namespace kratovan
