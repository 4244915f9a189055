// What the chooser and the level browser cost with many levels. The chooser's
// opening over 100 collection files of 1,000 small levels each (10 of each
// solved): the first, which reads every file into the collection index (on
// the background job, waited for here), and a later one, listed and counted
// from the index; each reports the heap the catalog keeps with the files
// listed. The level browser over a collection of 10,000 levels already
// indexed: the browser made, shown, and the previews of its first screen
// drawn; beside it, as its reference, the first reading of that file.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QListView>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "bench_application.h"
#include "levels/level_browser.h"
#include "levels/level_grid.h"
#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "session/catalog.h"
#include "session/collection_indexing.h"
#include "support/temp_dir.h"
#include "ui/graphics.h"

namespace kratovan {
namespace {

constexpr int kFiles = 100;
constexpr int kLevelsPerFile = 1000;
constexpr int kSolvedPerFile = 10;

// count small levels of about 100 bytes, four shapes in turn, each made its own
// by a wall row as long as its number says (so that its board hash is its own).
std::string collectionText(int count, int seed) {
  const char* const shapes[] = {
      "  ####\n###  #\n# $ .#\n# @$.#\n######\n",
      "#####\n#.  #\n#$$ #\n#. @#\n#####\n",
      "######\n#.@  #\n# $$ #\n#.   #\n######\n",
      "  #####\n###   #\n#.@$  #\n### $.#\n  #####\n",
  };
  std::string text = "Title: Collection " + std::to_string(seed) + "\n\n";
  for (int n = 1; n <= count; ++n) {
    text += "; level " + std::to_string(n) + "\n" + std::string(static_cast<std::size_t>(3 + (n + seed) % 40), '#') +
            "\n" + shapes[n % 4] + "Title: Level " + std::to_string(n) + "\n\n";
  }
  return text;
}

// Written an hour ago, as a player's collections are.
void writeSettled(const std::string& path, const std::string& text) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  struct stat info {};
  ::stat(path.c_str(), &info);
  timespec times[2] = {info.st_atim, info.st_mtim};
  times[1].tv_sec -= 3600;
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

std::vector<std::string> writeFolder() {
  std::vector<std::string> files;
  auto database = RecordsDatabase::open(kRecordsFileName);
  for (int f = 0; f < kFiles; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "c%03d.sok", f);
    const std::string text = collectionText(kLevelsPerFile, f);
    writeSettled(name, text);
    files.push_back(name);
    const PlayableCollection levels = PlayableCollection::fromText(text, name);
    for (int n = 1; n <= kSolvedPerFile; ++n) {
      (void)database.value().recordSolution(levelKeyOf(name, n, *levels.level(n)), {"R", 1, 1, "2024-05-01T12:00:00Z"});
    }
  }
  return files;
}

// Lists and counts as the chooser does; with first, from a records file
// without an index, waiting for the background reading.
void BM_ChooserOpening(benchmark::State& state) {
  const bool first = state.range(0) == 0;
  test::TempWorkDir dir;
  const std::vector<std::string> files = writeFolder();
  const std::string seeded = "seeded.db";
  std::filesystem::copy_file(kRecordsFileName, seeded);
  if (!first) {
    PlayRecords records(kRecordsFileName);
    Catalog catalog(records);
    (void)catalog.list(files, 200);
    while (catalog.indexing()) (void)catalog.pollIndexing();
  }
  std::size_t kept = 0;
  for (auto _ : state) {
    if (first) {
      state.PauseTiming();
      std::filesystem::copy_file(seeded, kRecordsFileName, std::filesystem::copy_options::overwrite_existing);
      state.ResumeTiming();
    }
    const std::size_t before = heapInUse();
    auto records = std::make_unique<PlayRecords>(kRecordsFileName);
    auto catalog = std::make_unique<Catalog>(*records);
    const Listing listing = catalog->list(listCollectionFileNames("."), 200);
    while (catalog->indexing()) (void)catalog->pollIndexing();
    const ChooserProgress progress = catalog->chooserProgress(files);
    kept = heapInUse() - before;
    if (listing.entries.size() != files.size() || !progress.progress[0] ||
        progress.progress[0]->solved != kSolvedPerFile) {
      state.SkipWithError("wrong listing");
    }
  }
  state.counters["levels"] = kFiles * kLevelsPerFile;
  state.counters["kept_bytes"] = static_cast<double>(kept);
}
BENCHMARK(BM_ChooserOpening)->ArgName("later")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kBrowsedLevels = 10000;

// The browser of a 10,000-level collection, indexed before: made, shown, and
// its first screen of previews drawn.
void BM_BrowseTenThousandLevels(benchmark::State& state) {
  bench::application();
  test::TempWorkDir dir;
  std::filesystem::create_directory("files");
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KRATOVAN_GAMEDIR) + "/files")) {
    std::filesystem::copy_file(entry.path(), "files" / entry.path().filename());
  }
  writeSettled("large.sok", collectionText(kBrowsedLevels, 7));
  Graphics graphics;
  if (!graphics.loadGraphics().isOk()) return state.SkipWithError("no artwork");
  PlayRecords records(kRecordsFileName);
  Catalog catalog(records);
  (void)catalog.browse("large.sok");  // indexed once, as the chooser does
  int drawn = 0;
  for (auto _ : state) {
    LevelBrowser browser(catalog, graphics, "large.sok", 1);
    browser.resize(1088, 612);
    browser.show();
    QCoreApplication::processEvents();
    (void)browser.grab();
    while (browser.previews().waiting() > 0) browser.previews().drawSlice();
    drawn = browser.previews().kept();
    if (drawn == 0) state.SkipWithError("no preview drawn");
  }
  state.counters["previews"] = drawn;
  state.SetItemsProcessed(state.iterations() * kBrowsedLevels);
}
BENCHMARK(BM_BrowseTenThousandLevels)->Unit(benchmark::kMillisecond);

// The reference: reading that collection for the index, as its first browsing does.
void BM_IndexTenThousandLevels(benchmark::State& state) {
  test::TempWorkDir dir;
  writeSettled("large.sok", collectionText(kBrowsedLevels, 7));
  for (auto _ : state) {
    const auto read = indexCollectionFile("large.sok");
    if (!read.isOk() || static_cast<int>(read.value().levels.size()) != kBrowsedLevels) state.SkipWithError("not read");
  }
  state.SetItemsProcessed(state.iterations() * kBrowsedLevels);
}
BENCHMARK(BM_IndexTenThousandLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kratovan
