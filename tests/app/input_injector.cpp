// Test helper for the real game: a library preloaded into build/src/app/kratovan
// (LD_PRELOAD) that starts with its QApplication. It reports every window and
// message box the game shows on standard error ("shown: CLASS", "message: TEXT"),
// and with KRATOVAN_TEST_KEY_AFTER_MS=n presses Space on the main window n ms
// after start, as a player would on the title screen. The game knows nothing of it.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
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

// Presses Space on the visible main window, or tries again shortly.
void pressSpace() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("kratovan::Tsokoban") && window->isVisible()) {
      std::fprintf(stderr, "pressed: Space\n");
      QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
      QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
      return;
    }
  }
  QTimer::singleShot(kRetryMs, qApp, pressSpace);
}

void startWatching() {
  qApp->installEventFilter(new ShownWindowLog);
  if (const int after = qEnvironmentVariableIntValue("KRATOVAN_TEST_KEY_AFTER_MS"); after > 0) {
    QTimer::singleShot(after, qApp, pressSpace);
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
