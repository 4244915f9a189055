#include "optimize_command.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "collection_solutions.h"
#include "io/atomic_file.h"
#include "io/terminal_text.h"
#include "levels/lurd.h"
#include "records/level_record.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "solve_collection.h"
#include "solver/solution_optimizer.h"
#include "solver/solution_replay.h"
#include "tool_arguments.h"
#include "tool_failure.h"
#include "tool_interrupt.h"

namespace kratovan {
namespace {

constexpr int kExitUnsolved = kExitRefused;  // a level asked for could not be optimized

struct OptimizeArguments {
  std::string collection;
  std::vector<std::string> levels;
  OptimizeMetric metric = OptimizeMetric::Pushes;
  SolverLimits limits;  // per level; threads: levels optimized at once
  std::optional<std::string> output;
};

std::optional<std::string> applyOption(const std::string& arg, const std::string& value, OptimizeArguments& args) {
  if (arg == "--metric") {
    if (value != "pushes" && value != "moves") return "--metric needs pushes or moves, not \"" + value + "\"";
    args.metric = value == "pushes" ? OptimizeMetric::Pushes : OptimizeMetric::Moves;
  } else if (isLimitOption(arg)) {
    return applyLimitOption(arg, value, args.limits);
  } else {
    args.output = value;
  }
  return std::nullopt;
}

std::optional<std::string> parseArguments(int argc, char** argv, OptimizeArguments& args) {
  bool collectionGiven = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--metric" || isLimitOption(arg) || arg == "-o") {
      if (i + 1 >= argc) return arg + " needs a value";
      if (auto problem = applyOption(arg, argv[++i], args)) return problem;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option \"" + arg + "\"";
    } else if (!collectionGiven) {
      args.collection = arg;
      collectionGiven = true;
    } else {
      args.levels.push_back(arg);
    }
  }
  if (!collectionGiven) return "optimize needs COLLECTION";
  return std::nullopt;
}

// The solutions a level starts from: its sections in the collection, then the
// player's bests in the records (when the records file exists).
std::vector<std::string> startingSolutions(const SolveCollection& collection, int number, RecordsDatabase* records) {
  std::vector<std::string> solutions = solutionSectionsOfLevel(collection, number);
  if (!records) return solutions;
  const auto board = movieBoardOfLevel(collection, number);
  if (!board.isOk()) return solutions;
  const std::string name = std::filesystem::path(collection.path).filename().string();
  const auto record = records->record(levelKeyOf(name, number, board.value()));
  if (!record.isOk() || !record.value()) return solutions;
  if (record.value()->bestByMoves) solutions.push_back(record.value()->bestByMoves->lurd);
  if (record.value()->bestByPushes) solutions.push_back(record.value()->bestByPushes->lurd);
  return solutions;
}

// What one level gave: its line and, when it had a solution, the outcome.
struct LevelResult {
  std::string line;
  std::optional<OptimizeOutcome> outcome;
};

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

LevelResult optimizeLevel(const SolveCollection& collection, int number, const OptimizeArguments& args,
                          RecordsDatabase* records) {
  LevelResult result;
  const std::string head = "level " + std::to_string(number) + ": ";
  const auto puzzle = puzzleOfLevel(collection, number);
  if (!puzzle.isOk()) {
    result.line = head + "not optimized: " + puzzle.message();
    return result;
  }
  // The best of the solutions given that solve the level is where the search starts.
  std::optional<std::vector<std::uint16_t>> start;
  SolutionReplay startReplay;
  for (const std::string& lurd : startingSolutions(collection, number, records)) {
    const auto codes = moveCodesOfLurd(lurd, kMaxToolSolutionMoves);
    if (!codes.isOk()) continue;
    const auto counts = measureSolution(puzzle.value(), codes.value());
    if (!counts) continue;
    if (!start || betterSolution(args.metric, counts->moves, counts->pushes, startReplay.moves, startReplay.pushes)) {
      start = codes.value();
      startReplay = *counts;
    }
  }
  if (!start) {
    result.line = head + "not optimized: no solution of the level to start from";
    return result;
  }
  SolverLimits limits = args.limits;
  limits.threads = 1;
  const auto optimized = optimizeSolution(puzzle.value(), *start, args.metric, limits, {}, &toolInterrupted());
  if (!optimized.isOk()) {
    result.line = head + "not optimized: " + optimized.message();
    return result;
  }
  const OptimizeOutcome& o = optimized.value();
  const char* proven = args.metric == OptimizeMetric::Pushes ? "proven push-optimal" : "proven move-optimal";
  std::string verdict = o.provenOptimal ? proven
                        : o.searchStatus == SolveStatus::LimitReached
                            ? std::string("not proven: limit reached (") +
                                  (o.searchLimit == StopReason::Memory      ? "memory"
                                   : o.searchLimit == StopReason::Cancelled ? "cancelled"
                                                                           : "time") +
                                  ")"
                            : "not proven";
  result.line = head + (o.improved ? "improved" : "kept") + " moves " + std::to_string(o.oldMoves) + " -> " +
                std::to_string(o.newMoves) + ", pushes " + std::to_string(o.oldPushes) + " -> " +
                std::to_string(o.newPushes) + ", " + verdict + " seconds=" + secondsText(o.statistics.seconds) +
                " expansions=" + std::to_string(o.statistics.expansions);
  result.outcome = o;
  return result;
}

// Runs the levels, up to threads at once, and prints their lines in order.
std::vector<LevelResult> optimizeLevels(const SolveCollection& collection, const std::vector<int>& numbers,
                                        const OptimizeArguments& args, RecordsDatabase* records) {
  std::vector<LevelResult> results(numbers.size());
  std::vector<bool> done(numbers.size(), false);
  std::mutex lock;
  std::size_t next = 0;
  std::size_t printed = 0;
  // Prints the lines of the levels done, in order, as far as they go; under the lock.
  auto printDone = [&] {
    while (printed < numbers.size() && done[printed]) std::cout << terminalText(results[printed++].line) << std::endl;
  };
  const int threads = std::max(1, std::min<int>(args.limits.threads, static_cast<int>(numbers.size())));
  auto work = [&] {
    for (;;) {
      std::size_t index;
      {
        std::lock_guard<std::mutex> guard(lock);
        if (next >= numbers.size() || toolInterrupted().load()) return;
        index = next++;
      }
      LevelResult result = optimizeLevel(collection, numbers[index], args, records);
      std::lock_guard<std::mutex> guard(lock);
      results[index] = std::move(result);
      done[index] = true;
      printDone();
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  return results;
}

}  // namespace

int optimizeCommand(int argc, char** argv) {
  OptimizeArguments args;
  if (auto problem = parseArguments(argc, argv, args)) return usageFailure(*problem);
  const auto collection = readSolveCollection(args.collection);
  if (!collection.isOk()) return fail(kExitUsage, collection.message());
  std::vector<int> numbers;
  if (auto problem = chosenLevels(args.levels, args.collection, collection.value().levelCount(), numbers)) {
    return usageFailure(*problem);
  }
  std::optional<RecordsDatabase> records;
  if (const auto directory = playerDirectory(); directory.isOk()) {
    auto opened = RecordsDatabase::openExisting(recordsFileIn(directory.value()));
    if (opened.isOk()) records = std::move(opened.value());
  }
  // One connection is read from one thread at a time: with several threads the
  // records are not read.
  RecordsDatabase* source = records && args.limits.threads == 1 ? &*records : nullptr;
  catchToolInterrupt();
  const std::vector<LevelResult> results = optimizeLevels(collection.value(), numbers, args, source);

  int started = 0, improved = 0, proven = 0;
  long long oldMoves = 0, oldPushes = 0, newMoves = 0, newPushes = 0;
  std::map<int, TextSolution> solutions;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (!results[i].outcome) continue;
    const OptimizeOutcome& o = *results[i].outcome;
    ++started;
    improved += o.improved;
    proven += o.provenOptimal;
    oldMoves += o.oldMoves;
    oldPushes += o.oldPushes;
    newMoves += o.newMoves;
    newPushes += o.newPushes;
    const auto lurd = lurdOfMoveCodes(o.moves);
    if (lurd.isOk() && !o.moves.empty()) {
      solutions[numbers[i]] = {"Solution (moves " + std::to_string(o.newMoves) + ", pushes " +
                                   std::to_string(o.newPushes) + ")",
                               lurd.value()};
    }
  }
  std::cout << "optimized " << started << "/" << numbers.size() << ": improved " << improved << ", proven optimal "
            << proven << "\nmoves " << oldMoves << " -> " << newMoves << ", pushes " << oldPushes << " -> "
            << newPushes << std::endl;
  const bool interrupted = toolInterrupted().load();
  if (interrupted) std::cerr << "kratovan-tool: interrupted" << std::endl;
  if (args.output) {
    const auto text = collectionWithSolutions(collection.value(), solutions);
    const Status written = text.isOk() ? writeFileAtomically(*args.output, text.value()) : text.status();
    if (!written.isOk()) return fail(kExitUsage, written.message() + "; nothing written");
  }
  return started == static_cast<int>(numbers.size()) && !interrupted ? kExitOk : kExitUnsolved;
}

}  // namespace kratovan
