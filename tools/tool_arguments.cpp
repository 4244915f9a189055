#include "tool_arguments.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kratovan {

std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<double> positiveSeconds(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

std::optional<std::string> chosenLevels(const std::vector<std::string>& levels, const std::string& collection,
                                        int count, std::vector<int>& numbers) {
  if (levels.empty()) {
    for (int number = 1; number <= count; ++number) numbers.push_back(number);
    return std::nullopt;
  }
  for (const std::string& text : levels) {
    const std::size_t dash = text.find('-', 1);
    const auto first = wholeNumber(text.substr(0, dash), 1, count);
    const auto last = dash == std::string::npos ? first : wholeNumber(text.substr(dash + 1), 1, count);
    if (!first || !last || *last < *first) {
      return "level \"" + text + "\" is not in \"" + collection + "\" (levels 1.." + std::to_string(count) + ")";
    }
    for (long long number = *first; number <= *last; ++number) numbers.push_back(static_cast<int>(number));
  }
  return std::nullopt;
}

}  // namespace kratovan
