// The tool's reading of its inputs: a file, a pipe or /dev/stdin, whole and
// bounded as every outside input is, with failures in the tool's lower-case
// wording; and the file-name extensions it tells inputs apart by.
#pragma once

#include <string>

#include "io/status.h"

namespace kratovan {

// The whole input at path up to kMaxInputSize (counted while reading, so an
// endless input is refused); a failure reads "cannot open file ...", "cannot
// read file ...".
Result<std::string> readToolInput(const std::string& path);

// The extension of path's file name in lower case, with its dot (".sok"), or
// "" for none.
std::string lowerExtension(const std::string& path);

// The name of the collection at path: its file name up to the first dot, as
// the game names its movie folder.
std::string collectionNameOf(const std::string& path);

}  // namespace kratovan
