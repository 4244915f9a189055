// Atomic file replacement: the bytes go to a temporary file in the target's
// folder, are synced to the disk and renamed over the target, so a reader sees
// the old file or the new one, never a mix. Used by every writer of the core.
#pragma once

#include <string>

#include "io/status.h"

namespace kratovan {

// Writes bytes to path through a temporary file in the same folder (path +
// ".tmp"), synced to the disk and renamed into place: on any failure path keeps
// what it held before and the temporary file is removed.
Status writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace kratovan
