// The collection index kept in the records database: per collection file what
// its listing and a level browser show without reading the file (its size and
// modification time when it was read, title, level count) and per level its
// records key (board hash), size, box count, title and picture. Plain data;
// the records database stores it (records_database.h), the catalog fills it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/level_text_encoding.h"

namespace kratovan {

struct IndexedFile {
  std::string collection;        // the file name, as the records name the collection
  std::uint64_t size = 0;        // the file's size and modification time (ns) when read
  std::int64_t modified = 0;
  std::int64_t indexedAt = 0;    // when it was read (ns, the system clock)
  bool listed = true;            // false for a text file that holds no level
  int levelCount = 0;
  std::string title;             // as the chooser lists it (a pack's title cut as it does)
  TextEncoding encoding = TextEncoding::Windows1252;

  friend bool operator==(const IndexedFile&, const IndexedFile&) = default;
};

struct IndexedLevel {
  int number = 0;              // 1..
  std::string boardHash;       // empty for a level that cannot be played
  int width = 0;               // the level's own size (its picture's)
  int height = 0;
  int boxes = 0;
  std::string title;           // the level's title, in the file's encoding
  std::string picture;         // levels/level_picture.h pictureText; empty when not asked for

  friend bool operator==(const IndexedLevel&, const IndexedLevel&) = default;
};

struct IndexedCollection {
  IndexedFile file;
  std::vector<IndexedLevel> levels;
};

}  // namespace kratovan
