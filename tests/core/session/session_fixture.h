// Test helper for the game session: a fresh working directory, a recording view
// and a session on it, with a pack written from text rows and opened the way
// the player opens it; the solver's searches polled to their end.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/game_state.h"
#include "levels/pack_contents.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "session/game_session.h"
#include "support/pack_bytes.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace kratovan::test {

// Small levels for the flow: 1, one push right solves it; 2, two pushes; 3, no
// goal at all (the first move solves it); 4, the push is a step away, so that
// the level can be solved in more than one way.
inline const std::vector<TextLevel> kFlowLevels = {
    {{"#####", "#@$.#", "#####"}, "Tester", "One"},
    {{"######", "#@$ .#", "######"}, "Tester", "Two"},
    {{"#####", "#@  #", "#####"}, "Tester", "Three"},
    {{"######", "# @$.#", "######"}, "Tester", "Four"},
};

struct SessionFixture {
  TempWorkDir dir;
  RecordingSessionView view;
  GameSession session;

  explicit SessionFixture(RecordsOptions records = {}) : session(view, records) {}

  const GameState& state() const { return session.state(); }
  int cell(int x, int y) const { return cellAt(session.state().board, x, y); }

  // Writes "test.dat" and lets the chooser answer it.
  void writePack(const std::vector<TextLevel>& levels, const std::string& title = "Test Pack") {
    writeTextPack("test.dat", title, levels);
    view.packFile = "test.dat";
  }
  // Writes the pack and opens it with a key on the title screen that does nothing
  // else; the calls so far are cleared.
  void openPack(const std::vector<TextLevel>& levels) {
    writePack(levels);
    session.keyDown('A', KeySource::Player);
    view.calls.clear();
  }
  void key(int code) { session.keyDown(code, KeySource::Player); }
  void press(int x, int y, MouseButton button = MouseButton::Left) { session.pressBoard(button, BoardCell{x, y}); }
  // Selects the level shown by stepping to it from 1, and starts it.
  void startLevel(int level) {
    session.stepLevelNumber(level - session.levelShown());
    session.startLevel();
  }
};

// What the records file of the working directory holds for level (1..) of the
// pack file, read as another program would; nothing when there is no record.
inline std::optional<LevelRecord> recordOf(int level, const std::string& file = "test.dat") {
  const auto pack = readPackContents(file);
  auto database = RecordsDatabase::open(kRecordsFileName);
  if (!pack.isOk() || !database.isOk() || level < 1 || level > static_cast<int>(pack.value().levels.size())) {
    ADD_FAILURE() << "no records of level " << level << " of " << file;
    return std::nullopt;
  }
  auto found = database.value().record(levelKeysOf(file, pack.value())[static_cast<std::size_t>(level - 1)]);
  EXPECT_TRUE(found.isOk()) << found.message();
  return found.isOk() ? found.value() : std::nullopt;
}

// Polls the session's search as the window's timer does, until it ends (a
// minute at most, then the test fails).
inline void finishSearch(SessionFixture& f) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (f.session.searching() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    f.session.tickSolver();
  }
  ASSERT_FALSE(f.session.searching()) << "the search did not end in time";
}

}  // namespace kratovan::test
