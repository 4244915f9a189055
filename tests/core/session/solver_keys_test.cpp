// The solver's keys on their own, with a key handling that makes each
// synthesized key a move of the history: a solution S finds plays in the movie
// panel at the timer's beat (and not once the front end is closing), a second
// H makes the hint's push, and O asks for a solved level first and does
// nothing on the title screen, the movie panel or during a sequence.
#include "session/solver_keys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "session/board_presses.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/player_work.h"
#include "session/solver_assistance.h"
#include "support/board_text.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

const std::vector<std::string> kTwoPushes = {
    "#######",
    "#@$  .#",  // three pushes right
    "#######",
};

class Host : public KeyHandling, public MovieHost {
 public:
  Status synthesizedKey(int key) override {
    history->move(key);
    return Status::ok();
  }
  bool stopping() const override { return false; }
  int shownLevel() const override { return 1; }
  Status startShownLevel() override { return Status::ok(); }
  void showRunningLevel() override {}
  PlayHistory* history = nullptr;
};

struct Keys {
  test::TempWorkDir dir;
  std::unique_ptr<GameState> state = std::make_unique<GameState>(test::stateFromRows(kTwoPushes));
  test::RecordingSessionView view;
  Host host;
  PlayerWork work{"records.db"};
  SolverAssistance solver{view};
  BoardPresses board{*state, view, host, solver};
  PlayHistory history{*state, view, work, solver, board.selection()};
  MoviePanel movie{*state, view, work, history, solver, board, host, host};
  SolverKeys keys{*state, view, work, history, solver, board, movie};

  Keys() {
    host.history = &history;
    history.levelLoaded("", "");
    state->titleShown = false;
    state->gameActive = true;
    SolverLimits limits;
    limits.seconds = 10;
    solver.setLimits(limits, limits);
  }
  // Beats of the solver timer until the search ends (at most 10 s).
  void finish(bool deliver = true) {
    for (int i = 0; i < 2000 && solver.searching(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      keys.tick(deliver);
    }
    ASSERT_FALSE(solver.searching()) << "the search did not end in time";
  }
};

TEST(SolverKeys, ASolutionFoundPlaysInTheMoviePanelUnlessTheFrontEndIsClosing) {
  for (const bool deliver : {true, false}) {
    SCOPED_TRACE(deliver);
    Keys k;
    ASSERT_TRUE(k.keys.solveKey().isOk());
    ASSERT_TRUE(k.solver.searching());
    k.finish(deliver);
    EXPECT_EQ(k.state->movieMode, deliver);
    EXPECT_EQ(k.view.movieTimerRunning, deliver);
    EXPECT_EQ(k.state->movieLength, deliver ? 3 : 0);
    EXPECT_TRUE(k.view.errors().empty());
  }
}

TEST(SolverKeys, ASecondHintKeyMakesTheHintsPush) {
  Keys k;
  const int keeperX = k.state->playerX;
  ASSERT_TRUE(k.keys.hintKey().isOk());
  k.finish();
  EXPECT_EQ(k.state->pushCount, 0);  // the first H only shows the push
  ASSERT_TRUE(k.keys.hintKey().isOk());
  EXPECT_EQ(k.state->pushCount, 1);
  EXPECT_EQ(k.state->playerX, keeperX + 1);
  EXPECT_FALSE(k.solver.searching());
}

TEST(SolverKeys, OptimizeAsksForASolvedLevelAndWaitsForPlay) {
  struct Case {
    const char* name;
    bool titleShown, movieMode, autopilotBusy;
    bool asked;
  };
  for (const Case c : {Case{"playing", false, false, false, true}, Case{"title", true, false, false, false},
                       Case{"movie", false, true, false, false}, Case{"sequence", false, false, true, false}}) {
    SCOPED_TRACE(c.name);
    Keys k;
    k.state->titleShown = c.titleShown;
    k.state->movieMode = c.movieMode;
    k.state->autopilotBusy = c.autopilotBusy;
    ASSERT_TRUE(k.keys.optimizeKey().isOk());
    EXPECT_FALSE(k.solver.searching());
    EXPECT_EQ(k.view.solverMessages().size(), c.asked ? 1u : 0u);
  }
}

}  // namespace
}  // namespace kratovan
