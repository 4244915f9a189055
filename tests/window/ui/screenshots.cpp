// kratovan_screenshots OUTPUT_DIR [WIDTHxHEIGHT]: draws the title screen, a game
// screen (a bundled level with a box selected and its push targets marked) and
// the movie panel (a short movie partly played) on the offscreen platform, for a
// screen of the given size (default 1280x720), and saves them as title.png,
// game.png and movie.png. The screen is the offscreen platform's own, configured
// before the application starts, so the window lays itself out as it would on
// such a monitor. Run from the build:
//   tests/window/ui/kratovan_screenshots docs/screenshots
// scripts/screenshots.sh writes the four usual screen sizes.
//
// kratovan_screenshots --compare EXPECTED_DIR ACTUAL_DIR: compares every PNG
// picture below EXPECTED_DIR with the one of the same path below ACTUAL_DIR,
// pixel by pixel; prints one line a picture and exits 1 unless all are equal
// (scripts/compare_screenshots.sh).
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "game/game_state.h"
#include "image_button.h"
#include "levels/level_pack.h"
#include "levels/level_pack_chooser.h"
#include "main_window/tsokoban.h"
#include "movies/movie_file.h"
#include "support/offscreen_screen.h"
#include "ui/image_view.h"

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

// The first box of the level in column order (columns left to right, each top
// to bottom), read from the pack as the game loads it.
BoardCell firstBox(const std::string& pack, const std::string& level) {
  GameState state;
  if (!loadLevel(state, pack, level).isOk()) return {};
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if (isBoxCell(cellAt(state.board, x, y))) return {x, y};
    }
  }
  return {};
}

QSize parseSize(const char* text) {
  const QRegularExpressionMatch match = QRegularExpression("^(\\d+)x(\\d+)$").match(QString::fromLocal8Bit(text));
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// The number of pixels that differ, or -1 when the sizes differ or a picture is
// missing.
long long differingPixels(const QString& expectedPath, const QString& actualPath) {
  const QImage expected = QImage(expectedPath).convertToFormat(QImage::Format_RGB32);
  const QImage actual = QImage(actualPath).convertToFormat(QImage::Format_RGB32);
  if (expected.isNull() || actual.isNull() || expected.size() != actual.size()) return -1;
  long long differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    for (int x = 0; x < expected.width(); ++x) differing += e[x] != a[x] ? 1 : 0;
  }
  return differing;
}

int compareFolders(const QString& expectedDir, const QString& actualDir) {
  int pictures = 0;
  int failures = 0;
  QDirIterator it(expectedDir, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
  QStringList paths;
  while (it.hasNext()) paths << QDir(expectedDir).relativeFilePath(it.next());
  paths.sort();
  for (const QString& path : paths) {
    ++pictures;
    const long long differing = differingPixels(expectedDir + "/" + path, actualDir + "/" + path);
    if (differing == 0) {
      std::printf("identical  %s\n", qPrintable(path));
      continue;
    }
    ++failures;
    if (differing < 0) std::printf("DIFFERENT  %s: missing or of another size\n", qPrintable(path));
    else std::printf("DIFFERENT  %s: %lld pixels\n", qPrintable(path), differing);
  }
  std::printf("%d pictures compared, %d different\n", pictures, failures);
  return pictures > 0 && failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && QString(argv[1]) == "--compare") {
    return compareFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr,
                 "usage: kratovan_screenshots OUTPUT_DIR [WIDTHxHEIGHT]\n"
                 "       kratovan_screenshots --compare EXPECTED_DIR ACTUAL_DIR\n");
    return 2;
  }
  const QSize screen = argc == 3 ? parseSize(argv[2]) : QSize(1280, 720);
  if (screen.isEmpty()) {
    std::fprintf(stderr, "kratovan_screenshots: the size must read WIDTHxHEIGHT, such as 800x600\n");
    return 2;
  }
  QTemporaryDir work;
  if (!work.isValid() || !test::useOffscreenScreen(screen, work.path())) {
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
  window.FormKeyDown(KeyEnter);
  // Level 13 of the first pack, with its first box selected so that its push
  // targets show.
  window.plusplusClick();
  window.plusClick();
  window.plusClick();
  window.StartClick();
  const std::string pack = "1microban";
  auto* board = window.findChild<ImageView*>("zeichenflaeche");
  const BoardCell box = firstBox(pack + ".dat", "13");
  const int cell = board->width() / kBoardSide;
  window.FormMouseDown(board, Qt::LeftButton, (box.x - 1) * cell + cell / 2, (box.y - 1) * cell + cell / 2);
  window.grab().save(output + "/game.png");

  // The movie panel, with a short movie of the level loaded and partly played.
  QDir().mkpath(QString::fromStdString(pack));
  QFile movie(QString::fromStdString(MovieFileName(pack, "13")));
  if (movie.open(QIODevice::WriteOnly)) movie.write("3377");
  movie.close();
  window.MovieClick(window.findChild<TImageButton*>("movie"));
  window.mforward2Click();
  window.mforward2Click();
  window.grab().save(output + "/movie.png");
  QDir::setCurrent(QDir::rootPath());
  return 0;
}
