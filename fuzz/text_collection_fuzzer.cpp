// libFuzzer target: every input is a text collection; see fuzz_checks.h.
#include "fuzz_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kratovan::fuzz::report(kratovan::fuzz::checkTextCollection(kratovan::fuzz::bytesOf(data, size)));
  return 0;
}
