// The text lines of a solve run, as the benchmark driver and the tool print them:
// one line per level and a summary line. Never touches a file.
#pragma once

#include <string>

#include "solver/solver.h"

namespace kratovan {

// "level 12: solved moves=N pushes=M seconds=T expansions=E", or "level 12:
// unsolved: limit reached (time) seconds=T expansions=E", or "level 12: unsolvable
// seconds=T expansions=E". Seconds with two decimals.
std::string solveReportLine(int level, const SolveOutcome& outcome);

// "solved 155/155, total 4.1 s".
std::string solveSummaryLine(int solved, int levels, double totalSeconds);

// "time", "memory" or "cancelled".
std::string nameOfLimit(StopReason reason);

}  // namespace kratovan
