/*
 * Waits by running the Qt event loop between readings of the system clock, so the thread keeps
 * handling events instead of sleeping.
 */
#include "navigation/autopilot_pause.h"

#include <QCoreApplication>
#include <QDateTime>

namespace kratovan {
namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;

}  // namespace

void waitTick(double intervalDays) {
  const qint64 start = QDateTime::currentMSecsSinceEpoch();
  for (;;) {
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - start;
    // One elapsed millisecond is about 1.16e-8 days, which already exceeds an interval of 1e-10.
    if (elapsed < 0 || elapsed / kMillisecondsPerDay >= intervalDays) break;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace kratovan
