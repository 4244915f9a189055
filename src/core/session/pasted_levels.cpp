#include "session/pasted_levels.h"

#include <algorithm>
#include <optional>

#include "io/byte_order_mark.h"
#include "levels/lurd.h"
#include "levels/text_collection.h"

namespace kratovan {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

bool isLurdLetter(char c) {
  return c == 'l' || c == 'u' || c == 'r' || c == 'd' || c == 'L' || c == 'U' || c == 'R' || c == 'D';
}

// A line of LURD text: only its letters, counts, parentheses and blanks, and
// at least one letter.
bool isLurdLine(std::string_view line) {
  line = trimmed(line);
  const bool allowed = std::all_of(line.begin(), line.end(), [](char c) {
    return isLurdLetter(c) || (c >= '0' && c <= '9') || c == '(' || c == ')' || isBlank(c);
  });
  // all_of also holds for an empty line, so this second test is what lets a blank line end a run.
  return allowed && std::any_of(line.begin(), line.end(), isLurdLetter);
}

// The value of a "Solution:" line (any case), or nothing for another line.
std::optional<std::string_view> solutionValue(std::string_view line) {
  line = trimmed(line);
  constexpr std::string_view kKey = "solution";
  if (line.size() <= kKey.size()) return std::nullopt;
  for (std::size_t i = 0; i < kKey.size(); ++i) {
    // Setting bit 0x20 lowers an ASCII capital: 'S' (0x53) becomes 's' (0x73).
    if ((line[i] | 0x20) != kKey[i]) return std::nullopt;
  }
  std::string_view rest = trimmed(line.substr(kKey.size()));
  if (rest.empty() || rest.front() != ':') return std::nullopt;
  return trimmed(rest.substr(1));
}

// The solution in lines [first, end) (0-based) after a board; a LURD line
// directly above the next board (at end) is that board's title.
std::optional<PastedSolution> solutionIn(const std::vector<std::string_view>& lines, std::size_t first,
                                         std::size_t end, bool boardFollows) {
  std::optional<PastedSolution> found;
  for (std::size_t i = first; i < end; ++i) {
    // A bare "Solution:" has an empty value and is passed over, so the LURD lines below it can
    // still start the run. Once a run has started, such a line ends it.
    if (const auto value = solutionValue(lines[i]); value && isLurdLine(*value) && !found) {
      return PastedSolution{0, static_cast<int>(i) + 1, std::string(*value)};
    }
    const bool titleOfNext = boardFollows && i + 1 == end;
    if (!isLurdLine(lines[i]) || titleOfNext) {
      if (found) return found;
      continue;
    }
    if (!found) found = PastedSolution{0, static_cast<int>(i) + 1, {}};
    // The lines are joined without a separator: "RR" and "dL" become "RRdL".
    found->lurd += std::string(trimmed(lines[i]));
  }
  return found;
}

}  // namespace

// The levels are read one at a time, each with the one after it (where its
// solution ends), so that a large paste is never held as parsed text whole.
PastedText readPastedText(std::string_view text, const std::string& name) {
  PastedText pasted;
  pasted.levels = PlayableCollection::fromText(text, name);
  const std::vector<std::string_view> lines = splitTextLines(skipByteOrderMark(text));
  TextLevelReader reader(text);
  std::optional<TextLevel> level = reader.next();
  while (level) {
    std::optional<TextLevel> following = reader.next();
    const std::size_t first = static_cast<std::size_t>(level->firstLine - 1) + level->rows.size();
    const std::size_t end = following ? static_cast<std::size_t>(following->firstLine - 1) : lines.size();
    if (auto solution = solutionIn(lines, first, end, following.has_value())) {
      solution->level = level->number;
      pasted.solutions.push_back(std::move(*solution));
    }
    level = std::move(following);
  }
  return pasted;
}

Result<std::string> levelWithMovesText(const PackLevel& level, const std::vector<std::uint16_t>& moves) {
  auto rows = boardRowsText(level);
  if (!rows.isOk()) return Status::refused("This level cannot be copied: " + rows.message());
  // A line end inside either text would spill its remainder onto a line of its own, outside the
  // "Title:" or "Author:" line.
  if (level.title.find_first_of("\r\n") != std::string::npos || level.author.find_first_of("\r\n") != std::string::npos) {
    return Status::refused("The title or the author of this level holds a line end, so it cannot be copied");
  }
  std::string text = rows.value();
  if (!level.title.empty()) text += "Title: " + level.title + "\n";
  if (!level.author.empty()) text += "Author: " + level.author + "\n";
  const auto lurd = lurdOfMoveCodes(moves);
  if (!lurd.isOk()) return lurd.status();
  if (!lurd.value().empty()) text += lurd.value() + "\n";
  return text;
}

}  // namespace kratovan
