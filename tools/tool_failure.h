// How kratovan-tool's commands end: their exit codes (0 done, 1 refused or not
// everything solved, 2 bad usage or a file that cannot be used) and the one
// line a failure prints on standard error, its text made safe for a terminal.
#pragma once

#include <string>

namespace kratovan {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Prints "kratovan-tool: message" on standard error; returns code.
int fail(int code, const std::string& message);

// A failure of the command line: exit code 2, with a pointer to the help.
int usageFailure(const std::string& message);

}  // namespace kratovan
