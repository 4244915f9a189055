#include "editor/level_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "io/atomic_file.h"
#include "io/input_file.h"
#include "levels/text_collection.h"

namespace kratovan {
namespace {

std::string oneLine(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

Result<std::string> levelText(const EditedLevel& level) {
  if (!level.hasKeeper()) return Status::refused("The level has no keeper yet.");
  const auto rows = boardRowsText(packLevelOf(level));
  if (!rows.isOk()) return Status::refused("The level cannot be written as text: " + rows.message());
  const std::string& text = rows.value();
  std::size_t start = 0;
  for (int y = 1; start < text.size(); ++y) {
    const std::size_t end = text.find('\n', start);
    if (text.find('#', start) >= end) {
      return Status::refused("Row " + std::to_string(y) +
                             " of the level holds no wall, so its text would not read back as a level: "
                             "close the outer wall (Normalise does).");
    }
    start = end + 1;
  }
  std::string out = text;
  if (const std::string title = oneLine(level.title); !title.empty()) out += "Title: " + title + "\n";
  if (const std::string author = oneLine(level.author); !author.empty()) out += "Author: " + author + "\n";
  return out;
}

Result<SavedLevel> saveLevelToCollection(const std::string& path, const EditedLevel& level,
                                         const std::string& collectionTitle) {
  const auto text = levelText(level);
  if (!text.isOk()) return text.status();
  std::string bytes;
  if (exists(path)) {
    auto old = readInputFile(path, kMaxInputSize, InputKind::kRegularFile);
    if (!old.isOk()) return old.status();
    bytes = std::move(old.value());
    // A blank line between the old text and the new level, whatever it ended with.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\n";
    if (!bytes.empty()) bytes += "\n";
  } else {
    bytes = "Title: " + oneLine(collectionTitle) + "\n\n";
  }
  bytes += text.value();
  if (Status written = writeFileAtomically(path, bytes); !written.isOk()) return written;
  int number = 0;
  TextLevelReader reader(bytes);
  while (reader.next()) ++number;
  return SavedLevel{path, number};
}

}  // namespace kratovan
