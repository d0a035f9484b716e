/*
 * Turns outlines and lines in scene coordinates into grids of covered pixels. Filled and Stroked
 * size a Stencil from the path's box, so they need at least one point, and mark its cells through
 * Cover. Roughened samples one stencil to build another, and Depth probes one without changing it.
 * Places pass through ColumnAt and RowAt, whose limits also bound the size of a stencil.
 */
#include "stencil.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"

namespace tools {
namespace {

// A shape is kept this far beyond the scene, so that the scene's border is not lit as its edge.
constexpr double kOverscan = 64;

int PixelAt(double place, int extent) {
  // A bare cast would turn -0.5 into 0, where floor gives -1. The clamp makes x = 1000 column 384,
  // that is 320 + 64.
  return static_cast<int>(std::floor(std::clamp(place, -kOverscan, extent + kOverscan)));
}
int ColumnAt(double x) { return PixelAt(x, kSceneWidth); }
int RowAt(double y) { return PixelAt(y, kSceneHeight); }

// The cubic from `from` to `to` that also heeds the points before and after them.
double Spline(double before, double from, double to, double after, double t) {
  // A Catmull-Rom segment: t = 0 gives 'from' and t = 1 gives 'to', so the curve passes through
  // its points.
  const double square = 2 * before - 5 * from + 4 * to - after;
  const double cube = 3 * (from - to) + after - before;
  return from + 0.5 * t * (to - before + t * (square + t * cube));
}

}  // namespace

Path Smoothed(const Path& path, bool closed) {
  constexpr int kPieces = 8;
  const int count = static_cast<int>(path.size());
  const auto at = [&](int i) {
    // A closed path wraps round, so -1 is its last point; an open one repeats its end points as
    // the missing neighbours.
    return path[static_cast<std::size_t>(closed ? (i + count) % count
                                                : std::clamp(i, 0, count - 1))];
  };
  Path curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    for (int piece = 0; piece < kPieces; ++piece) {
      const double t = static_cast<double>(piece) / kPieces;
      curve.push_back({Spline(at(i - 1).x, at(i).x, at(i + 1).x, at(i + 2).x, t),
                       Spline(at(i - 1).y, at(i).y, at(i + 1).y, at(i + 2).y, t)});
    }
  }
  // Each stretch stops at t = 7/8 and leaves its end to the next one, which the last stretch of an
  // open path lacks. Four points give 25 open, 32 closed.
  if (!closed) curve.push_back(path.back());
  return curve;
}

Box BoxAround(const Path& path) {
  Box box{path.front(), path.front()};
  for (const Point& point : path) {
    box.low = {std::min(box.low.x, point.x), std::min(box.low.y, point.y)};
    box.high = {std::max(box.high.x, point.x), std::max(box.high.y, point.y)};
  }
  return box;
}

// The size of cells_ needs left_ and top_, which are declared before it. Both end pixels count: x
// from 2.5 to 5.2 makes columns 2 to 5, four wide.
Stencil::Stencil(Box box, double margin)
    : left_(ColumnAt(box.low.x - margin)),
      top_(RowAt(box.low.y - margin)),
      cells_(ColumnAt(box.high.x + margin) - left_ + 1, RowAt(box.high.y + margin) - top_ + 1, 0) {}

void Stencil::Cover(int x, int y) {
  if (cells_.Holds(x - left_, y - top_)) cells_.At(x - left_, y - top_) = 1;
}

void Stencil::Dab(Point centre, double width) {
  const double radius = width / 2;
  // Keeps thin lines unbroken: at (10, 10) with width 1, the nearest pixel centres are 0.71 away,
  // beyond the radius of 0.5.
  Cover(ColumnAt(centre.x), RowAt(centre.y));
  for (int y = RowAt(centre.y - radius); y <= RowAt(centre.y + radius); ++y) {
    for (int x = ColumnAt(centre.x - radius); x <= ColumnAt(centre.x + radius); ++x) {
      if (std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) < radius) Cover(x, y);
    }
  }
}

Stencil Stencil::Filled(const Path& outline) {
  Stencil stencil(BoxAround(outline), 0);
  for (int y = stencil.top_; y < stencil.top_ + stencil.cells_.Height(); ++y) {
    const double middle = y + 0.5;
    std::vector<double> crossings;
    Point from = outline.back();
    for (const Point& to : outline) {
      // Treats a point on the middle line as above it, so that crossings come in pairs. Level
      // edges fail the test, which keeps the divisor below from being zero.
      if ((from.y <= middle) != (to.y <= middle)) {
        crossings.push_back(std::lerp(from.x, to.x, (middle - from.y) / (to.y - from.y)));
      }
      from = to;
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes the pixels whose centres lie between the crossings: 2.3 and 5.7 give columns 2 to 5.
      for (int x = ColumnAt(crossings[i] + 0.5); x < ColumnAt(crossings[i + 1] + 0.5); ++x) {
        stencil.Cover(x, y);
      }
    }
  }
  return stencil;
}

Stencil Stencil::Stroked(const Path& path, double first_width, double last_width) {
  Stencil stencil(BoxAround(path), std::max({first_width, last_width, 1.0}));
  // Measured along the steeper axis: a dab at each whole step then makes a clean one-pixel line.
  const auto length_before = [&](std::size_t i) {
    return std::max(std::abs(path[i].x - path[i - 1].x), std::abs(path[i].y - path[i - 1].y));
  };
  double total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) total += length_before(i);

  double begun = 0;
  int step = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double length = length_before(i);
    // The step runs on across joints to keep the dabs evenly spaced: after a length of 2.5, step 3
    // falls 0.5 into the next stretch. A stretch of no length is skipped, as step has already
    // reached begun.
    for (; step < begun + length; ++step) {
      const double t = (step - begun) / length;
      stencil.Dab({std::lerp(path[i - 1].x, path[i].x, t), std::lerp(path[i - 1].y, path[i].y, t)},
                  std::lerp(first_width, last_width, step / total));
    }
    begun += length;
  }
  // The steps stop short of the end; for a path of one point this is the only dab.
  stencil.Dab(path.back(), last_width);
  return stencil;
}

Stencil Stencil::Roughened(double depth, double size, int seed) const {
  const Point low{static_cast<double>(left_), static_cast<double>(top_)};
  Stencil rough({low, {low.x + cells_.Width(), low.y + cells_.Height()}}, std::abs(depth));
  for (int y = rough.top_; y < rough.top_ + rough.cells_.Height(); ++y) {
    for (int x = rough.left_; x < rough.left_ + rough.cells_.Width(); ++x) {
      // Each new pixel looks up a shifted place in the old shape, as pushing old pixels outwards
      // could leave holes.
      if (Covers(ColumnAt(x + 0.5 + depth * Lumps(x / size, y / size, seed + 10)),
                 RowAt(y + 0.5 + depth * Lumps(x / size, y / size, seed + 20)))) {
        rough.Cover(x, y);
      }
    }
  }
  return rough;
}

double Stencil::Depth(int x, int y, Point direction, double most) const {
  for (int step = 1; step <= most; ++step) {
    // With columns up to 4 covered, x = 2 looking right fails at step 3 and returns 2.
    if (!Covers(ColumnAt(x + 0.5 + step * direction.x), RowAt(y + 0.5 + step * direction.y))) {
      return step - 1;
    }
  }
  return most;
}

}  // namespace tools
