// Redo and the last attempt in the session: redo replays the moves above the
// counter through the rules, a new move ends them; a restart, the movie panel
// and back, choosing the pack again and a new program start keep the abandoned
// attempt for redo; the attempt is written every few seconds of play, not per
// move. Also the keys that go to other levels.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/key_codes.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;
using test::TextLevel;
using Calls = std::vector<std::string>;

// A room where moves can be made without solving: the box needs three pushes.
const TextLevel kRoom = {{"########", "#@ $  .#", "#      #", "########"}, "Tester", "Room"};
const TextLevel kOnePush = {{"#####", "#@$.#", "#####"}, "Tester", "One"};

// Walk right, push the box right, then walk down, right, right and up beside
// it: six moves, one push ("rRdrru"), the level not solved.
const int kWalk[] = {KeyRight, KeyRight, KeyDown, KeyRight, KeyRight, KeyUp};

struct Position {
  int x, y, steps, pushes;
  friend bool operator==(const Position&, const Position&) = default;
};

Position positionOf(const SessionFixture& f) {
  return {f.state().playerX, f.state().playerY, f.state().stepCount, f.state().pushCount};
}

void play(SessionFixture& f) {
  for (int key : kWalk) f.key(key);
}

// Opens a pack whose level 2 is the room and plays it.
void playTheRoomAsLevelTwo(SessionFixture& f) {
  f.openPack({kOnePush, kRoom});
  f.startLevel(2);
  play(f);
}

std::optional<std::string> storedAttempt(int level) {
  const std::optional<LevelRecord> record = test::recordOf(level);
  return record ? record->attempt : std::nullopt;
}

TEST(SessionRedo, ARestartedLevelGetsEveryMoveBackThroughTheRules) {
  SessionFixture f;
  f.openPack({kRoom});
  play(f);
  const Position played = positionOf(f);
  ASSERT_EQ(played, (Position{6, 2, 6, 1}));
  const Board board = f.state().board;
  f.key(KeyEnter);  // a stray Enter restarts the level
  ASSERT_EQ(positionOf(f), (Position{2, 2, 0, 0}));
  f.view.calls.clear();
  f.key(KeyRedo);
  // The same road as the player's own key: the redraw and the four counters.
  EXPECT_EQ(f.view.calls, (Calls{"redraw", "steps=1", "pushes=0", "msteps=1", "mpushes=0"}));
  f.key(KeyRedo);
  EXPECT_EQ(f.cell(5, 2), CellBox);  // the push is made again
  for (int i = 2; i < 6; ++i) f.key(KeyRedo);
  EXPECT_EQ(positionOf(f), played);
  EXPECT_EQ(f.state().board, board);
  f.key(KeyRedo);  // nothing above the last move
  EXPECT_EQ(positionOf(f), played);
  // Undo and redo walk the same moves; a new move ends what lies above it.
  f.key(KeyBackspace);
  f.key(KeyBackspace);
  f.key(KeyRedo);
  EXPECT_EQ(f.state().stepCount, 5);
  f.key(KeyLeft);
  f.key(KeyRedo);
  EXPECT_EQ(positionOf(f), (Position{5, 3, 6, 1}));  // the left walk, nothing replayed after it
}

TEST(SessionRedo, RedoSolvesTheLevelLikeAMove) {
  SessionFixture f;
  f.openPack({kOnePush});
  f.key(KeyBackspace);
  f.key(KeyEnter);
  f.key(KeyRedo);  // nothing played yet
  EXPECT_EQ(f.state().stepCount, 0);
  f.view.saveAnswer = false;
  f.key(KeyRight);
  ASSERT_EQ(f.view.count("save-question=1/1/0"), 1);
  f.key(KeyRedo);  // the solved level takes no move
  f.key(KeyEnter);
  f.key(KeyRedo);
  EXPECT_EQ(f.view.count("save-question=1/1/0"), 2);
  EXPECT_EQ(f.view.count("done-sound"), 2);
}

TEST(SessionRedo, TheMoviePanelAndBackKeepTheAttempt) {
  SessionFixture f;
  std::filesystem::create_directory("test");
  test::writeBytes("test/ZEVA0001.MOV", "2");  // a movie of one walk down
  f.openPack({kRoom});
  play(f);
  f.session.switchPanel(Panel::Movie);
  EXPECT_EQ(f.state().movieLength, 1);
  f.session.switchPanel(Panel::Game);
  for (int i = 0; i < 6; ++i) f.key(KeyRedo);
  EXPECT_EQ(positionOf(f), (Position{6, 2, 6, 1}));
  // Back from the middle of a movie, redo goes on with the movie.
  test::writeBytes("test/ZEVA0001.MOV", "2333");
  f.session.switchPanel(Panel::Movie);
  f.session.pressMovieButton(MovieButton::Forward);
  f.session.switchPanel(Panel::Game);
  f.key(KeyRedo);
  EXPECT_EQ(positionOf(f), (Position{3, 3, 2, 0}));
  // Its moves are the new attempt once the player moves on from there.
  f.key(KeyRight);
  f.key(KeyEnter);
  for (int i = 0; i < 5; ++i) f.key(KeyRedo);
  EXPECT_EQ(positionOf(f), (Position{4, 3, 3, 0}));
}

TEST(SessionRedo, ChoosingThePackAgainResumesTheLevelWithItsAttempt) {
  SessionFixture f;
  playTheRoomAsLevelTwo(f);
  f.session.choosePack();  // the chooser gave the same pack (closed with Escape)
  EXPECT_EQ(f.state().levelNumber, "2");
  // The level last played goes on where the player was, its moves redoable.
  EXPECT_EQ(positionOf(f), (Position{6, 2, 6, 1}));
  f.key(KeyUndoAll);
  EXPECT_EQ(f.state().stepCount, 0);
  for (int i = 0; i < 6; ++i) f.key(KeyRedo);
  EXPECT_EQ(positionOf(f), (Position{6, 2, 6, 1}));
}

TEST(SessionRedo, TheAttemptOutlivesTheProgramAndStaysWithItsLevel) {
  SessionFixture f;
  playTheRoomAsLevelTwo(f);
  f.session.windowClosing();  // the player quits mid-level
  // The next start of the program: a new session in the same folder.
  test::RecordingSessionView view;
  view.packFile = "test.dat";
  GameSession again(view);
  again.keyDown('A', KeySource::Player);
  EXPECT_EQ(again.state().levelNumber, "2");  // resumed at the level left unsolved
  for (int i = 0; i < 6; ++i) again.keyDown(KeyRedo, KeySource::Player);
  EXPECT_EQ(again.state().playerX, 6);
  EXPECT_EQ(again.state().stepCount, 6);
  // Level 1 has no attempt: redo does nothing there; level 2's comes back.
  again.keyDown(KeyHome, KeySource::Player);
  again.keyDown(KeyRedo, KeySource::Player);
  EXPECT_EQ(again.state().stepCount, 0);
  again.keyDown(KeyLetterN, KeySource::Player);
  again.keyDown(KeyRedo, KeySource::Player);
  EXPECT_EQ(again.state().stepCount, 1);
  EXPECT_EQ(view.errors(), Calls{});
}

TEST(SessionRedo, TheAttemptIsWrittenEveryFewSecondsOfPlayNotPerMove) {
  SessionFixture f;
  f.openPack({kRoom});
  play(f);
  EXPECT_EQ(storedAttempt(1), std::nullopt);
  for (int i = 1; i < kAttemptKeepSeconds; ++i) f.session.tickClock();
  EXPECT_EQ(storedAttempt(1), std::nullopt);
  f.session.tickClock();
  EXPECT_EQ(storedAttempt(1), "rRdrru");
  // Undo changes nothing of it; a new move is written at the next turn.
  f.key(KeyBackspace);
  f.key(KeyLeft);
  for (int i = 0; i < kAttemptKeepSeconds; ++i) f.session.tickClock();
  EXPECT_EQ(storedAttempt(1), "rRdrrl");
}

TEST(SessionLevelKeys, NextPreviousFirstAndLastStartTheLevel) {
  SessionFixture f;
  f.openPack(std::vector<TextLevel>(5, kOnePush));
  struct Step {
    int key;
    const char* level;
  };
  const Step steps[] = {{KeyLetterN, "2"},   {KeyPageDown, "3"}, {KeyMainPlus, "4"}, {KeyLetterP, "3"},
                        {KeyPageUp, "2"},    {KeyMainMinus, "1"}, {KeyEnd, "5"},     {KeyHome, "1"},
                        {KeyMainMinus, "1"}, {KeyEnd, "5"},       {KeyLetterN, "5"}};
  for (const Step& step : steps) {
    f.key(step.key);
    EXPECT_EQ(f.state().levelNumber, step.level) << step.key;
    EXPECT_EQ(f.view.shown["level"], step.level) << step.key;
  }
  // Nothing moves on from the first or last level: the running one is not restarted.
  EXPECT_EQ(f.view.count("level-starting"), 9);
  // After a solve N starts the next level; the keypad only steps the number.
  f.key(KeyHome);
  f.key(KeyRight);
  ASSERT_FALSE(f.state().gameActive);
  f.key(KeyLetterN);
  EXPECT_EQ(f.state().levelNumber, "2");
  EXPECT_TRUE(f.state().gameActive);
  f.key(KeyPadPlus);
  EXPECT_EQ(f.state().levelNumber, "2");
  f.key(KeyLetterN);  // from the level shown: 4
  EXPECT_EQ(f.state().levelNumber, "4");
}

TEST(SessionLevelKeys, OnTheMoviePanelTheyLoadThatLevelsMovieAndOnTheTitleTheyOnlyOpen) {
  SessionFixture f;
  f.writePack(std::vector<TextLevel>(3, kOnePush));
  std::filesystem::create_directory("test");
  test::writeBytes("test/ZEVA0002.MOV", "7");
  f.key(KeyLetterN);  // opens the pack at level 1 and does nothing else
  EXPECT_EQ(f.state().levelNumber, "1");
  f.session.switchPanel(Panel::Movie);
  EXPECT_FALSE(f.view.movieButtonsEnabled);
  f.key(KeyPageDown);
  EXPECT_EQ(f.state().levelNumber, "2");
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.state().movieLength, 1);
}

TEST(SessionLevelKeys, NothingMovesOnDuringASequence) {
  SessionFixture f;
  f.openPack({{{"#######", "#@   .#", "#######"}}, kOnePush});
  f.view.whilePaused = [&](int n) {
    if (n == 1) f.key(KeyLetterN);
  };
  f.press(4, 2);
  EXPECT_EQ(f.state().levelNumber, "1");
  EXPECT_EQ(f.state().playerX, 4);
}

}  // namespace
}  // namespace kratovan
