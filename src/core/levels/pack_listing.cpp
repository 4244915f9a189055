#include "levels/pack_listing.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "io/atomic_file.h"
#include "io/input_file.h"
#include "io/pack_stream.h"
#include "levels/text_collection.h"

namespace kratovan {
namespace {

constexpr std::string_view kPackExtension = ".dat";
constexpr std::string_view kTextExtensions[] = {".sok", ".xsb", ".txt"};

// The size test must come first: for a shorter name the subtraction would wrap and substr would
// throw.
bool endsWith(std::string_view name, std::string_view ending) {
  return name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
}

bool isPackFileName(std::string_view name) { return endsWith(name, kPackExtension) && !isTemporaryFileName(name); }

template <typename Wanted>
std::vector<std::string> listNames(const std::string& folder, Wanted wanted) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  // The error_code overloads are used because the others throw. A folder that cannot be opened
  // gives an empty list, and a failure midway keeps the names found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().native();
    if (wanted(name)) names.push_back(std::move(name));
  }
  // Directory order is unspecified. The comparison is by byte, so "Z.dat" comes before "a.dat".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> listPackFileNames(const std::string& folder) {
  return listNames(folder, [](std::string_view name) { return isPackFileName(name); });
}

bool isTextCollectionName(std::string_view name) {
  if (isTemporaryFileName(name)) return false;
  return std::any_of(std::begin(kTextExtensions), std::end(kTextExtensions),
                     [name](std::string_view ending) { return endsWith(name, ending); });
}

std::vector<std::string> listCollectionFileNames(const std::string& folder) {
  return listNames(folder, [](std::string_view name) { return isPackFileName(name) || isTextCollectionName(name); });
}

Result<ListedPackHeader> readListedPackHeader(const std::string& path) {
  auto opened = PackStream::open(path);
  if (!opened.isOk()) return opened.status();
  PackStream& stream = *opened.value();
  // Skips the reserved first byte; the level count is the second byte and the title follows it, so
  // these reads must stay in this order.
  stream.readByte();
  ListedPackHeader header;
  header.levelCount = stream.readByte();
  header.title = stream.readText(kListedTitleLength);
  // One check covers the opening bytes and the title, so no header is returned after a failed
  // read.
  if (!stream.status().isOk()) return stream.status();
  return header;
}

Result<std::optional<ListedCollection>> readListedCollection(const std::string& path) {
  if (!isTextCollectionName(fileNameOf(path))) {
    const auto header = readListedPackHeader(path);
    if (!header.isOk()) return header.status();
    return std::optional<ListedCollection>(
        ListedCollection{header.value().levelCount, header.value().title, TextEncoding::Windows1252});
  }
  const auto text = readInputFile(path, kMaxInputSize, InputKind::kRegularFile);
  if (!text.isOk()) return std::optional<ListedCollection>();
  const TextCollection collection = parseTextCollection(text.value());
  // An empty optional tells the caller to leave the file out, unlike an error status, which only
  // the pack branch returns.
  if (collection.levels.empty()) return std::optional<ListedCollection>();
  const bool titled = collection.title && !collection.title->empty();
  // Counts every level the parser found, including those that PlayableCollection later marks as
  // unplayable.
  return std::optional<ListedCollection>(ListedCollection{static_cast<int>(collection.levels.size()),
                                                          titled ? *collection.title : fileNameOf(path),
                                                          TextEncoding::Utf8});
}

}  // namespace kratovan
