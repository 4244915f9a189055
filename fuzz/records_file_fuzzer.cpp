// libFuzzer target: every input is a records file; see fuzz_checks.h.
#include "fuzz_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kratovan::fuzz::report(kratovan::fuzz::checkRecordsFile(kratovan::fuzz::bytesOf(data, size)));
  return 0;
}
