// PlayView: what the rules need from whoever shows the game. The main window
// implements it; tests implement it with a recorder that checks the order of calls.
// The rules call it and never depend on anything it returns.
#pragma once

#include <string>

namespace kratovan {

// The four counter captions, in the order the rules write them.
enum class Counter { Steps, Pushes, MovieSteps, MoviePushes };

class PlayView {
 public:
  virtual ~PlayView() = default;

  // Redraw the whole board; eyesOpen picks the keeper's open-eyed sprites.
  virtual void redrawBoard(bool eyesOpen) = 0;
  // Write one counter caption (decimal text without leading zeros).
  virtual void setCounterCaption(Counter which, const std::string& text) = 0;
  // The level was solved by the last move.
  virtual void completeLevel() = 0;
  // A move was taken back on the game panel.
  virtual void playUndoSound() = 0;
};

// A view that shows nothing and only notes that the level was completed: for
// replays outside the window (the tool's solution checks, the fuzz checks).
class SilentView : public PlayView {
 public:
  bool completed = false;

  void redrawBoard(bool) override {}
  void setCounterCaption(Counter, const std::string&) override {}
  void completeLevel() override { completed = true; }
  void playUndoSound() override {}
};

}  // namespace kratovan
