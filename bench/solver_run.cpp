// kratovan_solver_run: solves the levels of a text collection one after another
// and prints a line per level, a summary and the totals of moves, pushes and peak
// memory. The measuring driver of the solver (see docs/solver.md).
//
//   kratovan_solver_run FILE.sok [--time-limit S] [--memory MB] [--threads N]
//                       [--solutions OUT.txt] [LEVEL...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/text_collection.h"
#include "solver/solve_report.h"
#include "solver/solver.h"

namespace {

using namespace kratovan;

struct Options {
  std::string file;
  SolverLimits limits;
  std::vector<int> levels;
  std::string solutions;
};

// Returns the exit code for a call that cannot be carried out, which main also uses for an
// unreadable file. It differs from 1, the code for a run that left levels unsolved.
int usage() {
  std::cerr << "usage: kratovan_solver_run FILE.sok [--time-limit S] [--memory MB] [--threads N]"
               " [--solutions OUT.txt] [LEVEL...]\n";
  return 2;
}

// The first word without a leading dash is the file, even if it starts with a digit; later words
// must start with a digit and are level numbers. So "a.sok 3 7" gives the file a.sok and levels 3
// and 7. An option that needs a value matches only when another argument follows, so a closing
// "--memory" reaches the last branch and is refused.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--time-limit" && hasValue) {
      options.limits.seconds = std::atof(argv[++i]);
    } else if (arg == "--memory" && hasValue) {
      // Multiplied before the cast, so fractions count: "1.5" gives 1,572,864 bytes.
      options.limits.memoryBytes = static_cast<std::size_t>(std::atof(argv[++i]) * 1024 * 1024);
    } else if (arg == "--threads" && hasValue) {
      // atoi gives 0 for text that is no number, so such text, zero and negative counts all become
      // one thread.
      options.limits.threads = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--solutions" && hasValue) {
      options.solutions = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && options.file.empty()) {
      options.file = arg;
    } else if (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]))) {
      // The range is not checked here, as the collection has not been read yet; main reports a
      // number such as 0 as no such level.
      options.levels.push_back(std::atoi(arg.c_str()));
    } else {
      return false;
    }
  }
  return !options.file.empty();
}

// One decimal place, in units of 1,048,576 bytes: 1,572,864 bytes become "1.5".
std::string megabytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) return usage();
  std::ifstream in(options.file, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << options.file << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  const TextCollection collection = parseTextCollection(text.str());
  std::vector<int> levels = options.levels;
  // Without level numbers on the command line the whole collection is run, numbered from 1 as on
  // the command line.
  if (levels.empty()) {
    for (std::size_t i = 1; i <= collection.levels.size(); ++i) levels.push_back(static_cast<int>(i));
  }
  std::ofstream solutions;
  if (!options.solutions.empty()) solutions.open(options.solutions);
  int solved = 0;
  long long moves = 0, pushes = 0;
  std::uint64_t expansions = 0;
  double seconds = 0;
  std::size_t peak = 0;
  // A level that is missing, malformed or refused by the solver prints its own line and the run
  // goes on. It stays in levels.size(), so the summary and the exit code count it as not solved. A
  // number given twice is solved and counted twice.
  for (int number : levels) {
    if (number < 1 || number > static_cast<int>(collection.levels.size())) {
      std::cout << "level " << number << ": no such level\n";
      continue;
    }
    const auto puzzle = puzzleFromXsb(collection.levels[number - 1].rows);
    if (!puzzle.isOk()) {
      std::cout << "level " << number << ": " << puzzle.message() << "\n";
      continue;
    }
    const auto outcome = solve(puzzle.value(), options.limits);
    if (!outcome.isOk()) {
      std::cout << "level " << number << ": " << outcome.message() << "\n";
      continue;
    }
    const SolveOutcome& result = outcome.value();
    // The line ends with std::endl, which flushes it, so each result can be seen before the next
    // and perhaps much longer solve begins.
    std::cout << solveReportLine(number, result) << " peak=" << megabytes(result.statistics.peakBytes) << "MB"
              << std::endl;
    seconds += result.statistics.seconds;
    expansions += result.statistics.expansions;
    // Levels run one after another, so the memory figure is the largest single peak, not a sum.
    // Seconds and expansions are added up for unsolved outcomes too, while the moves and pushes
    // below come from solved levels alone.
    peak = std::max(peak, result.statistics.peakBytes);
    if (result.status == SolveStatus::Solved) {
      ++solved;
      moves += static_cast<long long>(result.moves.size());
      pushes += result.pushes;
      if (solutions.is_open()) solutions << number << " " << lurdOfSolution(result) << "\n";
    }
  }
  std::cout << solveSummaryLine(solved, static_cast<int>(levels.size()), seconds) << "\n";
  std::cout << "moves " << moves << ", pushes " << pushes << ", expansions " << expansions << ", peak memory "
            << megabytes(peak) << " MB\n";
  // The exit code is 0 only if the number solved equals the number asked for, which lets a script
  // test a whole run. A collection without levels, run without level numbers, compares 0 with 0
  // and also gives 0.
  return solved == static_cast<int>(levels.size()) ? 0 : 1;
}
