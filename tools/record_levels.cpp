#include "record_levels.h"

#include <filesystem>

#include "levels/pack_listing.h"

namespace kratovan {
namespace {

// A name the records file holds is a file name in the directory; a name with
// a folder in it, however the file came to hold it, is not looked up.
bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

const RecordLevels::Collection& RecordLevels::collection(const std::string& name) {
  auto found = collections_.find(name);
  if (found != collections_.end()) return found->second;
  Collection read;
  if (isPlainFileName(name)) {
    const std::string path = (std::filesystem::path(directory_) / name).string();
    if (isTextCollectionName(name)) {
      if (auto text = PlayableCollection::readFile(path); text.isOk()) read = std::move(text.value());
    } else if (auto pack = readPackContents(path); pack.isOk()) {
      read = std::move(pack.value());
    }
  }
  return collections_.emplace(name, std::move(read)).first->second;
}

const PackLevel* RecordLevels::levelOf(const LevelKey& key) {
  const Collection& read = collection(key.collection);
  const PackLevel* level = nullptr;
  if (const auto* pack = std::get_if<PackContents>(&read)) {
    if (key.level >= 1 && key.level <= static_cast<int>(pack->levels.size())) level = &pack->levels[key.level - 1];
  } else if (const auto* text = std::get_if<PlayableCollection>(&read)) {
    level = text->level(key.level);
  }
  if (!level || levelKeyOf(key.collection, key.level, *level).boardHash != key.boardHash) return nullptr;
  return level;
}

}  // namespace kratovan
