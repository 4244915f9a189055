// Atomic file replacement: the bytes go to a temporary file of their own in the
// target's folder, are synced to the disk and renamed over the target, so a
// reader sees the old file or one writer's whole new file, never a mix. The one
// writer of every file (packs, movies, the tool's outputs).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "io/status.h"

namespace kratovan {

// Writes bytes to path through a temporary file ".NAME.PID.XXXXXX.tmp" beside it
// (NAME the target's file name, PID this process), created exclusively, so that
// it is never an existing file or link and concurrent writers never share one.
// The temporary file is synced, given the old file's permission bits and renamed
// over the target (a link there is replaced, not written through), then the
// folder is synced. Refuses a target that is a folder
// or not a regular file, and one the user could not write (no write permission,
// as editors do). On any failure the target keeps what it held and the
// temporary file is removed; the error names the target and the failing call's
// reason. With concurrent writers of one file the last rename wins: each
// writer's file is whole, and each reports success.
//
// Before writing, removes the target's stale temporary files, left by a writer
// that was killed: regular files of this user matching exactly this target's
// pattern whose process is gone, or that are older than an hour. Removing one
// that is still being written (a process of another machine sharing the folder)
// makes that writer fail honestly and never mixes files.
Status writeFileAtomically(const std::string& path, const std::string& bytes);

// A check of the written bytes, given the temporary file's path, run once they
// are written (before the permission bits, the sync and the rename).
using WrittenFileCheck = std::function<Status(const std::string& temporaryPath)>;

// As above, but a failure of check (its status is returned) keeps the target
// as it was and removes the temporary file, like any other failure.
Status writeFileAtomically(const std::string& path, const std::string& bytes, const WrittenFileCheck& check);

// Whether a file name has the form of the temporary files above (".*.PID.XXXXXX.tmp");
// listings of packs and movies never show such a file.
bool isTemporaryFileName(std::string_view name);

}  // namespace kratovan
