// Pack writer: turns PackContents into the bytes of a level pack file (32-byte
// header, 308-byte records with "abc" markers and blank-padded texts) and writes
// them atomically, reading the file back through the game's readers before it
// replaces the old one. The game itself never writes packs; kratovan-tool does.
#pragma once

#include <string>

#include "io/status.h"
#include "levels/level_pack.h"
#include "levels/pack_contents.h"

namespace kratovan {

// The longest pack title: its closing CR must stay within the 32 header bytes,
// after the reserved byte and the level count, or the title read runs on into
// the first level record.
constexpr int kMaxPackTitleSize = kPackHeaderSize - 3;

// The reason a text cannot be stored in a pack (it holds byte 13 or 26), or
// an empty string when it can.
std::string unstorableTextReason(const std::string& text);

// The text as a record shows it: cut to size characters, trailing blanks dropped.
std::string storedText(const std::string& text, int size);

// The pack file bytes. Author and title are cut to 12 and 20 characters. An
// error for more than 255 levels, a title longer than kMaxPackTitleSize (29)
// characters, a text holding byte 13 or 26, a keeper outside 1..15 or a cell
// code 26.
Result<std::string> packBytes(const PackContents& pack);

// Whether the pack file at path reads back through the game's readers
// (readPackContents) as pack, its texts as a record stores them (storedText):
// ok, or an error naming the first difference.
Status checkPackReadsBack(const std::string& path, const PackContents& pack);

// packBytes, then writeFileAtomically with checkPackReadsBack on the written
// file: a pack that does not read back as given is an error naming the target,
// and the old file stays.
Status writePackFile(const std::string& path, const PackContents& pack);

}  // namespace kratovan
