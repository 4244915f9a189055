// The movie panel on its own, with a key handling that makes each synthesized
// key a move of the history and a host that counts the starts of the level
// shown: the beat of continuous play and its speed-up, steps forward as
// synthesized keys of the movie's entries and back as undo, back to the start
// through the host, the solution's start interval, and a solution too long
// for the history refused with nothing changed.
#include "session/movie_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/key_codes.h"
#include "game/rules.h"
#include "session/board_presses.h"
#include "session/movie_timer.h"
#include "session/play_history.h"
#include "session/player_work.h"
#include "session/solver_assistance.h"
#include "support/board_text.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

const std::vector<std::string> kCorridor = {
    "########",
    "#@$   .#",
    "########",
};

class Host : public KeyHandling, public MovieHost {
 public:
  explicit Host(GameState& state) : state_(state) {}
  Status synthesizedKey(int key) override {
    keys.push_back(key);
    if (history && state_.gameActive) history->move(key);
    return Status::ok();
  }
  bool stopping() const override { return false; }
  int shownLevel() const override { return 1; }
  Status startShownLevel() override {
    ++starts;
    return Status::ok();
  }
  void showRunningLevel() override { ++runningShown; }

  PlayHistory* history = nullptr;
  std::vector<int> keys;
  int starts = 0;
  int runningShown = 0;

 private:
  GameState& state_;
};

struct Panel {
  test::TempWorkDir dir;
  std::unique_ptr<GameState> state = std::make_unique<GameState>(test::stateFromRows(kCorridor));
  test::RecordingSessionView view;
  Host host{*state};
  PlayerWork work{"records.db"};
  SolverAssistance solver{view};
  BoardPresses board{*state, view, host, solver};
  PlayHistory history{*state, view, work, solver, board.selection()};
  MoviePanel movie{*state, view, work, history, solver, board, host, host};

  Panel() {
    host.history = &history;
    history.levelLoaded("Author", "Corridor");
  }
  // A movie of count pushes right on the panel, at its start.
  void loadPushes(int count) {
    for (int step = 1; step <= count; ++step) state->moveHistory.set(step, 7);  // a push right
    state->movieLength = count;
    state->moviePos = 0;
    state->movieMode = true;
    state->gameActive = false;
  }
};

TEST(MoviePanel, EachFurtherPressOfPlaySpeedsTheBeatUpToItsFastest) {
  struct Case {
    int presses;
    int interval;
  };
  for (const Case c : {Case{1, 200}, Case{2, 170}, Case{6, 50}, Case{7, 20}, Case{9, 20}}) {
    Panel p;
    for (int i = 0; i < c.presses; ++i) p.movie.pressButton(MovieButton::Play);
    EXPECT_TRUE(p.view.movieTimerRunning) << c.presses;
    EXPECT_EQ(p.view.movieTimerInterval, c.interval) << c.presses;
    EXPECT_TRUE(p.state->moviePlaying);
  }
  Panel p;
  p.movie.pressButton(MovieButton::Play);
  p.movie.pressButton(MovieButton::Stop);
  EXPECT_FALSE(p.view.movieTimerRunning);
  EXPECT_FALSE(p.state->moviePlaying);
  // Play after a stop starts again at the first interval.
  p.movie.pressButton(MovieButton::Play);
  p.movie.pressButton(MovieButton::Play);
  EXPECT_EQ(p.view.movieTimerInterval, kMovieTimerStart - kMovieTimerSpeedUp);
}

TEST(MoviePanel, StepsGoForwardAsSynthesizedKeysAndBackAsUndo) {
  Panel p;
  p.loadPushes(3);
  p.movie.pressButton(MovieButton::Forward);
  p.movie.pressButton(MovieButton::Forward);
  EXPECT_EQ(p.host.keys, (std::vector<int>{KeyRight, KeyRight}));
  EXPECT_EQ(p.state->moviePos, 2);
  EXPECT_EQ(p.state->stepCount, 2);
  EXPECT_FALSE(p.state->gameActive);  // on only while the step is made
  p.movie.pressButton(MovieButton::Back);
  EXPECT_EQ(p.state->moviePos, 1);
  EXPECT_EQ(p.state->stepCount, 1);
  // Ten forward stop at the movie's end.
  p.movie.pressButton(MovieButton::TenForward);
  EXPECT_EQ(p.state->moviePos, 3);
  EXPECT_EQ(p.host.keys.size(), 4u);
  // The beat steps forward while playing, and stops the timer once stopped.
  p.state->moviePlaying = false;
  p.view.movieTimerRunning = true;
  p.movie.tick();
  EXPECT_FALSE(p.view.movieTimerRunning);
  // Back to the start restarts the level shown through the session.
  p.movie.pressButton(MovieButton::BackToStart);
  EXPECT_EQ(p.host.starts, 1);
  EXPECT_EQ(p.state->moviePos, 0);
  EXPECT_EQ(p.state->stepCount, 0);
}

TEST(MoviePanel, ASolutionStartsAtTheIntervalSetWhenItIsOneOfPlays) {
  struct Case {
    int set;
    int starts;
  };
  for (const Case c : {Case{170, 170}, Case{20, 20}, Case{200, 200}, Case{100, 200}, Case{0, 200}, Case{230, 200}}) {
    Panel p;
    p.movie.setSolutionPlayInterval(c.set);
    p.state->moveHistory.set(1, 7);
    p.history.move(KeyRight);
    p.movie.playSolution({7, 7});
    EXPECT_EQ(p.view.movieTimerInterval, c.starts) << c.set;
    EXPECT_TRUE(p.state->movieMode);
    EXPECT_EQ(p.state->moviePos, 1);
    EXPECT_EQ(p.state->movieLength, 3);
    EXPECT_EQ(p.host.runningShown, 1);
  }
}

TEST(MoviePanel, ASolutionTooLongForTheHistoryChangesNothing) {
  Panel p;
  const std::vector<std::uint16_t> moves(static_cast<std::size_t>(historyCapacity(p.state->board)) + 1, 7);
  p.movie.playSolution(moves);
  ASSERT_EQ(p.view.calls.size(), 1u);
  EXPECT_EQ(p.view.calls[0].rfind("solver-message=", 0), 0u);
  EXPECT_FALSE(p.state->movieMode);
  EXPECT_FALSE(p.view.movieTimerRunning);
  EXPECT_EQ(p.host.runningShown, 0);
}

}  // namespace
}  // namespace kratovan
