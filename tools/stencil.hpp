// The pixels that one shape of a scene covers.
#pragma once

#include <cstdint>
#include <vector>

#include "picture.hpp"

namespace tools {

constexpr int kSceneWidth = 320;
constexpr int kSceneHeight = 224;

struct Point {
  double x = 0;
  double y = 0;
};
using Path = std::vector<Point>;

// A curve through the path's points, as many short straight pieces.
Path Smoothed(const Path& path, bool closed);

// The least upright rectangle around a path.
struct Box {
  Point low;
  Point high;
};
Box BoxAround(const Path& path);

class Stencil {
 public:
  static Stencil Filled(const Path& outline);
  // A line whose width changes evenly from one end to the other.
  static Stencil Stroked(const Path& path, double first_width, double last_width);

  // The same shape with its edge pushed about, by up to `depth` in lumps of the given size.
  Stencil Roughened(double depth, double size, int seed) const;

  bool Covers(int x, int y) const {
    return cells_.Holds(x - left_, y - top_) && cells_.At(x - left_, y - top_) != 0;
  }
  // How deep the pixel lies inside the shape, looking in one direction, up to `most`.
  double Depth(int x, int y, Point direction, double most) const;

  // Calls `visit(x, y)` for every covered pixel of the scene.
  template <typename Visit>
  void ForEachPixel(Visit visit) const {
    for (int y = top_; y < top_ + cells_.Height(); ++y) {
      for (int x = left_; x < left_ + cells_.Width(); ++x) {
        if (x >= 0 && y >= 0 && x < kSceneWidth && y < kSceneHeight && Covers(x, y)) visit(x, y);
      }
    }
  }

 private:
  Stencil(Box box, double margin);
  void Cover(int x, int y);
  void Dab(Point centre, double width);

  int left_;
  int top_;
  Raster<std::uint8_t> cells_;
};

}  // namespace tools
