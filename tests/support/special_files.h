// Test helpers for hostile files made inside a GoogleTest test: named pipes,
// sparse files of any size (no disk space used), a process id that is certainly
// not running; and the guard against a read that hangs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/hang_guard.h"

namespace kratovan::test {

// Creates a named pipe at path (nobody writes to it).
inline void makeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

// Creates a file of size bytes at path that holds only zeros and takes no space.
inline void makeSparseFile(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(::ftruncate(fd, size), 0) << path;
  ::close(fd);
}

// The id of a process that has ended (a child that exits at once).
inline pid_t endedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace kratovan::test
