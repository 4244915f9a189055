// Input files: only regular files are opened by the game's readers, at once and
// without waiting on a named pipe; every input is capped while it is read,
// whatever its kind (a pipe, a device, a huge sparse file).
#include "io/input_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>

#include "levels/level_pack.h"
#include "levels/pack_contents.h"
#include "levels/pack_listing.h"
#include "movies/movie_file.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::HangGuard;
using test::TempWorkDir;

void makeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);  // the socket file stays
}

// Something that is no regular file, made at a path.
struct SpecialFile {
  const char* kind;
  std::function<void(const std::string&)> make;
};

const SpecialFile kSpecialFiles[] = {
    {"named pipe", [](const std::string& path) { test::makeFifo(path); }},
    {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"socket", makeSocket},
};

// A reader of the game, the path it reads, and its outcome as a status (a
// movie that is not found counts as refused: nothing was read).
struct Reader {
  const char* name;
  const char* path;
  std::function<Status(const std::string&)> read;
};

const Reader kReaders[] = {
    {"readPackHeaderFile", "p.dat", [](const std::string& p) { return readPackHeaderFile(p).status(); }},
    {"loadLevel", "p.dat",
     [](const std::string& p) {
       GameState state;
       return loadLevel(state, p, "1").status();
     }},
    {"readListedPackHeader", "p.dat", [](const std::string& p) { return readListedPackHeader(p).status(); }},
    {"readPackContents", "p.dat", [](const std::string& p) { return readPackContents(p).status(); }},
    {"readInputFile", "in.bmp",
     [](const std::string& p) { return readInputFile(p, kMaxInputSize, InputKind::kRegularFile).status(); }},
    {"loadMovieFile", "pk/ZEVA0001.MOV",
     [](const std::string&) {
       GameState state;
       state.packName = "pk";
       const auto loaded = loadMovieFile(state, "1");
       if (loaded.isOk() && loaded.value() == MovieLoad::NotFound) return Status::notFound("not found");
       return loaded.isOk() ? Status::ok() : loaded.status();
     }},
};

TEST(InputFile, EveryReaderOfTheGameRefusesSpecialFilesAtOnce) {
  for (const SpecialFile& special : kSpecialFiles) {
    for (const Reader& reader : kReaders) {
      SCOPED_TRACE(std::string(reader.name) + " on a " + special.kind);
      TempWorkDir dir;
      std::filesystem::create_directory("pk");
      special.make(reader.path);
      const HangGuard guard(10);
      const Status status = reader.read(reader.path);
      ASSERT_FALSE(status.isOk());
      if (status.code() == StatusCode::kNotRegularFile) {
        EXPECT_NE(status.message().find(std::string("\"") + reader.path + "\""), std::string::npos) << status.message();
        EXPECT_NE(status.message().find(special.kind), std::string::npos) << status.message();
      }
    }
  }
  // A named pipe that a writer holds open is refused just the same.
  TempWorkDir dir;
  test::makeFifo("fed.dat");
  const int writer = ::open("fed.dat", O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "\0\1Title\r", 8), 8);
  const HangGuard guard(10);
  EXPECT_EQ(readPackHeaderFile("fed.dat").code(), StatusCode::kNotRegularFile);
  ::close(writer);
}

TEST(InputFile, OpensRegularFilesAndLinksToThem) {
  TempWorkDir dir;
  test::writeBytes("real.sok", "abc");
  std::filesystem::create_symlink("real.sok", "link.sok");
  for (const char* path : {"real.sok", "link.sok"}) {
    auto opened = openRegularFile(path);
    ASSERT_TRUE(opened.isOk()) << path;
    EXPECT_EQ(opened.value().size, 3u);
    const auto bytes = readUpTo(opened.value().fd.get(), 100, path);
    ASSERT_TRUE(bytes.isOk());
    EXPECT_EQ(bytes.value(), "abc");
  }
  const auto missing = openRegularFile("missing.sok");
  EXPECT_EQ(missing.code(), StatusCode::kNotFound);
  EXPECT_EQ(missing.message(), "Cannot open file \"missing.sok\": No such file or directory");
  EXPECT_TRUE(isRegularFile("link.sok"));
  EXPECT_FALSE(isRegularFile("."));
  EXPECT_FALSE(isRegularFile("missing.sok"));
}

TEST(InputFile, TheCapIsCountedWhileReading) {
  TempWorkDir dir;
  test::writeBytes("exact.sok", std::string(1000, 'x'));
  test::writeBytes("over.sok", std::string(1001, 'x'));
  for (const InputKind kind : {InputKind::kRegularFile, InputKind::kAnyStream}) {
    const auto exact = readInputFile("exact.sok", 1000, kind);
    ASSERT_TRUE(exact.isOk());
    EXPECT_EQ(exact.value().size(), 1000u);
    const auto over = readInputFile("over.sok", 1000, kind);
    EXPECT_EQ(over.code(), StatusCode::kInvalidArgument);
    EXPECT_EQ(over.message(), "Cannot read file \"over.sok\": it is larger than 1000 bytes");
  }
  // A sparse file of 3 GB is refused without being read.
  test::makeSparseFile("huge.bmp", off_t{3} << 30);
  const HangGuard guard(20);
  const auto huge = readInputFile("huge.bmp", kMaxInputSize, InputKind::kRegularFile);
  EXPECT_EQ(huge.message(), "Cannot read file \"huge.bmp\": it is larger than 64 MiB");
  // Endless devices: refused after 64 MiB.
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    const auto endless = readInputFile(device, kMaxInputSize, InputKind::kAnyStream);
    EXPECT_EQ(endless.message(), std::string("Cannot read file \"") + device + "\": it is larger than 64 MiB");
    EXPECT_EQ(readInputFile(device, kMaxInputSize, InputKind::kRegularFile).code(), StatusCode::kNotRegularFile);
  }
  EXPECT_EQ(readInputFile(".", kMaxInputSize, InputKind::kAnyStream).message(),
            "Cannot open file \".\": it is a folder, not a regular file");
}

// Reads the input of a pipe that a thread fills with size bytes, as
// "cat file | kratovan-tool import /dev/stdin" does.
Result<std::string> readPipe(std::size_t size, std::size_t cap) {
  int ends[2];
  if (::pipe(ends) != 0) return Status::ioError("no pipe");
  std::signal(SIGPIPE, SIG_IGN);  // the reader may stop first
  std::thread writer([&] {
    const std::string chunk(4096, 'p');
    for (std::size_t sent = 0; sent < size;) {
      const ssize_t n = ::write(ends[1], chunk.data(), std::min(chunk.size(), size - sent));
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(ends[1]);
  });
  auto read = readInputFile("/dev/fd/" + std::to_string(ends[0]), cap, InputKind::kAnyStream);
  ::close(ends[0]);
  writer.join();
  return read;
}

TEST(InputFile, PipesAreReadWholeUpToTheCap) {
  const HangGuard guard(20);
  const auto small = readPipe(300'000, 1'000'000);
  ASSERT_TRUE(small.isOk()) << small.message();
  EXPECT_EQ(small.value(), std::string(300'000, 'p'));
  const auto large = readPipe(3'000'000, 1'000'000);
  EXPECT_EQ(large.code(), StatusCode::kInvalidArgument);
  EXPECT_NE(large.message().find("it is larger than 1000000 bytes"), std::string::npos) << large.message();
}

}  // namespace
}  // namespace kratovan
