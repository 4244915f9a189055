#include "session/open_collection.h"

#include <algorithm>

#include "levels/pack_listing.h"
#include "levels/playable_collection.h"

namespace kratovan {
namespace {

std::string warningsText(const PlayableCollection& levels) {
  if (levels.warnings().empty()) return {};
  std::string text = levels.warnings().size() == 1 ? "A level of this collection cannot be played:"
                                                   : "Some levels of this collection cannot be played:";
  for (const std::string& warning : levels.warnings()) text += "\n" + warning;
  return text;
}

}  // namespace

std::optional<LevelKey> packLevelKey(const std::string& path, int number) {
  auto loaded = std::make_unique<GameState>();
  if (!loadLevel(*loaded, path, std::to_string(number)).isOk()) return std::nullopt;
  PackLevel level;
  level.board = loaded->board;
  level.keeperX = loaded->playerX;
  level.keeperY = loaded->playerY;
  return levelKeyOf(path, number, level);
}

std::string recordsNameOf(const std::string& file) {
  return isTextCollectionName(fileNameOf(file)) ? file : packNameOf(file) + ".dat";
}

Result<OpenCollection> OpenCollection::openFile(const std::string& file) {
  if (isTextCollectionName(fileNameOf(file))) {
    auto read = PlayableCollection::readFile(file);
    if (!read.isOk()) return read.status();
    if (!read.value().hasPlayableLevel()) {
      std::string message = "No level of the file \"" + file + "\" can be played:";
      for (const std::string& warning : read.value().warnings()) message += "\n" + warning;
      return Status::refused(message);
    }
    return ofText(std::move(read.value()), file);
  }
  const auto header = readPackHeaderFile(file);
  if (!header.isOk()) return header.status();
  OpenCollection pack;
  pack.levelCount_ = header.value().levelCount;
  pack.title_ = header.value().title;
  pack.packName_ = packNameOf(file);
  pack.recordsName_ = recordsNameOf(file);
  return pack;
}

OpenCollection OpenCollection::fromPaste(PlayableCollection levels) {
  OpenCollection paste = ofText(std::move(levels), kClipboardCollection);
  paste.title_ = kClipboardCollection;
  paste.pasted_ = true;
  return paste;
}

OpenCollection OpenCollection::ofText(PlayableCollection levels, const std::string& file) {
  OpenCollection text;
  if (std::string warnings = warningsText(levels); !warnings.empty()) text.addWarning(std::move(warnings));
  text.levelCount_ = levels.levelCount();
  text.title_ = levels.title();
  text.packName_ = packNameOf(file);
  text.recordsName_ = file;
  text.text_ = std::make_shared<const PlayableCollection>(std::move(levels));
  return text;
}

Result<LevelCaptions> OpenCollection::load(GameState& state, int number) const {
  if (!text_) return loadLevel(state, recordsName_, std::to_string(number));
  const PackLevel* level = text_->level(number);
  if (!level) {
    return Status::refused("Level " + std::to_string(number) + " of \"" + recordsName_ +
                           "\" cannot be played: " + text_->problem(number));
  }
  state.board = level->board;
  state.playerX = level->keeperX;
  state.playerY = level->keeperY;
  return LevelCaptions{level->author, level->title};
}

// With none that way, the nearest the other way: the first or the last level
// that can be played.
int OpenCollection::playableLevel(int target, int direction) const {
  if (!text_) return target;
  const int count = text_->levelCount();
  const int start = std::clamp(target, 1, std::max(count, 1));
  for (const int step : {direction, -direction}) {
    for (int n = start; n >= 1 && n <= count; n += step) {
      if (text_->level(n)) return n;
    }
  }
  return start;
}

bool OpenCollection::playable(int number) const { return !text_ || text_->level(number); }

const PackLevel* OpenCollection::textLevel(int number) const { return text_ ? text_->level(number) : nullptr; }

std::optional<LevelKey> OpenCollection::keyOf(int number) const {
  if (text_) {
    const PackLevel* level = text_->level(number);
    return level ? std::optional<LevelKey>(levelKeyOf(recordsName_, number, *level)) : std::nullopt;
  }
  auto known = packKeys_.find(number);
  if (known == packKeys_.end()) known = packKeys_.emplace(number, packLevelKey(recordsName_, number)).first;
  return known->second;
}

std::string OpenCollection::takeWarnings() {
  std::string text;
  for (const std::string& warning : warnings_) text += (text.empty() ? "" : "\n") + warning;
  warnings_.clear();
  return text;
}

}  // namespace kratovan
