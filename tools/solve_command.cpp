#include "solve_command.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "io/atomic_file.h"
#include "io/terminal_text.h"
#include "solve_collection.h"
#include "solve_movie.h"
#include "tool_arguments.h"
#include "tool_failure.h"
#include "tool_interrupt.h"
#include "solver/solve_report.h"
#include "solver/solver.h"

namespace kratovan {
namespace {

constexpr int kExitUnsolved = kExitRefused;  // a level asked for is not solved

struct SolveArguments {
  std::string collection;
  std::vector<std::string> levels;
  // Keeps the solver's own defaults for each limit that no option sets.
  SolverLimits limits;
  std::optional<std::string> output;
  bool movie = false;
  bool force = false;
};

// Applies option arg with its value to args; a message for a bad value.
std::optional<std::string> applyValuedOption(const std::string& arg, const std::string& value,
                                             SolveArguments& args) {
  if (isLimitOption(arg)) return applyLimitOption(arg, value, args.limits);
  args.output = value;
  return std::nullopt;
}

// Parses argv[2..]; a message on bad usage.
std::optional<std::string> parseSolveArguments(int argc, char** argv, SolveArguments& args) {
  bool collectionGiven = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (isLimitOption(arg) || arg == "-o") {
      if (i + 1 >= argc) return arg + " needs a value";
      if (auto problem = applyValuedOption(arg, argv[++i], args)) return problem;
    } else if (arg == "--movie") {
      args.movie = true;
    } else if (arg == "--force") {
      args.force = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option \"" + arg + "\"";
    } else if (!collectionGiven) {
      args.collection = arg;
      collectionGiven = true;
    } else {
      args.levels.push_back(arg);
    }
  }
  if (!collectionGiven) return "solve needs COLLECTION";
  if (args.force && !args.movie) return "--force goes with --movie";
  return std::nullopt;
}

std::string megabytes(double bytes) {
  char text[32];
  // A megabyte is 1024 * 1024 bytes here, as in --memory: 1572864 bytes gives "1.5".
  std::snprintf(text, sizeof text, "%.1f", bytes / (1024.0 * 1024.0));
  return text;
}

// What the run found, for the summary and the outputs.
struct RunTotals {
  int solved = 0;
  // Time and expansions cover each level the solver returned an outcome for, solved or not,
  // whereas moves and pushes cover solved levels only.
  double seconds = 0;
  long long moves = 0, pushes = 0;
  std::uint64_t expansions = 0;
  std::vector<std::size_t> peaks;  // per level run
  // By level number, so a level run twice keeps its latest solution.
  std::map<int, TextSolution> solutions;
  // Set when a movie or the output file could not be written; it decides the exit code ahead of
  // the solve results.
  bool outputFailed = false;
};

void writeMovie(const SolveCollection& collection, int number, const SolveOutcome& outcome, bool force,
                RunTotals& totals) {
  const auto written = writeSolutionMovie(collection, number, outcome.moves, force);
  if (written.isOk()) return;
  const bool kept = written.code() == StatusCode::kRefused;
  if (!kept) totals.outputFailed = true;
  std::cerr << "kratovan-tool: level " << number << ": no movie written: " << terminalText(written.message())
            << std::endl;
}

void countSolved(int number, const SolveOutcome& outcome, RunTotals& totals) {
  ++totals.solved;
  totals.moves += static_cast<long long>(outcome.moves.size());
  totals.pushes += outcome.pushes;
  // A level that needs no moves counts as solved but has no solution to write, so it gets no
  // section in the output.
  if (outcome.moves.empty()) return;
  totals.solutions[number] = {"Solution (moves " + std::to_string(outcome.moves.size()) + ", pushes " +
                                  std::to_string(outcome.pushes) + ")",
                              lurdOfSolution(outcome)};
}

// Solves one level and prints its line.
void solveLevel(const SolveCollection& collection, int number, const SolveArguments& args, RunTotals& totals) {
  const auto puzzle = puzzleOfLevel(collection, number);
  if (!puzzle.isOk()) {
    std::cout << "level " << number << ": not solved: " << terminalText(puzzle.message()) << std::endl;
    return;
  }
  const auto result = solve(puzzle.value(), args.limits, {}, &toolInterrupted());
  if (!result.isOk()) {
    std::cout << "level " << number << ": not solved: " << terminalText(result.message()) << std::endl;
    return;
  }
  const SolveOutcome& outcome = result.value();
  const double peak = static_cast<double>(outcome.statistics.peakBytes);
  std::cout << solveReportLine(number, outcome) << " peak=" << megabytes(peak) << "MB" << std::endl;
  totals.seconds += outcome.statistics.seconds;
  totals.expansions += outcome.statistics.expansions;
  totals.peaks.push_back(outcome.statistics.peakBytes);
  if (outcome.status != SolveStatus::Solved) return;
  countSolved(number, outcome, totals);
  if (args.movie) writeMovie(collection, number, outcome, args.force, totals);
}

// Takes a copy because sorting reorders it. An even count averages the middle two: 10, 20, 30 and
// 40 give 25. They are converted to double before the addition, so the sum cannot overflow.
double medianOf(std::vector<std::size_t> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return static_cast<double>(values[middle]);
  return (static_cast<double>(values[middle - 1]) + static_cast<double>(values[middle])) / 2;
}

void printSummary(const RunTotals& totals, int levels) {
  // max_element returns the end iterator for an empty vector, which must not be dereferenced; a
  // run without outcomes shows 0 instead.
  const double largest = totals.peaks.empty() ? 0 : *std::max_element(totals.peaks.begin(), totals.peaks.end());
  std::cout << solveSummaryLine(totals.solved, levels, totals.seconds) << "\n"
            << "moves " << totals.moves << ", pushes " << totals.pushes << ", expansions " << totals.expansions
            << ", peak memory median " << megabytes(medianOf(totals.peaks)) << " MB, max " << megabytes(largest)
            << " MB" << std::endl;
}

void writeCollection(const SolveCollection& collection, const std::string& output, RunTotals& totals) {
  const auto text = collectionWithSolutions(collection, totals.solutions);
  Status written = text.isOk() ? writeFileAtomically(output, text.value()) : text.status();
  if (written.isOk()) return;
  totals.outputFailed = true;
  std::cerr << "kratovan-tool: " << terminalText((text.isOk() ? "" : collection.path + ": ") + written.message())
            << "; nothing written" << std::endl;
}

int exitCodeOf(const RunTotals& totals, int levels) {
  if (totals.outputFailed) return kExitUsage;
  return totals.solved == levels && !toolInterrupted().load() ? kExitOk : kExitUnsolved;
}

}  // namespace

int solveCommand(int argc, char** argv) {
  SolveArguments args;
  if (auto problem = parseSolveArguments(argc, argv, args)) return usageFailure(*problem);
  const auto collection = readSolveCollection(args.collection);
  if (!collection.isOk()) return fail(kExitUsage, collection.message());
  std::vector<int> numbers;
  if (auto problem = chosenLevels(args.levels, args.collection, collection.value().levelCount(), numbers)) return usageFailure(*problem);
  catchToolInterrupt();
  RunTotals totals;
  std::size_t run = 0;
  for (; run < numbers.size() && !toolInterrupted().load(); ++run) {
    solveLevel(collection.value(), numbers[run], args, totals);
  }
  printSummary(totals, static_cast<int>(numbers.size()));
  if (toolInterrupted().load()) {
    std::cerr << "kratovan-tool: interrupted; " << numbers.size() - run << " of " << numbers.size()
              << " levels not tried" << std::endl;
  }
  if (args.output) writeCollection(collection.value(), *args.output, totals);
  return exitCodeOf(totals, static_cast<int>(numbers.size()));
}

}  // namespace kratovan
