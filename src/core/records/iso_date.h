// Dates of recorded solutions as ISO 8601 text in UTC ("2024-05-01T12:34:56Z"),
// so that records sort by date and read the same in every time zone. Used by
// whoever records a solution; no I/O.
#pragma once

#include <ctime>
#include <string>

namespace kratovan {

// The time as "YYYY-MM-DDTHH:MM:SSZ" (UTC).
std::string isoUtcDate(std::time_t time);

// The current time as isoUtcDate gives it.
std::string currentIsoUtcDate();

}  // namespace kratovan
