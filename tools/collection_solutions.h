// The solutions a text collection gives for its levels: each level's "Solution"
// sections (a line starting with "Solution", any case, followed by lines of LURD
// up to a blank line or other text), as kratovan-tool solve -o and the usual
// collections write them. Reads the collection's text, never a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/status.h"
#include "solve_collection.h"

namespace kratovan {

// The LURD texts of level number's solution sections, in order; none for a pack
// or a level without any.
std::vector<std::string> solutionSectionsOfLevel(const SolveCollection& collection, int number);

// The longest solution the tool reads: enough for a 64 x 64 level.
constexpr int kMaxToolSolutionMoves = 1 << 20;

}  // namespace kratovan
