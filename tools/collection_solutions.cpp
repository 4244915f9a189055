#include "collection_solutions.h"

#include <algorithm>
#include <cctype>
#include <sstream>


namespace kratovan {
namespace {

std::string trimmed(const std::string& line) {
  std::size_t begin = 0, end = line.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  return line.substr(begin, end - begin);
}

bool isLurdLine(const std::string& line) {
  if (line.empty()) return false;
  return std::all_of(line.begin(), line.end(), [](char c) {
    return std::string_view("lurdLURD0123456789() \t").find(c) != std::string_view::npos;
  });
}

bool startsSolution(const std::string& line) {
  static constexpr std::string_view kWord = "solution";
  if (line.size() < kWord.size()) return false;
  for (std::size_t i = 0; i < kWord.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(line[i])) != kWord[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> solutionSectionsOfLevel(const SolveCollection& collection, int number) {
  std::vector<std::string> sections;
  if (collection.isPack) return sections;
  const auto& levels = collection.text.levels;
  const TextLevel& level = levels[static_cast<std::size_t>(number) - 1];
  const int first = level.firstLine + static_cast<int>(level.rows.size());
  const int last = number < static_cast<int>(levels.size()) ? levels[number].firstLine - 1 : 1 << 30;
  std::istringstream text(collection.textBytes);
  std::string line;
  std::string* open = nullptr;  // the section whose LURD lines are being read
  for (int at = 1; at <= last && std::getline(text, line); ++at) {
    if (at < first) continue;
    const std::string plain = trimmed(line);
    if (startsSolution(plain)) {
      sections.emplace_back();
      open = &sections.back();
    } else if (open && isLurdLine(plain)) {
      *open += plain;
    } else {
      open = nullptr;
    }
  }
  sections.erase(std::remove(sections.begin(), sections.end(), std::string()), sections.end());
  return sections;
}

}  // namespace kratovan
