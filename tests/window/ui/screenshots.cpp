// kratovan_screenshots OUTPUT_DIR [WIDTHxHEIGHT [LANGUAGE]]: draws the title screen, a game
// screen (a bundled level with a box selected and its push targets marked), the
// movie panel (a short movie partly played), the level pack chooser with the
// packs' progress (some levels solved with the bundled solutions) and a level
// just solved with its best solution under the counters, and the largest
// bundled level (Microban II 135, 47 x 41) with its box selected, on the
// offscreen platform, for a screen of the given size (default 1280x720), and
// saves them as title.png, game.png, movie.png, chooser.png, solved.png and
// large.png; then the solver's looks: a box pushed into a corner with the
// deadlock mark (deadlock.png), a hint's marks (hint.png) and a solve's
// progress panel (solving.png); then Microban II 135 zoomed in to cells of 24
// pixels or more (zoomed.png), a pasted level with a long title and author in
// the side panel (captions.png), and the selected box of game.png with its
// neighbours, enlarged three times (selected.png); and the level browser:
// Microban I with some levels solved, from the game's B (browser.png), and a
// collection of 10,000 levels at level 4321 (browser-large.png); and the level
// editor (editor.png). The screen is the offscreen platform's own,
// configured before the application starts, so the window lays itself out as
// it would on such a monitor. Run from the build:
//   tests/window/ui/kratovan_screenshots docs/screenshots
// scripts/screenshots.sh writes the four usual screen sizes. LANGUAGE "de" draws
// them in German (docs/screenshots/german.png is the German game.png at 640x480).
//
// kratovan_screenshots --skins OUTPUT_DIR [WIDTHxHEIGHT]: the game screen's
// level drawn with each skin of the game directory's skins/ folder, saved as
// skin-<name>.png (docs/screenshots). The pictures never depend on the skin
// the developer chose: the settings are read from an empty folder.
//
// kratovan_screenshots --compare EXPECTED_DIR ACTUAL_DIR: compares every PNG
// picture below EXPECTED_DIR with the one of the same path below ACTUAL_DIR,
// pixel by pixel; prints one line a picture and exits 1 unless all are equal
// (scripts/compare_screenshots.sh).
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "game/game_state.h"
#include "game/rules.h"
#include "image_button.h"
#include "levels/level_pack.h"
#include "levels/level_browser.h"
#include "levels/level_grid.h"
#include "levels/level_pack_chooser.h"
#include "levels/level_picture.h"
#include "levels/lurd.h"
#include "levels/pack_contents.h"
#include "levels/playable_collection.h"
#include "main_window/tsokoban.h"
#include "movies/movie_file.h"
#include "movies/save_solution_dialog.h"
#include "records/level_record.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "session/catalog.h"
#include "session/play_records.h"
#include "game/key_codes.h"
#include "editor/level_editor_window.h"
#include "editor/level_shape_edits.h"
#include "support/offscreen_screen.h"
#include "ui/board_geometry.h"
#include "ui/board_zoom.h"
#include "ui/nearest_scaler.h"
#include "ui/image_view.h"
#include "ui/skin_choice.h"
#include "ui/language.h"

using namespace kratovan;

namespace {

// Copies the game directory, without records a run there may have left: the
// pictures start from no records.
void copyDirectory(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (entry.isDir()) copyDirectory(entry.filePath(), to + "/" + entry.fileName());
    else if (entry.fileName() != kRecordsFileName) QFile::copy(entry.filePath(), to + "/" + entry.fileName());
  }
}

// The bundled solution of level number of a collection folder of levels/.
std::string bundledSolution(const QString& collection, int number) {
  QFile file(QString(KRATOVAN_SOURCE_DIR) + "/levels/" + collection + QString("/%1.sol").arg(number, 4, 10, QChar('0')));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The move codes of a solution replayed on a level: empty when it does not solve it.
std::vector<std::uint16_t> solvingCodes(const PackLevel& level, const std::string& lurd) {
  const auto moves = parseLurd(lurd);
  if (!moves.isOk()) return {};
  const auto state = gameStateOf(level);
  const auto replay = replayMoves(*state, moves.value(), false);
  if (!replay.isOk() || !replay.value().solved) return {};
  return historyMoves(state->moveHistory, state->stepCount);
}

// Level number of a bundled collection file of the working directory.
PackLevel bundledLevel(const std::string& file, int number) {
  const auto collection = PlayableCollection::readFile(file);
  const PackLevel* level = collection.isOk() ? collection.value().level(number) : nullptr;
  return level ? *level : PackLevel{};
}

// Records the bundled solutions of levels first..last of a collection file in
// the records of the working directory, as if they had been solved in the game.
void recordBundledSolutions(const std::string& file, const QString& collection, int first, int last) {
  auto database = RecordsDatabase::open(kRecordsFileName);
  if (!database.isOk()) return;
  for (int n = first; n <= last; ++n) {
    const PackLevel level = bundledLevel(file, n);
    const std::vector<std::uint16_t> codes = solvingCodes(level, bundledSolution(collection, n));
    const auto lurd = lurdOfMoveCodes(codes);
    if (codes.empty() || !lurd.isOk()) continue;
    int pushes = 0;
    for (std::uint16_t code : codes) pushes += isPushCode(code) ? 1 : 0;
    const SolutionRecord solution{lurd.value(), static_cast<int>(codes.size()), pushes, "2024-01-01T00:00:00Z"};
    (void)database.value().recordSolution(levelKeyOf(file, n, level), solution);
  }
}

// Saves the chooser as soon as it is up, then chooses the pack it selected.
void grabChooser(const QString& path) {
  QTimer::singleShot(0, [path] {
    auto* chooser = qobject_cast<TLevelpac*>(QApplication::activeModalWidget());
    if (!chooser) return grabChooser(path);
    chooser->grab().save(path);
    chooser->weiterClick();
  });
}

// Answers the save question with No as soon as it is up.
void answerNo() {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<Tmoviesafe*>(QApplication::activeModalWidget());
    if (!dialog) return answerNo();
    dialog->UNeinClick();
  });
}

// Picks entry row (0-based) of the chooser as soon as it is up.
void chooseRow(int row) {
  QTimer::singleShot(0, [row] {
    auto* chooser = qobject_cast<TLevelpac*>(QApplication::activeModalWidget());
    if (!chooser) return chooseRow(row);
    chooser->findChild<QListWidget*>("Liste")->setCurrentRow(row);
    chooser->ListeClick();
    chooser->weiterClick();
  });
}

void chooseFirstPack() { chooseRow(0); }

// The first box of the level in column order (columns left to right, each top
// to bottom), as the game places it.
BoardCell firstBox(const PackLevel& level) {
  for (int x = 1; x <= level.board.width(); ++x) {
    for (int y = 1; y <= level.board.height(); ++y) {
      if (isBoxCell(cellAt(level.board, x, y))) return {x, y};
    }
  }
  return {};
}

// Draws every preview the browser's tiles on show asked for, then saves it.
void grabBrowser(LevelBrowser& browser, const QString& path) {
  for (int round = 0; round < 50; ++round) {
    QApplication::processEvents();
    while (browser.previews().waiting() > 0) browser.previews().drawSlice();
  }
  browser.grab().save(path);
}

// Saves the level browser as soon as it is up with its previews drawn, then
// closes it with Escape's answer.
void grabBrowserWhenUp(const QString& path) {
  QTimer::singleShot(0, [path] {
    auto* browser = qobject_cast<LevelBrowser*>(QApplication::activeModalWidget());
    if (!browser) return grabBrowserWhenUp(path);
    grabBrowser(*browser, path);
    browser->reject();
  });
}

// A collection of count levels: the bundled levels over and over, each titled
// by the collection and number it comes from.
void writeLargeCollection(const std::string& path, int count) {
  std::string text = "Title: Ten thousand levels\nAuthor: The bundled collections, repeated\n\n";
  int written = 0;
  const char* const files[] = {"1-microban-1.sok", "2-microban-2.sok", "3-grigorusha.sok", "4-grigorusha-special.sok"};
  while (written < count) {
    for (const char* file : files) {
      const auto collection = PlayableCollection::readFile(file);
      if (!collection.isOk()) return;
      for (int n = 1; n <= collection.value().levelCount() && written < count; ++n) {
        const PackLevel* level = collection.value().level(n);
        if (!level) continue;
        const LevelPicture picture = pictureOf(*level);
        std::string cells = pictureText(picture);
        for (char& c : cells) c = c == '_' ? ' ' : c;
        for (int row = 0; row < picture.height; ++row) text += cells.substr(static_cast<std::size_t>(row * picture.width), static_cast<std::size_t>(picture.width)) + "\n";
        text += "Title: " + collection.value().title() + " " + std::to_string(n) + "\n\n";
        ++written;
      }
    }
  }
  QFile out(QString::fromStdString(path));
  if (out.open(QIODevice::WriteOnly)) out.write(text.data(), static_cast<qint64>(text.size()));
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
  const bool skins = argc >= 2 && QString(argv[1]) == "--skins";
  if (skins) {
    --argc;
    ++argv;
  }
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr,
                 "usage: kratovan_screenshots [--skins] OUTPUT_DIR [WIDTHxHEIGHT [de|en]]\n"
                 "       kratovan_screenshots --compare EXPECTED_DIR ACTUAL_DIR\n");
    return 2;
  }
  const QSize screen = argc >= 3 ? parseSize(argv[2]) : QSize(1280, 720);
  const QString language = argc == 4 ? QString(argv[3]) : QString("en");
  if (language != "en" && language != "de") {
    std::fprintf(stderr, "kratovan_screenshots: the language must be de or en\n");
    return 2;
  }
  if (screen.isEmpty()) {
    std::fprintf(stderr, "kratovan_screenshots: the size must read WIDTHxHEIGHT, such as 800x600\n");
    return 2;
  }
  QTemporaryDir work;
  if (!work.isValid() || !test::useOffscreenScreen(screen, work.path())) {
    std::fprintf(stderr, "kratovan_screenshots: cannot prepare a temporary folder\n");
    return 1;
  }
  // No stored choice of skin, and only the game directory's skins.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path() + "/config"));
  qunsetenv("KRATOVAN_DATA");
  QApplication app(argc, argv);
  const InstalledLanguage installed(language == "de" ? Language::German : Language::English);
  const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(output);
  const QString game = work.path() + "/game";
  copyDirectory(KRATOVAN_GAMEDIR, game);
  QDir::setCurrent(game);

  Tsokoban window;
  if (!window.started()) return 1;
  window.show();
  for (int i = 0; i < 200; ++i) window.startanimTimer();
  if (!skins) window.grab().save(output + "/title.png");

  chooseFirstPack();
  window.FormKeyDown(KeyEnter);
  // Level 13 of the first pack, with its first box selected so that its push
  // targets show.
  window.plusplusClick();
  window.plusClick();
  window.plusClick();
  window.StartClick();
  const std::string pack = "1-microban-1";
  auto* board = window.findChild<ImageView*>("zeichenflaeche");
  const BoardCell box = firstBox(bundledLevel(pack + ".sok", 13));
  const int cell = board->width() / kBoardSide;
  window.FormMouseDown(board, Qt::LeftButton, (box.x - 1) * cell + cell / 2, (box.y - 1) * cell + cell / 2);
  if (skins) {
    for (const QString& name : SkinChoice::available()) {
      if (!window.chooseSkin(name)) return 1;
      window.grab().save(output + "/skin-" + QFileInfo(name).completeBaseName() + ".png");
    }
    QDir::setCurrent(QDir::rootPath());
    return 0;
  }
  window.grab().save(output + "/game.png");
  // The selected box and its neighbours, three cells each way, enlarged.
  const QRect around = QRect(board->mapTo(&window, QPoint((box.x - 4) * cell, (box.y - 4) * cell)),
                             QSize(7 * cell, 7 * cell)) & window.rect();
  const QImage near = window.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
  QImage enlarged(near.size() * 3, QImage::Format_RGB32);
  NearestScaler().scale(near, enlarged);

  // The movie panel, with a short movie of the level loaded and partly played.
  QDir().mkpath(QString::fromStdString(pack));
  QFile movie(QString::fromStdString(MovieFileName(pack, "13")));
  if (movie.open(QIODevice::WriteOnly)) movie.write("3377");
  movie.close();
  window.MovieClick(window.findChild<TImageButton*>("movie"));
  window.mforward2Click();
  window.mforward2Click();
  window.grab().save(output + "/movie.png");

  // The chooser with the packs' progress: levels 2 to 12 of the first pack and
  // 1 to 3 of the second solved before.
  window.MovieClick(window.findChild<TImageButton*>("game"));
  recordBundledSolutions("1-microban-1.sok", "microban01", 2, 12);
  recordBundledSolutions("2-microban-2.sok", "microban02", 1, 3);
  grabChooser(output + "/chooser.png");
  window.playtitelClick();

  // Level 1 of the first pack solved by its bundled solution: the best solution
  // shows under the counters.
  window.FormKeyDown(KeyHome);
  answerNo();
  for (std::uint16_t code : solvingCodes(bundledLevel(pack + ".sok", 1), bundledSolution("microban01", 1))) {
    window.FormKeyDown(keyOfMoveCode(code));
  }
  window.grab().save(output + "/solved.png");

  // Level 1 again, its free box pushed into a corner: the deadlock mark.
  window.FormKeyDown(KeyEnter);
  window.FormKeyDown(KeyDown);
  window.FormKeyDown(KeyRight);
  window.grab().save(output + "/deadlock.png");

  // Both moves taken back, a hint asked for and found: its box and target marked.
  window.FormKeyDown(KeyBackspace);
  window.FormKeyDown(KeyBackspace);
  window.FormKeyDown(KeyLetterH);
  auto* solverTimer = window.findChild<QTimer*>("solvertimer");
  for (int i = 0; i < 10000 && solverTimer && solverTimer->isActive(); ++i) {
    QThread::msleep(1);
    window.solvertimerTimer();
  }
  window.grab().save(output + "/hint.png");

  // A solve just started, its progress over the board (before the first beat of
  // the solver timer, so the picture is the same every run); Escape stops it.
  window.FormKeyDown(KeyLetterS);
  window.grab().save(output + "/solving.png");
  window.FormKeyDown(KeyEscape);

  // Microban II level 135, the largest bundled level (47 x 41), whole on the
  // board image, its box selected so that every cell it can reach is marked.
  chooseRow(1);
  window.playtitelClick();
  window.FormKeyDown(KeyEnd);
  const PackLevel largest = bundledLevel("2-microban-2.sok", 135);
  const BoardCell largeBox = firstBox(largest);
  const BoardGeometry geometry = boardGeometry(board->size(), largest.board.width(), largest.board.height());
  window.FormMouseDown(board, Qt::LeftButton, geometry.board.left() + (largeBox.x - 1) * geometry.cell + geometry.cell / 2,
                       geometry.board.top() + (largeBox.y - 1) * geometry.cell + geometry.cell / 2);
  window.grab().save(output + "/large.png");

  // The same level zoomed in to cells of 24 pixels or more, the view on the keeper.
  for (int zoomed : BoardZoom::kCells) {
    if (zoomed > geometry.cell && geometry.cell < BoardZoom::kZoomBelow && zoomed <= 24) window.FormKeyDown(KeyZoomIn);
  }
  window.grab().save(output + "/zoomed.png");
  window.FormKeyDown(KeyZoomFit);

  // A pasted level whose title and author are longer than the panel.
  QGuiApplication::clipboard()->setText(
      "#######\n#@ $ .#\n#######\nTitle: Original conversion (22) #78 of the first collection\n"
      "Author: Thinking Rabbit\n");
  window.pasteClipboard();
  window.grab().save(output + "/captions.png");
  enlarged.save(output + "/selected.png");

  // The level browser of Microban I (levels 1 to 12 solved, 13 attempted), from
  // the game's B at level 14.
  chooseRow(0);
  window.playtitelClick();
  window.FormKeyDown(KeyHome);
  for (int i = 0; i < 12; ++i) window.FormKeyDown(KeyLetterN);
  window.FormKeyDown(KeyRight);
  window.FormKeyDown(KeyLetterN);
  grabBrowserWhenUp(output + "/browser.png");
  window.FormKeyDown(KeyBrowser);

  // A collection of 10,000 levels in the browser, at level 4321.
  writeLargeCollection("large.sok", 10000);
  {
    PlayRecords records(kRecordsFileName);
    Catalog catalog(records);
    Graphics graphics;
    if (!graphics.loadGraphics().isOk()) return 1;
    LevelBrowser browser(catalog, graphics, "large.sok", 4321, &window);
    browser.resize(window.size() * 85 / 100);
    browser.show();
    grabBrowser(browser, output + "/browser-large.png");
  }

  // The level editor on a copy of Microban level 13, a box moved onto a dead
  // square's neighbour, with the checks, the dead squares and the solver's
  // answer once its search has ended.
  LevelEditorWindow& editor = window.levelEditor();
  EditedLevel edited = trimmedLevel(editedLevelOf(bundledLevel(pack + ".sok", 13)));
  edited.title = "Microban 13, edited";
  edited.author = "David W. Skinner";
  editor.edit(edited, pack + ".sok");
  editor.resize(1000, 640);
  editor.pauseTimer();
  for (int i = 0; i < 20000 && editor.liveSolver().searching(); ++i) {
    QThread::msleep(1);
    editor.solverTimer();
  }
  editor.grab().save(output + "/editor.png");
  QDir::setCurrent(QDir::rootPath());
  return 0;
}
