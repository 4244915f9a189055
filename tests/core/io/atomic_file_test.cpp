// The atomic writer: exclusive temporary files (never through a planted link),
// kept permission bits, refused read-only and special targets, errors with the
// failing call's reason, and stale temporary files of a target removed when it
// is written next, and only those; a check of the written file before the rename.
#include "io/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <utime.h>

#include "support/file_size_limit.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempWorkDir;
using test::writeBytes;

std::set<std::string> entries(const std::string& folder = ".") {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

mode_t modeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// A temporary name of target as a writer of process pid makes it.
std::string temporaryName(const std::string& target, long pid, const std::string& random) {
  return "." + target + "." + std::to_string(pid) + "." + random + ".tmp";
}

TEST(AtomicFile, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
  TempWorkDir dir;
  writeBytes("victim.txt", "precious");
  fs::create_symlink("victim.txt", "out.dat.tmp");  // the fixed name of earlier versions
  // A link with the form of our own temporary names, of a process that has ended.
  const std::string planted = temporaryName("out.dat", test::endedProcessId(), "AAAAAA");
  fs::create_symlink("victim.txt", planted);
  ASSERT_TRUE(writeFileAtomically("out.dat", "new pack").isOk());
  EXPECT_EQ(readBytes("victim.txt"), "precious");
  EXPECT_FALSE(fs::is_symlink("out.dat"));
  EXPECT_EQ(readBytes("out.dat"), "new pack");
  EXPECT_TRUE(fs::is_symlink("out.dat.tmp"));
  EXPECT_TRUE(fs::is_symlink(planted));  // only regular files are removed as stale
}

TEST(AtomicFile, KeepsThePermissionBitsOfTheFileItReplaces) {
  TempWorkDir dir;
  for (const mode_t mode : {0600, 0640, 0604, 0755, 0622}) {
    writeBytes("pack.dat", "old");
    ASSERT_EQ(::chmod("pack.dat", mode), 0);
    ASSERT_TRUE(writeFileAtomically("pack.dat", "new").isOk());
    EXPECT_EQ(modeOf("pack.dat"), mode) << std::oct << mode;
    EXPECT_EQ(readBytes("pack.dat"), "new");
  }
  // A new file gets what the umask leaves of 0666, as any program's new file.
  for (const mode_t mask : {022, 077}) {
    const mode_t previous = ::umask(mask);
    fs::remove("new.dat");
    const Status written = writeFileAtomically("new.dat", "x");
    ::umask(previous);
    ASSERT_TRUE(written.isOk());
    EXPECT_EQ(modeOf("new.dat"), 0666 & ~mask);
  }
}

TEST(AtomicFile, RefusesTargetsItMayNotOrCannotReplace) {
  TempWorkDir dir;
  writeBytes("locked.dat", "kept");
  ASSERT_EQ(::chmod("locked.dat", 0444), 0);
  fs::create_directory("folder.dat");
  test::makeFifo("pipe.dat");
  const struct {
    const char* path;
    StatusCode code;
    const char* message;
  } cases[] = {
      {"locked.dat", StatusCode::kPermissionDenied,
       "Cannot write file \"locked.dat\": it is read-only, so it is not replaced"},
      {"folder.dat", StatusCode::kNotRegularFile, "Cannot write file \"folder.dat\": it is a folder"},
      {"pipe.dat", StatusCode::kNotRegularFile, "Cannot write file \"pipe.dat\": it is not a regular file"},
      {"missing/new.dat", StatusCode::kNotFound, "Cannot write file \"missing/new.dat\": No such file or directory"},
      {"locked.dat/new.dat", StatusCode::kNotFound, "Cannot write file \"locked.dat/new.dat\": Not a directory"},
      {"", StatusCode::kInvalidArgument, "Cannot write file \"\": it names no file"},
  };
  for (const auto& c : cases) {
    const Status status = writeFileAtomically(c.path, "new");
    EXPECT_EQ(status.code(), c.code) << c.path;
    EXPECT_EQ(status.message(), c.message);
  }
  EXPECT_EQ(readBytes("locked.dat"), "kept");
  EXPECT_EQ(modeOf("locked.dat"), 0444u);
  EXPECT_TRUE(fs::is_fifo("pipe.dat"));
  EXPECT_EQ(entries(), (std::set<std::string>{"folder.dat", "locked.dat", "pipe.dat"}));
}

TEST(AtomicFile, AFailedWriteReportsItsOwnReason) {
  // A new file on a full disk: the reason is the write's, not one left over
  // from looking whether the file existed ("No such file or directory").
  TempWorkDir dir;
  Status full = Status::ok();
  {
    const test::FileSizeLimit fullDisk(10);
    full = writeFileAtomically("new.dat", std::string(5000, 'x'));
  }
  EXPECT_EQ(full.code(), StatusCode::kIoError);
  EXPECT_EQ(full.message(), "Cannot write file \"new.dat\": File too large");
  EXPECT_TRUE(entries().empty());
}

TEST(AtomicFile, TheCheckSeesTheWrittenFileAndItsFailureKeepsTheOldOne) {
  TempWorkDir dir;
  writeBytes("out.dat", "old");
  std::string seen;
  std::string checkedPath;
  auto check = [&](const Status& verdict) {
    return [&, verdict](const std::string& temporary) {
      checkedPath = temporary;
      seen = readBytes(temporary);
      return verdict;
    };
  };
  const Status refused = writeFileAtomically("out.dat", "new", check(Status::corrupt("does not read back")));
  EXPECT_EQ(refused.code(), StatusCode::kCorrupt);
  EXPECT_EQ(refused.message(), "does not read back");
  EXPECT_EQ(seen, "new");  // the check read the temporary file
  EXPECT_NE(fs::path(checkedPath).filename().string(), "out.dat");
  EXPECT_EQ(readBytes("out.dat"), "old");
  EXPECT_EQ(entries(), (std::set<std::string>{"out.dat"}));  // no temporary file left
  ASSERT_TRUE(writeFileAtomically("out.dat", "new", check(Status::ok())).isOk());
  EXPECT_EQ(readBytes("out.dat"), "new");
  EXPECT_EQ(entries(), (std::set<std::string>{"out.dat"}));
}

TEST(AtomicFile, RemovesOnlyTheStaleTemporaryFilesOfItsTarget) {
  TempWorkDir dir;
  const long ended = test::endedProcessId();
  const long running = ::getpid();
  const std::string staleEnded = temporaryName("t.dat", ended, "AAAAAA");
  const std::string freshRunning = temporaryName("t.dat", running, "BBBBBB");
  const std::string oldRunning = temporaryName("t.dat", running, "CCCCCC");
  const std::string otherTarget = temporaryName("other.dat", ended, "DDDDDD");
  const std::string otherForm = ".t.dat." + std::to_string(ended) + ".EEE.tmp";
  const std::string longerTarget = temporaryName("t.dat.x", ended, "FFFFFF");
  for (const std::string& name : {staleEnded, freshRunning, oldRunning, otherTarget, otherForm, longerTarget,
                                  std::string("t.dat.tmp")}) {
    writeBytes(name, "left by a writer");
  }
  const std::string folder = temporaryName("t.dat", ended, "GGGGGG");
  fs::create_directory(folder);
  const utimbuf twoHoursAgo{std::time(nullptr) - 7200, std::time(nullptr) - 7200};
  ASSERT_EQ(::utime(oldRunning.c_str(), &twoHoursAgo), 0);

  ASSERT_TRUE(writeFileAtomically("t.dat", "pack").isOk());
  EXPECT_EQ(entries(), (std::set<std::string>{"t.dat", freshRunning, otherTarget, otherForm, longerTarget,
                                              "t.dat.tmp", folder}));
  for (const std::string& name : {staleEnded, freshRunning, otherForm, std::string("t.dat.tmp")}) {
    EXPECT_EQ(isTemporaryFileName(name), name != otherForm && name != "t.dat.tmp") << name;
  }
}

TEST(AtomicFile, LongNamesFitTheirTemporaryNames) {
  TempWorkDir dir;
  const std::string name = std::string(250, 'n') + ".dat";  // 254 bytes, the most a name may have is 255
  ASSERT_TRUE(writeFileAtomically(name, "one").isOk());
  ASSERT_TRUE(writeFileAtomically(name, "two").isOk());
  EXPECT_EQ(readBytes(name), "two");
  EXPECT_EQ(entries(), (std::set<std::string>{name}));
}

}  // namespace
}  // namespace kratovan
