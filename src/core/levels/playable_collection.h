// PlayableCollection: a text collection read once into memory for play. Each
// level is placed on its board by the one placement function the game uses for
// text levels as it is read, and only the placed level is kept (its own cells,
// its captions); a level that cannot be played keeps its number, with the
// reason, and the others play under the collection's own numbers. Used by the
// game session (a collection chosen or pasted) and its records; no Qt.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "io/status.h"
#include "levels/pack_contents.h"

namespace kratovan {

struct TextLevel;  // levels/text_collection.h

// The board, keeper and captions of a text level for play, or the error naming
// the level when it cannot be played: the one road from text to board.
Result<PackLevel> placeCollectionLevel(const TextLevel& level);

class PlayableCollection {
 public:
  PlayableCollection() = default;

  // Reads the text collection at path (a regular file, within input_file's
  // limits). An error naming the file when it cannot be read or holds no level.
  static Result<PlayableCollection> readFile(const std::string& path);
  // The levels of text; name (a file name, "clipboard") begins each warning and
  // is the title when the text names none.
  static PlayableCollection fromText(std::string_view text, const std::string& name);

  const std::string& title() const { return title_; }
  int levelCount() const { return static_cast<int>(levels_.size()); }
  // Level number (1..), or nullptr when there is none or it cannot be played.
  const PackLevel* level(int number) const;
  // Why level number cannot be played; empty when it can.
  std::string problem(int number) const;
  bool hasPlayableLevel() const;
  // One line for each level that cannot be played, naming the collection, the
  // level and its line: "x.sok: level 3 (line 17): no keeper".
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  // A level that cannot be played keeps an empty level and the index of its
  // warning, whose text after the name's prefix is the level's problem.
  struct Entry {
    PackLevel level;
    int warning = -1;
  };

  std::string title_;
  std::size_t warningPrefixSize_ = 0;  // "name: " before each warning's problem
  std::deque<Entry> levels_;
  std::vector<std::string> warnings_;
};

}  // namespace kratovan
