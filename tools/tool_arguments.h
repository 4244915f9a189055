// The values of kratovan-tool's options shared by its commands: whole numbers in
// a range, seconds above 0, and the level numbers of a collection asked for
// ("7", "3-9"). Pure parsing; the callers word the usage failures.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kratovan {

std::optional<long long> wholeNumber(const std::string& text, long long low, long long high);

std::optional<double> positiveSeconds(const std::string& text);

// The level numbers asked for, all of 1..count without any; a message for one
// that is not in the collection.
std::optional<std::string> chosenLevels(const std::vector<std::string>& levels, const std::string& collection,
                                        int count, std::vector<int>& numbers);

}  // namespace kratovan
