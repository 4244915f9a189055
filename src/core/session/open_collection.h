// OpenCollection: the collection being played, one type for a level pack, a
// text collection and a paste: its title, level count and records name, where
// its movies live, how a level is placed on the board, each level's records
// key and which levels can be played. The game session holds one and asks it;
// no other part of the session asks which kind of collection is open. No Qt.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"
#include "levels/level_pack.h"
#include "levels/level_text_encoding.h"
#include "levels/pack_contents.h"
#include "records/level_record.h"

namespace kratovan {

class PlayableCollection;  // levels/playable_collection.h

// The name of the collection a paste opens: its records' name and its title
// when the text names none. Its movies live in memory only, as each paste
// replaces the last.
inline const char* const kClipboardCollection = "clipboard";

// The name the records know a collection file by, the file whose levels are
// played: a text collection's own name; for a pack its pack name (the file
// name up to its first dot) followed by ".dat", as the game reads its levels.
std::string recordsNameOf(const std::string& file);

// The records key of level number of the pack file at path, from the level as
// a start loads it; nothing when it cannot be read.
std::optional<LevelKey> packLevelKey(const std::string& path, int number);

class OpenCollection {
 public:
  // Nothing is open: no level, no title.
  OpenCollection() = default;

  // The collection file chosen in the chooser: a pack's header (its levels are
  // read one at a time, at each start), or a text collection read whole. An
  // error naming the file when it cannot be read, or, with every level's
  // reason, when no level of a text collection can be played.
  static Result<OpenCollection> openFile(const std::string& file);
  // The levels of a paste, the collection kClipboardCollection.
  static OpenCollection fromPaste(PlayableCollection levels);

  // The title (a pack's 8-bit text as stored, else UTF-8) and its encoding,
  // which the levels' captions share.
  const std::string& title() const { return title_; }
  TextEncoding encoding() const { return text_ ? TextEncoding::Utf8 : TextEncoding::Windows1252; }
  int levelCount() const { return levelCount_; }
  // The pack name: the file name up to its first '.', the movie folder's name.
  const std::string& packName() const { return packName_; }
  // The name the records know the collection by: its file name ("clipboard").
  const std::string& recordsName() const { return recordsName_; }
  // A paste's movies are kept in memory, and it is no file to come back to.
  bool pasted() const { return pasted_; }

  // Places level number on state's board with its keeper; its captions. A
  // pack's level as loadLevel reads it (an error leaves what was read); a
  // text level that cannot be played is refused and the board stays.
  Result<LevelCaptions> load(GameState& state, int number) const;
  // The playable level nearest target (clamped to the levels) in direction
  // (+1 or -1), else the nearest the other way; target itself for a pack,
  // whose levels all count as playable.
  int playableLevel(int target, int direction) const;
  bool playable(int number) const;
  // The level's records key; nothing when it cannot be read or played. A
  // pack's keys are read once each.
  std::optional<LevelKey> keyOf(int number) const;
  // The text level number, for a paste's solutions; nullptr for a pack.
  const PackLevel* textLevel(int number) const;

  // What the player is told once the collection is open: its levels that
  // cannot be played, refused solutions of a paste. add keeps a line; take
  // gives them in one text (empty for none) and forgets them.
  void addWarning(std::string warning) { warnings_.push_back(std::move(warning)); }
  std::string takeWarnings();

 private:
  static OpenCollection ofText(PlayableCollection levels, const std::string& file);

  std::string title_;
  std::string packName_;
  std::string recordsName_;
  int levelCount_ = 0;
  bool pasted_ = false;
  std::shared_ptr<const PlayableCollection> text_;  // none for a pack
  mutable std::map<int, std::optional<LevelKey>> packKeys_;
  std::vector<std::string> warnings_;
};

}  // namespace kratovan
