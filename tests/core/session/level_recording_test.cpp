// LevelRecording on its own, behind a real collection door whose host starts
// the level shown as the session does (the attempt kept, the board placed, the
// history told, then the recording): a solve during play recorded, asked about
// with the stored movie's size and saved on a yes, the level stopped; on the
// movie panel a solve only ends the replay; a level loaded on the game panel
// gets its kept attempt back for redo and is noted as played, on the movie
// panel and for a paste neither.
#include "session/level_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/key_codes.h"
#include "session/board_presses.h"
#include "session/catalog.h"
#include "session/collection_door.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/player_work.h"
#include "session/solver_assistance.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

// One push right solves it.
const std::string kOnePush = "#####\n#@$.#\n#####\n";
// Two pushes right solve it.
const std::string kTwoPushes = "######\n#@$ .#\n######\n";

class Host : public KeyHandling, public MovieHost, public LevelStarts {
 public:
  Status synthesizedKey(int) override { return Status::ok(); }
  bool stopping() const override { return false; }
  int shownLevel() const override { return door->levelShown(); }
  Status startShownLevel() override {
    history->keepAttempt();
    state->levelNumber = std::to_string(door->levelShown());
    const auto captions = door->collection().load(*state, door->levelShown());
    if (!captions.isOk()) return captions.status();
    history->levelLoaded(captions.value().author, captions.value().title);
    recording->levelLoaded();
    state->stepCount = 0;
    state->pushCount = 0;
    state->gameActive = true;
    return Status::ok();
  }
  void showRunningLevel() override {}

  GameState* state = nullptr;
  PlayHistory* history = nullptr;
  CollectionDoor* door = nullptr;
  LevelRecording* recording = nullptr;
};

struct Recording {
  test::TempWorkDir dir;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  test::RecordingSessionView view;
  Host host;
  PlayerWork work{"records.db"};
  Catalog catalog{work.records()};
  SolverAssistance solver{view};
  BoardPresses board{*state, view, host, solver};
  PlayHistory history{*state, view, work, solver, board.selection()};
  MoviePanel movie{*state, view, work, history, solver, board, host, host};
  CollectionDoor door{*state, view, work, catalog, history, solver, movie, host};
  LevelRecording recording{*state, view, work, history, movie, door};

  Recording() {
    host.state = state.get();
    host.history = &history;
    host.door = &door;
    host.recording = &recording;
  }
  void open(const std::string& file, const std::string& text) {
    test::writeBytes(file, text);
    view.packFile = file;
    bool chosen = false;
    ASSERT_TRUE(door.openFromTitle(chosen).isOk());
  }
};

TEST(LevelRecording, ASolveDuringPlayIsRecordedAskedAboutAndSavedOnAYes) {
  Recording r;
  r.open("one.sok", kOnePush);
  EXPECT_EQ(r.view.shown["best"], "");
  r.view.saveAnswer = true;
  r.view.take();
  ASSERT_TRUE(r.history.move(KeyRight));
  r.recording.completeLevel();
  const std::vector<std::string> calls = r.view.take();
  const auto done = std::find(calls.begin(), calls.end(), "done-sound");
  const auto asked = std::find(calls.begin(), calls.end(), "save-question=1/1/0");
  ASSERT_NE(done, calls.end());
  ASSERT_NE(asked, calls.end());
  EXPECT_LT(done, asked);
  EXPECT_EQ(r.view.shown["best"], "1/1");  // recorded before the question
  EXPECT_EQ(r.view.lastQuestion->pushes, "1");
  EXPECT_FALSE(r.state->gameActive);
  EXPECT_FALSE(r.state->autopilotBusy);
  EXPECT_EQ(r.state->stepCount, 0);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "stop-clock"), calls.end());
  EXPECT_EQ(r.movie.store().storedSize(*r.state), "1");  // the movie was saved

  // The next solve is asked about with the stored movie's size.
  ASSERT_TRUE(r.host.startShownLevel().isOk());
  r.view.saveAnswer = false;
  ASSERT_TRUE(r.history.move(KeyRight));
  r.recording.completeLevel();
  EXPECT_EQ(r.view.count("save-question=1/1/1"), 1);
  EXPECT_TRUE(r.view.errors().empty());
}

TEST(LevelRecording, OnTheMoviePanelASolveOnlyEndsTheReplay) {
  Recording r;
  r.open("one.sok", kOnePush);
  r.state->movieMode = true;
  r.state->moviePlaying = true;
  r.view.take();
  ASSERT_TRUE(r.history.move(KeyRight));
  r.recording.completeLevel();
  EXPECT_FALSE(r.state->gameActive);
  EXPECT_FALSE(r.state->moviePlaying);
  EXPECT_EQ(r.view.count("done-sound"), 0);
  EXPECT_FALSE(r.view.lastQuestion.has_value());
  EXPECT_EQ(r.view.shown["best"], "");  // nothing recorded
  EXPECT_EQ(r.movie.store().storedSize(*r.state), "0");
}

TEST(LevelRecording, ALevelLoadedDuringPlayGetsItsAttemptBackAndIsNotedAsPlayed) {
  {
    Recording r;
    r.open("two.sok", kTwoPushes);
    EXPECT_EQ(r.work.records().lastCollection().value(), std::optional<std::string>("two.sok"));
    ASSERT_FALSE(r.history.move(KeyRight));
    ASSERT_TRUE(r.host.startShownLevel().isOk());
    EXPECT_EQ(r.state->stepCount, 0);
    EXPECT_EQ(r.history.end(), 1);  // the attempt, ready for redo
    EXPECT_EQ(r.state->moveHistory.at(1), 7);
    // On the movie panel the history holds the movie: the attempt stays out.
    r.state->moveHistory.set(1, 2);
    r.state->movieMode = true;
    ASSERT_TRUE(r.host.startShownLevel().isOk());
    EXPECT_EQ(r.state->moveHistory.at(1), 2);
  }
  {
    Recording r;
    r.door.paste(kTwoPushes);
    ASSERT_EQ(r.state->levelCount, 1);
    EXPECT_EQ(r.work.records().lastCollection().value(), std::nullopt);  // a paste is no file
  }
}

}  // namespace
}  // namespace kratovan
