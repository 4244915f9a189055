// Test helper for the real game: a library preloaded into build/src/app/kratovan
// (LD_PRELOAD) that starts with its QApplication. It reports every window and
// message box the game shows on standard error ("shown: CLASS", "message: TEXT"),
// and with KRATOVAN_TEST_KEYS="300:Space,600:Down,..." presses each key that many
// ms after start on the widget that has the focus (the main window once it is
// visible, a dialog while one is open), as a player would. The game knows
// nothing of it.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kRetryMs = 50;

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
  return 0;
}

// Presses key on the focused widget once the main window is visible, or tries
// again shortly.
void press(int key, const QString& name) {
  QWidget* main = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("kratovan::Tsokoban") && window->isVisible()) main = window;
  }
  // The focused widget; the main window when no window is active (the
  // offscreen platform activates none again after a dialog has closed).
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
  if (!main) {
    QTimer::singleShot(kRetryMs, qApp, [key, name] { press(key, name); });
    return;
  }
  std::fprintf(stderr, "pressed: %s\n", qPrintable(name));
  const QString text = key == Qt::Key_Space ? " " : key == Qt::Key_Return ? "\r" : "";
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void startWatching() {
  qApp->installEventFilter(new ShownWindowLog);
  for (const QString& step : qEnvironmentVariable("KRATOVAN_TEST_KEYS").split(',', Qt::SkipEmptyParts)) {
    const QStringList parts = step.split(':');
    const int key = parts.size() == 2 ? keyNamed(parts[1]) : 0;
    if (key == 0) {
      std::fprintf(stderr, "input injector: no key in \"%s\"\n", qPrintable(step));
      continue;
    }
    QTimer::singleShot(parts[0].toInt(), qApp, [key, name = parts[1]] { press(key, name); });
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
