/*
 * Turns a text collection into levels that can be played, keeping a place for those that cannot.
 * Each parsed level becomes an entry holding either a placed level or the reason it has none, so
 * level numbers still match their position in the file. Callers ask level() first and, when it
 * gives null, problem() for the reason.
 */
#include "levels/playable_collection.h"

#include "io/input_file.h"
#include "levels/text_collection.h"

namespace kratovan {
namespace {

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Fills in the board and keeper only; author and title stay empty until fromText sets them.
Result<PackLevel> placeCollectionLevel(const TextLevel& level) {
  auto placed = placeTextBoard(level);
  if (!placed.isOk()) return placed.status();
  PackLevel playable;
  playable.board = placed.value().board;
  playable.keeperX = placed.value().keeperX;
  playable.keeperY = placed.value().keeperY;
  return playable;
}

Result<PlayableCollection> PlayableCollection::readFile(const std::string& path) {
  const auto text = readInputFile(path, kMaxInputSize, InputKind::kRegularFile);
  if (!text.isOk()) return text.status();
  PlayableCollection collection = fromText(text.value(), fileNameOf(path));
  // Unplayable levels count here, so a file with nothing but those is still returned;
  // hasPlayableLevel tells the difference.
  if (collection.levelCount() == 0) {
    return Status::corrupt("The file \"" + path + "\" holds no level in the text format of Sokoban levels");
  }
  return collection;
}

PlayableCollection PlayableCollection::fromText(std::string_view text, const std::string& name) {
  const TextCollection parsed = parseTextCollection(text);
  PlayableCollection collection;
  collection.title_ = parsed.title && !parsed.title->empty() ? *parsed.title : name;
  const std::string defaultAuthor = parsed.author.value_or("");
  for (const TextLevel& found : parsed.levels) {
    Entry entry;
    auto placed = placeCollectionLevel(found);
    if (placed.isOk()) {
      entry.level = placed.value();
      // The collection's author stands in only where the level names none; one that is present but
      // empty stays empty.
      entry.level->author = found.author.value_or(defaultAuthor);
      entry.level->title = found.title.value_or("Level " + std::to_string(found.number));
    } else {
      entry.problem = placed.message();
      collection.warnings_.push_back(name + ": " + entry.problem);
    }
    // Added in both cases: leaving out a failed level 2 would turn level 3 into number 2.
    collection.levels_.push_back(std::move(entry));
  }
  return collection;
}

// Null means either a number out of range or an unplayable level. The pointer leads into this
// collection and must not outlive it.
const PackLevel* PlayableCollection::level(int number) const {
  if (number < 1 || number > levelCount()) return nullptr;
  const Entry& entry = levels_[static_cast<std::size_t>(number - 1)];
  return entry.level ? &*entry.level : nullptr;
}

// Empty for a playable level.
std::string PlayableCollection::problem(int number) const {
  if (number < 1 || number > levelCount()) return "there is no level " + std::to_string(number);
  return levels_[static_cast<std::size_t>(number - 1)].problem;
}

bool PlayableCollection::hasPlayableLevel() const {
  for (const Entry& entry : levels_) {
    if (entry.level) return true;
  }
  return false;
}

}  // namespace kratovan
