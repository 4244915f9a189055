// Records database benchmarks: opening a file of many levels (which includes
// SQLite's integrity check), recording one solution (a durable commit), and
// the solved count of a collection of 150 levels as the chooser needs it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/records_database.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

SolutionRecord benchSolution(int moves) {
  const int pushes = moves / 3;
  return {std::string(pushes, 'R') + std::string(moves - pushes, 'l'), moves, pushes, "2024-05-01T12:00:00Z"};
}

LevelKey benchKey(int level) { return {"bench.dat", level, "0123456789abcdef"}; }

RecordsDatabase openOrDie(const std::string& path) {
  auto database = RecordsDatabase::open(path);
  if (!database.isOk()) {
    std::fprintf(stderr, "%s\n", database.message().c_str());
    std::abort();
  }
  return std::move(database.value());
}

// A records file of levels levels, each with a solution of 300 moves and an attempt.
void fillRecords(const std::string& path, int levels) {
  RecordsDatabase database = openOrDie(path);
  for (int level = 1; level <= levels; ++level) {
    (void)database.recordSolution(benchKey(level), benchSolution(300));
    (void)database.saveAttempt(benchKey(level), std::string(300, 'u'));
  }
}

void BM_openRecords(benchmark::State& state) {
  test::TempWorkDir dir;
  fillRecords("records.db", static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(openOrDie("records.db"));
}
BENCHMARK(BM_openRecords)->Arg(150)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_recordSolution(benchmark::State& state) {
  test::TempWorkDir dir;
  RecordsDatabase database = openOrDie("records.db");
  int level = 0;
  for (auto _ : state) benchmark::DoNotOptimize(database.recordSolution(benchKey(++level), benchSolution(300)));
}
BENCHMARK(BM_recordSolution)->Unit(benchmark::kMillisecond);

void BM_solvedCount(benchmark::State& state) {
  test::TempWorkDir dir;
  fillRecords("records.db", 1000);
  RecordsDatabase database = openOrDie("records.db");
  std::vector<LevelKey> keys;
  for (int level = 1; level <= 150; ++level) keys.push_back(benchKey(level * 5));
  for (auto _ : state) benchmark::DoNotOptimize(database.solvedCount(keys));
}
BENCHMARK(BM_solvedCount)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kratovan
