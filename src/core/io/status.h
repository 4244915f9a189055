// Status and Result: errors a player can cause (a missing or damaged file, a bad
// number) come back as values carrying a code and a message that the window shows
// as it is. An error is built at the call that failed, with that call's errno.
// Used by every reader and writer of the core; nothing here throws.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace kratovan {

// What kind of failure a Status reports; callers (the tool's exit codes) branch
// on it, the player reads the message.
enum class StatusCode {
  kOk,
  kNotFound,          // the file or one of its folders does not exist
  kPermissionDenied,  // the file or folder may not be read or written
  kNotRegularFile,    // a folder, a named pipe, a device or a socket where a file should be
  kIoError,           // the system refused or failed a read or write
  kCorrupt,           // a file holds what its format cannot
  kInvalidArgument,   // a value the operation cannot take (a bad number, too large an input)
  kRefused,           // content read whole but not acceptable (a bad level, an invalid move)
};

// Success, or a failure with a code and a message for the player.
class [[nodiscard]] Status {
 public:
  static Status ok() { return Status(); }
  // A failure of the given code; code must not be kOk.
  static Status error(StatusCode code, std::string message);
  static Status notFound(std::string message) { return error(StatusCode::kNotFound, std::move(message)); }
  static Status ioError(std::string message) { return error(StatusCode::kIoError, std::move(message)); }
  static Status corrupt(std::string message) { return error(StatusCode::kCorrupt, std::move(message)); }
  static Status invalidArgument(std::string message) {
    return error(StatusCode::kInvalidArgument, std::move(message));
  }
  static Status refused(std::string message) { return error(StatusCode::kRefused, std::move(message)); }
  // The failure of a system call: the code follows errorNumber (ENOENT is
  // kNotFound, EACCES kPermissionDenied, ...) and the message ends with its text.
  static Status fromErrno(int errorNumber, const std::string& message);

  bool isOk() const { return code_ == StatusCode::kOk; }
  StatusCode code() const { return code_; }
  // The message of a failure; empty on success.
  const std::string& message() const { return message_; }

 private:
  Status() = default;
  Status(StatusCode code, std::string message) : code_(code), message_(std::move(message)) {}

  StatusCode code_ = StatusCode::kOk;
  std::string message_;
};

// Ends the program with a message: a caller broke a contract of Status or Result.
[[noreturn]] inline void statusContractBroken(const char* what) {
  std::fprintf(stderr, "kratovan: %s\n", what);
  std::abort();
}

inline Status Status::error(StatusCode code, std::string message) {
  if (code == StatusCode::kOk) statusContractBroken("Status::error called with StatusCode::kOk");
  return Status(code, std::move(message));
}

// A value, or a failure. It cannot be made from an OK status, and value() of a
// failure ends the program (in every build), so a failure is never read as a value.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  Result(Status failure) : status_(std::move(failure)) {  // NOLINT
    if (status_.isOk()) statusContractBroken("Result made from an OK status");
  }

  bool isOk() const { return value_.has_value(); }
  const T& value() const {
    if (!value_) statusContractBroken("Result::value() of a failure");
    return *value_;
  }
  T& value() {
    if (!value_) statusContractBroken("Result::value() of a failure");
    return *value_;
  }
  const Status& status() const { return status_; }
  StatusCode code() const { return status_.code(); }
  const std::string& message() const { return status_.message(); }

 private:
  std::optional<T> value_;
  Status status_ = Status::ok();
};

}  // namespace kratovan
