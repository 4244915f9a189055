// 64-bit FNV-1a (offset basis 0xcbf29ce484222325, prime 0x100000001b3): the
// one byte hash of the core, for the records' board hash and for recognising a
// file we shipped. Fed byte by byte; not for anything an attacker picks.
#pragma once

#include <cstdint>
#include <string_view>

namespace kratovan {

class Fnv1a64 {
 public:
  void add(std::uint8_t byte) { hash_ = (hash_ ^ byte) * kPrime; }
  // A 16-bit value, high byte first.
  void add16(int value) {
    add(static_cast<std::uint8_t>((value >> 8) & 0xff));
    add(static_cast<std::uint8_t>(value & 0xff));
  }
  std::uint64_t value() const { return hash_; }

  static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;

 private:
  std::uint64_t hash_ = kOffsetBasis;
};

// The hash of bytes.
inline std::uint64_t fnv1a64(std::string_view bytes) {
  Fnv1a64 hash;
  for (const char c : bytes) hash.add(static_cast<std::uint8_t>(c));
  return hash.value();
}

}  // namespace kratovan
