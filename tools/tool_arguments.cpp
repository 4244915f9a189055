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

namespace {

constexpr long long kMaxMemoryMegabytes = 1 << 20;  // 1 TiB
constexpr long long kMaxThreads = 256;

}  // namespace

bool isLimitOption(const std::string& arg) { return arg == "--time-limit" || arg == "--memory" || arg == "--threads"; }

std::optional<std::string> applyLimitOption(const std::string& arg, const std::string& value, SolverLimits& limits) {
  const std::string bad = " \"" + value + "\"";
  if (arg == "--time-limit") {
    const auto seconds = positiveSeconds(value);
    if (!seconds) return "--time-limit needs a number of seconds above 0, not" + bad;
    limits.seconds = *seconds;
  } else if (arg == "--memory") {
    const auto megabytes = wholeNumber(value, 1, kMaxMemoryMegabytes);
    if (!megabytes) {
      return "--memory needs a whole number of megabytes from 1 to " + std::to_string(kMaxMemoryMegabytes) +
             ", not" + bad;
    }
    limits.memoryBytes = static_cast<std::size_t>(*megabytes) << 20;
  } else {
    const auto threads = wholeNumber(value, 1, kMaxThreads);
    if (!threads) return "--threads needs a whole number from 1 to " + std::to_string(kMaxThreads) + ", not" + bad;
    limits.threads = static_cast<int>(*threads);
  }
  return std::nullopt;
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
