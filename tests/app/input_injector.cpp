// Test helper for the real game: a library preloaded into build/src/app/kratovan
// (LD_PRELOAD) that starts with its QApplication. It reports every window and
// message box the game shows on standard error ("shown: CLASS", "message: TEXT"),
// and with KRATOVAN_TEST_KEYS="300:Space,600:Down,..." presses each key that many
// ms after start on the widget that has the focus (the main window once it is
// visible, a dialog while one is open), as a player would. When the game's
// message loop ends it reports the level number and the step counter shown
// ("level: N", "steps: N"). With KRATOVAN_TEST_HOLD_SYNC=n, the n-th call of
// fsync or fdatasync after the key marked "!" ("900:Right!") was pressed reports
// "holding sync n" and never returns, so that a test can kill the game in the
// middle of writing a file. The game knows nothing of it.
#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRetryMs = 50;

// Counting of file syncs, from the marked key on.
std::atomic<bool> syncsCounted{false};
std::atomic<int> syncsSeen{0};

// Holds the caller for ever at the sync KRATOVAN_TEST_HOLD_SYNC names.
void holdAtChosenSync() {
  if (!syncsCounted) return;
  const char* chosen = std::getenv("KRATOVAN_TEST_HOLD_SYNC");
  const int seen = ++syncsSeen;
  if (!chosen || std::atoi(chosen) != seen) return;
  std::fprintf(stderr, "holding sync %d\n", seen);
  std::fflush(stderr);
  for (;;) ::pause();
}

template <typename Function>
Function realFunction(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

class ShownWindowLog : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    std::fprintf(stderr, "shown: %s\n", widget->metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(widget)) std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
    return false;
  }
};

// The key of a name in KRATOVAN_TEST_KEYS, or 0.
int keyNamed(const QString& name) {
  if (name == "Space") return Qt::Key_Space;
  if (name == "Down") return Qt::Key_Down;
  if (name == "Right") return Qt::Key_Right;
  if (name == "Return") return Qt::Key_Return;
  if (name == "Up") return Qt::Key_Up;
  if (name == "Left") return Qt::Key_Left;
  return 0;
}

QWidget* mainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("kratovan::Tsokoban")) return window;
  }
  return nullptr;
}

// The caption of the main window's control of that name.
QString caption(const char* name) {
  QWidget* main = mainWindow();
  QObject* control = main ? main->findChild<QObject*>(name) : nullptr;
  return control ? control->property("text").toString() : QString("?");
}

void reportCaptions() {
  std::fprintf(stderr, "level: %s\nsteps: %s\n", qPrintable(caption("levelnummer")), qPrintable(caption("stepsview")));
}

// Presses key on the focused widget once the main window is visible, or tries
// again shortly; a marked key starts the counting of syncs.
void press(int key, const QString& name, bool marked) {
  QWidget* main = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("kratovan::Tsokoban") && window->isVisible()) main = window;
  }
  // The focused widget; the main window when no window is active (the
  // offscreen platform activates none again after a dialog has closed).
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
  if (!main) {
    QTimer::singleShot(kRetryMs, qApp, [key, name, marked] { press(key, name, marked); });
    return;
  }
  if (marked) syncsCounted = true;
  std::fprintf(stderr, "pressed: %s\n", qPrintable(name));
  const QString text = key == Qt::Key_Space ? " " : key == Qt::Key_Return ? "\r" : "";
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void startWatching() {
  qApp->installEventFilter(new ShownWindowLog);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, reportCaptions);
  for (const QString& step : qEnvironmentVariable("KRATOVAN_TEST_KEYS").split(',', Qt::SkipEmptyParts)) {
    const QStringList parts = step.split(':');
    const bool marked = parts.size() == 2 && parts[1].endsWith('!');
    const QString name = parts.size() == 2 ? parts[1].chopped(marked ? 1 : 0) : QString();
    const int key = keyNamed(name);
    if (key == 0) {
      std::fprintf(stderr, "input injector: no key in \"%s\"\n", qPrintable(step));
      continue;
    }
    QTimer::singleShot(parts[0].toInt(), qApp, [key, name, marked] { press(key, name, marked); });
  }
}

}  // namespace

// The file syncs of the game (SQLite's among them) pass through here.
extern "C" int fsync(int fd) {
  holdAtChosenSync();
  static const auto real = realFunction<int (*)(int)>("fsync");
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  holdAtChosenSync();
  static const auto real = realFunction<int (*)(int)>("fdatasync");
  return real(fd);
}

Q_COREAPP_STARTUP_FUNCTION(startWatching)
