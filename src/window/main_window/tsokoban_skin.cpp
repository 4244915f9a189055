// The main window's look of the board: the skin chosen (ui/skin_choice.h),
// restored at the start, cycled by K and chosen by name; a skin refused is
// told in a message box and the board keeps its look.
#include <QTimer>

#include "main_window/tsokoban.h"
#include "ui/board_renderer.h"

namespace kratovan {

void Tsokoban::restoreSkin() {
  const Status restored = skins_.restore();
  applySkin();
  // Told once the window is up: the start goes on with the game's own artwork.
  if (!restored.isOk()) {
    QTimer::singleShot(0, this, [this, message = QString::fromStdString(restored.message())] {
      showErrorBox(message);
    });
  }
}

void Tsokoban::cycleSkin() {
  const Status cycled = skins_.cycle();
  if (!cycled.isOk()) return showErrorBox(QString::fromStdString(cycled.message()));
  applySkin();
}

bool Tsokoban::chooseSkin(const QString& name) {
  const Status chosen = skins_.choose(name);
  if (!chosen.isOk()) {
    showErrorBox(QString::fromStdString(chosen.message()));
    return false;
  }
  applySkin();
  return true;
}

void Tsokoban::applySkin() {
  renderer_->setSkin(skins_.skin());
  if (!session_->state().titleShown) renderer_->redrawBoard(!renderer_->eyesClosed());
}

}  // namespace kratovan
