// Two programs writing one records file at the same time (two game windows, or
// the game and kratovan-tool): each call reads a level's bests and writes them
// back, and neither writer may lose the other's update or fail because of it.
#include "records/records_database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "records_test_support.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::keyOf;
using test::solutionWith;

constexpr int kSolutionsEach = 40;
constexpr int kFirstMoves = 1000;
// Long enough that a writer waiting for the other's lock never gives up on a
// loaded machine; a writer that could only get the lock by the other giving
// up its own transaction fails at once whatever the timeout.
constexpr RecordsOptions kPatient{60000};

// Writer who records on the shared level 1 solutions of kFirstMoves - who,
// kFirstMoves - who - 2, ... moves, and each of them also on a level of its own.
void writeSolutions(int who, std::atomic<int>& ready, std::vector<std::string>& failures) {
  auto database = RecordsDatabase::open("records.db", kPatient);
  ++ready;
  if (!database.isOk()) {
    failures.push_back(database.message());
    return;
  }
  while (ready.load() < 2) std::this_thread::yield();
  for (int i = 0; i < kSolutionsEach; ++i) {
    const int moves = kFirstMoves - who - 2 * i;
    for (const LevelKey& key : {keyOf(1), keyOf(2 + who * kSolutionsEach + i)}) {
      const auto recorded = database.value().recordSolution(key, solutionWith(moves, moves / 2));
      if (!recorded.isOk()) failures.push_back("level " + std::to_string(key.level) + ": " + recorded.message());
    }
  }
}

TEST(RecordsTwoWriters, NeitherLosesTheOthersSolutions) {
  test::TempWorkDir dir;
  ASSERT_TRUE(RecordsDatabase::open("records.db").isOk());  // both find the tables made
  std::atomic<int> ready{0};
  std::vector<std::string> failures[2];
  std::thread first(writeSolutions, 0, std::ref(ready), std::ref(failures[0]));
  std::thread second(writeSolutions, 1, std::ref(ready), std::ref(failures[1]));
  first.join();
  second.join();
  for (int who = 0; who < 2; ++who) {
    EXPECT_TRUE(failures[who].empty()) << "writer " << who << " failed " << failures[who].size()
                                       << " times, first: " << failures[who].front();
  }

  auto database = RecordsDatabase::open("records.db");
  ASSERT_TRUE(database.isOk()) << database.message();
  const auto all = database.value().records("");
  ASSERT_TRUE(all.isOk()) << all.message();
  EXPECT_EQ(all.value().size(), 1u + 2 * kSolutionsEach) << "every level of its own is recorded";
  const auto shared = database.value().record(keyOf(1));
  ASSERT_TRUE(shared.isOk() && shared.value()) << shared.message();
  const int best = kFirstMoves - 1 - 2 * (kSolutionsEach - 1);  // writer 1's last
  EXPECT_EQ(shared.value()->bestByMoves, solutionWith(best, best / 2));
  EXPECT_EQ(shared.value()->bestByPushes, solutionWith(best, best / 2));
}

}  // namespace
}  // namespace kratovan
