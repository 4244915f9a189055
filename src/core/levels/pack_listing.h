// The pack listing of the level pack chooser: the names of the *.dat entries of a
// folder as bytes (a name that is not valid in the locale's encoding is listed all
// the same and opened by its bytes), sorted by name, and the part of each header
// the chooser shows. Qt-free; the window's chooser shows what this returns.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "io/status.h"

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

}  // namespace kratovan
