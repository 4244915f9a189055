// Test helper for GoogleTest and Qt Test alike: a guard that ends the test program
// with a message when its scope is not left in time, so that an operation that
// blocks (a read of a named pipe) fails at once instead of at CTest's timeout.
#pragma once

#include <csignal>
#include <unistd.h>

namespace kratovan::test {

// Ends the test program with a message when the scope is not left within
// seconds: a read that blocks on a special file fails at once, not at CTest's
// timeout.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds) {
    previous_ = std::signal(SIGALRM, [](int) {
      static const char kMessage[] = "kratovan test: an operation hung (HangGuard)\n";
      [[maybe_unused]] const ssize_t ignored = ::write(2, kMessage, sizeof kMessage - 1);
      ::_exit(3);
    });
    ::alarm(seconds);
  }
  ~HangGuard() {
    ::alarm(0);
    std::signal(SIGALRM, previous_);
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  void (*previous_)(int) = nullptr;
};

}  // namespace kratovan::test
