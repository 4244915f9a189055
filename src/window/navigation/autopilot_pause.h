// The autopilot's pause after each move: the window processes every pending
// event (paints, timers, clicks, keys) until the local clock's reading has moved
// on by the interval, so that each move is drawn before the next. The game
// session asks for it through its view.
#pragma once

namespace kratovan {

// The pause the autopilot asks for, in days: shorter than the clock's resolution
// of a millisecond, so the pause lasts until the reading first changes.
constexpr double kAutopilotInterval = 1e-10;

// Processes events until intervalDays have passed. A clock set back while
// waiting ends the pause instead of stalling until it has caught up again.
void waitTick(double intervalDays);

}  // namespace kratovan
