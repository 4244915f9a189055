#include "levels/playable_collection.h"

#include "io/input_file.h"
#include "levels/pack_listing.h"
#include "levels/text_collection.h"

namespace kratovan {

Result<PackLevel> placeCollectionLevel(const TextLevel& level) {
  auto placed = placeTextBoard(level);
  if (!placed.isOk()) return placed.status();
  PackLevel playable;
  playable.board = CompactBoard(placed.value().board);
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
  PlayableCollection collection;
  collection.warningPrefixSize_ = name.size() + 2;
  TextLevelReader reader(text);
  while (std::optional<TextLevel> found = reader.next()) {
    Entry entry;
    auto placed = placeCollectionLevel(*found);
    if (placed.isOk()) {
      entry.level = std::move(placed.value());
      entry.level.author = found->author ? std::move(*found->author) : reader.author().value_or("");
      entry.level.title = found->title ? std::move(*found->title) : "Level " + std::to_string(found->number);
    } else {
      entry.warning = static_cast<int>(collection.warnings_.size());
      collection.warnings_.push_back(name + ": " + placed.message());
    }
    collection.levels_.push_back(std::move(entry));
  }
  const std::optional<std::string>& title = reader.title();
  collection.title_ = title && !title->empty() ? *title : name;
  return collection;
}

const PackLevel* PlayableCollection::level(int number) const {
  if (number < 1 || number > levelCount()) return nullptr;
  const Entry& entry = levels_[static_cast<std::size_t>(number - 1)];
  return entry.warning < 0 ? &entry.level : nullptr;
}

std::string PlayableCollection::problem(int number) const {
  if (number < 1 || number > levelCount()) return "there is no level " + std::to_string(number);
  const int warning = levels_[static_cast<std::size_t>(number - 1)].warning;
  return warning < 0 ? std::string() : warnings_[static_cast<std::size_t>(warning)].substr(warningPrefixSize_);
}

bool PlayableCollection::hasPlayableLevel() const { return warnings_.size() < levels_.size(); }

}  // namespace kratovan
