// The rules of the house, read from the sources: no folder of src/ includes
// another in a circle, the core includes no Qt header and nothing outside the
// core, the controls include nothing of the game, and nothing includes src/app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kratovan {
namespace {

namespace fs = std::filesystem;

// Paths in the graph and in messages are relative to this folder. readGraph walks it once, turning
// each quoted include into a folder edge and each broken layer rule into a message; circleThrough
// then searches the edges alone, so a test can also feed it a graph built by hand.
const fs::path kSource = fs::path(KRATOVAN_SOURCE_DIR) / "src";

struct Include {
  std::string name;
  bool angled = false;
};

std::vector<Include> includesOf(const fs::path& file) {
  // Group 1 is the opening bracket or quote, group 2 the name. The line must begin with the #
  // apart from blanks, so an include behind // is not counted.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, kInclude)) found.push_back({match[2], match[1] == "<"});
  }
  return found;
}

// The folder (relative to src/) of the file a quoted include names: beside the
// including file first, then below each library's include root.
std::string folderOfInclude(const fs::path& including, const std::string& name) {
  std::vector<fs::path> candidates = {including.parent_path() / name};
  // The order decides when two roots hold the same name: the first existing file wins.
  for (const char* root : {"core", "window", "controls", "app"}) candidates.push_back(kSource / root / name);
  for (const fs::path& candidate : candidates) {
    if (fs::is_regular_file(candidate)) return fs::relative(candidate.parent_path(), kSource).generic_string();
  }
  return {};
}

std::string folderOf(const fs::path& file) { return fs::relative(file.parent_path(), kSource).generic_string(); }

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

struct Graph {
  std::map<std::string, std::set<std::string>> edges;  // folder -> folders it includes from
  std::vector<std::string> violations;
};

Graph readGraph() {
  Graph graph;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
    const std::string from = folderOf(file);
    const std::string where = fs::relative(file, kSource).generic_string();
    for (const Include& include : includesOf(file)) {
      if (include.angled) {
        // front() is valid because the pattern demands at least one character in the name.
        if (startsWith(from, "core") && include.name.front() == 'Q') {
          graph.violations.push_back(where + " includes the Qt header <" + include.name + ">");
        }
        continue;
      }
      const std::string to = folderOfInclude(file, include.name);
      // A quoted name found under none of the roots adds neither an edge nor a violation.
      if (to.empty()) continue;
      if (startsWith(from, "core") && !startsWith(to, "core")) {
        graph.violations.push_back(where + " in the core includes " + to + "/");
      }
      if (from == "controls" && to != "controls") graph.violations.push_back(where + " includes " + to + "/");
      if (startsWith(to, "app") && from != to) graph.violations.push_back(where + " includes src/app");
      // An edge from a folder to itself would make circleThrough report "a -> a" for ordinary
      // includes between neighbours.
      if (to != from) graph.edges[from].insert(to);
    }
  }
  return graph;
}

// A circle of folders through start, as "a -> b -> a", or empty.
std::string circleThrough(const Graph& graph, const std::string& start) {
  std::vector<std::string> path = {start};
  std::set<std::string> seen;
  std::function<bool(const std::string&)> walk = [&](const std::string& at) {
    const auto out = graph.edges.find(at);
    if (out == graph.edges.end()) return false;
    for (const std::string& next : out->second) {
      if (next == start) {
        path.push_back(next);
        return true;
      }
      // A folder already walked is not entered again: this ends the walk on circles that bypass
      // start, and loses nothing, since a walk that reaches start stops the whole search.
      if (!seen.insert(next).second) continue;
      path.push_back(next);
      if (walk(next)) return true;
      // A dead end is taken back, so that path holds just the chain from start to the current
      // folder.
      path.pop_back();
    }
    return false;
  };
  if (!walk(start)) return {};
  std::string text;
  for (const std::string& folder : path) text += (text.empty() ? "" : " -> ") + folder;
  return text;
}

TEST(IncludeGraph, NoFolderIncludesAnotherInACircle) {
  const Graph graph = readGraph();
  // With no edges the loop below would check nothing and the test would pass.
  ASSERT_FALSE(graph.edges.empty());
  for (const auto& [folder, _] : graph.edges) EXPECT_EQ(circleThrough(graph, folder), "") << folder;
}

TEST(IncludeGraph, EachLayerIncludesOnlyWhatItMayUse) {
  const Graph graph = readGraph();
  EXPECT_EQ(graph.violations.size(), 0u);
  for (const std::string& violation : graph.violations) ADD_FAILURE() << violation;
}

// The set is sorted, so core/game is tried first, has no edges and is popped from the path;
// window/levels then leads back to window/ui.
TEST(IncludeGraph, TheReaderSeesACircleWhereThereIsOne) {
  Graph graph;
  graph.edges["window/ui"] = {"window/levels", "core/game"};
  graph.edges["window/levels"] = {"window/ui"};
  EXPECT_EQ(circleThrough(graph, "window/ui"), "window/ui -> window/levels -> window/ui");
  EXPECT_EQ(circleThrough(graph, "core/game"), "");
}

}  // namespace
}  // namespace kratovan
