// The process-wide random generator: card draws, shuffles and random opponents use it.
// Seeded from the clock once at program start and again when a game starts; tests seed it to
// repeat a deal. The card table has a generator of its own (below), so how cards are shown
// never moves the draws of the game and its players.
#pragma once

#include <cstdint>

// The generators' state and step, here so that the draws inline: the computer players draw
// in their inner loops. Only this header and random.cpp touch them.
namespace randomDetail {
extern uint64_t state;       // the process-wide generator
extern uint64_t tableState;  // the card table's

// SplitMix64: small, fast, and the same sequence on every machine for a given seed.
inline uint64_t next64(uint64_t& s) {
  uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

inline double realOf(uint64_t& s) { return static_cast<double>(next64(s) >> 11) * 0x1.0p-53; }

inline int32_t belowOf(uint64_t& s, int32_t n) {
  if (n <= 0) return 0;
  return static_cast<int32_t>((next64(s) >> 32) * static_cast<uint64_t>(n) >> 32);
}
}  // namespace randomDetail

// A uniform real in [0, 1).
inline double randomReal() { return randomDetail::realOf(randomDetail::state); }

// A uniform integer in 0..n-1; 0 when n <= 0.
inline int32_t randomBelow(int32_t n) { return randomDetail::belowOf(randomDetail::state, n); }

// Seeds the generator from the clock.
void randomize();

// Seeds the generator with a fixed value: the same seed gives the same draws.
void randomSeed(uint64_t seed);

// Makes every later randomize() deterministic: the n-th call seeds with seed + n. Programs
// driven from outside (the window tests) fix their deals this way.
void randomFixSeed(uint64_t seed);
// Back to clock seeds.
void randomReleaseSeed();

// The card table's generator: the cards' layout, poses and paths draw from it. randomize(),
// randomSeed() and a fixed seed set it too, from a value of its own.
inline double tableRandomReal() { return randomDetail::realOf(randomDetail::tableState); }
inline int32_t tableRandomBelow(int32_t n) { return randomDetail::belowOf(randomDetail::tableState, n); }
