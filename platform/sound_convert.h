// PCM into the device's 16-bit layout. The mixer's own converter resamples with a long
// filter and takes tens of milliseconds for a spoken line; voices and effects are short and
// made at 22,050 or 44,100 Hz, where a straight line between neighbouring frames sounds the
// same and costs a fraction of a millisecond.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound.h"

// The sample formats a sound file may bring: 8,000..192,000 Hz, 1 or 2 channels, 8 or 16 bits.
constexpr int32_t pcmRateLow = 8000, pcmRateHigh = 192000;
// The largest converted sample (bytes in the device's layout): a damaged header cannot make
// a loader thread ask for gigabytes.
constexpr uint64_t pcmConvertedLimit = 16u << 20;
// Whether `size` bytes of `from` may be converted to `rate` and `channels`: a format within
// the bounds above and a converted sample within pcmConvertedLimit.
bool pcmConvertible(const SndFormat& from, size_t size, int32_t rate, int32_t channels);

// Frames of `from` (8-bit unsigned or 16-bit signed little-endian, 1 or 2 channels, rate
// within the bounds above) as signed 16-bit frames of `channels` (1 or 2) at `rate`. A partial last frame is
// dropped; mono is copied to both sides, stereo to mono is the mean. Empty for a format
// outside these or a result beyond pcmConvertedLimit (pcmConvertible).
std::vector<int16_t> convertPcm(const SndFormat& from, const uint8_t* bytes, size_t size, int32_t rate,
                                int32_t channels);
