// Status and Result: errors a player can cause (a missing or damaged file, a bad
// number) come back as values carrying a message that the window shows as it is.
// Used by every reader of the core; nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kratovan {

// Success, or a failure with a message for the player.
class Status {
 public:
  static Status ok() { return Status(); }
  static Status error(std::string message) { return Status(std::move(message)); }

  bool isOk() const { return !failed_; }
  // The message of a failure; empty on success.
  const std::string& message() const { return message_; }

 private:
  Status() = default;
  explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

  bool failed_ = false;
  std::string message_;
};

// A value, or a failure with a message.
template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  static Result error(std::string message) { return Result(Status::error(std::move(message))); }
  Result(Status failure) : status_(std::move(failure)) {}  // NOLINT

  bool isOk() const { return value_.has_value(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const Status& status() const { return status_; }
  const std::string& message() const { return status_.message(); }

 private:
  std::optional<T> value_;
  Status status_ = Status::ok();
};

}  // namespace kratovan
