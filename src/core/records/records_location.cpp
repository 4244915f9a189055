/*
 * Finds the working directory by trying three environment variables in turn and taking the first
 * that is set and not empty. The lookup is a parameter, so the choice does not depend on the
 * process's own environment; the overload without arguments passes in std::getenv.
 */
#include "records/records_location.h"

#include <cstdlib>

namespace kratovan {
namespace {

// The variable's value; nothing when it is unset or empty, as the shell's
// ${NAME:-default} treats it.
std::optional<std::string> nonEmpty(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

Result<std::string> playerDirectory(const EnvironmentLookup& environment) {
  if (auto home = nonEmpty(environment, "KRATOVAN_HOME")) return *home;
  if (auto data = nonEmpty(environment, "XDG_DATA_HOME")) return *data + "/kratovan";
  if (auto home = nonEmpty(environment, "HOME")) return *home + "/.local/share/kratovan";
  return Status::notFound("Cannot find the game's working directory: neither KRATOVAN_HOME, "
                                    "XDG_DATA_HOME nor HOME is set");
}

Result<std::string> playerDirectory() {
  return playerDirectory([](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  });
}

std::string recordsFileIn(const std::string& directory) {
  // An empty directory gives the bare file name, relative to the current directory, where adding a
  // slash would point at the root. Both "a" and "a/" give "a/records.db".
  if (directory.empty() || directory.back() == '/') return directory + kRecordsFileName;
  return directory + "/" + kRecordsFileName;
}

}  // namespace kratovan
