// Test helpers for the records database: solutions of given counts, and keys.
#pragma once

#include <string>

#include "records/level_record.h"

namespace kratovan::test {

// A plain LURD of moves letters, pushes of them upper case; variant picks the
// walking letter so that equal counts can still differ in their moves.
inline std::string lurdWith(int moves, int pushes, char variant = 'l') {
  return std::string(pushes, 'R') + std::string(moves - pushes, variant);
}

inline SolutionRecord solutionWith(int moves, int pushes, const std::string& date = "2024-01-02T03:04:05Z",
                                   char variant = 'l') {
  return SolutionRecord{lurdWith(moves, pushes, variant), moves, pushes, date};
}

inline LevelKey keyOf(int level, const std::string& collection = "pack.dat",
                      const std::string& hash = "0123456789abcdef") {
  return LevelKey{collection, level, hash};
}

}  // namespace kratovan::test
