#include "tool_failure.h"

#include <iostream>

#include "io/terminal_text.h"

namespace kratovan {

int fail(int code, const std::string& message) {
  std::cerr << "kratovan-tool: " << terminalText(message) << "\n";
  return code;
}

int usageFailure(const std::string& message) { return fail(kExitUsage, message + " (see kratovan-tool help)"); }

}  // namespace kratovan
