// Moves by the batch in the session: undo by push takes back one press of the
// push planner, redo by push makes it again, undo and redo all the way keep the
// clock; the solver's solution handed to the game as redo and a solve that
// replays it marked as helped (in this run and after a new start); a resumed
// level replayed to the move the player was at, with a notice.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/key_codes.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

using test::finishSearch;
using test::SessionFixture;
using test::TextLevel;
using Calls = std::vector<std::string>;

// Box A right of the keeper, box B below it; goals far right.
const TextLevel kTwoBoxes = {{"########", "#@$    #", "#  $  .#", "#     .#", "########"}, "T", "Two boxes"};
// One push right solves it after a walk: the solver's solution is "rR".
const TextLevel kStepAway = {{"######", "#@ $.#", "######"}, "T", "Step away"};
// A room where moves can be made without solving.
const TextLevel kRoom = {{"########", "#@ $  .#", "#      #", "########"}, "T", "Room"};

struct Position {
  int x, y, steps, pushes;
  friend bool operator==(const Position&, const Position&) = default;
};

Position positionOf(const GameSession& session) {
  const GameState& s = session.state();
  return {s.playerX, s.playerY, s.stepCount, s.pushCount};
}

// Plays the movie until its timer stops (the solution's end).
void playToTheEnd(SessionFixture& f) {
  for (int i = 0; i < 1000 && f.view.movieTimerRunning; ++i) f.session.tickMovie();
  ASSERT_FALSE(f.view.movieTimerRunning);
}

// --- undo and redo by push and all the way

TEST(SessionHistory, UndoByPushTakesBackOnePressOfThePlanner) {
  SessionFixture f;
  f.openPack({kTwoBoxes});
  f.key(KeyRight);  // A pushed by hand
  f.press(4, 3);    // B selected...
  f.press(6, 3);    // ...and pushed two cells: a walk down, two pushes
  ASSERT_EQ(positionOf(f.session), (Position{5, 3, 4, 3}));
  f.view.calls.clear();

  f.key(KeyUndoPush);
  EXPECT_EQ(positionOf(f.session), (Position{3, 2, 1, 1}));
  EXPECT_EQ(f.cell(4, 3), CellBox);
  EXPECT_EQ(f.cell(4, 2), CellBox);
  // One batch: the board drawn once, the counters written once, one sound.
  EXPECT_EQ(f.view.calls, (Calls{"steps=1", "pushes=1", "msteps=1", "mpushes=1", "redraw", "undo-sound"}));

  f.view.calls.clear();
  f.key(KeyRedoPush);
  EXPECT_EQ(positionOf(f.session), (Position{5, 3, 4, 3}));
  EXPECT_EQ(f.cell(6, 3), CellBox);
  EXPECT_EQ(f.view.calls, (Calls{"redraw", "steps=4", "pushes=3", "msteps=4", "mpushes=3"}));

  f.key(KeyUndoPush);
  f.key(KeyUndoPush);
  EXPECT_EQ(positionOf(f.session), (Position{2, 2, 0, 0}));
  f.key(KeyUndoPush);  // nothing left to take back
  EXPECT_EQ(f.state().stepCount, 0);
  f.key(KeyRedoPush);
  EXPECT_EQ(positionOf(f.session), (Position{3, 2, 1, 1}));
}

TEST(SessionHistory, UndoAndRedoAllTheWayKeepTheClockAndTheAttempt) {
  SessionFixture f;
  f.openPack({kRoom});
  for (int key : {KeyRight, KeyRight, KeyDown, KeyRight}) f.key(key);
  for (int i = 0; i < 3; ++i) f.session.tickClock();
  f.view.calls.clear();

  f.key(KeyUndoAll);
  EXPECT_EQ(positionOf(f.session), (Position{2, 2, 0, 0}));
  EXPECT_EQ(f.state().elapsedSeconds, 3);
  EXPECT_EQ(f.view.count("level-starting"), 0);
  EXPECT_EQ(f.view.count("start-clock"), 0);
  EXPECT_TRUE(f.state().gameActive);
  f.session.tickClock();
  EXPECT_EQ(f.view.shown["time"], "00:00:04");

  f.key(KeyRedoAll);
  EXPECT_EQ(positionOf(f.session), (Position{5, 3, 4, 1}));
  EXPECT_EQ(f.cell(5, 2), CellBox);
  // A new move in the middle ends what redo all reaches.
  f.key(KeyUndoAll);
  f.key(KeyDown);
  f.key(KeyRedoAll);
  EXPECT_EQ(positionOf(f.session), (Position{2, 3, 1, 0}));
}

TEST(SessionHistory, RedoAllThatSolvesCompletesTheLevel) {
  SessionFixture f;
  f.openPack({kStepAway});
  f.key(KeyRight);
  f.key(KeyUndoAll);
  f.key(KeyRight);
  f.key(KeyRight);  // solved
  ASSERT_EQ(f.view.count("save-question=1/2/0"), 1);
  f.key(KeyEnter);
  f.key(KeyRedoAll);
  EXPECT_EQ(f.view.count("save-question=1/2/0"), 2);
  EXPECT_FALSE(f.state().gameActive);
}

TEST(SessionHistory, TheBatchKeysWaitOnTheMoviePanel) {
  SessionFixture f;
  f.openPack({kRoom});
  f.key(KeyRight);
  f.key(KeyRight);
  f.session.switchPanel(Panel::Movie);
  for (int key : {KeyUndoPush, KeyUndoAll}) f.key(key);
  EXPECT_EQ(f.state().stepCount, 0);  // the level restarted for the (missing) movie, nothing undone
  f.session.switchPanel(Panel::Game);
  f.key(KeyRedoAll);
  EXPECT_EQ(f.state().stepCount, 2);
}

// --- the solver's solution in the player's game

struct SolvedBySolver : SessionFixture {
  SolvedBySolver() {
    openPack({kStepAway, kRoom});
    key(KeyRight);  // the player's own walk
    key(KeyLetterS);
    finishSearch(*this);
  }
};

TEST(SessionHistory, ASolutionWatchedToItsEndIsTheGamesRedoAndAHelpedSolve) {
  SolvedBySolver f;
  EXPECT_EQ(f.view.shown["notice"], "Solution: 1 moves, 1 pushes \u2014 Ctrl+Y plays it in the game");
  playToTheEnd(f);
  EXPECT_EQ(f.cell(5, 2), CellBoxOnGoal);
  EXPECT_NE(f.view.shown["notice"], "") << "the line stays at the movie's end";

  f.session.switchPanel(Panel::Game);
  EXPECT_FALSE(f.view.moviePanel);
  // Where S was pressed: the player's walk made, the solution ahead.
  EXPECT_EQ(positionOf(f.session), (Position{3, 2, 1, 0}));
  EXPECT_EQ(f.cell(4, 2), CellBox);
  EXPECT_TRUE(f.state().gameActive);
  EXPECT_EQ(f.view.shown["steps"], "1");
  f.view.saveAnswer = true;
  f.view.calls.clear();
  f.key(KeyRedo);
  EXPECT_EQ(f.view.count("save-question=1/2/0"), 1);
  EXPECT_EQ(f.view.count("done-sound"), 1);
  EXPECT_EQ(test::readBytes("test/ZEVA0001.MOV"), "37");
  const auto record = test::recordOf(1);
  ASSERT_TRUE(record && record->solved);
  ASSERT_TRUE(record->bestByMoves);
  EXPECT_TRUE(record->bestByMoves->helped);
  EXPECT_EQ(record->bestByMoves->lurd, "rR");
  EXPECT_EQ(f.view.shown["best"], "2/1");
  EXPECT_EQ(f.view.shown["notice"], "");
}

TEST(SessionHistory, BackFromTheMiddleOrTheStartOfTheSolutionTheGameStandsWhereSWasPressed) {
  for (const MovieButton button : {MovieButton::Stop, MovieButton::BackToStart}) {
    SCOPED_TRACE(button == MovieButton::Stop ? "stopped at once" : "back to the start");
    SolvedBySolver f;
    f.session.pressMovieButton(button);
    f.session.switchPanel(Panel::Game);
    EXPECT_EQ(positionOf(f.session), (Position{3, 2, 1, 0}));
    f.key(KeyRedo);
    EXPECT_EQ(f.view.count("save-question=1/2/0"), 1);
  }
}

TEST(SessionHistory, ASolveOfThePlayersOwnIsNotHelped) {
  SolvedBySolver f;
  f.session.switchPanel(Panel::Game);
  f.key(KeyBackspace);
  f.key(KeyRight);  // the player's own move where the solver's lay: the solution is gone
  f.key(KeyRight);
  ASSERT_EQ(f.view.count("save-question=1/2/0"), 1);
  const auto record = test::recordOf(1);
  ASSERT_TRUE(record && record->bestByMoves);
  EXPECT_FALSE(record->bestByMoves->helped);
}

TEST(SessionHistory, ASolutionNeverFinishedIsNotRecorded) {
  SolvedBySolver f;
  playToTheEnd(f);
  f.session.switchPanel(Panel::Game);
  f.key(KeyLetterN);  // the next level; the solution stays in the attempt
  const auto record = test::recordOf(1);
  EXPECT_TRUE(!record || !record->solved);
  EXPECT_EQ(f.view.shown["best"], "");
}

// The solution is the attempt's: a restart, and a new start of the program,
// give it back for redo, and finishing it is still helped.
TEST(SessionHistory, TheSolutionStaysHelpedInTheKeptAttempt) {
  {
    SolvedBySolver f;
    f.session.switchPanel(Panel::Game);
    f.key(KeyEnter);
    f.key(KeyRedoAll);
    ASSERT_EQ(f.view.count("save-question=1/2/0"), 1);
    EXPECT_TRUE(test::recordOf(1)->bestByMoves->helped);
  }
  SolvedBySolver f;
  f.session.switchPanel(Panel::Game);
  f.session.windowClosing();
  test::RecordingSessionView view;
  view.packFile = "test.dat";
  GameSession again(view);
  again.keyDown('A', KeySource::Player);
  again.keyDown(KeyEnter, KeySource::Player);
  again.keyDown(KeyRedoAll, KeySource::Player);
  ASSERT_EQ(view.count("save-question=1/2/0"), 1);
  EXPECT_TRUE(test::recordOf(1)->bestByMoves->helped);
}

// --- resume

TEST(SessionHistory, AResumedLevelOpensAtTheMoveWhereItWasLeft) {
  SessionFixture f;
  f.openPack({kStepAway, kRoom});
  f.startLevel(2);
  for (int key : {KeyRight, KeyRight, KeyDown, KeyRight, KeyRight}) f.key(key);
  for (int i = 0; i < kAttemptKeepSeconds; ++i) f.session.tickClock();  // kept at move 5
  f.key(KeyBackspace);
  f.key(KeyBackspace);  // two moves taken back before stopping, and no move made since
  f.session.windowClosing();
  // The next start of the program: a new session in the same folder.
  test::RecordingSessionView view;
  view.packFile = "test.dat";
  GameSession again(view);
  again.keyDown('A', KeySource::Player);
  EXPECT_EQ(again.state().levelNumber, "2");
  EXPECT_EQ(positionOf(again), (Position{4, 3, 3, 1}));
  EXPECT_EQ(cellAt(again.state().board, 5, 2), CellBox);
  EXPECT_EQ(view.count("notice-moment=Resumed at move 3"), 1);
  EXPECT_EQ(view.shown["steps"], "3");
  again.keyDown(KeyRedoAll, KeySource::Player);
  EXPECT_EQ(positionOf(again), (Position{6, 3, 5, 1}));
  // Enter starts the level fresh, with the attempt kept for redo.
  again.keyDown(KeyEnter, KeySource::Player);
  EXPECT_EQ(positionOf(again), (Position{2, 2, 0, 0}));
  again.keyDown(KeyRedoAll, KeySource::Player);
  EXPECT_EQ(again.state().stepCount, 5);
  EXPECT_EQ(view.errors(), Calls{});
}

TEST(SessionHistory, OnlyTheLevelLastPlayedIsResumedAtItsMove) {
  SessionFixture f;
  f.openPack({kRoom, kRoom});
  f.key(KeyRight);
  f.key(KeyRight);
  f.startLevel(2);  // level 1's attempt is kept; level 2 is the last played
  f.key(KeyDown);
  f.view.calls.clear();
  f.session.choosePack();
  EXPECT_EQ(f.state().levelNumber, "2");
  EXPECT_EQ(f.state().stepCount, 1);
  EXPECT_GE(f.view.count("notice-moment=Resumed at move 1"), 1);
  f.key(KeyHome);  // a level key starts fresh
  EXPECT_EQ(f.state().stepCount, 0);
  f.key(KeyRedoAll);
  EXPECT_EQ(f.state().stepCount, 2);
  // A level left at its start is no resume.
  f.key(KeyUndoAll);
  f.view.calls.clear();
  f.session.choosePack();
  EXPECT_EQ(f.state().levelNumber, "1");
  EXPECT_EQ(f.state().stepCount, 0);
  EXPECT_EQ(f.view.count("notice-moment=Resumed at move 0"), 0);
}

}  // namespace
}  // namespace kratovan
