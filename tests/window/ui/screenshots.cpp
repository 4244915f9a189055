// kratovan_screenshots OUTPUT_DIR: draws the title screen and a game screen (a
// bundled level with a box selected and its push targets marked) on the
// offscreen platform and saves them as PNG pictures, for the README and for a
// look at the artwork. The movie panel is saved too. run from the build: tests/window/ui/kratovan_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "cool_button.h"
#include "image_button.h"
#include "speed_button.h"
#include "levels/level_pack_chooser.h"
#include "movies/movie_file.h"
#include "ui/tsokoban.h"

using namespace kratovan;

namespace {

void copyDirectory(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (entry.isDir()) copyDirectory(entry.filePath(), to + "/" + entry.fileName());
    else QFile::copy(entry.filePath(), to + "/" + entry.fileName());
  }
}

// Picks the first pack of the chooser as soon as it is up.
void chooseFirstPack() {
  QTimer::singleShot(0, [] {
    auto* chooser = qobject_cast<TLevelpac*>(QApplication::activeModalWidget());
    if (!chooser) return chooseFirstPack();
    chooser->Liste->setCurrentRow(0);
    chooser->ListeClick();
    chooser->weiterClick();
  });
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: kratovan_screenshots OUTPUT_DIR\n");
    return 2;
  }
  const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(output);
  const QString work = QDir::temp().filePath("kratovan-screenshots");
  QDir(work).removeRecursively();
  copyDirectory(KRATOVAN_GAMEDIR, work);
  QDir::setCurrent(work);

  Tsokoban window;
  if (!window.started()) return 1;
  const QSize screen(1280, 720);
  window.layoutWindowFor(screen);
  window.show();
  for (int i = 0; i < 200; ++i) window.startanimTimer();
  window.grab().save(output + "/title.png");

  chooseFirstPack();
  quint16 enter = KeyEnter;
  window.FormKeyDown(&window, enter);
  window.levelnummer->setText("13");
  window.levelnummer2->setText("13");
  window.StartClick();
  // Select the first box on the board so that its push targets show.
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if (!isBoxCell(cellAt(window.state.board, x, y))) continue;
      const int cell = window.layout.boardSize / kBoardSide;
      window.FormMouseDown(window.zeichenflaeche, Qt::LeftButton, (x - 1) * cell + cell / 2,
                           (y - 1) * cell + cell / 2);
      x = y = kBoardSide + 1;
    }
  }
  window.grab().save(output + "/game.png");

  // The movie panel, with a short movie of the level loaded and partly played.
  QDir().mkpath(QString::fromStdString(window.state.packName));
  QFile movie(QString::fromStdString(MovieFileName(window.state.packName, "13")));
  if (movie.open(QIODevice::WriteOnly)) movie.write("3377");
  movie.close();
  window.MovieClick(window.movie);
  window.mforward2Click(window.mforward);
  window.mforward2Click(window.mforward);
  window.grab().save(output + "/movie.png");
  QDir(work).removeRecursively();
  return 0;
}
