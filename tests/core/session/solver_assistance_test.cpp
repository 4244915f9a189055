// SolverAssistance on its own, with a recording view and positions drawn as
// text: the deadlock marks and the warning's sound, a lost position told at
// once without a search, the states in which S and H do nothing, a search whose
// result is shown only for the position it searched, a hint marked and taken
// once, the messages of a search that finds nothing to play, and cancel, which
// stops the timer and shows nothing. The searches run on tiny levels with
// short limits; tick is polled as the window's timer does.
#include "session/solver_assistance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "game/rules.h"
#include "support/board_text.h"
#include "support/recording_view.h"

namespace kratovan {

namespace {

using Codes = std::vector<std::uint16_t>;
using Rows = std::vector<std::string>;

const Rows kTwoPushes = {"######", "#@$ .#", "######"};
const Rows kTwoBoxes = {"#######", "#@ $ .#", "#  $ .#", "#######"};
// The box stands in a corner from the start.
const Rows kCorner = {"#####", "#$  #", "# @.#", "#####"};
// A box near the left wall: a push left loses the position.
const Rows kWide = {"#######", "#     #", "# $@  #", "#    .#", "#######"};
// Both boxes can only be pushed up, into a row the keeper never enters: only a
// search finds that no goal can be reached.
const Rows kSealedRow = {"#######", "#.   .#", "##$#$##", "#  @  #", "#######"};
const Rows kSolved = {"#####", "#@ *#", "#####"};

// A level the solver takes far longer than any test on.
Rows slowLevel() {
  std::ifstream in(std::string(KRATOVAN_SOURCE_DIR) + "/levels/grigrspecial/0026.sok");
  Rows rows;
  for (std::string line; std::getline(in, line) && line.rfind("Author:", 0) != 0;) rows.push_back(line);
  EXPECT_FALSE(rows.empty());
  return rows;
}

// A level as it started, and the position on the board now.
struct Play {
  PackLevel level;
  GameState state;

  explicit Play(const Rows& rows) : state(test::stateFromRows(rows)) {
    level.board = state.board;
    level.keeperX = state.playerX;
    level.keeperY = state.playerY;
    state.packName = "test";
    state.levelNumber = "1";
  }
  void move(int key) {
    SilentView silent;
    ASSERT_TRUE(isAccepted(moveKeeper(state, key, silent).outcome)) << key;
  }
};

struct Assistance {
  test::RecordingSessionView view;
  SolverAssistance solver{view};

  Assistance() {
    SolverLimits limits;
    limits.seconds = 10;
    solver.setLimits(limits, limits);
  }
  // Polls the search as the window's timer does until it ends (at most 10 s);
  // the solution it gave, if any.
  std::optional<Codes> finish(const GameState& state, bool deliver = true) {
    std::optional<Codes> found;
    for (int i = 0; i < 2000 && solver.searching(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const auto ticked = solver.tick(state, deliver);
      EXPECT_TRUE(ticked.isOk()) << ticked.message();
      if (ticked.isOk() && ticked.value()) found = ticked.value();
    }
    EXPECT_FALSE(solver.searching()) << "the search did not end in time";
    return found;
  }
};

// Cells as "(x,y) (x,y)".
std::string cellsText(const std::vector<BoardCell>& cells) {
  std::string text;
  for (const BoardCell& c : cells) {
    text += (text.empty() ? "(" : " (") + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
  }
  return text;
}

bool solves(const Play& play, const Codes& moves) {
  GameState copy = play.state;
  SilentView silent;
  bool solved = false;
  for (std::uint16_t code : moves) solved = moveKeeper(copy, keyOfMoveCode(code), silent).solved;
  return solved;
}

TEST(SolverAssistance, MarksShowTheBoxesThatMakeThePositionLost) {
  const struct Case {
    const char* name;
    Rows rows;
    std::vector<int> keys;  // moves made from the start
    bool titleShown;
    std::vector<BoardCell> dead;
  } cases[] = {
      {"a box in a corner from the start", kCorner, {}, false, {{2, 2}}},
      {"a solvable start", kWide, {}, false, {}},
      {"a box pushed against a wall", kWide, {KeyLeft}, false, {{2, 3}}},
      {"and walked around it", kWide, {KeyLeft, KeyDown, KeyLeft}, false, {{2, 3}}},
      {"a push that keeps it solvable", kWide, {KeyUp, KeyRight, KeyDown}, false, {}},
      {"the title screen shows none", kCorner, {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Assistance a;
    Play play(c.rows);
    for (int key : c.keys) play.move(key);
    play.state.titleShown = c.titleShown;
    const BoardMarks marks = a.solver.marks(play.level, play.state);
    EXPECT_EQ(cellsText(marks.deadBoxes), cellsText(c.dead));
    EXPECT_EQ(a.solver.lost(play.level, play.state), !c.dead.empty());
    EXPECT_FALSE(marks.hintBox.has_value());
  }
}

TEST(SolverAssistance, TheWarningSoundsOnlyForAPushThatLosesThePosition) {
  const struct Case {
    const char* name;
    std::vector<int> keys;
    bool lostBefore;
    bool movieMode;
    bool sound;
  } cases[] = {
      {"the push that loses it", {KeyLeft}, false, false, true},
      {"lost already", {KeyLeft}, true, false, false},
      {"a movie playing", {KeyLeft}, false, true, false},
      {"still solvable", {KeyRight}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Assistance a;
    Play play(kWide);
    for (int key : c.keys) play.move(key);
    play.state.movieMode = c.movieMode;
    a.solver.warnOfDeadlock(play.level, play.state, c.lostBefore);
    EXPECT_EQ(a.view.count("deadlock-sound"), c.sound ? 1 : 0);
    EXPECT_EQ(a.view.calls.size(), c.sound ? 1u : 0u);
  }
}

TEST(SolverAssistance, StartOnALostPositionTellsWhyWithoutASearch) {
  for (const bool hint : {false, true}) {
    SCOPED_TRACE(hint ? "hint" : "solve");
    Assistance a;
    Play play(kCorner);
    ASSERT_TRUE(a.solver.start(hint ? SearchKind::Hint : SearchKind::Solve, play.level, play.state).isOk());
    EXPECT_FALSE(a.solver.searching());
    EXPECT_EQ(a.view.solverMessages(),
              std::vector<std::string>{std::string(hint ? "No hint: this position cannot be solved: "
                                                        : "This position cannot be solved: ") +
                                       "a marked box stands where no push can bring it to a goal. Take back moves "
                                       "(Backspace) until the marks are gone."});
    EXPECT_EQ(a.view.count("solver-timer"), 0);
    EXPECT_FALSE(a.view.progress.has_value());
  }
}

TEST(SolverAssistance, StartDoesNothingWhileNoMoveCanBeMade) {
  const struct Case {
    const char* name;
    std::function<void(GameState&)> set;
  } cases[] = {
      {"no level running", [](GameState& s) { s.gameActive = false; }},
      {"the movie panel", [](GameState& s) { s.movieMode = true; }},
      {"the autopilot busy", [](GameState& s) { s.autopilotBusy = true; }},
  };
  for (const Case& c : cases) {
    for (const bool hint : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (hint ? ", hint" : ", solve"));
      Assistance a;
      Play play(kTwoPushes);
      c.set(play.state);
      EXPECT_TRUE(a.solver.start(hint ? SearchKind::Hint : SearchKind::Solve, play.level, play.state).isOk());
      EXPECT_FALSE(a.solver.searching());
      EXPECT_TRUE(a.view.calls.empty());
      EXPECT_EQ(a.solver.takeHint(play.state), std::nullopt);
    }
  }
}

TEST(SolverAssistance, ABoardTheSolverRefusesIsAnError) {
  Assistance a;
  Play play(kTwoPushes);
  play.state.playerX = 0;  // the keeper off the board
  const Status refused = a.solver.start(SearchKind::Solve, play.level, play.state);
  EXPECT_FALSE(refused.isOk());
  EXPECT_FALSE(a.solver.searching());
  EXPECT_EQ(a.view.count("solver-timer"), 0);
}

TEST(SolverAssistance, ASolutionIsGivenOnlyForThePositionSearched) {
  const struct Case {
    const char* name;
    std::function<void(Play&)> meanwhile;  // what happens while the search runs
    bool deliver;
    bool given;
  } cases[] = {
      {"the same position", [](Play&) {}, true, true},
      {"a walk away", [](Play& p) { p.move(KeyRight); }, true, false},
      {"another level running", [](Play& p) { p.state.levelNumber = "2"; }, true, false},
      {"the same board of another collection", [](Play& p) { p.state.packName = "other"; }, true, false},
      {"the movie panel", [](Play& p) { p.state.movieMode = true; }, true, false},
      {"the level ended", [](Play& p) { p.state.gameActive = false; }, true, false},
      {"nothing to be shown", [](Play&) {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Assistance a;
    Play play(kWide);
    play.move(KeyRight);  // a walk first: the search starts from the position on the board
    ASSERT_TRUE(a.solver.start(SearchKind::Solve, play.level, play.state).isOk());
    ASSERT_TRUE(a.solver.searching());
    EXPECT_EQ(a.view.count("solver-timer"), 1);
    ASSERT_TRUE(a.view.progress.has_value());
    EXPECT_FALSE(a.view.progress->hint);
    const Play searched = play;
    c.meanwhile(play);
    const std::optional<Codes> found = a.finish(play.state, c.deliver);
    EXPECT_EQ(found.has_value(), c.given);
    if (found) {
      EXPECT_TRUE(solves(searched, *found));
    }
    EXPECT_TRUE(a.view.solverMessages().empty());
    EXPECT_EQ(a.view.count("stop-solver-timer"), 1);
    EXPECT_FALSE(a.view.progress.has_value());
    // The search is over: a later beat gives nothing.
    EXPECT_EQ(a.solver.tick(searched.state, true).value(), std::nullopt);
  }
}

// A walk away and back leaves the board and the keeper as they were searched:
// the same position, whatever happened in between.
TEST(SolverAssistance, APositionLeftAndComeBackToIsTheSamePosition) {
  Assistance a;
  Play play(kWide);
  ASSERT_TRUE(a.solver.start(SearchKind::Solve, play.level, play.state).isOk());
  play.move(KeyRight);
  play.move(KeyLeft);
  const std::optional<Codes> found = a.finish(play.state);
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(solves(play, *found));
}

TEST(SolverAssistance, AHintMarksItsBoxAndTargetAndIsTakenOnce) {
  Assistance a;
  Play play(kTwoBoxes);
  ASSERT_TRUE(a.solver.start(SearchKind::Hint, play.level, play.state).isOk());
  EXPECT_TRUE(a.solver.searching());
  EXPECT_FALSE(a.view.progress.has_value());  // a quick hint shows no progress
  EXPECT_EQ(a.finish(play.state), std::nullopt);
  EXPECT_GE(a.view.count("redraw"), 1);
  const BoardMarks marks = a.solver.marks(play.level, play.state);
  ASSERT_TRUE(marks.hintBox && marks.hintTarget);
  const BoardCell box = *marks.hintBox, target = *marks.hintTarget;
  EXPECT_TRUE(isBoxCell(cellAt(play.state.board, box.x, box.y)));
  const int dx = target.x - box.x, dy = target.y - box.y;
  EXPECT_EQ(std::abs(dx) + std::abs(dy), 1);
  // Not on the movie panel, nor for another position.
  Play moved = play;
  moved.move(KeyDown);
  EXPECT_FALSE(a.solver.marks(moved.level, moved.state).hintBox.has_value());
  EXPECT_EQ(a.solver.takeHint(moved.state), std::nullopt);
  GameState movie = play.state;
  movie.movieMode = true;
  EXPECT_FALSE(a.solver.marks(play.level, movie).hintBox.has_value());
  EXPECT_EQ(a.solver.takeHint(movie), std::nullopt);
  // The push: the keeper behind the box, pushing it onto the target; once.
  const std::optional<PushStep> push = a.solver.takeHint(play.state);
  ASSERT_TRUE(push.has_value());
  EXPECT_EQ(push->keeperX, box.x - dx);
  EXPECT_EQ(push->keeperY, box.y - dy);
  EXPECT_TRUE(push->isPush());
  EXPECT_EQ(a.solver.takeHint(play.state), std::nullopt);
  EXPECT_FALSE(a.solver.marks(play.level, play.state).hintBox.has_value());
}

TEST(SolverAssistance, ASearchThatFindsNothingToPlaySaysWhy) {
  const struct Case {
    const char* name;
    Rows rows;
    bool hint;
    double seconds;
    const char* message;  // its beginning
  } cases[] = {
      {"solved already", kSolved, false, 10, "There is nothing to solve: no goal is left uncovered."},
      {"sealed off", kSealedRow, false, 10,
       "This position cannot be solved: the solver searched every position that can be reached from here ("},
      {"sealed off, a hint", kSealedRow, true, 10, "No hint: this position cannot be solved: the solver searched"},
      {"the limit", slowLevel(), false, 0.2, "The solver gave up after 0."},
      {"the limit, a hint", slowLevel(), true, 0.2, "No hint: the solver gave up after 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Assistance a;
    SolverLimits limits;
    limits.seconds = c.seconds;
    a.solver.setLimits(limits, limits);
    Play play(c.rows);
    ASSERT_TRUE(a.solver.start(c.hint ? SearchKind::Hint : SearchKind::Solve, play.level, play.state).isOk());
    EXPECT_EQ(a.finish(play.state), std::nullopt);
    const std::vector<std::string> messages = a.view.solverMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
    EXPECT_FALSE(a.solver.marks(play.level, play.state).hintBox.has_value());
  }
}

// A solved position asks no hint: there is no push left to suggest.
TEST(SolverAssistance, AHintOnASolvedPositionShowsNothing) {
  Assistance a;
  Play play(kSolved);
  ASSERT_TRUE(a.solver.start(SearchKind::Hint, play.level, play.state).isOk());
  a.finish(play.state);
  EXPECT_TRUE(a.view.solverMessages().empty());
  EXPECT_FALSE(a.solver.marks(play.level, play.state).hintBox.has_value());
}

TEST(SolverAssistance, CancelStopsTheSearchAndTheTimerAndShowsNothing) {
  Assistance a;
  SolverLimits limits;  // the game's own limits: the search would run for a minute
  limits.seconds = kGameSolveSeconds;
  a.solver.setLimits(limits, limits);
  Play play(slowLevel());
  ASSERT_TRUE(a.solver.start(SearchKind::Solve, play.level, play.state).isOk());
  ASSERT_TRUE(a.solver.searching());
  // A beat while it runs shows its progress and gives nothing.
  EXPECT_EQ(a.solver.tick(play.state, true).value(), std::nullopt);
  EXPECT_TRUE(a.view.solverTimerRunning);
  ASSERT_TRUE(a.view.progress.has_value());
  // S again while it runs starts nothing new.
  ASSERT_TRUE(a.solver.start(SearchKind::Solve, play.level, play.state).isOk());
  EXPECT_EQ(a.view.count("solver-timer"), 1);

  a.solver.cancel();
  EXPECT_FALSE(a.solver.searching());
  EXPECT_FALSE(a.view.solverTimerRunning);
  EXPECT_EQ(a.view.count("stop-solver-timer"), 1);
  EXPECT_FALSE(a.view.progress.has_value());
  EXPECT_EQ(a.solver.tick(play.state, true).value(), std::nullopt);
  EXPECT_TRUE(a.view.solverMessages().empty());
  // Nothing to cancel: nothing happens.
  a.view.calls.clear();
  a.solver.cancel();
  EXPECT_TRUE(a.view.calls.empty());
}

}  // namespace
}  // namespace kratovan
