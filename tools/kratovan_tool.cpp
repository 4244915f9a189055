// kratovan-tool: level collections and solutions on the command line. Imports
// text collections into packs, exports packs as text, describes packs and text
// collections, checks solutions through the rules of play on levels of any size
// from either, converts between LURD and movies, lists and exports the player's
// records (records_command.h), and solves the levels of a collection
// (solve_command.h), and draws a level's preview as a PNG picture
// (preview_writer.h).
// Exit codes: 0 success, 1 a refused or unsolved input (StatusCode::kRefused), 2
// bad usage or a file that cannot be read or written (every other code). Errors
// are one line on standard error. Texts on the command line and in the outputs
// are UTF-8; a pack holds its titles and authors in Windows-1252. What a file
// puts into a line the tool prints goes through terminalText, so that a title
// cannot drive the terminal; the collection that export prints is its data.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/game_state.h"
#include "io/atomic_file.h"
#include "io/input_file.h"
#include "io/terminal_text.h"
#include "io/windows1252.h"
#include "levels/level_pack.h"
#include "levels/lurd.h"
#include "levels/pack_contents.h"
#include "levels/pack_writer.h"
#include "levels/playable_collection.h"
#include "levels/text_collection.h"
#include "movies/movie_codec.h"
#include "movies/movie_file.h"
#include "levels/level_picture.h"
#include "preview_writer.h"
#include "optimize_command.h"
#include "records_command.h"
#include "solve_command.h"
#include "tool_input.h"

namespace kratovan {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "usage: kratovan-tool import COLLECTION -o PACK.dat [--title TEXT] [--author TEXT] [--skip-bad]\n"
    "       kratovan-tool export PACK.dat\n"
    "       kratovan-tool info COLLECTION\n"
    "       kratovan-tool verify [--strict] COLLECTION LEVEL SOLUTION\n"
    "       kratovan-tool lurd MOVIEFILE\n"
    "       kratovan-tool lurd COLLECTION LEVEL [MOVIEFILE]\n"
    "       kratovan-tool movie [--strict] COLLECTION LEVEL SOLUTION -o MOVIEFILE\n"
    "COLLECTION is a pack (.dat) or a text collection (.sok, .xsb, .txt).\n"
    "       kratovan-tool records [COLLECTION]\n"
    "       kratovan-tool records --export COLLECTION -o FILE.sok\n"
    "       kratovan-tool solve COLLECTION [LEVEL...] [--time-limit S] [--memory MB] [--threads N]\n"
    "                     [-o FILE.sok] [--movie [--force]]\n"
    "       kratovan-tool preview COLLECTION LEVEL -o FILE.png [--cell N] [--artwork FOLDER]\n"
    "       kratovan-tool optimize COLLECTION [LEVEL...] [--metric pushes|moves] [--time-limit S]\n"
    "                     [--memory MB] [--threads N] [-o FILE.sok]\n";

// A failure that ends the command: its exit code and its one-line message.
struct Failure {
  int code;
  std::string message;
};

int fail(const Failure& failure) {
  std::cerr << "kratovan-tool: " << terminalText(failure.message) << "\n";
  return failure.code;
}

Failure usageError(const std::string& message) { return {kExitUsage, message + " (see kratovan-tool help)"}; }

// The exit code of a failure of the core: 1 for content that was refused, 2 for
// a file that cannot be opened, read or written (a damaged pack included).
int exitCodeOf(StatusCode code) { return code == StatusCode::kRefused ? kExitRefused : kExitUsage; }

// The failure of status, its message after prefix.
Failure failureOf(const Status& status, const std::string& prefix = "") {
  return {exitCodeOf(status.code()), prefix + status.message()};
}

// The arguments of a command: positional ones, options with a value, flags.
struct Arguments {
  std::vector<std::string> positional;
  std::optional<std::string> output, title, author, cell, artwork;
  bool skipBad = false;
  bool strict = false;
};

std::optional<Failure> parseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    std::optional<std::string>* valued = arg == "-o"        ? &args.output
                                         : arg == "--title"  ? &args.title
                                         : arg == "--author" ? &args.author
                                         : arg == "--cell"   ? &args.cell
                                         : arg == "--artwork" ? &args.artwork
                                                             : nullptr;
    if (valued) {
      if (i + 1 >= argc) return usageError(arg + " needs a value");
      *valued = argv[++i];
    } else if (arg == "--skip-bad") {
      args.skipBad = true;
    } else if (arg == "--strict") {
      args.strict = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usageError("unknown option \"" + arg + "\"");
    } else {
      args.positional.push_back(arg);
    }
  }
  return std::nullopt;
}

// The whole input (a file, a pipe, /dev/stdin) up to kMaxInputSize, or a failure
// naming it; the cap is counted while reading, so an endless input is refused.
std::optional<Failure> readWholeFile(const std::string& path, std::string& bytes) {
  auto read = readToolInput(path);
  if (!read.isOk()) return failureOf(read.status());
  bytes = std::move(read.value());
  return std::nullopt;
}

int importCommand(const Arguments& args) {
  if (args.positional.size() != 1 || !args.output) return fail(usageError("import needs COLLECTION and -o PACK.dat"));
  const std::string& source = args.positional[0];
  // The limit counts the characters of the title as the pack holds it.
  if (args.title && windows1252FromUtf8(*args.title).bytes.size() > static_cast<std::size_t>(kMaxPackTitleSize)) {
    return fail(usageError("--title \"" + *args.title + "\" is longer than " +
                                std::to_string(kMaxPackTitleSize) + " characters"));
  }
  std::string text;
  if (auto failure = readWholeFile(source, text)) return fail(*failure);
  ImportOptions options;
  options.packTitle = args.title;
  options.fallbackTitle = collectionNameOf(source);
  options.author = args.author;
  options.skipBad = args.skipBad;
  const auto imported = importTextCollection(text, options);
  if (!imported.isOk()) {
    return fail({exitCodeOf(imported.code()), source + ": " + imported.message() + "; nothing written"});
  }
  for (const std::string& warning : imported.value().warnings) {
    std::cerr << "kratovan-tool: warning: " << terminalText(source + ": " + warning) << "\n";
  }
  for (const std::string& skipped : imported.value().skipped) {
    std::cerr << "kratovan-tool: skipped: " << terminalText(source + ": " + skipped) << "\n";
  }
  const Status written = writePackFile(*args.output, imported.value().pack);
  if (!written.isOk()) return fail(failureOf(written));
  return kExitOk;
}

std::optional<Failure> readPack(const std::string& path, PackContents& pack) {
  auto read = readPackContents(path);
  if (!read.isOk()) return failureOf(read.status());
  pack = std::move(read.value());
  return std::nullopt;
}

// A text collection (.sok, .xsb, .txt in any case) rather than a pack.
bool isTextCollectionPath(const std::string& path) {
  const std::string extension = lowerExtension(path);
  return extension == ".sok" || extension == ".xsb" || extension == ".txt";
}

// A text collection holding no level is refused.
Failure noLevelsIn(const std::string& path) { return Failure{kExitRefused, path + ": no levels found"}; }

// The levels of the text collection at path; a file holding none is refused.
std::optional<Failure> readTextCollection(const std::string& path, TextCollection& collection) {
  std::string text;
  if (auto failure = readWholeFile(path, text)) return failure;
  collection = parseTextCollection(text);
  if (collection.levels.empty()) return noLevelsIn(path);
  return std::nullopt;
}

// The number of level levelText among count levels of path, or a usage failure.
std::optional<Failure> levelNumberIn(const std::string& path, const std::string& levelText, int count,
                                     int& number) {
  const auto parsed = parseLevelNumber(levelText);
  if (!parsed.isOk() || parsed.value() < 1 || parsed.value() > count) {
    return usageError("level \"" + levelText + "\" is not in \"" + path + "\" (levels 1.." +
                      std::to_string(count) + ")");
  }
  number = static_cast<int>(parsed.value());
  return std::nullopt;
}

int exportCommand(const Arguments& args) {
  if (args.positional.size() != 1) return fail(usageError("export needs PACK.dat"));
  PackContents pack;
  if (auto failure = readPack(args.positional[0], pack)) return fail(*failure);
  const auto text = exportTextCollection(pack);
  if (!text.isOk()) return fail(failureOf(text.status(), args.positional[0] + ": "));
  std::cout << text.value();
  return kExitOk;
}

// Width x height of the smallest rectangle holding every cell that is not
// floor, and the keeper.
std::string sizeOf(const PackLevel& level) {
  const Board& board = level.board;
  int left = board.width() + 1, right = 0, top = board.height() + 1, bottom = 0;
  auto include = [&](int x, int y) {
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  };
  if (onBoard(board, level.keeperX, level.keeperY)) include(level.keeperX, level.keeperY);
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      if (cellAt(level.board, x, y) != CellFloor) include(x, y);
    }
  }
  if (right == 0) return "0x0";
  return std::to_string(right - left + 1) + "x" + std::to_string(bottom - top + 1);
}

// A UTF-8 text filled up with blanks to width characters.
std::string paddedText(std::string text, std::size_t width) {
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  text.append(width - std::min(width, characters), ' ');
  return text;
}

// The header of info; the title in UTF-8.
void printInfoHeader(const std::string& title, std::size_t levels) {
  std::printf("title: %s\nlevels: %zu\n", terminalText(title).c_str(), levels);
  std::printf("%5s  %-5s  %5s  %5s  %-12s  %s\n", "level", "size", "boxes", "goals", "author", "title");
}

// One level's line; author and title in UTF-8.
void printInfoLine(std::size_t number, const PackLevel& level, const std::string& author, const std::string& title) {
  std::printf("%5zu  %-5s  %5d  %5d  %s  %s\n", number, sizeOf(level).c_str(), boxCount(level.board),
              goalCount(level.board), paddedText(terminalText(author), kAuthorTextSize).c_str(),
              terminalText(title).c_str());
}

int packInfo(const std::string& path) {
  PackContents pack;
  if (auto failure = readPack(path, pack)) return fail(*failure);
  printInfoHeader(utf8FromWindows1252(pack.title), pack.levels.size());
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    const PackLevel& level = pack.levels[i];
    printInfoLine(i + 1, level, utf8FromWindows1252(level.author), utf8FromWindows1252(level.title));
  }
  return kExitOk;
}

// A text collection's levels at their own size; a level the game cannot play
// is listed with the reason instead of its size. The text is read level by
// level twice (to count the levels for the header, then to list them), so that
// one level at a time is held beside the text however many it holds. A text
// that is not UTF-8 is shown as the Windows-1252 that import takes it for.
int textInfo(const std::string& path) {
  std::string bytes;
  if (auto failure = readWholeFile(path, bytes)) return fail(*failure);
  TextLevelReader counter(bytes);
  std::size_t count = 0;
  while (counter.next()) ++count;
  if (count == 0) return fail(noLevelsIn(path));
  printInfoHeader(utf8OfText(counter.title().value_or(collectionNameOf(path))), count);
  TextLevelReader reader(bytes);
  while (const std::optional<TextLevel> text = reader.next()) {
    const auto placed = placeCollectionLevel(*text);
    const std::size_t number = static_cast<std::size_t>(text->number);
    if (!placed.isOk()) {
      std::printf("%5zu  cannot be played: %s\n", number, terminalText(placed.message()).c_str());
      continue;
    }
    printInfoLine(number, placed.value(), utf8OfText(text->author.value_or(reader.author().value_or(""))),
                  utf8OfText(text->title.value_or("")));
  }
  return kExitOk;
}

int infoCommand(const Arguments& args) {
  if (args.positional.size() != 1) return fail(usageError("info needs COLLECTION"));
  const std::string& path = args.positional[0];
  return isTextCollectionPath(path) ? textInfo(path) : packInfo(path);
}

// Loads level levelText of the pack into state.
std::optional<Failure> loadPackLevel(const std::string& path, const std::string& levelText, GameState& state) {
  const auto header = readPackHeaderFile(path);
  if (!header.isOk()) return failureOf(header.status());
  int number = 0;
  if (auto failure = levelNumberIn(path, levelText, header.value().levelCount, number)) return failure;
  const auto loaded = loadLevel(state, path, std::to_string(number));
  if (!loaded.isOk()) return failureOf(loaded.status());
  return std::nullopt;
}

// Loads level levelText of the text collection into state, at the level's own
// size when it is larger than a pack's board; a level the game cannot play is
// refused with its reasons.
std::optional<Failure> loadTextLevel(const std::string& path, const std::string& levelText, GameState& state) {
  TextCollection collection;
  if (auto failure = readTextCollection(path, collection)) return failure;
  int number = 0;
  if (auto failure = levelNumberIn(path, levelText, static_cast<int>(collection.levels.size()), number)) {
    return failure;
  }
  const Status placed = placeLevel(state, collection.levels[static_cast<std::size_t>(number) - 1]);
  if (!placed.isOk()) return failureOf(placed, path + ": ");
  return std::nullopt;
}

// Loads level levelText of a pack or a text collection into state, ready to play.
std::optional<Failure> loadCollectionLevel(const std::string& path, const std::string& levelText,
                                           GameState& state) {
  auto failure = isTextCollectionPath(path) ? loadTextLevel(path, levelText, state)
                                            : loadPackLevel(path, levelText, state);
  if (failure) return failure;
  state.gameActive = true;
  state.titleShown = false;
  return std::nullopt;
}

bool isMovieName(const std::string& path) { return lowerExtension(path) == ".mov"; }

bool looksLikeMovie(const std::string& bytes) {
  const std::string moves = bytes.substr(0, bytes.find('\x1a'));
  return !moves.empty() && moves.find_first_not_of("12345678") == std::string::npos;
}

bool looksLikeLurdText(const std::string& text) {
  return text.find_first_not_of("lurdLURD0123456789() \t\r\n") == std::string::npos;
}

// The moves of movie bytes meant for a level whose history holds capacity moves.
std::optional<Failure> movesOfMovie(const std::string& name, const std::string& bytes, int capacity,
                                    std::vector<LurdMove>& moves) {
  const auto codes = moveCodesOfMovie(bytes, capacity);
  if (!codes.isOk()) return failureOf(codes.status(), name + ": ");
  moves = movesOfMoveCodes(codes.value());
  return std::nullopt;
}

// The moves of SOLUTION: a movie file, a file holding LURD, or a LURD text, for a
// level whose history holds capacity moves.
std::optional<Failure> readSolution(const std::string& solution, int capacity, std::vector<LurdMove>& moves) {
  std::error_code error;
  std::string text = solution;
  std::string name = "solution \"" + solution + "\"";
  if (std::filesystem::exists(solution, error)) {
    if (auto failure = readWholeFile(solution, text)) return failure;
    name = solution;
    if (isMovieName(solution) || looksLikeMovie(text)) return movesOfMovie(name, text, capacity, moves);
  } else if (!looksLikeLurdText(solution)) {
    return Failure{kExitUsage, "cannot open file \"" + solution + "\", and it is no LURD text"};
  }
  auto parsed = parseLurd(text, capacity);
  if (!parsed.isOk()) return failureOf(parsed.status(), name + ": ");
  moves = std::move(parsed.value());
  return std::nullopt;
}

// Loads the level and replays the solution; prints nothing.
std::optional<Failure> replaySolution(const Arguments& args, GameState& state, Result<ReplayResult>& replay) {
  if (auto failure = loadCollectionLevel(args.positional[0], args.positional[1], state)) return failure;
  std::vector<LurdMove> moves;
  if (auto failure = readSolution(args.positional[2], historyCapacity(state.board), moves)) return failure;
  replay = replayMoves(state, moves, args.strict);
  if (replay.isOk() && replay.value().unusedMoves > 0) {
    std::cerr << "kratovan-tool: note: the level was solved with " << replay.value().unusedMoves
              << " moves of the solution left; they were not played\n";
  }
  return std::nullopt;
}

std::string countsOf(const ReplayResult& result) {
  return "moves=" + std::to_string(result.moves) + " pushes=" + std::to_string(result.pushes);
}

int verifyCommand(const Arguments& args) {
  if (args.positional.size() != 3) return fail(usageError("verify needs COLLECTION LEVEL SOLUTION"));
  GameState state;
  Result<ReplayResult> replay = ReplayResult{};
  if (auto failure = replaySolution(args, state, replay)) return fail(*failure);
  if (!replay.isOk()) {
    std::cout << terminalText(replay.message()) << "\n";
    return exitCodeOf(replay.code());
  }
  std::cout << (replay.value().solved ? "solved " : "not solved ") << countsOf(replay.value()) << "\n";
  return replay.value().solved ? kExitOk : kExitRefused;
}

int movieCommand(const Arguments& args) {
  if (args.positional.size() != 3 || !args.output) {
    return fail(usageError("movie needs COLLECTION LEVEL SOLUTION -o MOVIEFILE"));
  }
  GameState state;
  Result<ReplayResult> replay = ReplayResult{};
  if (auto failure = replaySolution(args, state, replay)) return fail(*failure);
  if (!replay.isOk()) return fail({exitCodeOf(replay.code()), replay.message() + "; no movie written"});
  if (!replay.value().solved) {
    return fail({kExitRefused, "not solved " + countsOf(replay.value()) + "; no movie written"});
  }
  const Status written = writeFileAtomically(*args.output, encodeMovie(state.moveHistory, state.stepCount));
  if (!written.isOk()) return fail(failureOf(written));
  std::cout << "solved " << countsOf(replay.value()) << "\n";
  return kExitOk;
}

// The movie bytes at path as LURD on standard output; a movie of a level of any
// size may hold up to MoveHistory::kMaxCapacity moves.
int printMovieLurd(const std::string& path, const std::string& bytes) {
  const auto codes = moveCodesOfMovie(bytes, MoveHistory::kMaxCapacity);
  if (!codes.isOk()) return fail(failureOf(codes.status(), path + ": "));
  const auto text = lurdOfMoveCodes(codes.value());
  if (!text.isOk()) return fail(failureOf(text.status(), path + ": "));
  std::cout << text.value() << "\n";
  return kExitOk;
}

// lurd COLLECTION LEVEL [MOVIEFILE]: the movie (by default the one the game keeps
// for the level in the working directory, NAME/ZEVAnnnn.MOV) replayed on the
// level first, every walk and push code as it is written, then printed.
int levelMovieLurd(const Arguments& args) {
  const std::string& collection = args.positional[0];
  GameState state;
  if (auto failure = loadCollectionLevel(collection, args.positional[1], state)) return fail(*failure);
  const std::string level = std::to_string(parseLevelNumber(args.positional[1]).value());
  const std::string path = args.positional.size() == 3 ? args.positional[2]
                                                       : MovieFileName(collectionNameOf(collection), level);
  std::string bytes;
  if (auto failure = readWholeFile(path, bytes)) return fail(*failure);
  std::vector<LurdMove> moves;
  if (auto failure = movesOfMovie(path, bytes, historyCapacity(state.board), moves)) return fail(*failure);
  const auto replay = replayMoves(state, moves, true);
  if (!replay.isOk()) return fail({exitCodeOf(replay.code()), path + ": " + replay.message()});
  if (!replay.value().solved) {
    std::cerr << "kratovan-tool: note: " << terminalText(path) << " does not solve level " << level << " ("
              << countsOf(replay.value()) << ")\n";
  } else if (replay.value().unusedMoves > 0) {
    std::cerr << "kratovan-tool: note: " << terminalText(path) << " solves level " << level << " with "
              << replay.value().unusedMoves << " moves left over\n";
  }
  return printMovieLurd(path, bytes);
}

int lurdCommand(const Arguments& args) {
  if (args.positional.size() == 2 || args.positional.size() == 3) return levelMovieLurd(args);
  if (args.positional.size() != 1) return fail(usageError("lurd needs MOVIEFILE, or COLLECTION LEVEL [MOVIEFILE]"));
  const std::string& path = args.positional[0];
  std::string bytes;
  if (auto failure = readWholeFile(path, bytes)) return fail(*failure);
  return printMovieLurd(path, bytes);
}

// The level's picture as the level browser draws it, from the game's artwork
// (files/ of the working directory unless --artwork names another folder).
int previewCommand(const Arguments& args) {
  if (args.positional.size() != 2 || !args.output) {
    return fail(usageError("preview needs COLLECTION LEVEL and -o FILE.png"));
  }
  int cell = kDefaultPreviewCell;
  if (args.cell) {
    const auto parsed = parseLevelNumber(*args.cell);
    if (!parsed.isOk() || parsed.value() < 1 || parsed.value() > kMaxPreviewCell) {
      return fail(usageError("--cell \"" + *args.cell + "\" is no number of pixels from 1 to " +
                             std::to_string(kMaxPreviewCell)));
    }
    cell = static_cast<int>(parsed.value());
  }
  GameState state;
  if (auto failure = loadCollectionLevel(args.positional[0], args.positional[1], state)) return fail(*failure);
  const LevelPicture picture = pictureOf(levelOfPosition(state));
  const Status written = writeLevelPreview(picture, cell, args.artwork.value_or("files"), *args.output);
  if (!written.isOk()) return fail(failureOf(written));
  return kExitOk;
}

int run(int argc, char** argv) {
  if (argc < 2) return fail(usageError("no command given"));
  const std::string command = argv[1];
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << kUsage;
    return kExitOk;
  }
  if (command == "records") return recordsCommand(argc, argv);
  if (command == "solve") return solveCommand(argc, argv);
  if (command == "optimize") return optimizeCommand(argc, argv);
  Arguments args;
  if (auto failure = parseArguments(argc, argv, args)) return fail(*failure);
  if (command == "import") return importCommand(args);
  if (command == "export") return exportCommand(args);
  if (command == "info") return infoCommand(args);
  if (command == "verify") return verifyCommand(args);
  if (command == "movie") return movieCommand(args);
  if (command == "lurd") return lurdCommand(args);
  if (command == "preview") return previewCommand(args);
  return fail(usageError("unknown command \"" + command + "\""));
}

}  // namespace
}  // namespace kratovan

int main(int argc, char** argv) { return kratovan::run(argc, argv); }
