#include "fuzz_checks.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/rules.h"
#include "game/undo.h"
#include "io/input_file.h"
#include "io/windows1252.h"
#include "levels/level_pack.h"
#include "levels/lurd.h"
#include "levels/pack_contents.h"
#include "levels/pack_listing.h"
#include "levels/pack_writer.h"
#include "levels/playable_collection.h"
#include "levels/text_collection.h"
#include "movies/movie_codec.h"
#include "movies/movie_file.h"
#include "navigation/push_planner.h"
#include "navigation/push_trace.h"
#include "navigation/walk_map.h"
#include "records/records_database.h"
#include "session/pasted_levels.h"

namespace kratovan::fuzz {
namespace {

namespace fs = std::filesystem;

// The folder, removed when the process ends normally.
class Scratch {
 public:
  // mkdtemp replaces the six X characters inside the string's own buffer and creates the folder,
  // so the pattern afterwards is the real path. The name is unique, which keeps fuzzing processes
  // running side by side out of each other's files. Without a folder the file checks cannot work,
  // hence the abort.
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "kratovan-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("kratovan fuzz: mkdtemp");
      std::abort();
    }
    path_ = pattern;
  }
  ~Scratch() {
    // With an error code remove_all reports failure instead of throwing, which matters in a
    // destructor that runs at process exit.
    std::error_code error;
    fs::remove_all(path_, error);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Truncates first, so a short input leaves no tail of a longer earlier one. The flush brings out
// write errors while they can still be noticed, and the stream closes on return, before a reader
// opens the file. A failed write aborts instead of returning a message, since it says nothing
// about the code being checked.
void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "kratovan fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
}

// Looks for CR (13) and byte 26 (0x1A), the two bytes that the header checks allow in no title.
bool holdsStopOrReturn(const std::string& text) { return text.find_first_of("\r\x1a") != std::string::npos; }

// The small level the move checks replay on (seven columns, seven rows).
const GameState& smallLevel() {
  // Parsed once, at the first call. Callers play on copies, because undoToStart needs the unplayed
  // level to compare with.
  static const GameState level = [] {
    const TextCollection text = parseTextCollection(
        "####\n"
        "# .#\n"
        "#  ###\n"
        "#*@  #\n"
        "#  $ #\n"
        "#  ###\n"
        "####\n");
    const auto placed = placeTextLevel(text.levels.at(0), "", "");
    // The text is fixed, so a failure here cannot come from the fuzz input and is not reported as
    // one.
    if (!placed.isOk()) std::abort();
    GameState state;
    state.board = placed.value().level.board;
    state.playerX = placed.value().level.keeperX;
    state.playerY = placed.value().level.keeperY;
    return state;
  }();
  return level;
}

// Takes back every move of state; an error unless that restores the start.
std::string undoToStart(GameState& state, const GameState& start) {
  SilentView view;
  bool boxSelected = false;
  state.gameActive = true;
  while (state.stepCount > 0) {
    // Each undo has to lower the count by exactly one. This also makes the loop end: an undo that
    // did nothing would otherwise keep it running forever.
    const int before = state.stepCount;
    undoMove(state, boxSelected, view);
    if (state.stepCount != before - 1) return "undo did not take back one move";
  }
  // Board and keeper are compared with the start, and the push count with 0, as the start has no
  // pushes. The facing is not compared.
  if (state.board != start.board || state.playerX != start.playerX || state.playerY != start.playerY) {
    return "undoing every move did not restore the start";
  }
  if (state.pushCount != 0) return "undoing every move left pushes counted";
  return {};
}

std::string checkLoadedLevel(const std::string& path, const std::string& number) {
  GameState state;
  const auto captions = loadLevel(state, path, number);
  // A refused level passes. The caller also sends numbers that name no level, so only a level that
  // does load is held to the rules below.
  if (!captions.isOk()) return {};
  // Only the range of one byte is required, not a place on the board, so the moves below may start
  // with the keeper off it.
  if (state.playerX < 0 || state.playerX > 255 || state.playerY < 0 || state.playerY > 255) {
    return "level " + number + ": keeper position outside 0..255";
  }
  if (captions.value().author.size() > static_cast<std::size_t>(kAuthorTextSize) ||
      captions.value().title.size() > static_cast<std::size_t>(kTitleTextSize)) {
    return "level " + number + ": caption longer than its field";
  }
  // The first moves of a player on whatever the file holds.
  SilentView view;
  // All four directions are tried and nothing is compared afterwards; the moves only have to
  // return, whatever cells and keeper position were loaded.
  for (const int key : {KeyUp, KeyLeft, KeyDown, KeyDown, KeyRight, KeyRight}) moveKeeper(state, key, view);
  return {};
}

std::string checkChooserHeader(const std::string& path) {
  // The chooser reads the count and at most 30 characters of the title.
  const auto header = readListedPackHeader(path);
  // Called for files of any size, even an empty one or one that readPackHeaderFile must refuse as
  // too large, so the chooser's reader has to answer for all of them.
  if (!header.isOk()) return "the chooser cannot read the header of a pack file: " + header.message();
  if (header.value().levelCount < 0 || header.value().levelCount > kMaxPackLevels) {
    return "the chooser's level count is outside 0..255";
  }
  const std::string& title = header.value().title;
  if (title.size() > kListedTitleLength || holdsStopOrReturn(title)) {
    return "the chooser's title is longer than 30 or holds CR or 26";
  }
  return {};
}

// The bytes written to a file read back whole through the tool's input reader.
std::string checkInputReader(const std::string& path, std::string_view bytes) {
  const auto read = readInputFile(path, kMaxInputSize, InputKind::kAnyStream);
  if (!read.isOk()) return "a small input file cannot be read: " + read.message();
  // Compares the whole content, so a reader that converted line ends or stopped at byte 26 would
  // be found out.
  if (read.value() != bytes) return "the input reader returns other bytes than the file holds";
  return {};
}

}  // namespace

// Created at the first call and shared by the file checks. After an abort the folder stays behind
// with the last files written, because abort runs no destructors.
const std::string& scratchFolder() {
  static const Scratch scratch;
  return scratch.path();
}

// The same file goes through the chooser's header reader, the full header reader, the loader of
// single levels and the reader of whole packs. The chooser comes first because its rules also hold
// for files too large for the others.
std::string checkPackReader(std::string_view bytes) {
  const std::string path = scratchFolder() + "/pack.dat";
  writeFile(path, bytes);
  if (std::string failure = checkChooserHeader(path); !failure.empty()) return failure;
  const auto header = readPackHeaderFile(path);
  if (bytes.size() > kMaxPackFileSize) {
    // The code matters as well as the refusal: another error would describe the file wrongly.
    // Nothing more is asked of such a file.
    if (header.isOk() || header.code() != StatusCode::kCorrupt) {
      return "a file larger than any pack was not refused as damaged";
    }
    return {};
  }
  if (!header.isOk()) return "the header of an existing file cannot be read: " + header.message();
  if (header.value().levelCount < 0 || header.value().levelCount > kMaxPackLevels) {
    return "level count outside 0..255";
  }
  if (holdsStopOrReturn(header.value().title)) return "pack title holds CR or 26";
  if (header.value().title.size() > kMaxPackTitleRead) return "pack title longer than what is read of it";
  // Every level beyond the records the file holds reads the same (code 26
  // throughout), so the first two of those stand for the rest.
  const int held = bytes.size() < static_cast<std::size_t>(kPackHeaderSize)
                       ? 0
                       : static_cast<int>((bytes.size() - kPackHeaderSize) / kLevelRecordSize);
  // Tries one number past the count, but at most two past the records held. With a count of 200
  // and 3 records this is min(201, 5) = 5, so levels 4 and 5 stand for the rest; with a count of 2
  // and 3 records it is min(3, 5) = 3.
  const int last = std::min(header.value().levelCount + 1, held + 2);
  for (int n = 1; n <= last; ++n) {
    if (std::string failure = checkLoadedLevel(path, std::to_string(n)); !failure.empty()) return failure;
  }
  // Level numbers arrive as text, so these probe zero, signs, spaces, trailing letters and values
  // just past 8, 16, 32 and 64 bits. 65537, for example, would turn into level 1 if it were cut to
  // 16 bits. A load may succeed or fail; if it succeeds, the state must be in range.
  for (const char* number : {"0", "-1", "+2", "256", "65537", "2147483648", "-9223372036854775808",
                             "9223372036854775807", "99999999999999999999", "", " 1", "1x", "+", "-"}) {
    if (std::string failure = checkLoadedLevel(path, number); !failure.empty()) return failure;
  }
  const auto contents = readPackContents(path);
  // Reading the whole pack may fail although the header could be read. If it succeeds, both
  // readers have to agree on the number of levels.
  if (contents.isOk() && contents.value().levels.size() != static_cast<std::size_t>(header.value().levelCount)) {
    return "readPackContents holds another number of levels than the header counts";
  }
  return {};
}

std::string checkMovieLoader(std::string_view bytes) {
  GameState state = smallLevel();
  const GameState start = state;
  state.packName = scratchFolder() + "/movies";
  std::error_code error;
  fs::create_directory(state.packName, error);
  writeFile(MovieFileName(state.packName, "1"), bytes);
  const auto loaded = loadMovieFile(state, "1");
  if (!loaded.isOk()) return "a readable movie file gave an error: " + loaded.message();
  if (loaded.value() != MovieLoad::Loaded) return "an existing movie file was not found";
  std::size_t expected = std::min(bytes.find('\x1a'), bytes.size());
  expected = std::min<std::size_t>(expected, MoveHistory::kCapacity);
  if (state.movieLength != static_cast<int>(expected)) return "movieLength differs from the bytes before the end";
  for (int k = 1; k <= state.movieLength; ++k) {
    if (state.moveHistory.at(k) != static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[k - 1]) - '0')) {
      return "history entry " + std::to_string(k) + " differs from its byte";
    }
  }
  const auto codes = moveCodesOfMovie(bytes);
  if (codes.isOk()) {
    for (std::size_t i = 0; i < codes.value().size(); ++i) {
      if (codes.value()[i] != state.moveHistory.at(static_cast<int>(i) + 1)) return "moveCodesOfMovie differs from loadMovie";
    }
  }
  // Play the movie as the movie panel does; entries that are no move are skipped.
  SilentView view;
  for (int pos = 1; pos <= state.movieLength; ++pos) {
    const int key = keyOfMoveCode(state.moveHistory.at(pos));
    if (key != 0) moveKeeper(state, key, view);
  }
  return undoToStart(state, start);
}

namespace {

// Windows-1252 and UTF-8: every byte string survives the way to UTF-8 and
// back; valid UTF-8 without a lost character survives the other way round.
std::string checkEncodings(std::string_view bytes) {
  if (windows1252FromUtf8(utf8FromWindows1252(bytes)).bytes != bytes) {
    return "Windows-1252 text does not come back from its UTF-8";
  }
  const Windows1252Text converted = windows1252FromUtf8(bytes);
  if (converted.fromUtf8 != isValidUtf8(bytes)) return "the conversion and the UTF-8 check disagree";
  // Text that is not UTF-8 has to come through unchanged, and the check ends there: the rules
  // below are about characters that were converted.
  if (!converted.fromUtf8) return converted.bytes == bytes ? "" : "text that is no UTF-8 was changed";
  // The offsets count in the converted bytes, not in the input. An "a" followed by a three-byte
  // character that Windows-1252 lacks becomes "a?" with offset 1.
  for (const std::size_t offset : converted.replaced) {
    if (offset >= converted.bytes.size() || converted.bytes[offset] != '?') return "a replaced offset is no '?'";
  }
  // Asked only if nothing was replaced, since a '?' no longer tells which character it stood for.
  if (converted.replaced.empty() && utf8FromWindows1252(converted.bytes) != bytes) {
    return "UTF-8 does not come back from its Windows-1252";
  }
  return {};
}

// The bytes as levels to play, pasted or chosen: every level placed fits the
// largest board, its keeper on a free cell; copied with the moves of its pasted
// solution (when that replays), it reads back as the same board, keeper and
// moves.
std::string checkLevelsForPlay(std::string_view bytes) {
  const PastedText pasted = readPastedText(bytes, "clipboard");
  const PlayableCollection chosen = PlayableCollection::fromText(bytes, "fuzz.sok");
  if (chosen.levelCount() != pasted.levels.levelCount()) return "a paste and a file hold other levels";
  for (int n = 1; n <= pasted.levels.levelCount(); ++n) {
    const PackLevel* level = pasted.levels.level(n);
    if ((level == nullptr) != (chosen.level(n) == nullptr)) return "a paste and a file differ in a playable level";
    if (!level) continue;
    const Board& board = level->board;
    if (board.width() > kMaxBoardSide || board.height() > kMaxBoardSide || !onBoard(board, level->keeperX, level->keeperY) ||
        !isFreeCell(cellAt(board, level->keeperX, level->keeperY))) {
      return "level " + std::to_string(n) + " is placed with its keeper off a free cell";
    }
    std::vector<std::uint16_t> codes;
    for (const PastedSolution& solution : pasted.solutions) {
      if (solution.level != n) continue;
      const auto moves = parseLurd(solution.lurd, historyCapacity(board));
      if (!moves.isOk()) break;
      const auto state = gameStateOf(*level);
      if (!replayMoves(*state, moves.value(), false).isOk()) break;
      codes = historyMoves(state->moveHistory, state->stepCount);
    }
    const auto copied = levelWithMovesText(*level, codes);
    if (!copied.isOk()) return "level " + std::to_string(n) + " cannot be copied: " + copied.message();
    const PastedText again = readPastedText(copied.value(), "clipboard");
    const PackLevel* back = again.levels.level(1);
    if (again.levels.levelCount() != 1 || !back || back->board != board || back->keeperX != level->keeperX ||
        back->keeperY != level->keeperY) {
      return "level " + std::to_string(n) + " copied does not read back as the same board";
    }
    const auto lurd = lurdOfMoveCodes(codes);
    const std::string pastedMoves = again.solutions.empty() ? std::string() : again.solutions.front().lurd;
    if (!lurd.isOk() || pastedMoves != lurd.value()) {
      return "the moves of level " + std::to_string(n) + " copied do not read back";
    }
  }
  return {};
}

}  // namespace

// Encoding and play are checked on the bytes in memory, then the input reader on a file of them,
// then the import. An imported pack makes two round trips: through a pack file, where titles and
// authors must survive too, and through exported text, where only the level count, boards and
// keepers are compared.
std::string checkTextCollection(std::string_view bytes) {
  if (std::string failure = checkEncodings(bytes); !failure.empty()) return failure;
  if (std::string failure = checkLevelsForPlay(bytes); !failure.empty()) return failure;
  const std::string source = scratchFolder() + "/collection.sok";
  writeFile(source, bytes);
  if (std::string failure = checkInputReader(source, bytes); !failure.empty()) return failure;
  for (const bool skipBad : {false, true}) {
    ImportOptions options;
    options.fallbackTitle = "fuzz";
    options.skipBad = skipBad;
    const auto imported = importTextCollection(bytes, options);
    // A refused import passes for this setting only; the loop still tries the other one.
    if (!imported.isOk()) continue;
    const PackContents& pack = imported.value().pack;
    if (pack.levels.empty() || pack.levels.size() > static_cast<std::size_t>(kMaxPackLevels)) {
      return "an imported pack holds no level or more than 255";
    }
    const std::string path = scratchFolder() + "/imported.dat";
    if (Status written = writePackFile(path, pack); !written.isOk()) {
      return "an imported pack cannot be written: " + written.message();
    }
    const auto read = readPackContents(path);
    if (!read.isOk()) return "a written pack cannot be read back: " + read.message();
    // The counts are compared before the loop below, which uses one index for both lists and would
    // otherwise run past the end of a shorter one.
    if (read.value().title != pack.title || read.value().levels.size() != pack.levels.size()) {
      return "the pack read back differs in title or level count";
    }
    for (std::size_t i = 0; i < pack.levels.size(); ++i) {
      const PackLevel& a = pack.levels[i];
      const PackLevel& b = read.value().levels[i];
      if (a.board != b.board || a.keeperX != b.keeperX || a.keeperY != b.keeperY || a.author != b.author ||
          a.title != b.title) {
        return "level " + std::to_string(i + 1) + " read back differs from the one written";
      }
    }
    const auto exported = exportTextCollection(pack);
    if (!exported.isOk()) return "an imported pack cannot be exported: " + exported.message();
    // Imported with the same options as the first time, so a difference comes from the export or
    // the second reading and not from the settings.
    const auto again = importTextCollection(exported.value(), options);
    if (!again.isOk()) return "an exported pack cannot be imported again: " + again.message();
    if (again.value().pack.levels.size() != pack.levels.size()) return "the exported pack has another level count";
    for (std::size_t i = 0; i < pack.levels.size(); ++i) {
      const PackLevel& a = pack.levels[i];
      const PackLevel& b = again.value().pack.levels[i];
      if (a.board != b.board || a.keeperX != b.keeperX || a.keeperY != b.keeperY) {
        return "level " + std::to_string(i + 1) + " of the exported pack differs in board or keeper";
      }
    }
  }
  return {};
}

std::string checkLurd(std::string_view bytes) {
  const auto moves = parseLurd(bytes);
  if (!moves.isOk()) return {};
  if (moves.value().size() > static_cast<std::size_t>(kMaxLurdMoves)) return "more moves than the limit";
  for (const bool strict : {false, true}) {
    GameState state = smallLevel();
    const auto replay = replayMoves(state, moves.value(), strict);
    if (replay.isOk()) {
      if (replay.value().moves != state.stepCount || replay.value().moves > static_cast<int>(moves.value().size())) {
        return "replay counts differ from the moves made";
      }
      const std::vector<std::uint16_t> codes = historyMoves(state.moveHistory, state.stepCount);
      const auto text = lurdOfMoveCodes(codes);
      if (!text.isOk()) return "the history of a replay has no LURD text: " + text.message();
      const auto reparsed = parseLurd(text.value());
      if (!reparsed.isOk() || reparsed.value().size() != codes.size()) return "LURD of a history does not parse back";
    }
    if (std::string failure = undoToStart(state, smallLevel()); !failure.empty()) return failure;
  }
  return {};
}

// The input's first four bytes are the keeper's column and row and the clicked column and row,
// each 0 to 255 and so often off the board. Bytes past the end read as 0, so an input of any
// length describes a full position.
std::string checkNavigation(std::string_view bytes) {
  auto byteAt = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
  const int keeperX = byteAt(0), keeperY = byteAt(1), clickX = byteAt(2), clickY = byteAt(3);
  // The length of an input for the standard board: with a side of 15 it is 4 + 225 = 229. A longer
  // input also chooses the board's size, with the two bytes at offsets 229 and 230 and its cells
  // from 231 on. The remainder plus 1 keeps each side between 1 and kMaxBoardSide, so no board is
  // empty.
  constexpr std::size_t kPackBoardInput = 4 + kBoardSide * kBoardSide;
  const bool sized = bytes.size() > kPackBoardInput;
  Board board(sized ? byteAt(kPackBoardInput) % kMaxBoardSide + 1 : kBoardSide,
              sized ? byteAt(kPackBoardInput + 1) % kMaxBoardSide + 1 : kBoardSide);
  const std::size_t first = sized ? kPackBoardInput + 2 : 4;
  for (int y = 1; y <= board.height(); ++y) {
    for (int x = 1; x <= board.width(); ++x) {
      // Cells are filled row by row with raw bytes, including values that are no known cell. On a
      // standard board of 15 columns, column 3 of row 2 is cell 17 and takes byte 4 + 17 = 21.
      cellAt(board, x, y) = static_cast<std::uint8_t>(byteAt(first + static_cast<std::size_t>((y - 1) * board.width() + x - 1)));
    }
  }
  const Board original = board;
  // Every cell off the board and of a 15 x 15 board is asked; of a larger board
  // about 256, a different share for each keeper column, so that an input stays
  // quick to check.
  const int stride = std::max(1, board.cellCount() / 256);
  // A board of 60 x 40 has 2400 cells, giving a stride of 9; keeper column 20 then asks the cells
  // whose index leaves remainder 2. For 225 cells the division gives 0, which is raised to 1, so
  // each cell is asked.
  const auto asked = [&](int x, int y) {
    return !onBoard(board, x, y) || board.index(x, y) % stride == keeperX % stride;
  };
  // Kept from one input to the next, so building must cope with what a board of another size left
  // behind. A failure can therefore depend on inputs that ran earlier.
  static WalkMap map;
  buildWalkMap(map, board, keeperX, keeperY);
  // Both loops go one cell past each edge, so the ring around the board is asked as well.
  for (int x = 0; x <= board.width() + 1; ++x) {
    for (int y = 0; y <= board.height() + 1; ++y) {
      if (!asked(x, y)) continue;
      const int distance = walkDistance(map, x, y);
      const NavDirection step = stepToward(map, x, y);
      if (!onBoard(board, x, y) && (isReachable(map, x, y) || distance != kNoWalk || step != NavNone)) {
        return "the walk map answers for a cell off the board";
      }
      // A keeper off the board keeps the map an earlier input left, perhaps on a
      // board of another size: it must stay safe to ask, but tells nothing.
      if (onBoard(board, keeperX, keeperY) && step != NavNone &&
          walkDistance(map, x + navColumnStep(step), y + navRowStep(step)) != distance - 1) {
        return "a step toward the start does not come one step closer";
      }
    }
  }
  // Also kept between inputs, so targets of an earlier and perhaps larger board must not show up
  // as targets of this one.
  static PushPlanner planner;
  planPushes(planner, board, clickX, clickY, keeperX, keeperY);
  // Planning is given the live board itself, so a cell changed on trial and not put back would
  // show here.
  if (board != original) return "planning changed the live board";
  for (int x = 0; x <= board.width() + 1; ++x) {
    for (int y = 0; y <= board.height() + 1; ++y) {
      if (!isPushTarget(planner, x, y)) continue;
      if (!onBoard(board, x, y)) return "a push target off the board";
      if (!asked(x, y)) continue;
      // Pushes are numbered from 1 and the trace ends at the first step that is no push. The bound
      // allows four sides for each cell, 900 on a 15 x 15 board, and stops the loop should a trace
      // not end by itself.
      for (int n = 1; n <= 4 * board.cellCount(); ++n) {
        const PushStep push = tracePush(planner, x, y, n);
        if (!push.isPush()) break;
        if (!onBoard(board, push.keeperX, push.keeperY) || push.side < 1 || push.side > 4) {
          return "a traced push with the keeper off the board or no side";
        }
      }
    }
  }
  return {};
}

std::string checkRecordsFile(std::string_view bytes) {
  const std::string path = scratchFolder() + "/records.db";
  std::error_code error;
  // A journal left by an earlier input could otherwise be applied to the new file and change the
  // bytes under test. A missing journal is no error.
  fs::remove(path + "-journal", error);
  writeFile(path, bytes);
  auto opened = RecordsDatabase::open(path);
  if (!opened.isOk()) {
    // Refusing the file is allowed, but the message must contain its path in double quotes.
    if (opened.message().find("\"" + path + "\"") == std::string::npos) return "an error that does not name the file";
    return {};
  }
  RecordsDatabase& database = opened.value();
  const auto all = database.records("");
  std::vector<LevelKey> keys;
  if (all.isOk()) {
    // The keys found in the file are given back to solvedCount, so the query also runs on whatever
    // odd values the file holds. Its result and that of lastLevel are ignored; they only have to
    // return.
    for (const LevelRecord& record : all.value()) keys.push_back(record.key);
  }
  (void)database.solvedCount(keys);
  const auto last = database.lastCollection();
  // Success can still mean that no collection is stored, so both are tested before the value is
  // used.
  if (last.isOk() && last.value()) (void)database.lastLevel(*last.value());
  // Whatever the file held, a solution that is recorded reads back as solved
  // and the attempt as it was kept (unless the file fails on the way).
  const LevelKey key{"fuzz.dat", 1, "00000000000000ff"};
  // The attempt is saved only once the solution is recorded, and the two are read back only if
  // both writes succeeded. Saving the attempt must not clear the solved mark of the same level.
  if (database.recordSolution(key, SolutionRecord{"rRl", 3, 1, "2024-01-01T00:00:00Z"}).isOk() &&
      database.saveAttempt(key, "lluR").isOk()) {
    const auto back = database.record(key);
    if (back.isOk() && back.value() && (!back.value()->solved || back.value()->attempt != "lluR")) {
      return "a recorded solution or attempt does not read back";
    }
  }
  return {};
}

}  // namespace kratovan::fuzz
