/*
 * Derives its values from grid coordinates and a seed alone, with no stored state. Swell blends
 * the hashes of a cell's four corners, Lumps adds up three sizes of swell, and PlateAt compares
 * distances to hashed centres.
 */
#include "noise.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace tools {
namespace {

// A bare cast would round towards zero and put -0.5 in cell 0 instead of -1.
int Floor(double value) { return static_cast<int>(std::floor(value)); }

// Level at 0 and at 1, so that neighbouring cells join without a crease.
double Ease(double t) { return t * t * (3 - 2 * t); }

double Swell(double x, double y, int seed) {
  const int column = Floor(x);
  const int row = Floor(y);
  const auto along = [&](int r) {
    return std::lerp(Hash(column, r, seed), Hash(column + 1, r, seed), Ease(x - column));
  };
  return 2 * std::lerp(along(row), along(row + 1), Ease(y - row)) - 1;
}

}  // namespace

double Hash(int x, int y, int seed) {
  std::uint32_t bits = 0x6A09E667;
  for (const int value : {x, y, seed}) {
    bits = (bits ^ static_cast<std::uint32_t>(value)) * 0x9E3779B1;
    bits = (bits ^ (bits >> 15)) * 0xB5297A4D;
    bits ^= bits >> 13;
  }
  return bits / 4294967296.0;
}

double Lumps(double x, double y, int seed) {
  // The weights add up to 1, which keeps the sum between -1 and 1.
  return 0.6 * Swell(x, y, seed) + 0.27 * Swell(2.1 * x, 2.1 * y, seed + 1) +
         0.13 * Swell(4.3 * x, 4.3 * y, seed + 2);
}

Plate PlateAt(double x, double y, int seed) {
  double nearest = std::numeric_limits<double>::max();
  double second = nearest;
  double tilt = 0;
  for (int row = Floor(y) - 1; row <= Floor(y) + 1; ++row) {
    for (int column = Floor(x) - 1; column <= Floor(x) + 1; ++column) {
      const double distance = std::hypot(column + 0.1 + 0.8 * Hash(column, row, seed) - x,
                                         row + 0.1 + 0.8 * Hash(column, row, seed + 1) - y);
      if (distance < nearest) {
        second = nearest;
        nearest = distance;
        tilt = 2 * Hash(column, row, seed + 2) - 1;
      } else if (distance < second) {
        second = distance;
      }
    }
  }
  // Zero where two centres are equally near, which is the border between their plates.
  return {tilt, (second - nearest) / 2};
}

}  // namespace tools
