// Test helpers: views that record every call as a line of text, so that tests can
// check what the rules and the game session asked of the window and in which
// order. RecordingView serves the rules; RecordingSessionView serves a whole
// session, keeps what a window would show now and answers the session's
// questions (the pack chosen, the save answer) as the test sets them up. The
// save question is recorded by its level and step counts (its pushes and its
// default answer are kept in lastQuestion); the best solutions shown are kept
// in shown["best"] ("moves/pushes", empty for none) and not recorded as calls;
// the notice shown is kept in shown["notice"].
// The solver's timer, messages and the deadlock sound are recorded; its progress
// is kept as shown.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/play_view.h"
#include "session/session_view.h"

namespace kratovan::test {

inline std::string counterName(Counter which) {
  static const char* const kNames[] = {"steps", "pushes", "msteps", "mpushes"};
  return kNames[static_cast<int>(which)];
}

class RecordingView : public PlayView {
 public:
  std::vector<std::string> calls;

  void redrawBoard(bool eyesOpen) override { calls.push_back(eyesOpen ? "redraw" : "redraw-closed"); }
  void setCounterCaption(Counter which, const std::string& text) override {
    calls.push_back(counterName(which) + "=" + text);
  }
  void playUndoSound() override { calls.push_back("undo-sound"); }
};

class RecordingSessionView : public SessionView {
 public:
  std::vector<std::string> calls;
  // What a window would show now: "steps", "pushes", "msteps", "mpushes",
  // "time", "level", "author", "title", "pack", "encoding" (of the pack's
  // title: "utf-8" or "windows-1252"), "best"; absent until first written.
  std::map<std::string, std::string> shown;
  bool clockRunning = false;
  bool movieTimerRunning = false;
  int movieTimerInterval = 0;
  bool movieButtonsEnabled = false;
  bool moviePanel = false;
  bool gamePanelVisible = false;

  // The chooser's answer: the file chosen, empty for none.
  std::string packFile;
  // The save question's answer, and what runs while it is asked.
  bool saveAnswer = false;
  std::optional<SaveQuestion> lastQuestion;
  std::function<void()> whileAsked;
  // What runs inside each autopilot pause, with the number of pauses so far.
  std::function<void(int)> whilePaused;
  int pauses = 0;

  // The calls since the last clear.
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }
  int count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  // The messages of the error box since the last clear.
  std::vector<std::string> errors() const {
    std::vector<std::string> messages;
    for (const std::string& c : calls) {
      if (c.rfind("error=", 0) == 0) messages.push_back(c.substr(6));
    }
    return messages;
  }

  void redrawBoard(bool eyesOpen) override { calls.push_back(eyesOpen ? "redraw" : "redraw-closed"); }
  void setCounterCaption(Counter which, const std::string& text) override {
    calls.push_back(counterName(which) + "=" + text);
    shown[counterName(which)] = text;
  }
  void playUndoSound() override { calls.push_back("undo-sound"); }

  void endTitleAnimation() override { calls.push_back("end-title-animation"); }
  std::string choosePackFile() override {
    calls.push_back("choose-pack");
    return packFile;
  }
  void showPackTitle(const std::string& title, TextEncoding encoding) override {
    record("pack", title);
    shown["encoding"] = encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252";
  }
  void showPackScreen(bool toggleGamePanel) override {
    calls.push_back(toggleGamePanel ? "pack-screen toggle" : "pack-screen");
    if (toggleGamePanel) gamePanelVisible = !gamePanelVisible;
  }
  void levelStarting() override { calls.push_back("level-starting"); }
  void levelStarted() override { calls.push_back("level-started"); }
  void showLevelNumber(int number) override { record("level", std::to_string(number)); }
  void showLevelCaptions(const std::string& author, const std::string& title, TextEncoding) override {
    calls.push_back("captions=" + author + "/" + title);
    shown["author"] = author;
    shown["title"] = title;
  }
  void startClock() override {
    calls.push_back("start-clock");
    clockRunning = true;
  }
  void stopClock() override {
    calls.push_back("stop-clock");
    clockRunning = false;
  }
  void showTime(const std::string& text) override { record("time", text); }
  void switchPanels(bool movieMode) override {
    calls.push_back(movieMode ? "panels=movie" : "panels=game");
    moviePanel = movieMode;
    gamePanelVisible = !movieMode;
    movieButtonsEnabled = false;
  }
  void enableMovieButtons(bool enabled) override {
    calls.push_back(enabled ? "movie-buttons=on" : "movie-buttons=off");
    movieButtonsEnabled = enabled;
  }
  void startMovieTimer(int intervalMs) override {
    calls.push_back("movie-timer=" + std::to_string(intervalMs));
    movieTimerRunning = true;
    movieTimerInterval = intervalMs;
  }
  void stopMovieTimer() override {
    calls.push_back("stop-movie-timer");
    movieTimerRunning = false;
  }
  void playDoneSound() override { calls.push_back("done-sound"); }
  bool askToSaveMovie(const SaveQuestion& question) override {
    calls.push_back("save-question=" + question.level + "/" + question.steps + "/" + question.storedSteps);
    lastQuestion = question;
    if (whileAsked) whileAsked();
    return saveAnswer;
  }
  void showBestSolution(const std::optional<BestCounts>& best) override {
    shown["best"] = best ? std::to_string(best->moves) + "/" + std::to_string(best->pushes) : "";
  }
  void showError(const std::string& message) override { calls.push_back("error=" + message); }
  // The notice shown now is kept in shown["notice"] (empty once cleared), and
  // recorded as "notice=text" or "notice-moment=text".
  void showNotice(const std::string& text, NoticeLength length) override {
    calls.push_back((length == NoticeLength::Moment ? "notice-moment=" : "notice=") + text);
    shown["notice"] = text;
  }
  void clearNotice() override { shown["notice"] = ""; }
  void autopilotPause() override {
    calls.push_back("pause");
    ++pauses;
    if (whilePaused) whilePaused(pauses);
  }

  // --- the solver: the progress shown now is kept in progress (nothing when
  // none is shown) and not recorded as calls, since its beat depends on time.
  bool solverTimerRunning = false;
  std::optional<SearchProgress> progress;
  void startSolverTimer() override {
    calls.push_back("solver-timer");
    solverTimerRunning = true;
  }
  void stopSolverTimer() override {
    if (solverTimerRunning) calls.push_back("stop-solver-timer");
    solverTimerRunning = false;
  }
  void showSearchProgress(const SearchProgress& shownProgress) override { progress = shownProgress; }
  void hideSearchProgress() override { progress.reset(); }
  void showSolverMessage(const std::string& message) override { calls.push_back("solver-message=" + message); }
  void playDeadlockSound() override { calls.push_back("deadlock-sound"); }
  // The solver's messages since the last clear.
  std::vector<std::string> solverMessages() const {
    std::vector<std::string> messages;
    for (const std::string& c : calls) {
      if (c.rfind("solver-message=", 0) == 0) messages.push_back(c.substr(15));
    }
    return messages;
  }

 private:
  void record(const std::string& what, const std::string& text) {
    calls.push_back(what + "=" + text);
    shown[what] = text;
  }
};

}  // namespace kratovan::test
