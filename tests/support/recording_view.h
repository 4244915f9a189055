// Test helper: a PlayView that records every call as a line of text, so that
// tests can check what the rules asked of the window and in which order.
#pragma once

#include <string>
#include <vector>

#include "game/play_view.h"

namespace kratovan::test {

class RecordingView : public PlayView {
 public:
  std::vector<std::string> calls;

  void redrawBoard(bool eyesOpen) override { calls.push_back(eyesOpen ? "redraw" : "redraw-closed"); }
  void setCounterCaption(Counter which, const std::string& text) override {
    static const char* const kNames[] = {"steps", "pushes", "msteps", "mpushes"};
    calls.push_back(std::string(kNames[static_cast<int>(which)]) + "=" + text);
  }
  void completeLevel() override { calls.push_back("complete"); }
  void playUndoSound() override { calls.push_back("undo-sound"); }
};

}  // namespace kratovan::test
