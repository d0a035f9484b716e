#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace tests {

using Samples = std::vector<std::int16_t>;

// As a part of full scale.
inline double Peak(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak / 32768.0;
}

// The mean power, in decibels below full scale.
inline double Loudness(std::span<const std::int16_t> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / static_cast<double>(samples.size()) / 0x1p30);
}

}  // namespace tests
