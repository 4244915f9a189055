// libFuzzer target: every input is a level pack file; see fuzz_checks.h.
#include "fuzz_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kratovan::fuzz::report(kratovan::fuzz::checkPackReader(kratovan::fuzz::bytesOf(data, size)));
  return 0;
}
