#include "levels/text_collection.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "io/byte_order_mark.h"
#include "io/windows1252.h"
#include "levels/level_pack.h"
#include "levels/pack_writer.h"

namespace kratovan {
namespace {

// Every kind but Board ends the board being read. Key and Text lines can also name things; Blank
// and Comment lines only separate.
enum class LineKind { Blank, Board, Key, Comment, Text };

// A tab is not floor here, so normalizedRows leaves it in the row, where scanRows can find and
// report it.
bool isFloorChar(char c) { return c == ' ' || c == '-' || c == '_'; }
// The tab counts as a board character so that a row such as "$", tab, "#" is still recognized and
// then refused with its column. Otherwise it would pass for plain text and silently split the
// level.
bool isBoardChar(char c) {
  return isFloorChar(c) || c == '#' || c == '@' || c == '+' || c == '$' || c == '*' || c == '.' || c == '\t';
}
bool isBlankChar(char c) { return c == ' ' || c == '\t'; }
// Compares with the ASCII ranges, so the locale has no influence and a byte above 127 is no
// letter, whether char is signed or not.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trimTrailingBlanks(std::string_view text) {
  while (!text.empty() && isBlankChar(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlankChar(text.front())) text.remove_prefix(1);
  return trimTrailingBlanks(text);
}

bool isBoardRow(std::string_view line) {
  // This test ignores the rest of the row: "# x #" is a board row, and scanRows later names the
  // 'x' as unknown. The tab is skipped along with floor so that an indented row is still seen as a
  // board.
  const auto first = std::find_if(line.begin(), line.end(), [](char c) { return !isFloorChar(c) && c != '\t'; });
  if (first != line.end() && *first == '#') return true;
  // Catches rows that begin with another piece, such as "$ #". Without the demand for a '#', a
  // line like "..." or "---" would count as a board.
  return line.find('#') != std::string_view::npos && std::all_of(line.begin(), line.end(), isBoardChar);
}

// "Key:" at the start of the line (letters, then letters, blanks, '-' or '_'):
// the key in lower case, or empty when the line is no key line.
std::string keyOf(std::string_view line) {
  line = trimBlanks(line);
  if (line.empty() || !isLetter(line.front())) return {};
  std::string key;
  for (char c : line) {
    // The first ':' ends the key, so "Title: A" gives "title". A line such as "Solution (moves 9)"
    // fails at the '(' and a line without any ':' runs to the end; both give the empty result.
    if (c == ':') return key;
    if (!isLetter(c) && c != ' ' && c != '-' && c != '_') return {};
    key += lowerCase(c);
  }
  return {};
}

// The order of the tests matters. Blank comes first because the comment test reads the first
// character of the trimmed line, which must exist. Board comes before Key, so a row that starts
// with '#' stays a board row even when it holds a ':'. A line of only '-' has no '#' and ends up
// as Text.
LineKind kindOf(std::string_view line) {
  if (trimBlanks(line).empty()) return LineKind::Blank;
  if (isBoardRow(line)) return LineKind::Board;
  if (!keyOf(line).empty()) return LineKind::Key;
  if (trimBlanks(line).front() == ';') return LineKind::Comment;
  return LineKind::Text;
}

// Expects a line that keyOf accepted. The cut is at the first ':', so "Title: Part 2: Caves" gives
// "Part 2: Caves".
std::string valueOfKeyLine(std::string_view line) {
  return std::string(trimBlanks(line.substr(line.find(':') + 1)));
}

std::string describeChar(char c) {
  // Where char is signed, a byte such as 0xC3 is negative and would be printed as 0xFFFFFFC3, too
  // long for hex; the cast keeps it at two digits. A printable 'x' is shown in quotes, 0xC3 as
  // "byte 0xC3".
  const auto byte = static_cast<unsigned char>(c);
  if (byte > 32 && byte < 127) return std::string("'") + c + "'";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return std::string("byte ") + hex;
}

// The rows with floor characters as blanks, trailing blanks and tabs dropped
// and the blank columns that all rows share on the left removed.
std::vector<std::string> normalizedRows(const std::vector<std::string>& rows) {
  std::vector<std::string> result;
  // Starts at the largest value, so the first row with a cell sets it.
  std::size_t lead = std::string::npos;
  for (const std::string& row : rows) {
    std::string normal = row;
    std::replace_if(normal.begin(), normal.end(), isFloorChar, ' ');
    // For a row of floor only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // row is erased.
    normal.erase(normal.find_last_not_of(" \t") + 1);
    // An emptied row gives npos and so does not narrow the shared margin. A tab is no blank here
    // and stops the count. Rows "  ####" and "   #" give 2 and 3, so two columns go and the second
    // row keeps one blank.
    lead = std::min(lead, normal.find_first_not_of(' '));
    result.push_back(std::move(normal));
  }
  // The bound by the row's size is needed for emptied rows, which are shorter than the margin.
  for (std::string& row : result) row.erase(0, std::min(lead, row.size()));
  return result;
}

// The findings of one pass over a level. width is that of the widest row, and reasons must be
// empty before layOut may run. Keepers are only counted here; addKeeperReasons turns the count
// into a reason later, after the size has been checked.
struct Scan {
  int keepers = 0;
  int width = 0;
  std::vector<std::string> reasons;
};

// rows are the level's rows normalized; the line and column of a tab are
// those of the level's own text.
Scan scanRows(const TextLevel& level, const std::vector<std::string>& rows) {
  Scan scan;
  bool tabSeen = false;
  bool unknownSeen = false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string line = std::to_string(level.firstLine + static_cast<int>(r));
    scan.width = std::max(scan.width, static_cast<int>(rows[r].size()));
    for (char c : rows[r]) {
      if (c == '@' || c == '+') ++scan.keepers;
      // Only the first tab and the first unknown character of a level are reported, so a badly
      // damaged board still gives a short message.
      if (c == '\t' && !tabSeen) {
        tabSeen = true;
        // Taken from the raw row, since normalizing may have removed columns on the left and the
        // column must match what an editor shows.
        const std::size_t column = level.rows[r].find('\t') + 1;
        scan.reasons.push_back("tab in line " + line + ", column " + std::to_string(column) +
                               " (tabs are not expanded; use blanks)");
      } else if (c != '\t' && !isBoardChar(c) && !unknownSeen) {
        unknownSeen = true;
        scan.reasons.push_back("unknown character " + describeChar(c) + " in line " + line);
      }
    }
  }
  return scan;
}

// The keeper leaves no mark on the board: '@' falls to floor and '+' to goal, and layOut records
// the position apart. The default would also turn a tab or an unknown character into floor, which
// is why scanRows must have refused those before.
std::uint8_t cellOfChar(char c) {
  switch (c) {
    case '#': return CellWall;
    case '$': return CellBox;
    case '.': case '+': return CellGoal;
    case '*': return CellBoxOnGoal;
    default: return CellFloor;
  }
}

std::vector<std::string> levelWarnings(const Board& board) {
  std::vector<std::string> warnings;
  const int boxes = boxCount(board);
  const int goals = goalCount(board);
  if (boxes != goals) {
    warnings.push_back(std::to_string(boxes) + " boxes but " + std::to_string(goals) + " goals");
  }
  // True when the board has no goal at all as well as when every goal already carries a box. A
  // keeper standing on a goal leaves it empty, because '+' is stored as CellGoal.
  if (std::find(board.begin(), board.end(), CellGoal) == board.end()) {
    warnings.push_back("no empty goal at the start: the game ends the level at the first move that leaves none");
  }
  return warnings;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

}  // namespace

TextCollection parseTextCollection(std::string_view text) {
  TextCollection collection;
  TextLevelReader reader(text);
  while (std::optional<TextLevel> level = reader.next()) collection.levels.push_back(std::move(*level));
  collection.title = reader.title();
  collection.author = reader.author();
  return collection;
}

TextLevelReader::TextLevelReader(std::string_view text) : text_(skipByteOrderMark(text)) {}

// The next line as splitTextLines splits them.
bool TextLevelReader::nextLine(std::string_view& line) {
  if (position_ >= text_.size()) return false;
  std::size_t end = position_;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  if (end == text_.size()) {
    line = text_.substr(position_);
    position_ = text_.size();
  } else {
    line = text_.substr(position_, end - position_);
    position_ = end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
  }
  ++lineNumber_;
  return true;
}

void TextLevelReader::readKeyLine(std::string_view line) {
  const std::string key = keyOf(line);
  const bool header = levelsBegun_ == 0;
  if (key == "title" && header && !title_) {
    title_ = valueOfKeyLine(line);
  } else if (key == "author" && header && !author_) {
    author_ = valueOfKeyLine(line);
  } else if (key == "title" && !header && !titleFromKey_) {
    current_->title = valueOfKeyLine(line);
    titleFromKey_ = true;
  } else if (key == "author" && !header && !current_->author) {
    current_->author = valueOfKeyLine(line);
  }
}

std::optional<TextLevel> TextLevelReader::next() {
  std::string_view line;
  while (nextLine(line)) {
    const LineKind kind = kindOf(line);
    std::optional<TextLevel> finished;
    if (kind == LineKind::Board) {
      if (!inBoard_) {
        finished = std::exchange(current_, TextLevel{});
        current_->number = ++levelsBegun_;
        current_->firstLine = lineNumber_;
        current_->title = textAbove_;
        titleFromKey_ = false;
      }
      // Blanks and tabs after the last cell are no part of the board.
      current_->rows.emplace_back(trimTrailingBlanks(line));
      inBoard_ = true;
    } else {
      inBoard_ = false;
    }
    if (kind == LineKind::Key) readKeyLine(line);
    textAbove_.reset();
    if (kind == LineKind::Text) textAbove_ = std::string(trimBlanks(line));
    if (finished) return finished;
  }
  return std::exchange(current_, std::nullopt);
}

std::string describeTextLevel(const TextLevel& level) {
  std::string text = "level " + std::to_string(level.number);
  if (level.title && !level.title->empty()) text += " \"" + utf8OfText(*level.title) + "\"";
  return text + " (line " + std::to_string(level.firstLine) + ")";
}

namespace {

std::string sizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

bool fitsPack(int width, int height) { return width <= kBoardSide && height <= kBoardSide; }

// Called after the size check in both placing functions, so a message names the size before the
// keepers. Anything but exactly one keeper adds a reason.
void addKeeperReasons(Scan& scan) {
  if (scan.keepers == 0) scan.reasons.push_back("no keeper");
  if (scan.keepers > 1) scan.reasons.push_back(std::to_string(scan.keepers) + " keepers");
}

// Lays the normalized rows out: in the middle of a 15 x 15 board when they fit
// it, else on a board of their own size from its top left cell.
PlacedBoard layOut(const TextLevel& level, const std::vector<std::string>& rows, int width) {
  const int height = static_cast<int>(rows.size());
  const bool pack = fitsPack(width, height);
  PlacedBoard placed;
  placed.board.reset(pack ? kBoardSide : width, pack ? kBoardSide : height);
  // Integer division puts the odd column or row on the right or at the bottom: a width of 8 gives
  // left = 3, so the cells take columns 4 to 11, with 3 free before and 4 after.
  const int left = pack ? (kBoardSide - width) / 2 : 0;
  const int top = pack ? (kBoardSide - height) / 2 : 0;
  for (int r = 0; r < height; ++r) {
    // Runs to the end of this row, not to width, since trailing blanks were dropped; the cells
    // beyond keep what reset gave them.
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      // Board coordinates start at 1, row and string indexes at 0.
      const int x = left + c + 1;
      const int y = top + r + 1;
      const char ch = rows[r][c];
      cellAt(placed.board, x, y) = cellOfChar(ch);
      if (ch == '@' || ch == '+') {
        placed.keeperX = x;
        placed.keeperY = y;
      }
    }
  }
  for (const std::string& warning : levelWarnings(placed.board)) {
    placed.warnings.push_back(describeTextLevel(level) + ": " + warning);
  }
  return placed;
}

}  // namespace

Result<PlacedBoard> placeTextBoard(const TextLevel& level) {
  const std::vector<std::string> rows = normalizedRows(level.rows);
  Scan scan = scanRows(level, rows);
  const int height = static_cast<int>(rows.size());
  // Measured after normalizing, so an indent shared by all rows does not count against the limit.
  if (scan.width > kMaxBoardSide || height > kMaxBoardSide) {
    scan.reasons.push_back(sizeText(scan.width, height) + " is larger than " +
                           sizeText(kMaxBoardSide, kMaxBoardSide));
  }
  addKeeperReasons(scan);
  if (!scan.reasons.empty()) {
    return Status::refused(describeTextLevel(level) + ": " + joined(scan.reasons));
  }
  return layOut(level, rows, scan.width);
}

Status placeLevel(GameState& state, const TextLevel& level) {
  auto placed = placeTextBoard(level);
  // Returns before the first write to state, so a refused level leaves the game in play untouched.
  if (!placed.isOk()) return placed.status();
  state.board = placed.value().board;
  state.playerX = placed.value().keeperX;
  state.playerY = placed.value().keeperY;
  return Status::ok();
}

Result<PlacedLevel> placeTextLevel(const TextLevel& level, const std::string& author,
                                   const std::string& title) {
  const std::vector<std::string> rows = normalizedRows(level.rows);
  Scan scan = scanRows(level, rows);
  const int height = static_cast<int>(rows.size());
  // The tighter limit of a pack, where placeTextBoard allows kMaxBoardSide. Past this check layOut
  // takes its centered branch, so an imported level lies where the game would place it from the
  // text.
  if (!fitsPack(scan.width, height)) {
    scan.reasons.push_back(sizeText(scan.width, height) +
                           " is larger than 15 x 15, the board of a pack; the game plays the text file directly");
  }
  addKeeperReasons(scan);
  // Both texts are examined in full, before storedText cuts them further down.
  if (const std::string why = unstorableTextReason(author); !why.empty()) scan.reasons.push_back("author " + why);
  if (const std::string why = unstorableTextReason(title); !why.empty()) scan.reasons.push_back("title " + why);
  if (!scan.reasons.empty()) {
    return Status::refused(describeTextLevel(level) + ": " + joined(scan.reasons));
  }
  PlacedBoard board = layOut(level, rows, scan.width);
  PlacedLevel placed;
  placed.level.board = board.board;
  placed.level.keeperX = board.keeperX;
  placed.level.keeperY = board.keeperY;
  // The cut to the size of a record happens here and not in packText, which hands over the whole
  // converted text.
  placed.level.author = storedText(author, kAuthorTextSize);
  placed.level.title = storedText(title, kTitleTextSize);
  placed.warnings = std::move(board.warnings);
  return placed;
}

namespace {

// A text of the collection or of the options in the pack's Windows-1252, and
// a warning (prefix, then what became '?') when characters of the part that is
// stored, its first size, have no Windows-1252 form.
std::string packText(std::string_view text, std::size_t size, const std::string& prefix,
                     std::vector<std::string>& warnings) {
  Windows1252Text converted = windows1252FromUtf8(text);
  // Only replacements before the cut count, since later ones are not stored anyway. With size 35
  // and replacements at offsets 4 and 40, the warning speaks of one character.
  const auto lost = std::count_if(converted.replaced.begin(), converted.replaced.end(),
                                  [size](std::size_t offset) { return offset < size; });
  if (lost > 0) {
    const std::string stored = utf8FromWindows1252(storedText(converted.bytes, static_cast<int>(size)));
    warnings.push_back(prefix + " \"" + utf8OfText(text) + "\" is stored as \"" + stored + "\": " +
                       std::to_string(lost) + (lost == 1 ? " character has" : " characters have") +
                       " no Windows-1252 form");
  }
  // The move is written out because a member of a local object is not moved on return by itself.
  return std::move(converted.bytes);
}

Result<std::string> chosenPackTitle(const TextCollection& collection, const ImportOptions& options,
                                    std::vector<std::string>& warnings) {
  // The options win over the collection, and the collection over the fallback. A title that is
  // present but empty still counts as given, so the fallback is used only when there is no title
  // at all.
  const std::string given = options.packTitle.value_or(collection.title.value_or(options.fallbackTitle));
  // Held apart so that these warnings follow the one about the cut, and none is passed on when the
  // title is refused.
  std::vector<std::string> lost;
  std::string title = packText(given, kMaxPackTitleSize, "pack title", lost);
  if (const std::string why = unstorableTextReason(title); !why.empty()) {
    return Status::refused("pack title \"" + utf8OfText(given) + "\" " + why);
  }
  if (title.size() > static_cast<std::size_t>(kMaxPackTitleSize)) {
    // A title asked for in the options is refused when too long; one from the collection or the
    // fallback is cut with a warning, so that a long heading does not stop the import.
    if (options.packTitle) {
      return Status::refused("pack title \"" + utf8OfText(given) + "\" is longer than " +
                             std::to_string(kMaxPackTitleSize) + " characters");
    }
    title.resize(kMaxPackTitleSize);
    warnings.push_back("pack title cut to " + std::to_string(kMaxPackTitleSize) + " characters: \"" +
                       utf8FromWindows1252(title) + "\"");
  }
  warnings.insert(warnings.end(), lost.begin(), lost.end());
  return title;
}

}  // namespace

Result<ImportResult> importTextCollection(std::string_view text, const ImportOptions& options) {
  const TextCollection collection = parseTextCollection(text);
  if (collection.levels.empty()) return Status::refused("no levels found");
  ImportResult result;
  auto title = chosenPackTitle(collection, options, result.warnings);
  if (!title.isOk()) return title.status();
  result.pack.title = title.value();
  // Converted once before the loop, so a lost character gives one warning and not one for each
  // level that uses the default.
  const std::string defaultAuthor = packText(options.author.value_or(collection.author.value_or("")),
                                             kAuthorTextSize, "author (of levels naming none)", result.warnings);
  std::vector<std::string> refused;
  for (const TextLevel& level : collection.levels) {
    // Counts stored levels, not levels read, so refused ones take no place. Once the pack is full
    // the loop goes on, to list each remaining level as left out.
    if (result.pack.levels.size() == static_cast<std::size_t>(kMaxPackLevels)) {
      refused.push_back(describeTextLevel(level) + ": a pack holds at most 255 levels");
      continue;
    }
    const std::string name = describeTextLevel(level);
    // Collected per level and added to the result only after placing succeeds, so a refused level
    // appears with its refusal alone.
    std::vector<std::string> warnings;
    const std::string levelTitle = packText(
        level.title.value_or("Level " + std::to_string(result.pack.levels.size() + 1)), kTitleTextSize,
        name + ": title", warnings);
    const std::string author =
        level.author ? packText(*level.author, kAuthorTextSize, name + ": author", warnings) : defaultAuthor;
    auto placed = placeTextLevel(level, author, levelTitle);
    if (!placed.isOk()) {
      refused.push_back(placed.message());
      continue;
    }
    result.pack.levels.push_back(placed.value().level);
    result.warnings.insert(result.warnings.end(), warnings.begin(), warnings.end());
    result.warnings.insert(result.warnings.end(), placed.value().warnings.begin(),
                           placed.value().warnings.end());
  }
  // Decided after the loop so the message can tell how many levels are affected: with three
  // refused it gives the first reason and "(and 2 more levels refused)".
  if (!refused.empty() && !options.skipBad) {
    std::string message = refused.front();
    if (refused.size() > 1) message += " (and " + std::to_string(refused.size() - 1) + " more levels refused)";
    return Status::refused(message);
  }
  // Reached with skipBad when every level was refused; an empty pack is not handed out as a
  // success.
  if (result.pack.levels.empty()) return Status::refused("no level can be stored");
  result.skipped = std::move(refused);
  return result;
}

namespace {

// Walls and boxes ignore keeper, so the caller must have made sure that the keeper stands on a
// free cell; otherwise it would vanish from the text.
char charOfCell(std::uint8_t cell, bool keeper) {
  switch (cell) {
    case CellWall: return '#';
    case CellBox: return '$';
    case CellGoal: return keeper ? '+' : '.';
    case CellBoxOnGoal: return '*';
    default: return keeper ? '@' : ' ';
  }
}

// Guards the default of charOfCell, which would write any other code as a blank and lose it
// without notice.
bool isExpressible(std::uint8_t cell) {
  return cell == CellFloor || cell == CellWall || cell == CellBox || cell == CellGoal || cell == CellBoxOnGoal;
}

// A line end inside a title, name or move string would start a new line, which the parser could
// take for a key, a title or a board row.
bool isOneLine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

Result<std::string> levelText(const PackLevel& level, int number) {
  const std::string name = "level " + std::to_string(number);
  if (!isOneLine(level.title) || !isOneLine(level.author)) {
    return Status::refused(name + ": its author or title holds a line end");
  }
  const auto rows = boardRowsText(level);
  if (!rows.isOk()) return Status::refused(name + ": " + rows.message());
  std::size_t start = 0;
  for (int y = 1; start < rows.value().size(); ++y) {
    const std::size_t end = rows.value().find('\n', start);
    // When no '#' follows, find gives npos, which is also >= end. A row such as " $ ." is not
    // recognized by isBoardRow, so on reading it would end the level and split it. The row number
    // in the message counts rows of the cut text, not of the board.
    if (rows.value().find('#', start) >= end) {
      return Status::refused(name + ": row " + std::to_string(y) +
                             " holds no wall, so its text would not read back as one level");
    }
    start = end + 1;
  }
  return rows.value() + "Title: " + utf8FromWindows1252(level.title) + "\nAuthor: " +
         utf8FromWindows1252(level.author) + "\n\n";
}

// The solution sections of level number, each ended by a blank line (the
// level's text already ends with one).
Result<std::string> solutionSections(const std::vector<TextSolution>& solutions, int number) {
  std::string text;
  for (const TextSolution& solution : solutions) {
    if (solution.name.empty() || solution.lurd.empty() || !isOneLine(solution.name) || !isOneLine(solution.lurd)) {
      return Status::refused("level " + std::to_string(number) +
                                        ": a solution's name or moves are empty or hold a line end");
    }
    // The closing blank line keeps the moves from standing directly above the next board, where
    // the parser would read them as its title.
    text += solution.name + "\n" + solution.lurd + "\n\n";
  }
  return text;
}

}  // namespace

std::vector<std::string_view> splitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise add an empty line and shift every
    // line number after it.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last line end is a line too, but a text that ends with a line end gets no extra
  // empty one: "a\n\nb\n" gives "a", "" and "b".
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

Result<std::string> boardRowsText(const PackLevel& level) {
  const Board& board = level.board;
  // onBoard is tested first, because cellAt may only be asked for a position on the board.
  if (!onBoard(board, level.keeperX, level.keeperY) || !isFreeCell(cellAt(board, level.keeperX, level.keeperY))) {
    return Status::refused("the keeper is not on a free cell of the board");
  }
  // The rectangle starts as the keeper's own cell and grows from there, so a keeper on plain floor
  // outside the walls is not cut off.
  int left = level.keeperX, right = level.keeperX, top = level.keeperY, bottom = level.keeperY;
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      const std::uint8_t cell = cellAt(board, x, y);
      if (!isExpressible(cell)) {
        return Status::refused("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") holds code " +
                               std::to_string(cell) + ", which the text format cannot express");
      }
      // Floor does not widen the rectangle: with walls in columns 4 to 11 and the keeper inside,
      // each row is written from column 4, whatever the board's size.
      if (cell == CellFloor) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  std::string text;
  for (int y = top; y <= bottom; ++y) {
    std::string row;
    for (int x = left; x <= right; ++x) row += charOfCell(cellAt(board, x, y), x == level.keeperX && y == level.keeperY);
    row.erase(row.find_last_not_of(' ') + 1);
    text += row + "\n";
  }
  return text;
}

// Passes an empty list, so no level gets a solution section.
Result<std::string> exportTextCollection(const PackContents& pack) { return exportTextCollection(pack, {}); }

Result<std::string> exportTextCollection(const PackContents& pack,
                                         const std::vector<std::vector<TextSolution>>& solutions) {
  if (!isOneLine(pack.title)) return Status::refused("the pack title holds a line end");
  std::string text = "Title: " + utf8FromWindows1252(pack.title) + "\n\n";
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    auto level = levelText(pack.levels[i], static_cast<int>(i + 1));
    if (!level.isOk()) return level.status();
    text += level.value();
    // A shorter solutions list is allowed; the levels beyond it are written without sections.
    if (i >= solutions.size()) continue;
    auto sections = solutionSections(solutions[i], static_cast<int>(i + 1));
    if (!sections.isOk()) return sections.status();
    text += sections.value();
  }
  return text;
}

// Writes only what the parser kept: comments, other keys and loose text are not in the collection
// and so not in the result. A title that stood as a plain line above its board comes out as a
// "Title:" line below it. Boards are not checked, so a level that cannot be played is copied as it
// is.
Result<std::string> textCollectionWithSolutions(const TextCollection& collection,
                                                const std::vector<std::vector<TextSolution>>& solutions) {
  std::string text;
  if (collection.title) text += "Title: " + *collection.title + "\n";
  if (collection.author) text += "Author: " + *collection.author + "\n";
  // Separates the header from the first board, and is left out when there is no header, so the
  // text then begins with the first row.
  if (!text.empty()) text += "\n";
  for (std::size_t i = 0; i < collection.levels.size(); ++i) {
    const TextLevel& level = collection.levels[i];
    for (const std::string& row : level.rows) text += row + "\n";
    if (level.title) text += "Title: " + *level.title + "\n";
    if (level.author) text += "Author: " + *level.author + "\n";
    text += "\n";
    if (i >= solutions.size()) continue;
    auto sections = solutionSections(solutions[i], level.number);
    if (!sections.isOk()) return sections.status();
    text += sections.value();
  }
  return text;
}

}  // namespace kratovan
