/*
 * Formats a time as UTC text, falling back to the text of the epoch when conversion or formatting
 * fails.
 */
#include "records/iso_date.h"

namespace kratovan {

std::string isoUtcDate(std::time_t time) {
  std::tm parts{};
  char text[48];
  if (!gmtime_r(&time, &parts) || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) == 0) {
    return "1970-01-01T00:00:00Z";
  }
  return text;
}

std::string currentIsoUtcDate() { return isoUtcDate(std::time(nullptr)); }

}  // namespace kratovan
