// What the records cost the game session on the window's thread: a restart
// after a move (the attempt kept: one durable commit), the progress of a pack
// of 150 levels, 149 of them solved, for the chooser (its records in one query,
// each solved level loaded once to compare its board), the same for a text
// collection of those levels (read once), the chooser's first showing and its
// listing with the bundled collections and no records, and opening the
// 150-level pack, where resuming looks at every level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
#include "levels/text_collection.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "session/game_session.h"
#include "support/pack_bytes.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

const test::TextLevel kLevel = {{"#######", "#@ $ .#", "#     #", "#######"}, "Bench", "Level"};
constexpr int kLevels = 150;

// A pack of kLevels levels, each a little different so that each has a key of
// its own, and the records of all but the last solved.
void writeSolvedPack() {
  std::vector<test::TextLevel> levels;
  for (int i = 0; i < kLevels; ++i) {
    test::TextLevel level = kLevel;
    level.rows.insert(level.rows.begin(), std::string(static_cast<std::size_t>(i % 7 + 1), '#'));
    level.rows[0] += std::string(static_cast<std::size_t>(i / 7), '#');
    levels.push_back(level);
  }
  test::writeTextPack("bench.dat", "Bench", levels);
  auto pack = readPackContents("bench.dat");
  auto database = RecordsDatabase::open(kRecordsFileName);
  if (!pack.isOk() || !database.isOk()) std::abort();
  const std::vector<LevelKey> keys = levelKeysOf("bench.dat", pack.value());
  for (int i = 0; i + 1 < kLevels; ++i) {
    (void)database.value().recordSolution(keys[static_cast<std::size_t>(i)], {"rrR", 3, 1, "2024-05-01T12:00:00Z"});
  }
  (void)database.value().setLastPlayed("bench.dat", 1);
}

void BM_restartAfterAMove(benchmark::State& state) {
  test::TempWorkDir dir;
  writeSolvedPack();
  test::RecordingSessionView view;
  view.packFile = "bench.dat";
  GameSession session(view);
  session.keyDown('A', KeySource::Player);  // opens the pack, resumed at its last level
  for (auto _ : state) {
    session.keyDown(state.iterations() % 2 ? KeyDown : KeyUp, KeySource::Player);
    session.keyDown(KeyEnter, KeySource::Player);
    view.calls.clear();
  }
}
BENCHMARK(BM_restartAfterAMove)->Unit(benchmark::kMillisecond);

// The first showing of the chooser (a new session: each solved level is loaded
// once to compare its board), and a later one.
void BM_packProgress(benchmark::State& state) {
  test::TempWorkDir dir;
  writeSolvedPack();
  test::RecordingSessionView view;
  std::unique_ptr<GameSession> session = std::make_unique<GameSession>(view);
  for (auto _ : state) {
    if (state.range(0) == 0) session = std::make_unique<GameSession>(view);
    benchmark::DoNotOptimize(session->progressOf("bench.dat"));
  }
}
BENCHMARK(BM_packProgress)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_openPackResumed(benchmark::State& state) {
  test::TempWorkDir dir;
  writeSolvedPack();
  for (auto _ : state) {
    state.PauseTiming();  // the last level played is level 1 again
    (void)RecordsDatabase::open(kRecordsFileName).value().setLastPlayed("bench.dat", 1);
    state.ResumeTiming();
    test::RecordingSessionView view;
    view.packFile = "bench.dat";
    GameSession session(view);
    session.keyDown('A', KeySource::Player);
    if (session.state().levelNumber != std::to_string(kLevels)) state.SkipWithError("not resumed at the last level");
  }
}
BENCHMARK(BM_openPackResumed)->Unit(benchmark::kMillisecond);

// The bundled collections, copied into the working directory.
const char* const kBundled[] = {"1-microban-1.sok", "2-microban-2.sok", "3-grigorusha.sok",
                                "4-grigorusha-special.sok"};
void copyBundled() {
  for (const char* file : kBundled) std::filesystem::copy_file(std::string(KRATOVAN_GAMEDIR) + "/" + file, file);
}

// The chooser's first showing in a working directory with the bundled
// collections and no records: each collection read once, then counted.
void BM_firstChooserProgress(benchmark::State& state) {
  test::TempWorkDir dir;
  copyBundled();
  for (auto _ : state) {
    test::RecordingSessionView view;
    GameSession session(view);
    for (const char* file : kBundled) benchmark::DoNotOptimize(session.progressOf(file));
  }
}
BENCHMARK(BM_firstChooserProgress)->Unit(benchmark::kMillisecond);

// What the chooser's listing reads of the bundled collections: the title and
// level count of each (the whole file, parsed).
void BM_listBundledCollections(benchmark::State& state) {
  test::TempWorkDir dir;
  copyBundled();
  for (auto _ : state) {
    for (const std::string& name : listCollectionFileNames(".")) benchmark::DoNotOptimize(readListedCollection(name));
  }
}
BENCHMARK(BM_listBundledCollections)->Unit(benchmark::kMillisecond);

// The 150 levels of writeSolvedPack as a text collection, 149 solved: its
// progress at the chooser's first showing (the file read and placed once) and
// at a later one.
void BM_collectionProgress(benchmark::State& state) {
  test::TempWorkDir dir;
  writeSolvedPack();
  const auto pack = readPackContents("bench.dat");
  const auto text = exportTextCollection(pack.value());
  if (!text.isOk()) return state.SkipWithError("the collection could not be written");
  test::writeBytes("bench.sok", text.value());
  const auto collection = PlayableCollection::readFile("bench.sok");
  auto database = RecordsDatabase::open(kRecordsFileName);
  for (int n = 1; n < kLevels; ++n) {
    (void)database.value().recordSolution(levelKeyOf("bench.sok", n, *collection.value().level(n)),
                                          {"rrR", 3, 1, "2024-05-01T12:00:00Z"});
  }
  test::RecordingSessionView view;
  std::unique_ptr<GameSession> session = std::make_unique<GameSession>(view);
  for (auto _ : state) {
    if (state.range(0) == 0) session = std::make_unique<GameSession>(view);
    const auto progress = session->progressOf("bench.sok");
    if (!progress || progress->solved != kLevels - 1) state.SkipWithError("wrong progress");
  }
}
BENCHMARK(BM_collectionProgress)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kratovan
