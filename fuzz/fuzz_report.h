// The part every libFuzzer target shares: the input as bytes, and a failed check
// turned into a crash so that libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

namespace kratovan::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void report(const std::string& failure) {
  if (failure.empty()) return;
  std::fprintf(stderr, "kratovan fuzz check failed: %s\n", failure.c_str());
  std::abort();
}

}  // namespace kratovan::fuzz
