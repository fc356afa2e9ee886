// FNV-1a over 64-bit words: small and the same on every machine, so runs on different
// machines, or before and after a change, compare by one number.
#pragma once

#include <cstdint>

struct TWordDigest {
  uint64_t value = 0xcbf29ce484222325ULL;

  // The eight bytes, lowest first, each one round; spelled out, the rounds need no counter
  // and no shift by a register.
  void add(int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    round(u);
    round(u >> 8);
    round(u >> 16);
    round(u >> 24);
    round(u >> 32);
    round(u >> 40);
    round(u >> 48);
    round(u >> 56);
  }

 private:
  void round(uint64_t byteInLow) { value = (value ^ (byteInLow & 0xFF)) * 0x100000001b3ULL; }
};
