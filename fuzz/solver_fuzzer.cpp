// libFuzzer target: every input is a small board solved under tiny limits; see solver_check.h.
#include "fuzz_report.h"
#include "solver_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kratovan::fuzz::report(kratovan::fuzz::checkSolver(kratovan::fuzz::bytesOf(data, size)));
  return 0;
}
