// The autopilot's pause after each move: the window processes every pending
// event (paints, timers, clicks, keys) until the move has been on show for the
// keeper's pace, so that each move is drawn before the next and a player sees
// the way he walks. The pace is a setting: a number of milliseconds a step,
// timed by the single-shot timer "autopilotpace" (its interval is the pace), or
// instant, where the pause lasts only until the local clock's reading changes.
// The game session asks for the pause through its view.
#pragma once

#include <QObject>

class QTimer;

namespace kratovan {

// The instant pause, in days: shorter than the clock's resolution of a
// millisecond, so the pause lasts until the reading first changes.
constexpr double kAutopilotInterval = 1e-10;

// Processes events until intervalDays have passed. A clock set back while
// waiting ends the pause instead of stalling until it has caught up again.
void waitTick(double intervalDays);

class AutopilotPause : public QObject {
  Q_OBJECT

 public:
  explicit AutopilotPause(QObject* parent);

  // The pace in ms a step; 0: instant.
  void setStepMs(int ms);
  int stepMs() const { return stepMs_; }
  // One pause after a move.
  void pause();

 private:
  QTimer* timer_ = nullptr;
  int stepMs_ = 0;
};

}  // namespace kratovan
