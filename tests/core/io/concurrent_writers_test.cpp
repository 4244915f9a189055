// Stress tests with real processes: writers of one file at the same time (the
// tool's imports, two games saving one level's movie) always leave one writer's
// whole output and all report success; writers killed at random moments never
// leave a mixed or short file, and the temporary files they leave are removed
// when the file is written next.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "io/atomic_file.h"
#include "movies/movie_codec.h"
#include "movies/movie_file.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;
using test::TempWorkDir;

// The file's bytes, read in one piece (fast in a sanitizer build too).
std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Distinct outputs, each of its own size and bytes.
std::vector<std::string> outputs(int count, std::size_t size) {
  std::vector<std::string> all;
  for (int i = 0; i < count; ++i) {
    all.push_back("writer " + std::to_string(i) + ":" + std::string(size + 7919 * i, static_cast<char>('a' + i)));
  }
  return all;
}

// Runs write(i) in a child process of its own for each i < count, rounds times
// each; returns their pids. A child exits with 1 when any write failed.
std::vector<pid_t> startWriters(int count, int rounds, const std::function<bool(int)>& write) {
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      bool ok = true;
      for (int r = 0; r < rounds; ++r) ok = write(i) && ok;
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  return children;
}

// Waits for the children while reading path; every read must be one of wanted.
// Returns the children's exit statuses.
std::vector<int> readWhileTheyWrite(const std::vector<pid_t>& children, const std::string& path,
                                    const std::set<std::string>& wanted, int& reads) {
  std::vector<int> statuses(children.size(), -1);
  std::size_t done = 0;
  while (done < children.size()) {
    if (fs::exists(path)) {
      const std::string seen = contentsOf(path);
      EXPECT_TRUE(wanted.count(seen)) << "a reader saw " << seen.size() << " bytes of no writer's whole output";
      reads += 1;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
      int status = 0;
      if (statuses[i] == -1 && ::waitpid(children[i], &status, WNOHANG) == children[i]) {
        statuses[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        done += 1;
      }
    }
  }
  return statuses;
}

std::set<std::string> entriesOf(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(ConcurrentWriters, EachFileIsOneWritersWholeOutputAndEveryWriterSucceeds) {
  TempWorkDir dir;
  const std::vector<std::string> packs = outputs(4, 150'000);
  const auto children = startWriters(4, 25, [&](int i) { return writeFileAtomically("shared.dat", packs[i]).isOk(); });
  int reads = 0;
  const std::vector<int> statuses = readWhileTheyWrite(children, "shared.dat", {packs.begin(), packs.end()}, reads);
  EXPECT_EQ(statuses, std::vector<int>(4, 0)) << "a writer reported a failure";
  EXPECT_GT(reads, 0);
  EXPECT_TRUE(std::set<std::string>(packs.begin(), packs.end()).count(contentsOf("shared.dat")));
  EXPECT_EQ(entriesOf("."), std::set<std::string>{"shared.dat"});  // no temporary file left
}

TEST(ConcurrentWriters, TwoGamesSavingOneLevelsMovieLeaveOneWholeMovie) {
  TempWorkDir dir;
  // Two solutions of one level, as two game instances hold them.
  std::vector<GameState> games;
  std::vector<std::string> movies;
  for (int g = 0; g < 2; ++g) {
    GameState game;
    game.packName = "pack";
    game.levelNumber = std::to_string(7);
    game.stepCount = 3000 + 1000 * g;
    for (int k = 1; k <= game.stepCount; ++k) game.moveHistory.set(k, static_cast<std::uint16_t>(1 + (k + g) % 8));
    movies.push_back(encodeMovie(game.moveHistory, game.stepCount));
    games.push_back(game);
  }
  const auto children = startWriters(2, 40, [&](int g) { return SaveMovie(games[g]); });
  int reads = 0;
  const std::string path = MovieFileName("pack", "7");
  const std::vector<int> statuses = readWhileTheyWrite(children, path, {movies.begin(), movies.end()}, reads);
  EXPECT_EQ(statuses, std::vector<int>(2, 0));
  EXPECT_TRUE(std::set<std::string>(movies.begin(), movies.end()).count(contentsOf(path)));
  EXPECT_EQ(entriesOf("pack"), std::set<std::string>{"ZEVA0007.MOV"});
}

TEST(KilledWriters, NeverLeaveAMixedFileAndTheirTemporaryFilesGoAtTheNextWrite) {
  TempWorkDir dir;
  const std::vector<std::string> versions = outputs(3, 1'000'000);
  ASSERT_TRUE(writeFileAtomically("pack.dat", versions[0]).isOk());
  const std::set<std::string> whole(versions.begin(), versions.end());
  std::mt19937 random(17);
  int leftBehind = 0;
  for (int kill = 0; kill < 64; ++kill) {
    const std::string& next = versions[1 + kill % 2];
    const pid_t child = ::fork();
    if (child == 0) {
      for (;;) {
        if (!writeFileAtomically("pack.dat", next).isOk()) ::_exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer failed before it was killed";
    EXPECT_TRUE(whole.count(contentsOf("pack.dat"))) << "after kill " << kill;
    leftBehind = static_cast<int>(entriesOf(".").size()) - 1;
  }
  // Whatever temporary files the kills left (the last kill's at least, or none
  // when it came between two writes), the next write removes them all.
  ASSERT_TRUE(writeFileAtomically("pack.dat", versions[0]).isOk());
  EXPECT_EQ(entriesOf("."), std::set<std::string>{"pack.dat"}) << leftBehind << " left before";
  EXPECT_EQ(contentsOf("pack.dat"), versions[0]);
}

}  // namespace
}  // namespace kratovan
