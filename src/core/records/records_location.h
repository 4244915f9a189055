// Where the player's records are: the game's working directory as the launcher
// (scripts/kratovan.in) chooses it, and the records file in it. Used by
// kratovan-tool, which runs outside that directory; the game runs inside it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "io/status.h"

namespace kratovan {

// The records file's name in the working directory.
inline constexpr const char* kRecordsFileName = "records.db";

// The value of an environment variable, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The working directory: $KRATOVAN_HOME, else $XDG_DATA_HOME/kratovan, else
// $HOME/.local/share/kratovan. As in the launcher, an empty variable counts as
// unset. An error when none of them is set.
Result<std::string> playerDirectory(const EnvironmentLookup& environment);

// playerDirectory of this process's environment.
Result<std::string> playerDirectory();

// The records file in directory.
std::string recordsFileIn(const std::string& directory);

}  // namespace kratovan
