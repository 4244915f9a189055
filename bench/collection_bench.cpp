// Reading a large text collection for play: PlayableCollection::fromText on
// 100,000 small levels made in memory, beside the level reader's pass alone
// (the text split into levels, nothing placed) as its reference. Each reports
// the heap the levels keep, per level, as read from glibc's allocator.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "levels/playable_collection.h"
#include "levels/text_collection.h"

namespace kratovan {
namespace {

// count small levels, each with a comment line and a title, about 100 bytes a level.
std::string largeCollection(int count) {
  const char* const shapes[] = {
      "  ####\n###  #\n# $ .#\n# @$.#\n######\n",
      "#####\n#.  #\n#$$ #\n#. @#\n#####\n",
      "######\n#.@  #\n# $$ #\n#.   #\n######\n",
      "  #####\n###   #\n#.@$  #\n### $.#\n  #####\n",
  };
  std::string text = "Title: Large collection\nAuthor: Someone\n\n";
  for (int n = 1; n <= count; ++n) {
    text += "; level " + std::to_string(n) + " of the set\n";
    text += shapes[n % 4];
    text += "Title: Level number " + std::to_string(n) + "\n\n";
  }
  return text;
}

const std::string& collectionText() {
  static const std::string text = largeCollection(100000);
  return text;
}

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_PlayableCollectionFromText(benchmark::State& state) {
  const std::string& text = collectionText();
  std::size_t kept = 0;
  for (auto _ : state) {
    const std::size_t before = heapInUse();
    PlayableCollection collection = PlayableCollection::fromText(text, "large.sok");
    kept = heapInUse() - before;
    benchmark::DoNotOptimize(collection.level(collection.levelCount()));
  }
  state.SetItemsProcessed(state.iterations() * 100000);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["kept_bytes_per_level"] = static_cast<double>(kept) / 100000;
  state.counters["text_bytes_per_level"] = static_cast<double>(text.size()) / 100000;
}
BENCHMARK(BM_PlayableCollectionFromText)->Unit(benchmark::kMillisecond);

void BM_TextLevelReaderPass(benchmark::State& state) {
  const std::string& text = collectionText();
  for (auto _ : state) {
    TextLevelReader reader(text);
    int count = 0;
    while (reader.next()) ++count;
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TextLevelReaderPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kratovan
