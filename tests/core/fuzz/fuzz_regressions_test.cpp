// Every input a fuzz target once failed on (fuzz/regressions/<target>/) and every
// seed (fuzz/corpus/<target>/) passes that target's check. Under the sanitizer
// build this also shows that none of them reads outside a buffer any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "solver_check.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;

// `name` is the folder name under corpus and regressions and also the suffix of the test's name,
// so it may hold only letters, digits and underscores. `check` returns an empty string when the
// input passes.
struct FuzzTarget {
  const char* name;
  std::string (*check)(std::string_view);
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

const FuzzTarget kTargets[] = {
    {"pack_reader", fuzz::checkPackReader},         {"movie_loader", fuzz::checkMovieLoader},
    {"text_collection", fuzz::checkTextCollection}, {"lurd", fuzz::checkLurd},
    {"navigation", fuzz::checkNavigation},           {"records_file", fuzz::checkRecordsFile},
    {"solver", fuzz::checkSolver},
};

// A missing folder gives an empty list, not an exception. Subfolders are not searched, and the
// result is sorted because directory order is unspecified.
std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class SavedFuzzInputs : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(SavedFuzzInputs, PassTheirTargetsCheck) {
  const fs::path root = fs::path(KRATOVAN_SOURCE_DIR) / "fuzz";
  const std::vector<fs::path> seeds = filesIn(root / "corpus" / GetParam().name);
  // Without this a wrong path or an empty folder would pass with nothing checked. Regressions may
  // be empty, since a target need not have failed yet.
  EXPECT_FALSE(seeds.empty()) << "no seed inputs for " << GetParam().name;
  std::vector<fs::path> inputs = filesIn(root / "regressions" / GetParam().name);
  inputs.insert(inputs.end(), seeds.begin(), seeds.end());
  for (const fs::path& input : inputs) {
    // Names the input file in a failure; EXPECT_EQ then lets the remaining files run.
    SCOPED_TRACE(input.string());
    EXPECT_EQ(GetParam().check(test::readBytes(input.string())), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, SavedFuzzInputs, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kratovan
