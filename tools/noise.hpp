// Repeatable irregularity for the scenes: the same place always gives the same value.
#pragma once

namespace tools {

// From 0 up to 1, unrelated from one set of arguments to the next.
double Hash(int x, int y, int seed);

// Soft lumps about one unit wide with finer ones on top, from -1 to 1.
double Lumps(double x, double y, int seed);

// The plane broken into irregular plates about one unit wide.
struct Plate {
  double tilt;           // from -1 to 1, the same all over one plate
  double edge_distance;  // roughly how far the point is from the next plate
};
Plate PlateAt(double x, double y, int seed);

}  // namespace tools
