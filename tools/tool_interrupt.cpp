#include "tool_interrupt.h"

#include <chrono>
#include <csignal>

namespace kratovan {
namespace {

// Set by Ctrl+C; the solver reads it as its cancel flag.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");
// When the first Ctrl+C came (monotonic clock, in seconds).
std::atomic<double> firstInterrupt{0};
static_assert(std::atomic<double>::is_always_lock_free, "the time is set from a signal handler");
// A further Ctrl+C this long after the first ends the process at once; one
// sooner is the same press delivered twice (as timeout(1) sends it to the
// process and to its group).
constexpr double kSecondInterruptSeconds = 0.5;

// The steady clock reads the monotonic clock directly (one system call, no
// lock), so the signal handler may ask it.
double monotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

extern "C" void onInterrupt(int) {
  const double now = monotonicSeconds();
  if (!interrupted.exchange(true)) {
    firstInterrupt.store(now);
  } else if (now - firstInterrupt.load() >= kSecondInterruptSeconds) {
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
  }
}

// The first Ctrl+C cancels the solve under way and ends the run; a second one
// ends the process. An interrupt that was ignored when the tool started, as in
// a background job of a script, stays ignored.
void catchInterruptNow() {
  struct sigaction old {};
  if (sigaction(SIGINT, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace

std::atomic<bool>& toolInterrupted() { return interrupted; }

void catchToolInterrupt() { catchInterruptNow(); }

}  // namespace kratovan
