// The values of kratovan-tool's options shared by its commands: whole numbers in
// a range, seconds above 0, the limits of a search (--time-limit, --memory,
// --threads) and the level numbers of a collection asked for ("7", "3-9").
// Pure parsing; the callers word the usage failures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace kratovan {

std::optional<long long> wholeNumber(const std::string& text, long long low, long long high);

std::optional<double> positiveSeconds(const std::string& text);

// Whether arg is one of the options that set a search's limits.
bool isLimitOption(const std::string& arg);
// Applies the limit option arg (isLimitOption) with its value to limits; a
// message for a bad value.
std::optional<std::string> applyLimitOption(const std::string& arg, const std::string& value, SolverLimits& limits);

// The level numbers asked for, all of 1..count without any; a message for one
// that is not in the collection.
std::optional<std::string> chosenLevels(const std::vector<std::string>& levels, const std::string& collection,
                                        int count, std::vector<int>& numbers);

}  // namespace kratovan
