// The listing of the level pack chooser: the names of the level packs (*.dat)
// and text collections (*.sok, *.xsb, *.txt) of a folder as bytes (a name that
// is not valid in the locale's encoding is listed all the same and opened by its
// bytes), sorted by name, and what the chooser shows of each: a pack's header,
// a text collection's title and level count. Qt-free; the window's chooser
// shows what this returns.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/status.h"
#include "levels/level_text_encoding.h"

namespace kratovan {

// The chooser shows at most this many characters of a pack title.
constexpr std::size_t kListedTitleLength = 30;

// The names of the entries of folder that end in ".dat", hidden ones included,
// sorted by their bytes. Entries of every kind are listed, as the chooser always
// did: a folder or named pipe called "x.dat" is refused when its header is read,
// like any unreadable pack. Temporary files of the atomic writer never are. An
// unreadable folder lists nothing.
std::vector<std::string> listPackFileNames(const std::string& folder);

// What the chooser shows of a pack's header.
struct ListedPackHeader {
  int levelCount = 0;
  std::string title;  // 8-bit text, up to the first CR, at most kListedTitleLength bytes
};

// Reads the level count and the start of the title of the pack file at path; an
// error naming the file when it cannot be opened or read (only regular files are
// opened).
Result<ListedPackHeader> readListedPackHeader(const std::string& path);

// The file name of path: what follows its last '/'.
std::string fileNameOf(const std::string& path);

// Whether a file name names a text collection: it ends in ".sok", ".xsb" or
// ".txt" (lower case, as ".dat" for packs) and is no temporary file of the
// atomic writer.
bool isTextCollectionName(std::string_view name);

// The names of the entries of folder that name a pack or a text collection,
// hidden ones included, sorted by their bytes (packs as listPackFileNames).
std::vector<std::string> listCollectionFileNames(const std::string& folder);

// What the chooser shows of a pack or a text collection.
struct ListedCollection {
  int levelCount = 0;
  // A pack's title as ListedPackHeader has it; a text collection's "Title:"
  // (before its first level) in full, or its file name when it has none.
  std::string title;
  TextEncoding encoding = TextEncoding::Windows1252;
};

// What the chooser lists of the file at path: a pack's header (errors as
// readListedPackHeader), or a text collection's title and level count, read
// whole within input_file's limits. Nothing for a text file that holds no level
// or cannot be read: any text file may carry the extension, so it is no error.
Result<std::optional<ListedCollection>> readListedCollection(const std::string& path);

}  // namespace kratovan
