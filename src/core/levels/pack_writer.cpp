/*
 * Checks a pack, lays it out as header and fixed-size records in one string, and writes that
 * string through the atomic writer. Checks run before the bytes they concern are built, because
 * the layout code narrows numbers to single bytes and cuts or pads fields without reporting it.
 * Before the new file replaces the old one it is loaded again and compared with the pack, taking
 * into account that authors and titles are shortened when stored.
 */
#include "levels/pack_writer.h"

#include "io/atomic_file.h"
#include "levels/level_pack.h"

namespace kratovan {
namespace {

constexpr char kCarriageReturn = 13;
constexpr char kStopByte = 26;
constexpr const char* kMarker = "abc";

// The text cut or padded with blanks to exactly size characters.
std::string fixedText(const std::string& text, std::size_t size) {
  // With size 12, a 3-character text gets nine blanks and a 14-character one loses its last two
  // characters.
  std::string field = text.substr(0, size);
  field.resize(size, ' ');
  return field;
}

Status checkText(const std::string& text, const std::string& what) {
  const std::string reason = unstorableTextReason(text);
  if (reason.empty()) return Status::ok();
  return Status::invalidArgument(what + " \"" + text + "\" " + reason);
}

// recordBytes depends on these checks: it reads cells 1..15 in both directions and writes each
// keeper coordinate as one byte.
Status checkLevel(const PackLevel& level, int number) {
  const std::string name = "level " + std::to_string(number);
  if (level.board.width() != kBoardSide || level.board.height() != kBoardSide) {
    return Status::invalidArgument(name + ": its board is " + std::to_string(level.board.width()) + " x " +
                                   std::to_string(level.board.height()) + ", a pack holds 15 x 15 boards");
  }
  // The board is known to be 15 x 15 by now, so being on the board means 1..15, as the message
  // says.
  if (!onBoard(level.board, level.keeperX, level.keeperY)) {
    return Status::invalidArgument(name + ": keeper position (" + std::to_string(level.keeperX) + ", " +
                         std::to_string(level.keeperY) + ") is outside 1..15");
  }
  // Cells are written as raw bytes, so code 26 would put into the record the same byte that
  // checkText refuses in texts.
  for (std::uint8_t cell : level.board) {
    if (cell == kStopByte) return Status::invalidArgument(name + ": cell code 26 cannot be stored");
  }
  Status author = checkText(level.author, name + ": author");
  if (!author.isOk()) return author;
  return checkText(level.title, name + ": title");
}

std::string headerBytes(const PackContents& pack) {
  std::string bytes(1, '\0');
  // The count has a single byte: 255 levels fit, 256 would be stored as 0. packBytes refuses more
  // than 255 before calling this.
  bytes += static_cast<char>(pack.levels.size());
  bytes += pack.title;
  bytes += kCarriageReturn;
  // Fills the rest with zeros, but would also cut a header that is too long. A 29-character title
  // gives 1 + 1 + 29 + 1 = 32 bytes, so its closing CR just fits.
  bytes.resize(kPackHeaderSize, '\0');
  return bytes;
}

std::string recordBytes(const PackLevel& level) {
  std::string bytes;
  bytes += static_cast<char>(level.keeperX);
  bytes += '\0';
  bytes += static_cast<char>(level.keeperY);
  bytes += kMarker + fixedText(level.author, kAuthorTextSize);
  bytes += kMarker + fixedText(level.title, kTitleTextSize);
  // The fields above take 3 bytes for the keeper, 3 + 12 for the author and 3 + 20 for the title,
  // 41 in all; zeros fill the gap up to where the cells start.
  bytes.resize(kRecordCells, '\0');
  // Cells go row by row, x running fastest. Another order would put them in the wrong places when
  // loaded, which levelDifference reports.
  for (int y = 1; y <= kBoardSide; ++y) {
    for (int x = 1; x <= kBoardSide; ++x) bytes += static_cast<char>(cellAt(level.board, x, y));
  }
  return bytes;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string position(int x, int y) {
  std::string text = "(";
  text += std::to_string(x) + ", " + std::to_string(y) + ")";
  return text;
}

// The first difference of a level read back from the one written, or empty.
std::string levelDifference(const PackLevel& written, const PackLevel& read) {
  if (read.keeperX != written.keeperX || read.keeperY != written.keeperY) {
    return "keeper at " + position(read.keeperX, read.keeperY) + ", not " + position(written.keeperX, written.keeperY);
  }
  for (int y = 1; y <= kBoardSide; ++y) {
    for (int x = 1; x <= kBoardSide; ++x) {
      const int got = cellAt(read.board, x, y);
      const int wanted = cellAt(written.board, x, y);
      if (got != wanted) {
        return "cell " + position(x, y) + " holds code " + std::to_string(got) + ", not " + std::to_string(wanted);
      }
    }
  }
  // Compared in stored form, since a 15-character author or a title with trailing blanks comes
  // back shorter without being wrong.
  const std::string author = storedText(written.author, kAuthorTextSize);
  if (read.author != author) return "author " + quoted(read.author) + ", not " + quoted(author);
  const std::string title = storedText(written.title, kTitleTextSize);
  if (read.title != title) return "title " + quoted(read.title) + ", not " + quoted(title);
  return {};
}

std::string packDifference(const PackContents& written, const PackContents& read) {
  // Compared unshortened, unlike level texts, because packBytes refuses a pack title that is too
  // long instead of cutting it.
  if (read.title != written.title) return "pack title " + quoted(read.title) + ", not " + quoted(written.title);
  // Equal sizes are needed before the loop, which uses one index for both lists.
  if (read.levels.size() != written.levels.size()) {
    return std::to_string(read.levels.size()) + " levels, not " + std::to_string(written.levels.size());
  }
  for (std::size_t i = 0; i < written.levels.size(); ++i) {
    const std::string difference = levelDifference(written.levels[i], read.levels[i]);
    if (!difference.empty()) return "level " + std::to_string(i + 1) + ": " + difference;
  }
  return {};
}

}  // namespace

std::string unstorableTextReason(const std::string& text) {
  if (text.find(kCarriageReturn) != std::string::npos) return "holds a carriage return (byte 13)";
  if (text.find(kStopByte) != std::string::npos) return "holds byte 26";
  return {};
}

std::string storedText(const std::string& text, int size) {
  // Cutting comes before trimming, since the cut can leave a blank at the end: "abcdefghijk lm"
  // cut to 12 ends in a blank and becomes "abcdefghijk".
  return trimTrailingSpaces(text.substr(0, static_cast<std::size_t>(size)));
}

// Returns all the bytes or an error, never part of a pack. A pack without levels is accepted and
// gives the header alone.
Result<std::string> packBytes(const PackContents& pack) {
  if (pack.levels.size() > static_cast<std::size_t>(kMaxPackLevels)) {
    return Status::invalidArgument("a pack holds at most 255 levels, not " +
                                      std::to_string(pack.levels.size()));
  }
  if (pack.title.size() > static_cast<std::size_t>(kMaxPackTitleSize)) {
    return Status::invalidArgument("pack title \"" + pack.title + "\" is longer than " +
                                      std::to_string(kMaxPackTitleSize) + " characters");
  }
  if (Status title = checkText(pack.title, "pack title"); !title.isOk()) return title;
  std::string bytes = headerBytes(pack);
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    // Each level is checked just before it is encoded, so the error names the first unsuitable
    // level, counted from 1.
    if (Status level = checkLevel(pack.levels[i], static_cast<int>(i + 1)); !level.isOk()) return level;
    bytes += recordBytes(pack.levels[i]);
  }
  return bytes;
}

Status checkPackReadsBack(const std::string& path, const PackContents& pack) {
  const std::string prefix = "the pack does not read back as written: ";
  const auto read = readPackContents(path);
  // A failure to load the file is reported as corrupt too, whatever code the reader gave, with its
  // message kept after the prefix.
  if (!read.isOk()) return Status::corrupt(prefix + read.message());
  const std::string difference = packDifference(pack, read.value());
  if (!difference.empty()) return Status::corrupt(prefix + difference);
  return Status::ok();
}

Status writePackFile(const std::string& path, const PackContents& pack) {
  const auto bytes = packBytes(pack);
  if (!bytes.isOk()) return bytes.status();
  // Nothing is written if packBytes failed. The callback gets the path of the file just written,
  // which differs from the target, so the error it returns names the target and keeps the original
  // code.
  return writeFileAtomically(path, bytes.value(), [&](const std::string& written) {
    const Status readBack = checkPackReadsBack(written, pack);
    if (readBack.isOk()) return readBack;
    return Status::error(readBack.code(), "Cannot write file " + quoted(path) + ": " + readBack.message());
  });
}

}  // namespace kratovan
