// PlayView: what the rules and undo need from whoever shows the game: the board
// redrawn, the counters written, the undo sound. The game session's view extends
// it; tests implement it with a recorder that checks the order of calls. The
// rules call it and never depend on anything it does; implementations must not
// throw.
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
  // A move was taken back on the game panel.
  virtual void playUndoSound() = 0;
};

// A view that shows nothing: for replays outside the window (the tool's solution
// checks, the fuzz checks).
class SilentView : public PlayView {
 public:
  void redrawBoard(bool) override {}
  void setCounterCaption(Counter, const std::string&) override {}
  void playUndoSound() override {}
};

}  // namespace kratovan
