// The test helpers' temporary working folder: made fresh, entered, removed; a
// folder that cannot be made fails the test instead of going on elsewhere.
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kratovan {
namespace {

class TemporaryFolderBase : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tmp = std::getenv("TMPDIR")) saved_ = tmp;
  }
  void TearDown() override {
    if (saved_.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

TEST_F(TemporaryFolderBase, IsEnteredAndRemovedAfterwards) {
  const auto before = std::filesystem::current_path();
  std::filesystem::path made;
  {
    test::TempWorkDir dir;
    made = dir.path();
    EXPECT_EQ(std::filesystem::current_path(), made);
    test::writeBytes("file", "bytes");
    EXPECT_EQ(test::readBytes("file"), "bytes");
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_FALSE(std::filesystem::exists(made));
}

TEST_F(TemporaryFolderBase, AFolderThatCannotBeMadeThrows) {
  // A folder of the kernel's that takes no new entries, not even from root.
  setenv("TMPDIR", "/proc", 1);
  const auto before = std::filesystem::current_path();
  EXPECT_THROW(test::TempWorkDir(), std::runtime_error);
  EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace
}  // namespace kratovan
