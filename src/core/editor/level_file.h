// The edited level as text: its board in the standard text format (the rows
// the text collection writer makes) with its Title: and Author: lines in
// UTF-8, for Copy and Play; and Save, which adds it as a new level to the
// player's own text collection, a .sok file made or appended to through the
// atomic writer. The level's records key follows from that collection and its
// board, as for any level of a text collection.
#pragma once

#include <string>

#include "editor/edited_level.h"
#include "io/status.h"

namespace kratovan {

// The file the editor saves to when the player names no other, in the
// working directory, and the title a new one gets.
inline constexpr const char* kOwnCollectionFile = "my-levels.sok";
inline constexpr const char* kOwnCollectionTitle = "My levels";

// The level's rows, then a "Title:" and an "Author:" line for those that are
// not empty (line ends in them become blanks). An error, in plain words, for a
// level without a keeper, and for a row that holds no wall (its text would not
// read back as a board row: Normalise closes the outer wall).
Result<std::string> levelText(const EditedLevel& level);

// Where a saved level went: its number in the collection.
struct SavedLevel {
  std::string file;
  int number = 0;
};

// Adds the level at the end of the text collection at path (a new file starts
// with a "Title:" line of collectionTitle). The file's text before it is kept
// byte for byte. An error naming the file when it cannot be read or written,
// and for a level levelText refuses; the file keeps what it held then.
Result<SavedLevel> saveLevelToCollection(const std::string& path, const EditedLevel& level,
                                         const std::string& collectionTitle = kOwnCollectionTitle);

}  // namespace kratovan
