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

// A LURD text as the solver's move codes (1..4 walks, 5..8 pushes, by the
// letters' case); an error naming the position of what cannot be read.
Result<std::vector<std::uint16_t>> moveCodesOfLurd(const std::string& lurd);

}  // namespace kratovan
