// The movie panel in the session: loading, single and ten steps at both ends,
// continuous play and its speeds, a movie that solves its level, back to the
// start, returning to the game panel, and movies that are no moves.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;
using test::TextLevel;

// Nine walks right, then the push that solves the level: ten moves.
const std::vector<TextLevel> kLevels = {
    {{"##############", "#@         $.#", "##############"}, "T", "Corridor"},
    {{"#####", "#@$.#", "#####"}, "T", "Short"},
};
const std::string kTenMoves = "3333333337";

// A session on the movie panel of level 1, whose movie is given ("" for none).
struct MoviePanel : SessionFixture {
  explicit MoviePanel(const std::string& movie = kTenMoves) {
    if (!movie.empty()) {
      std::filesystem::create_directory("test");
      test::writeBytes("test/ZEVA0001.MOV", movie);
    }
    openPack(kLevels);
    session.switchPanel(Panel::Movie);
  }
  void button(MovieButton b) { session.pressMovieButton(b); }
};

// A pasted solution is held to the history of its level's board: more than a
// pack level's 5000 moves on a level larger than 15 x 15, 5000 on a smaller one.
TEST(SessionMovies, APastedSolutionFitsTheHistoryOfItsLevelsBoard) {
  struct Case {
    const char* name;
    int width;  // of the corridor, box and goal at its ends
    std::string solution;
    int movieLength;  // 0: refused
  };
  const Case cases[] = {
      {"wide level, long solution", 40, "2500(rl)r35R", 5036},
      {"pack-sized level, long solution", 15, "2500(rl)r10R", 0},
      {"pack-sized level, 4999 moves", 15, "2494(rl)r10R", 4999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture f;
    const std::string wall(static_cast<std::size_t>(c.width), '#');
    const std::string row = "#@ $" + std::string(static_cast<std::size_t>(c.width) - 6, ' ') + ".#";
    f.session.paste(wall + "\n" + row + "\n" + wall + "\n" + c.solution + "\n");
    const std::vector<std::string> errors = f.view.errors();
    if (c.movieLength == 0) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("more than 5000 moves"), std::string::npos) << errors[0];
      continue;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    f.session.switchPanel(Panel::Movie);
    EXPECT_EQ(f.state().movieLength, c.movieLength);
    EXPECT_EQ(f.state().board.width(), c.width);
  }
}

TEST(SessionMovies, OpeningLoadsTheMovieAndSwitchesPanels) {
  MoviePanel f;
  EXPECT_TRUE(f.state().movieMode);
  EXPECT_TRUE(f.view.moviePanel);
  EXPECT_EQ(f.state().movieLength, 10);
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_TRUE(f.state().gameActive);  // the level was restarted
  EXPECT_EQ(f.view.calls.front(), "panels=movie");
}

TEST(SessionMovies, ALevelWithoutMovieKeepsTheButtonsDisabledAndRestarts) {
  MoviePanel f("");
  EXPECT_FALSE(f.view.movieButtonsEnabled);
  EXPECT_TRUE(f.state().gameActive);
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.view.count("level-starting"), 1);
}

// A named pipe in the movie's place is reported at once (never waited on) and
// is no movie: the buttons stay off and the level is not restarted.
TEST(SessionMovies, ANamedPipeAsTheMovieIsReportedWithoutWaiting) {
  SessionFixture f;
  std::filesystem::create_directory("test");
  ASSERT_EQ(::mkfifo("test/ZEVA0001.MOV", 0644), 0);
  f.openPack(kLevels);
  f.view.calls.clear();
  f.session.switchPanel(Panel::Movie);
  EXPECT_EQ(f.view.count("error=Cannot open file \"test/ZEVA0001.MOV\": it is a named pipe, not a regular file"), 1);
  EXPECT_TRUE(f.state().movieMode);
  EXPECT_FALSE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.view.count("level-starting"), 0);
}

TEST(SessionMovies, ForwardAtTheEndAndBackAtTheStartDoNothing) {
  MoviePanel f("33");
  f.button(MovieButton::Back);
  EXPECT_EQ(f.state().moviePos, 0);
  EXPECT_EQ(f.state().playerX, 2);
  for (int i = 0; i < 3; ++i) f.button(MovieButton::Forward);
  EXPECT_EQ(f.state().moviePos, 2);
  EXPECT_EQ(f.state().playerX, 4);
  EXPECT_EQ(f.view.shown["msteps"], "2");
  EXPECT_FALSE(f.state().gameActive);  // each step runs the level just for its key
}

TEST(SessionMovies, TenStepsStopAtBothEnds) {
  MoviePanel f("3333333");
  for (int i = 0; i < 4; ++i) f.button(MovieButton::Forward);
  f.button(MovieButton::TenBack);  // ten back after four: the start
  EXPECT_EQ(f.state().moviePos, 0);
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.state().stepCount, 0);
  for (int i = 0; i < 4; ++i) f.button(MovieButton::Forward);
  f.button(MovieButton::TenForward);  // ten forward with three left: three
  EXPECT_EQ(f.state().moviePos, 7);
  EXPECT_EQ(f.state().playerX, 9);
}

TEST(SessionMovies, PlaySpeedsUpAndStopResets) {
  MoviePanel f;
  for (int i = 0; i < 4; ++i) f.button(MovieButton::Play);
  EXPECT_EQ(f.view.movieTimerInterval, 110);
  EXPECT_TRUE(f.state().moviePlaying);
  for (int i = 0; i < 10; ++i) f.button(MovieButton::Play);
  EXPECT_EQ(f.view.movieTimerInterval, 20);
  f.button(MovieButton::Stop);
  EXPECT_FALSE(f.view.movieTimerRunning);
  EXPECT_FALSE(f.state().moviePlaying);
  f.button(MovieButton::Play);
  EXPECT_EQ(f.view.movieTimerInterval, 200);
  f.session.tickMovie();  // a tick plays one step
  EXPECT_EQ(f.state().moviePos, 1);
  // Loading stops the playing, not the timer: the next tick switches it off.
  f.session.reloadMovie();
  EXPECT_TRUE(f.view.movieTimerRunning);
  f.session.tickMovie();
  EXPECT_FALSE(f.view.movieTimerRunning);
  EXPECT_EQ(f.state().moviePos, 0);
  // Play while stopping speeds up the timer still running.
  f.button(MovieButton::Play);
  f.session.reloadMovie();
  f.button(MovieButton::Play);
  EXPECT_EQ(f.view.movieTimerInterval, 170);
}

TEST(SessionMovies, ACompleteMovieSolvesWithoutQuestionThenStepsBack) {
  MoviePanel f;
  f.button(MovieButton::Play);
  for (int i = 0; i < 12; ++i) f.session.tickMovie();
  EXPECT_EQ(f.state().moviePos, 10);
  EXPECT_FALSE(f.state().moviePlaying);
  EXPECT_FALSE(f.view.movieTimerRunning);
  EXPECT_FALSE(f.state().gameActive);
  EXPECT_EQ(f.view.count("done-sound"), 0);
  EXPECT_EQ(f.view.count("save-question=1/10/10"), 0);
  EXPECT_EQ(f.state().stepCount, 10);
  f.button(MovieButton::Back);
  EXPECT_EQ(f.state().moviePos, 9);
  EXPECT_EQ(f.state().stepCount, 9);
  EXPECT_EQ(f.view.count("undo-sound"), 0);  // no sound on the movie panel
}

TEST(SessionMovies, BackToTheStartAfterAPartialReplay) {
  MoviePanel f;
  for (int i = 0; i < 5; ++i) f.button(MovieButton::Forward);
  f.button(MovieButton::Play);
  f.button(MovieButton::BackToStart);
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.view.shown["msteps"], "0");
  EXPECT_EQ(f.view.shown["mpushes"], "0");
  EXPECT_FALSE(f.state().moviePlaying);
  EXPECT_EQ(f.state().movieLength, 10);  // the movie stays loaded
  f.button(MovieButton::Forward);
  EXPECT_EQ(f.state().playerX, 3);
  EXPECT_EQ(f.state().moviePos, 1);
}

TEST(SessionMovies, ReturningMidwayLetsThePlayerContinue) {
  MoviePanel f;
  for (int i = 0; i < 3; ++i) f.button(MovieButton::Forward);
  f.button(MovieButton::Play);
  f.session.switchPanel(Panel::Game);
  EXPECT_FALSE(f.state().movieMode);
  EXPECT_FALSE(f.state().moviePlaying);
  EXPECT_TRUE(f.view.gamePanelVisible);
  EXPECT_FALSE(f.view.movieButtonsEnabled);
  f.key(KeyRight);
  EXPECT_EQ(f.state().stepCount, 4);
  f.key(KeyBackspace);
  f.key(KeyBackspace);
  EXPECT_EQ(f.state().stepCount, 2);
  EXPECT_EQ(f.state().playerX, 4);
  EXPECT_EQ(f.view.count("undo-sound"), 2);
}

TEST(SessionMovies, ReturningAfterTheEndLeavesKeysDoingNothing) {
  MoviePanel f("33");
  f.button(MovieButton::Forward);
  f.button(MovieButton::Forward);
  f.session.switchPanel(Panel::Game);
  EXPECT_FALSE(f.state().gameActive);
  f.key(KeyRight);
  EXPECT_EQ(f.state().playerX, 4);
}

TEST(SessionMovies, EnterOnTheMoviePanelReloads) {
  MoviePanel f;
  f.button(MovieButton::Forward);
  test::writeBytes("test/ZEVA0001.MOV", "33");
  f.key(KeyEnter);
  EXPECT_EQ(f.state().movieLength, 2);
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.state().moviePos, 0);
}

TEST(SessionMovies, BytesThatAreNoMovesAndAMovieLongerThanTheHistory) {
  std::string movie = "3\r" + std::string(1, '\0') + "9";
  movie += std::string(MoveHistory::kCapacity, '4');
  MoviePanel f(movie);
  EXPECT_EQ(f.state().movieLength, MoveHistory::kCapacity);
  f.button(MovieButton::TenForward);
  EXPECT_EQ(f.state().moviePos, 10);
  EXPECT_EQ(f.state().stepCount, 2);  // the "3" and the first "4"; the rest moved nothing
  for (int i = 0; i < 600; ++i) f.button(MovieButton::TenForward);
  EXPECT_EQ(f.state().moviePos, MoveHistory::kCapacity);
}

TEST(SessionMovies, ASolutionSavedInPlayReplaysToTheSolvedPosition) {
  SessionFixture f;
  f.openPack(kLevels);
  for (int i = 0; i < 9; ++i) f.key(KeyRight);
  f.view.saveAnswer = true;
  f.key(KeyRight);
  EXPECT_EQ(test::readBytes("test/ZEVA0001.MOV"), kTenMoves);
  f.session.switchPanel(Panel::Movie);
  f.session.pressMovieButton(MovieButton::TenForward);
  EXPECT_EQ(f.state().playerX, 12);
  EXPECT_EQ(f.cell(13, 2), CellBoxOnGoal);
  EXPECT_FALSE(f.state().gameActive);
}

TEST(SessionMovies, NothingSwitchesDuringASequence) {
  MoviePanel f;
  f.session.switchPanel(Panel::Game);
  ASSERT_FALSE(f.state().movieMode);
  f.view.whilePaused = [&](int) { f.session.switchPanel(Panel::Movie); };
  f.press(5, 2);
  EXPECT_FALSE(f.state().movieMode);
  EXPECT_EQ(f.state().playerX, 5);
}

}  // namespace
}  // namespace kratovan
