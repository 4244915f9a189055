// Solve, Hint and the deadlock warning in the session: a solution that plays in
// the movie panel from the position on the board and leaves the stored movie
// alone, the messages that tell a lost position, an exhausted search and a limit
// apart, what stops a running search and what leaves it running, a hint shown and
// made by the autopilot, the warning after a push onto a dead square and its end
// at undo, and the conversion of the board into the solver's input.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "game/rules.h"
#include "session/game_puzzle.h"
#include "game/key_codes.h"
#include "session_fixture.h"
#include "solver/solver.h"

namespace kratovan {
namespace {

using test::finishSearch;
using test::SessionFixture;
using test::TextLevel;

// The rows of a level file of levels/ (up to its Author: line).
std::vector<std::string> levelFileRows(const std::string& collection, const std::string& number) {
  std::ifstream in(std::string(KRATOVAN_SOURCE_DIR) + "/levels/" + collection + "/" + number + ".sok");
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line) && line.rfind("Author:", 0) != 0;) rows.push_back(line);
  EXPECT_FALSE(rows.empty()) << collection << "/" << number;
  return rows;
}

// A level the solver takes far longer than any test on: its searches are
// stopped by the test.
TextLevel slowLevel() { return {levelFileRows("grigrspecial", "0026"), "GRIGoRusha", "The Temple"}; }

enum Level { TwoPushes = 1, TwoBoxes, CornerBox, SealedRow, Wide, Slow };

std::vector<TextLevel> levels() {
  return {
      {{"######", "#@$ .#", "######"}, "T", "Two pushes"},
      {{"#######", "#@ $ .#", "#  $ .#", "#######"}, "T", "Two boxes"},
      // The box stands in a corner from the start: lost without a search.
      {{"#####", "#$  #", "# @.#", "#####"}, "T", "Corner"},
      // Both boxes can only be pushed up, into a row the keeper never enters:
      // only a search finds that no goal can be reached.
      {{"#######", "#.   .#", "##$#$##", "#  @  #", "#######"}, "T", "Sealed row"},
      // A box near the left wall, a goal far right, room to walk.
      {{"#######", "#     #", "# $@  #", "#    .#", "#######"}, "T", "Wide"},
      slowLevel(),
  };
}

struct SolverSession : SessionFixture {
  explicit SolverSession(int level) {
    openPack(levels());
    if (level != 1) startLevel(level);
    view.calls.clear();
  }
  bool has(const std::string& call) const { return view.count(call) > 0; }
};

bool sameCells(const std::vector<BoardCell>& cells, const std::vector<BoardCell>& expected) {
  if (cells.size() != expected.size()) return false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].x != expected[i].x || cells[i].y != expected[i].y) return false;
  }
  return true;
}

// --- Solve

TEST(SessionSolver, ASolutionPlaysInTheMoviePanelFromThePositionOnTheBoard) {
  SolverSession f(TwoPushes);
  std::filesystem::create_directory("test");
  test::writeBytes("test/ZEVA0001.MOV", "3");  // the player's stored movie, not a solution
  f.key(KeyRight);                               // one push made by hand
  f.view.calls.clear();

  f.key(KeyLetterS);
  EXPECT_TRUE(f.session.searching());
  EXPECT_TRUE(f.has("solver-timer"));
  ASSERT_TRUE(f.view.progress.has_value());
  EXPECT_FALSE(f.view.progress->hint);
  EXPECT_EQ(f.view.progress->time, "00:00:00");
  finishSearch(f);

  EXPECT_FALSE(f.view.progress.has_value());
  EXPECT_TRUE(f.has("stop-solver-timer"));
  EXPECT_TRUE(f.view.moviePanel);
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_TRUE(f.view.movieTimerRunning);
  EXPECT_EQ(f.view.movieTimerInterval, 200);
  // The board stays where the player left it; the movie goes on from there.
  EXPECT_EQ(f.cell(4, 2), CellBox);
  EXPECT_EQ(f.state().stepCount, 1);
  EXPECT_EQ(f.state().moviePos, 1);
  EXPECT_EQ(f.state().movieLength, 2);
  EXPECT_EQ(f.state().moveHistory.at(2), 7);  // the push right that solves it
  EXPECT_EQ(f.view.count("level-starting"), 0);

  f.session.tickMovie();
  EXPECT_EQ(f.cell(5, 2), CellBoxOnGoal);
  EXPECT_FALSE(f.view.movieTimerRunning);  // the solved level ends the replay
  EXPECT_FALSE(f.has("save-question=1/2/1"));
  EXPECT_FALSE(f.has("done-sound"));
  EXPECT_EQ(test::readBytes("test/ZEVA0001.MOV"), "3");
  const auto record = test::recordOf(1);
  EXPECT_TRUE(!record || !record->solved);

  // Stepping back goes through the solution and then the player's own move.
  f.session.pressMovieButton(MovieButton::Back);
  f.session.pressMovieButton(MovieButton::Back);
  EXPECT_EQ(f.state().moviePos, 0);
  EXPECT_EQ(f.cell(3, 2), CellBox);
  f.session.pressMovieButton(MovieButton::TenForward);
  EXPECT_EQ(f.cell(5, 2), CellBoxOnGoal);
}

// The pace a solution found by S starts at is the player's choice among the
// intervals continuous play steps through; play speeds it up as ever, and the
// play button itself still starts at 200 ms.
TEST(SessionSolver, ASolutionStartsPlayingAtTheChosenInterval) {
  const struct {
    int chosen, starts, afterPlay;
  } cases[] = {{200, 200, 170}, {110, 110, 80}, {20, 20, 20}, {55, 200, 170}, {0, 200, 170}, {230, 200, 170}};
  for (const auto& c : cases) {
    SolverSession f(TwoBoxes);
    f.session.setSolutionPlayInterval(c.chosen);
    f.key(KeyLetterS);
    finishSearch(f);
    ASSERT_TRUE(f.view.movieTimerRunning) << c.chosen;
    EXPECT_EQ(f.view.movieTimerInterval, c.starts) << c.chosen;
    f.session.pressMovieButton(MovieButton::Play);
    EXPECT_EQ(f.view.movieTimerInterval, c.afterPlay) << c.chosen;
    f.session.pressMovieButton(MovieButton::Stop);
    f.session.pressMovieButton(MovieButton::Play);
    EXPECT_EQ(f.view.movieTimerInterval, 200) << c.chosen;
  }
}

// Back on the game panel in the middle of the solution, redo makes its moves as
// the player's, and finishing them asks the save question as any solve does.
TEST(SessionSolver, TheSolutionCanBeFinishedByHandAndSaved) {
  SolverSession f(TwoPushes);
  f.key(KeyLetterS);
  finishSearch(f);
  f.session.pressMovieButton(MovieButton::Stop);
  f.session.pressMovieButton(MovieButton::Forward);
  f.session.switchPanel(Panel::Game);
  f.view.saveAnswer = true;
  f.view.calls.clear();
  f.key(KeyRedo);
  f.key(KeyRedo);
  EXPECT_TRUE(f.has("save-question=1/2/0"));
  EXPECT_EQ(test::readBytes("test/ZEVA0001.MOV"), "77");
}

// The movie panel shows the running level, not another number stepped to.
TEST(SessionSolver, TheMoviePanelShowsTheLevelThatWasSolved) {
  SolverSession f(TwoPushes);
  f.key(KeyPadPlus);
  EXPECT_EQ(f.session.levelShown(), 2);
  f.key(KeyLetterS);
  finishSearch(f);
  EXPECT_EQ(f.session.levelShown(), 1);
  EXPECT_EQ(f.view.shown["level"], "1");
}

TEST(SessionSolver, ASolutionThatDoesNotFitTheHistoryIsTold) {
  SolverSession f(Wide);
  for (int i = 0; i < MoveHistory::kCapacity - 2; ++i) f.key(i % 2 == 0 ? KeyRight : KeyLeft);
  ASSERT_EQ(f.state().stepCount, MoveHistory::kCapacity - 2);
  f.view.calls.clear();
  f.key(KeyLetterS);
  finishSearch(f);
  ASSERT_EQ(f.view.solverMessages().size(), 1u);
  EXPECT_NE(f.view.solverMessages()[0].find("does not fit into the game's history of 5000 moves"), std::string::npos);
  EXPECT_FALSE(f.view.moviePanel);
  EXPECT_EQ(f.state().stepCount, MoveHistory::kCapacity - 2);
}

// A lost position is told at once, one that only a search proves lost after the
// search, and a search stopped at its limit says it gave up; Solve and Hint
// tell them in their own words.
TEST(SessionSolver, LostUnsolvableAndGivenUpAreToldApart) {
  const struct Case {
    const char* name;
    Level level;
    int key;
    double seconds;
    bool searches;
    const char* message;
  } cases[] = {
      {"solve, a box in a corner", CornerBox, KeyLetterS, 60, false,
       "This position cannot be solved: a marked box stands where no push can bring it to a goal. Take back "
       "moves (Backspace) until the marks are gone."},
      {"hint, a box in a corner", CornerBox, KeyLetterH, 60, false,
       "No hint: this position cannot be solved: a marked box stands where no push can bring it to a goal."},
      {"solve, a sealed row", SealedRow, KeyLetterS, 60, true,
       "This position cannot be solved: the solver searched every position that can be reached from here ("},
      {"hint, a sealed row", SealedRow, KeyLetterH, 60, true,
       "No hint: this position cannot be solved: the solver searched every position"},
      {"solve, stopped at the limit", Slow, KeyLetterS, 0.3, true, "The solver gave up after 0."},
      {"hint, stopped at the limit", Slow, KeyLetterH, 0.3, true, "No hint: the solver gave up after 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolverSession f(c.level);
    SolverLimits limits;
    limits.seconds = c.seconds;
    f.session.setSearchLimits(limits, limits);
    f.key(c.key);
    EXPECT_EQ(f.session.searching(), c.searches);
    finishSearch(f);
    const std::vector<std::string> messages = f.view.solverMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
    if (c.level == Slow) {
      EXPECT_NE(messages[0].find("positions searched) without finding a solution. The position may still be solvable."),
                std::string::npos);
    }
    EXPECT_FALSE(f.view.moviePanel);
    EXPECT_FALSE(f.session.boardMarks().hintBox.has_value());
  }
}

// --- what stops a running search

TEST(SessionSolver, KeysAndPressesThatChangeThePositionStopARunningSearch) {
  const struct Case {
    const char* name;
    std::function<void(SessionFixture&)> act;
    bool stops;
  } cases[] = {
      {"Escape", [](SessionFixture& f) { f.key(KeyEscape); }, true},
      {"an arrow", [](SessionFixture& f) { f.key(KeyLeft); }, true},
      {"Backspace", [](SessionFixture& f) { f.key(KeyBackspace); }, true},
      {"redo", [](SessionFixture& f) { f.key(KeyRedo); }, true},
      {"Enter", [](SessionFixture& f) { f.key(KeyEnter); }, true},
      {"the previous level", [](SessionFixture& f) { f.key(KeyLetterP); }, true},
      {"a press on a cell", [](SessionFixture& f) { f.press(4, 2); }, true},
      {"a right press", [](SessionFixture& f) { f.press(4, 2, MouseButton::Right); }, true},
      {"START", [](SessionFixture& f) { f.session.startLevel(); }, true},
      {"UNDO", [](SessionFixture& f) { f.session.undo(); }, true},
      {"MOVIE", [](SessionFixture& f) { f.session.switchPanel(Panel::Movie); }, true},
      {"S again", [](SessionFixture& f) { f.key(KeyLetterS); }, false},
      {"H", [](SessionFixture& f) { f.key(KeyLetterH); }, false},
      {"keypad minus", [](SessionFixture& f) { f.key(KeyPadMinus); }, false},
      {"a letter of no use", [](SessionFixture& f) { f.key('A'); }, false},
      {"a clock tick", [](SessionFixture& f) { f.session.tickClock(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolverSession f(Slow);
    f.key(KeyLetterS);
    ASSERT_TRUE(f.session.searching());
    f.view.calls.clear();
    const auto before = std::chrono::steady_clock::now();
    c.act(f);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(f.session.searching(), !c.stops);
    EXPECT_EQ(f.has("stop-solver-timer"), c.stops);
    EXPECT_EQ(f.view.progress.has_value(), !c.stops);
    f.session.tickSolver();
    EXPECT_TRUE(f.view.solverMessages().empty());
  }
}

// A move made while a search runs cancels it first and is then made.
TEST(SessionSolver, AMoveDuringASearchIsMadeAfterTheSearchStops) {
  SolverSession f(Slow);
  f.key(KeyLetterS);
  const int x = f.state().playerX;
  f.key(KeyLeft);
  EXPECT_FALSE(f.session.searching());
  EXPECT_EQ(f.state().playerX, x - 1);
  EXPECT_EQ(f.state().stepCount, 1);
}

TEST(SessionSolver, ClosingTheWindowStopsASearch) {
  SolverSession f(Slow);
  f.key(KeyLetterS);
  f.session.windowClosing();
  EXPECT_FALSE(f.session.searching());
}

// --- Hint

TEST(SessionSolver, AHintMarksItsBoxAndTargetAndASecondHMakesThePush) {
  SolverSession f(TwoBoxes);
  f.key(KeyLetterH);
  EXPECT_TRUE(f.session.searching());
  EXPECT_FALSE(f.view.progress.has_value());  // a quick hint shows no progress
  finishSearch(f);
  const BoardMarks marks = f.session.boardMarks();
  ASSERT_TRUE(marks.hintBox && marks.hintTarget);
  const BoardCell box = *marks.hintBox, target = *marks.hintTarget;
  EXPECT_TRUE(isBoxCell(f.cell(box.x, box.y)));
  EXPECT_EQ(std::abs(target.x - box.x) + std::abs(target.y - box.y), 1);
  EXPECT_TRUE(f.has("redraw"));
  EXPECT_TRUE(f.view.solverMessages().empty());

  f.view.calls.clear();
  f.key(KeyLetterH);
  EXPECT_EQ(f.state().pushCount, 1);
  EXPECT_TRUE(isBoxCell(f.cell(target.x, target.y)));
  EXPECT_FALSE(isBoxCell(f.cell(box.x, box.y)));
  // The autopilot's road: a pause after every move, the lock clear afterwards.
  EXPECT_EQ(f.view.count("pause"), f.state().stepCount);
  EXPECT_FALSE(f.state().autopilotBusy);
  EXPECT_FALSE(f.session.searching());
  EXPECT_FALSE(f.session.boardMarks().hintBox.has_value());

  // Every move is the player's: undo takes the push back.
  f.key(KeyBackspace);
  EXPECT_TRUE(isBoxCell(f.cell(box.x, box.y)));
  EXPECT_EQ(f.state().pushCount, 0);
}

// The hint belongs to its position: a walk away hides it, and walking back shows
// it again; H away from it looks for a new one.
TEST(SessionSolver, AHintShowsOnlyOnThePositionItWasFoundFor) {
  SolverSession f(TwoBoxes);
  f.key(KeyLetterH);
  finishSearch(f);
  ASSERT_TRUE(f.session.boardMarks().hintBox.has_value());
  f.key(KeyDown);
  EXPECT_FALSE(f.session.boardMarks().hintBox.has_value());
  f.key(KeyUp);
  EXPECT_TRUE(f.session.boardMarks().hintBox.has_value());
  f.key(KeyDown);
  f.view.calls.clear();
  f.key(KeyLetterH);
  EXPECT_TRUE(f.session.searching());
  EXPECT_EQ(f.state().pushCount, 0);
  finishSearch(f);
  EXPECT_TRUE(f.session.boardMarks().hintBox.has_value());
}

// The solver's keys act on the game panel only, and on the title screen only
// open the pack.
TEST(SessionSolver, TheSolversKeysActWhileALevelRunsOnTheGamePanel) {
  SessionFixture title;
  title.writePack(levels());
  title.key(KeyLetterS);
  EXPECT_FALSE(title.state().titleShown);
  EXPECT_FALSE(title.session.searching());

  SolverSession movie(TwoPushes);
  movie.session.switchPanel(Panel::Movie);
  for (int key : {KeyLetterS, KeyLetterH}) {
    movie.key(key);
    EXPECT_FALSE(movie.session.searching());
  }
}

// --- the deadlock warning

TEST(SessionSolver, APushThatLosesThePositionIsMarkedAndSoundedUntilUndone) {
  SolverSession f(Wide);
  EXPECT_TRUE(f.session.boardMarks().deadBoxes.empty());
  f.key(KeyLeft);  // the box goes against the left wall, where no goal is
  EXPECT_TRUE(sameCells(f.session.boardMarks().deadBoxes, {{2, 3}}));
  EXPECT_EQ(f.view.count("deadlock-sound"), 1);
  // Walking and pushing on while lost add no sound.
  f.key(KeyDown);
  f.key(KeyLeft);
  f.key(KeyUp);
  f.key(KeyUp);
  EXPECT_EQ(f.view.count("deadlock-sound"), 1);
  EXPECT_FALSE(f.session.boardMarks().deadBoxes.empty());

  f.view.calls.clear();
  for (int i = 0; i < 5; ++i) f.key(KeyBackspace);
  EXPECT_TRUE(f.session.boardMarks().deadBoxes.empty());
  EXPECT_EQ(f.view.count("deadlock-sound"), 0);
  // Redo makes the push again, and warns again.
  f.key(KeyRedo);
  EXPECT_EQ(f.view.count("deadlock-sound"), 1);
}

TEST(SessionSolver, PushesThatLeaveThePositionSolvableAreNotMarked) {
  SolverSession f(TwoBoxes);
  for (int key : {KeyRight, KeyRight}) f.key(key);
  EXPECT_EQ(f.state().pushCount, 1);
  EXPECT_TRUE(f.session.boardMarks().deadBoxes.empty());
  EXPECT_EQ(f.view.count("deadlock-sound"), 0);
}

// A movie replayed onto a lost position marks it but plays no warning.
TEST(SessionSolver, AMovieThatLosesThePositionMarksItWithoutASound) {
  SolverSession f(Wide);
  std::filesystem::create_directory("test");
  test::writeBytes("test/ZEVA0005.MOV", "8");
  f.session.switchPanel(Panel::Movie);
  f.session.pressMovieButton(MovieButton::Forward);
  EXPECT_FALSE(f.session.boardMarks().deadBoxes.empty());
  EXPECT_EQ(f.view.count("deadlock-sound"), 0);
}

// --- the solver's input

TEST(GamePuzzle, TheBoardBecomesRowsWithAZeroBasedKeeper) {
  Board board{};
  cellAt(board, 1, 1) = CellWall;
  cellAt(board, 15, 1) = CellBox;
  cellAt(board, 1, 15) = CellGoal;
  cellAt(board, 15, 15) = CellBoxOnGoal;
  cellAt(board, 7, 3) = 5;  // an obstacle keeps its code
  const Puzzle puzzle = puzzleOfPosition(board, 2, 3);
  EXPECT_EQ(puzzle.width, kBoardSide);
  EXPECT_EQ(puzzle.height, kBoardSide);
  EXPECT_EQ(puzzle.keeperColumn, 1);
  EXPECT_EQ(puzzle.keeperRow, 2);
  EXPECT_EQ(puzzle.at(0, 0), CellWall);
  EXPECT_EQ(puzzle.at(14, 0), CellBox);
  EXPECT_EQ(puzzle.at(0, 14), CellGoal);
  EXPECT_EQ(puzzle.at(14, 14), CellBoxOnGoal);
  EXPECT_EQ(puzzle.at(6, 2), 5);
  EXPECT_TRUE(checkPuzzle(puzzle).isOk());
  // A keeper off the board, as a damaged pack can have it, is refused.
  EXPECT_FALSE(checkPuzzle(puzzleOfPosition(board, 0, 3)).isOk());
  EXPECT_FALSE(checkPuzzle(puzzleOfPosition(board, 16, 3)).isOk());
}

}  // namespace
}  // namespace kratovan
