// The memory a text collection takes follows its levels' own sizes: a stored
// level costs its own cells and captions (not a 64 x 64 board), and reading a
// collection holds the text and the placed levels, not every level's rows and
// lines beside them. Counted through the program's operator new, which is why
// this test is a program of its own.
#include <malloc.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "levels/pack_contents.h"
#include "levels/playable_collection.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(void* block) {
  if (!block) throw std::bad_alloc();
  const std::size_t now = liveBytes += malloc_usable_size(block);
  std::size_t peak = peakBytes;
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void uncounted(void* block) {
  if (!block) return;
  liveBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void operator delete(void* block) noexcept { uncounted(block); }
void operator delete[](void* block) noexcept { uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { uncounted(block); }

namespace kratovan {
namespace {

// The most bytes held at once while work runs, above what was held before.
template <typename Work>
std::size_t peakOf(Work work) {
  const std::size_t before = liveBytes;
  peakBytes = before;
  work();
  return peakBytes - before;
}

// count small levels of 6 x 5 to 8 x 6 cells with their titles: about 90 bytes
// of text a level.
std::string smallLevels(int count) {
  const char* const shapes[] = {
      "#####\n#.  #\n#$$ #\n#. @#\n#####\n",
      "######\n#.@  #\n# $$ #\n#.   #\n######\n",
      "  #####\n###   #\n#.@$  #\n### $.#\n  #####\n",
  };
  std::string text = "Title: Many small levels\nAuthor: Someone\n\n";
  for (int n = 1; n <= count; ++n) {
    text += shapes[n % 3];
    text += "Title: Small level " + std::to_string(n) + "\n\n";
  }
  return text;
}

TEST(CollectionMemory, AStoredLevelCostsItsOwnCellsNotAFullBoard) {
  const std::string text = smallLevels(1);
  const PlayableCollection collection = PlayableCollection::fromText(text, "small.sok");
  ASSERT_NE(collection.level(1), nullptr);
  // 6 x 5 cells, on the pack's 15 x 15 board.
  EXPECT_EQ(collection.level(1)->board.storedCellCount(), 30u);
  EXPECT_EQ(collection.level(1)->board.width(), 15);
  // The level itself: its board, keeper and two captions, a few pointers each.
  EXPECT_LE(sizeof(PackLevel), 96u);

  // The largest board: walls around 62 x 62 cells of floor.
  std::string large = std::string(64, '#') + "\n";
  for (int row = 0; row < 61; ++row) large += "#" + std::string(62, ' ') + "#\n";
  large += "#" + std::string(61, ' ') + "@#\n" + std::string(64, '#') + "\n";
  const PlayableCollection wide = PlayableCollection::fromText(large, "large.sok");
  ASSERT_NE(wide.level(1), nullptr);
  EXPECT_EQ(wide.level(1)->board.storedCellCount(), 64u * 64u);
}

TEST(CollectionMemory, ReadingACollectionHoldsLittleMoreThanItsText) {
  const int count = 20000;
  const std::string text = smallLevels(count);
  std::size_t kept = 0;
  const std::size_t peak = peakOf([&] {
    const std::size_t before = liveBytes;
    PlayableCollection collection = PlayableCollection::fromText(text, "many.sok");
    kept = liveBytes - before;
    ASSERT_EQ(collection.levelCount(), count);
    ASSERT_NE(collection.level(count), nullptr);
  });
  // What the levels keep: the list entry, the stored cells and the title a level.
  EXPECT_LE(kept / count, 300u) << "bytes a level, its text being " << text.size() / count;
  // Reading them holds no more than the levels kept and their list while it
  // grows: not the rows and lines of every level at once.
  EXPECT_LE(peak, kept + kept / 2) << "peak " << peak << ", kept " << kept;
}

}  // namespace
}  // namespace kratovan
