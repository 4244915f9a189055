// ReadError: a file error (a pack or movie that cannot be read) that ends the
// handler it happened in, up to the entry point of the event, where the window
// shows it in its error box. Window code only; the core returns Status values.
#pragma once

#include <stdexcept>
#include <string>

namespace kratovan {

class ReadError : public std::runtime_error {
 public:
  explicit ReadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kratovan
