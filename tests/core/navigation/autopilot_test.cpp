// The autopilot on a driver that records its keys and hands them to the rules:
// the open room's push sequence key by key, walks, walks that cannot end, the
// pushing side out of reach, and stopping.
#include "navigation/autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "game/rules.h"
#include "navigation_boards.h"

namespace kratovan {
namespace {

// Sends every key to moveKeeper (only while movesKeeper is set, as the key
// handling does only while a level runs) and counts the pauses.
class RecordingDriver : public AutopilotDriver {
 public:
  explicit RecordingDriver(GameState& state) : state_(state) {}

  std::vector<int> keys;
  int pauses = 0;
  bool movesKeeper = true;
  bool stop = false;
  std::function<void()> afterKey;

  Status sendKey(int key) override {
    keys.push_back(key);
    SilentView view;
    if (movesKeeper) moveKeeper(state_, key, view);
    if (afterKey) afterKey();
    return Status::ok();
  }
  void pause() override { ++pauses; }
  bool stopping() const override { return stop; }

 private:
  GameState& state_;
};

// The open room: walls on the outer ring, the box at (5, 5), the keeper at (5, 7).
GameState openRoom() {
  GameState state;
  state.board = test::ringRoom();
  cellAt(state.board, 5, 5) = CellBox;
  state.playerX = 5;
  state.playerY = 7;
  return state;
}

struct Scene {
  GameState state = openRoom();
  std::unique_ptr<WalkMap> map = std::make_unique<WalkMap>();
  std::unique_ptr<PushPlanner> planner = std::make_unique<PushPlanner>();
  RecordingDriver driver{state};

  void select(int x, int y) { planPushes(*planner, state.board, x, y, state.playerX, state.playerY); }
};

TEST(Autopilot, ABoxCrossesALargeBoardOnItsCheapestWay) {
  // A 64 x 40 room: the box from the middle to cells near the far walls and
  // corners, each in as many keys as the planner's cost says. The goal on the
  // right wall keeps that wall's line alive; the top wall's line and the
  // corners are dead.
  struct Target {
    int x, y;
    bool alive;
  };
  const Target targets[] = {{61, 3, true}, {3, 38, true}, {62, 21, true}, {63, 20, true},
                            {33, 2, false}, {2, 39, false}, {63, 39, false}};
  for (const Target t : targets) {
    SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
    GameState state;
    state.board.reset(64, 40);
    for (int x = 1; x <= 64; ++x) cellAt(state.board, x, 1) = cellAt(state.board, x, 40) = CellWall;
    for (int y = 1; y <= 40; ++y) cellAt(state.board, 1, y) = cellAt(state.board, 64, y) = CellWall;
    cellAt(state.board, 32, 20) = CellBox;
    cellAt(state.board, 63, 30) = CellGoal;
    state.playerX = 32;
    state.playerY = 22;
    auto planner = std::make_unique<PushPlanner>();
    auto map = std::make_unique<WalkMap>();
    planPushes(*planner, state.board, 32, 20, 32, 22);
    ASSERT_EQ(isPushTarget(*planner, t.x, t.y), t.alive);
    if (!t.alive) continue;
    std::int32_t cost = kNoWayCost;
    for (int side = NavUp; side <= NavRight; ++side) {
      const SideEntry& entry = sideEntry(*planner, t.x, t.y, side);
      if (entry.pass > 0) cost = std::min(cost, entry.cost);
    }
    RecordingDriver driver(state);
    ASSERT_TRUE(autoPush(state, *map, *planner, driver, t.x, t.y).isOk());
    EXPECT_EQ(cellAt(state.board, t.x, t.y), CellBox);
    EXPECT_EQ(state.stepCount, cost - 1);
    EXPECT_EQ(static_cast<int>(driver.keys.size()), cost - 1);
    EXPECT_EQ(state.pushCount, std::abs(t.x - 32) + std::abs(t.y - 20));
    EXPECT_FALSE(state.autopilotBusy);
  }
}

TEST(Autopilot, OpenRoomPushSequenceSendsTheStepThenTwoPushes) {
  Scene s;
  // A goal in the far corner, as a level needs one not to be solved at once,
  // changes none of the entries on the box's way up.
  cellAt(s.state.board, 14, 14) = CellGoal;
  s.select(5, 5);
  auto without = std::make_unique<PushPlanner>();
  const GameState room = openRoom();
  planPushes(*without, room.board, 5, 5, 5, 7);
  EXPECT_EQ(sideEntry(*s.planner, 5, 3, NavDown), (SideEntry{3, 4}));
  for (int y = 3; y <= 5; ++y) {
    for (int side = NavUp; side <= NavRight; ++side) {
      EXPECT_EQ(sideEntry(*s.planner, 5, y, side), sideEntry(*without, 5, y, side));
    }
  }
  EXPECT_TRUE(autoPush(s.state, *s.map, *s.planner, s.driver, 5, 3).isOk());
  EXPECT_EQ(s.driver.keys, (std::vector<int>{KeyUp, KeyUp, KeyUp}));
  EXPECT_EQ(s.driver.pauses, 3);
  EXPECT_EQ(s.state.stepCount, 3);
  EXPECT_EQ(s.state.pushCount, 2);
  EXPECT_EQ(cellAt(s.state.board, 5, 3), CellBox);
  EXPECT_FALSE(s.state.autopilotBusy);
}

TEST(Autopilot, WalksFollowAShortestWalkAndEndAsAsked) {
  Scene s;
  EXPECT_TRUE(autoWalk(s.state, *s.map, s.driver, 2, 7, true).isOk());
  EXPECT_EQ(s.driver.keys, (std::vector<int>{KeyLeft, KeyLeft, KeyLeft}));
  EXPECT_EQ(s.state.playerX, 2);
  EXPECT_TRUE(s.state.autopilotBusy);  // keepBusy
  // A walk to the keeper's own cell sends no key.
  EXPECT_TRUE(autoWalk(s.state, *s.map, s.driver, 2, 7, false).isOk());
  EXPECT_EQ(s.driver.keys.size(), 3u);
  EXPECT_FALSE(s.state.autopilotBusy);
  // No way to the target: the lock is cleared and no key is sent.
  EXPECT_TRUE(autoWalk(s.state, *s.map, s.driver, 1, 1, true).isOk());
  EXPECT_EQ(s.driver.keys.size(), 3u);
  EXPECT_TRUE(s.state.autopilotBusy);  // ends as keepBusy all the same
}

TEST(Autopilot, AWalkWhoseKeysMoveNothingEndsAfterOneKey) {
  Scene s;
  s.driver.movesKeeper = false;  // no level running
  EXPECT_TRUE(autoWalk(s.state, *s.map, s.driver, 9, 7, false).isOk());
  EXPECT_EQ(s.driver.keys.size(), 1u);
  EXPECT_FALSE(s.state.autopilotBusy);
  s.select(5, 5);
  s.driver.keys.clear();
  EXPECT_TRUE(autoPush(s.state, *s.map, *s.planner, s.driver, 5, 3).isOk());
  EXPECT_EQ(s.driver.keys.size(), 1u);  // the first step; no push from the wrong cell
  EXPECT_EQ(cellAt(s.state.board, 5, 5), CellBox);
}

TEST(Autopilot, ASequenceEndsWhereTheKeeperCannotReachThePushingSide) {
  Scene s;
  // (4, 4) is closed in by three walls and, once the box stands on (5, 4), by it.
  for (const auto& [x, y] : {std::pair{3, 4}, {4, 3}, {4, 5}}) cellAt(s.state.board, x, y) = CellWall;
  s.select(5, 5);
  // Entries written by hand, for a way the planner does not produce on the boards
  // tried: push up from (5, 6), then push right from (4, 4), which the keeper
  // cannot reach once the box stands on (5, 4).
  s.planner->sideEntries.fill({});
  sideEntry(*s.planner, 5, 5, NavDown) = {1, 1};
  sideEntry(*s.planner, 5, 4, NavDown) = {2, 3};
  sideEntry(*s.planner, 6, 4, NavLeft) = {3, 5};
  EXPECT_TRUE(autoPush(s.state, *s.map, *s.planner, s.driver, 6, 4).isOk());
  EXPECT_EQ(s.driver.keys, (std::vector<int>{KeyUp, KeyUp}));  // no push key from the wrong cell
  EXPECT_EQ(s.state.stepCount, 2);
  EXPECT_EQ(s.state.pushCount, 1);
  EXPECT_EQ(s.state.playerX, 5);
  EXPECT_EQ(s.state.playerY, 5);
  EXPECT_EQ(cellAt(s.state.board, 5, 4), CellBox);
  EXPECT_FALSE(s.state.autopilotBusy);
}

TEST(Autopilot, ClearingTheLockOrStoppingEndsASequence) {
  Scene s;
  s.select(5, 5);
  // The completion clears the lock after the solving push.
  s.driver.afterKey = [&] {
    if (s.driver.keys.size() == 2) s.state.autopilotBusy = false;
  };
  EXPECT_TRUE(autoPush(s.state, *s.map, *s.planner, s.driver, 5, 3).isOk());
  EXPECT_EQ(s.driver.keys.size(), 2u);
  Scene t;
  t.driver.afterKey = [&] { t.driver.stop = t.driver.keys.size() == 2; };
  EXPECT_TRUE(autoWalk(t.state, *t.map, t.driver, 12, 7, false).isOk());
  EXPECT_EQ(t.driver.keys.size(), 2u);
  EXPECT_EQ(t.state.playerX, 7);
  EXPECT_FALSE(t.state.autopilotBusy);
}

TEST(Autopilot, AnErrorOfTheKeyHandlingEndsTheSequenceAndComesBack) {
  struct FailingDriver : AutopilotDriver {
    int keys = 0;
    Status sendKey(int) override {
      ++keys;
      return Status::ioError("cannot read");
    }
    void pause() override {}
    bool stopping() const override { return false; }
  } driver;
  Scene s;
  s.select(5, 5);
  const Status status = autoPush(s.state, *s.map, *s.planner, driver, 5, 3);
  EXPECT_EQ(status.message(), "cannot read");
  EXPECT_EQ(driver.keys, 1);
  EXPECT_FALSE(s.state.autopilotBusy);
}

}  // namespace
}  // namespace kratovan
