// The working directory that kratovan-tool reads the records from is the one
// the launcher starts the game in: the same rules, checked against the
// launcher's own line of shell for every combination of the variables.
#include "records/records_location.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace kratovan {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup lookupIn(const Environment& environment) {
  return [environment](const std::string& name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
}

// The launcher's line that sets home=..., from scripts/kratovan.in.
std::string launcherHomeLine() {
  std::ifstream launcher(std::string(KRATOVAN_SOURCE_DIR) + "/scripts/kratovan.in");
  for (std::string line; std::getline(launcher, line);) {
    if (line.rfind("home=", 0) == 0) return line;
  }
  return "";
}

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What the launcher's line makes of the environment, run by sh.
std::string launcherHome(const std::string& line, const Environment& environment) {
  std::string command = "env -i";
  for (const auto& [name, value] : environment) command += " " + name + "=" + shellQuoted(value);
  command += " sh -c " + shellQuoted(line + "; printf %s \"$home\"");
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

TEST(PlayerDirectory, FollowsTheLaunchersRules) {
  const std::string line = launcherHomeLine();
  ASSERT_FALSE(line.empty()) << "no home= line in scripts/kratovan.in";
  const std::pair<Environment, std::string> cases[] = {
      {{{"KRATOVAN_HOME", "/games/k"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/games/k"},
      {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/kratovan"},
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/kratovan"},
      {{{"KRATOVAN_HOME", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/kratovan"},
      {{{"KRATOVAN_HOME", "rel/dir"}, {"HOME", "/h"}}, "rel/dir"},
      {{{"KRATOVAN_HOME", "/with space/it's"}}, "/with space/it's"},
  };
  for (const auto& [environment, expected] : cases) {
    const auto directory = playerDirectory(lookupIn(environment));
    ASSERT_TRUE(directory.isOk()) << expected;
    EXPECT_EQ(directory.value(), expected);
    EXPECT_EQ(launcherHome(line, environment), expected) << "the launcher finds another directory";
  }
  // Where the launcher would use "/.local/share/kratovan", the tool says why it cannot.
  EXPECT_FALSE(playerDirectory(lookupIn({{"HOME", ""}})).isOk());
}

TEST(PlayerDirectory, RecordsFileLiesInIt) {
  EXPECT_EQ(recordsFileIn("/h/kratovan"), "/h/kratovan/records.db");
  EXPECT_EQ(recordsFileIn("/h/kratovan/"), "/h/kratovan/records.db");
}

}  // namespace
}  // namespace kratovan
