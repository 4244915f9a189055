#include "levels/pack_listing.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "io/atomic_file.h"
#include "io/pack_stream.h"

namespace kratovan {
namespace {

constexpr std::string_view kPackExtension = ".dat";

bool isPackFileName(std::string_view name) {
  return name.size() >= kPackExtension.size() && name.substr(name.size() - kPackExtension.size()) == kPackExtension &&
         !isTemporaryFileName(name);
}

}  // namespace

std::vector<std::string> listPackFileNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().native();
    if (isPackFileName(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

Result<ListedPackHeader> readListedPackHeader(const std::string& path) {
  auto opened = PackStream::open(path);
  if (!opened.isOk()) return opened.status();
  PackStream& stream = *opened.value();
  stream.readByte();
  ListedPackHeader header;
  header.levelCount = stream.readByte();
  header.title = stream.readText(kListedTitleLength);
  if (!stream.status().isOk()) return stream.status();
  return header;
}

}  // namespace kratovan
