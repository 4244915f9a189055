// kratovan_screenshots OUTPUT_DIR [WIDTHxHEIGHT]: draws the title screen, a game
// screen (a bundled level with a box selected and its push targets marked) and
// the movie panel (a short movie partly played) on the offscreen platform, for a
// screen of the given size (default 1280x720), and saves them as title.png,
// game.png and movie.png. The screen is the offscreen platform's own, configured
// before the application starts, so the window lays itself out as it would on
// such a monitor. Run from the build:
//   tests/window/ui/kratovan_screenshots docs/screenshots
// scripts/screenshots.sh writes the four usual screen sizes.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// Writes an offscreen platform configuration with one screen of the given size
// and selects it; must run before the application is created.
bool configureScreen(QSize size, const QString& folder) {
  const QString path = folder + "/screen.json";
  QFile config(path);
  if (!config.open(QIODevice::WriteOnly)) return false;
  config.write(QString(R"({"screens": [{"name": "shot", "x": 0, "y": 0, "width": %1, "height": %2,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
  config.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  return true;
}

QSize parseSize(const char* text) {
  const QRegularExpressionMatch match = QRegularExpression("^(\\d+)x(\\d+)$").match(QString::fromLocal8Bit(text));
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: kratovan_screenshots OUTPUT_DIR [WIDTHxHEIGHT]\n");
    return 2;
  }
  const QSize screen = argc == 3 ? parseSize(argv[2]) : QSize(1280, 720);
  if (screen.isEmpty()) {
    std::fprintf(stderr, "kratovan_screenshots: the size must read WIDTHxHEIGHT, such as 800x600\n");
    return 2;
  }
  QTemporaryDir work;
  if (!work.isValid() || !configureScreen(screen, work.path())) {
    std::fprintf(stderr, "kratovan_screenshots: cannot prepare a temporary folder\n");
    return 1;
  }
  QApplication app(argc, argv);
  const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(output);
  const QString game = work.path() + "/game";
  copyDirectory(KRATOVAN_GAMEDIR, game);
  QDir::setCurrent(game);

  Tsokoban window;
  if (!window.started()) return 1;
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
  QDir::setCurrent(QDir::rootPath());
  return 0;
}
