/*
 * Wraps the shared input reader and path helpers so that failures and names come out in the tool's
 * form.
 */
#include "tool_input.h"

#include <cctype>
#include <filesystem>

#include "io/input_file.h"
#include "levels/level_pack.h"

namespace kratovan {

Result<std::string> readToolInput(const std::string& path) {
  auto read = readInputFile(path, kMaxInputSize, InputKind::kAnyStream);
  if (read.isOk()) return read;
  std::string message = read.message();
  // Only the first letter changes, so quoted paths keep their case. The unsigned char cast keeps
  // tolower defined for bytes above 127.
  if (!message.empty()) message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
  return Status::error(read.code(), message);
}

std::string lowerExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

std::string collectionNameOf(const std::string& path) {
  // Folders are dropped first, so a dot in "sets.v2/micro.sok" before the slash cannot cut the
  // name.
  return packNameOf(std::filesystem::path(path).filename().string());
}

}  // namespace kratovan
