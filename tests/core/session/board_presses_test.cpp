// Board presses on their own, with a key handling that makes each synthesized
// key a move of the rules: a press walks the keeper or selects a box and a
// second press pushes it, a drag acts only from the keeper or the selected box,
// nothing acts on the title screen, the movie panel, during a sequence or once
// closing, and every key sent is followed by one pause of the view.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/key_codes.h"
#include "game/rules.h"
#include "session/board_presses.h"
#include "session/solver_assistance.h"
#include "support/board_text.h"
#include "support/recording_view.h"

namespace kratovan {
namespace {

// The keys the presses send, each made by the rules as the session makes it.
class MovingKeys : public KeyHandling {
 public:
  explicit MovingKeys(GameState& state) : state_(state) {}
  Status synthesizedKey(int key) override {
    keys.push_back(key);
    moveKeeper(state_, key, moves_);
    return Status::ok();
  }
  bool stopping() const override { return closing; }

  std::vector<int> keys;
  bool closing = false;

 private:
  GameState& state_;
  test::RecordingView moves_;
};

// Keeper at (2, 2), a box at (4, 3) that can go right to the goal at (7, 3).
const std::vector<std::string> kRoom = {
    "########",
    "#@     #",
    "#  $  .#",
    "#      #",
    "########",
};

struct Presses {
  std::unique_ptr<GameState> state = std::make_unique<GameState>(test::stateFromRows(kRoom));
  test::RecordingSessionView view;
  MovingKeys keys{*state};
  SolverAssistance solver{view};
  BoardPresses board{*state, view, keys, solver};
};

TEST(BoardPresses, APressWalksTheKeeperAlongAShortestWayWithAPauseAfterEachKey) {
  Presses p;
  ASSERT_TRUE(p.board.press(BoardCell{4, 2}).isOk());
  EXPECT_EQ(p.keys.keys, (std::vector<int>{KeyRight, KeyRight}));
  EXPECT_EQ(p.view.pauses, 2);
  EXPECT_EQ(p.state->playerX, 4);
  EXPECT_EQ(p.state->playerY, 2);
  EXPECT_FALSE(p.board.selectedBox());
  EXPECT_FALSE(p.state->autopilotBusy);
}

TEST(BoardPresses, APressOnABoxSelectsItAndAPressOnATargetPushesItThere) {
  Presses p;
  ASSERT_TRUE(p.board.press(BoardCell{4, 3}).isOk());
  EXPECT_TRUE(p.keys.keys.empty());
  EXPECT_EQ(p.board.selectedBox(), (BoardCell{4, 3}));
  EXPECT_TRUE(p.board.isPushTarget(7, 3));
  EXPECT_FALSE(p.board.isPushTarget(1, 3));  // a wall
  EXPECT_EQ(p.view.calls, (std::vector<std::string>{"redraw"}));

  ASSERT_TRUE(p.board.press(BoardCell{7, 3}).isOk());
  EXPECT_EQ(cellAt(p.state->board, 7, 3), CellBoxOnGoal);
  EXPECT_EQ(p.state->playerX, 6);
  EXPECT_EQ(p.state->playerY, 3);
  EXPECT_EQ(p.view.pauses, static_cast<int>(p.keys.keys.size()));

  // A press on a cell without a box clears the selection.
  p.board.selection() = true;
  ASSERT_TRUE(p.board.press(BoardCell{0, 0}).isOk());
  EXPECT_FALSE(p.board.selectedBox());
}

TEST(BoardPresses, ADragActsOnlyFromTheKeeperToAFreeCellOrFromTheSelectedBoxToATarget) {
  struct Case {
    const char* name;
    BoardCell from, to;
    bool select;
    int keeperX, keeperY;
  };
  const Case cases[] = {
      {"keeper to a free cell walks", {2, 2}, {2, 4}, false, 2, 4},
      {"keeper to a wall does nothing", {2, 2}, {1, 2}, false, 2, 2},
      {"keeper to a box does nothing", {2, 2}, {4, 3}, false, 2, 2},
      {"from a floor cell does nothing", {3, 2}, {5, 2}, false, 2, 2},
      {"onto itself does nothing", {2, 2}, {2, 2}, false, 2, 2},
      {"selected box to its target pushes", {4, 3}, {7, 3}, true, 6, 3},
      {"an unselected box does nothing", {4, 3}, {7, 3}, false, 2, 2},
  };
  for (const Case& c : cases) {
    Presses p;
    if (c.select) {
      ASSERT_TRUE(p.board.press(c.from).isOk());
    }
    ASSERT_TRUE(p.board.drag(c.from, c.to).isOk()) << c.name;
    EXPECT_EQ(p.state->playerX, c.keeperX) << c.name;
    EXPECT_EQ(p.state->playerY, c.keeperY) << c.name;
  }
}

TEST(BoardPresses, NoKeyIsSentOnTheTitleTheMoviePanelDuringASequenceOrOnceClosing) {
  enum Lock { Title, Movie, Busy, Closing };
  for (Lock lock : {Title, Movie, Busy, Closing}) {
    Presses p;
    p.state->titleShown = lock == Title;
    p.state->movieMode = lock == Movie;
    p.state->autopilotBusy = lock == Busy;
    p.keys.closing = lock == Closing;
    ASSERT_TRUE(p.board.drag(BoardCell{2, 2}, BoardCell{2, 4}).isOk());
    EXPECT_TRUE(p.keys.keys.empty()) << lock;
    if (lock == Closing) {
      // Once closing, a press starts no walk either.
      ASSERT_TRUE(p.board.press(BoardCell{4, 2}).isOk());
      EXPECT_TRUE(p.keys.keys.empty());
      EXPECT_EQ(p.state->playerX, 2);
    }
  }
}

}  // namespace
}  // namespace kratovan
