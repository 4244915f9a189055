#include "navigation/autopilot_pause.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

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

AutopilotPause::AutopilotPause(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setObjectName("autopilotpace");
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
}

void AutopilotPause::setStepMs(int ms) {
  stepMs_ = ms > 0 ? ms : 0;
  timer_->setInterval(stepMs_);
}

// A paced pause waits in an event loop of its own, so that the window handles
// everything as it comes and the processor idles between events.
void AutopilotPause::pause() {
  if (stepMs_ == 0) {
    waitTick(kAutopilotInterval);
    return;
  }
  QEventLoop loop;
  connect(timer_, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer_->start();
  loop.exec();
}

}  // namespace kratovan
