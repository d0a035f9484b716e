/*
 * Paints shapes onto a grid of spots and turns the grid into colours at the end. For each pixel of
 * a stencil, Paint takes the place along the brush's span from Progress, looks up cover and tone
 * there, and adds relief and texture. The order of Paint calls matters: ink starts a spot's tone
 * afresh, a brush without ink adds to it, and a reflection copies what is there by then. Partial
 * cover and the rounding of tones share one 4 by 4 pattern of thresholds.
 */
#include "canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "noise.hpp"

namespace tools {
namespace {

// Thresholds run from 0.5/16 to 15.5/16, strictly between 0 and 1, so a cover of 0 paints no pixel
// and a cover of 1 paints them all.
double DitherThreshold(int x, int y) {
  constexpr std::array<std::array<int, 4>, 4> kOrder{
      {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
  return (kOrder[static_cast<std::size_t>(y % 4)][static_cast<std::size_t>(x % 4)] + 0.5) / 16;
}

// The value at `t`, 0 to 1, on the line through evenly spaced stops.
double Between(const std::vector<double>& stops, double t) {
  // Stops 0, 10, 30 at 0.75 give place 1.5, halfway from 10 to 30: 20. At 1 the index is already
  // the last stop, hence the min below. There must be at least one stop.
  const double place = std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return std::lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)],
                   place - static_cast<double>(index));
}

double Progress(int x, int y, const Brush& brush) {
  const Point offset{x + 0.5 - brush.from.x, y + 0.5 - brush.from.y};
  const Point& span = brush.span;
  // Radial progress is 1 on the ellipse whose radii are the span. Otherwise the offset is
  // projected onto the span: 5 pixels down a span of {0, 10} is 50 / 100 = 0.5.
  const double progress =
      brush.radial ? std::hypot(offset.x / span.x, offset.y / span.y)
                   : (offset.x * span.x + offset.y * span.y) / (span.x * span.x + span.y * span.y);
  // A span with a zero in it can divide by zero; such pixels count as the start.
  return std::isfinite(progress) ? progress : 0;
}

double ReliefTone(const Stencil& stencil, int x, int y, const Brush& brush) {
  const Point away{-brush.light.x, -brush.light.y};
  const auto nearness = [&](Point direction, const Brush::Relief& relief) {
    if (relief.amount == 0) return 0.0;
    return 1 - stencil.Depth(x, y, direction, relief.reach) / relief.reach;
  };
  // The bevel fades with depth, and its two sides cancel where both are equally near. Rim and
  // shadow add their full amount wherever the depth is less than their reach.
  double tone =
      brush.bevel.amount * (nearness(brush.light, brush.bevel) - nearness(away, brush.bevel));
  if (nearness(brush.light, brush.rim) > 0) tone += brush.rim.amount;
  if (nearness(away, brush.shadow) > 0) tone += brush.shadow.amount;
  const bool inside = stencil.Covers(x - 1, y) && stencil.Covers(x + 1, y) &&
                      stencil.Covers(x, y - 1) && stencil.Covers(x, y + 1);
  return inside ? tone : tone + brush.outline;
}

// Rows of staggered blocks, each a little lighter or darker, with joints between them.
double CourseTone(int x, int y, const Brush::Texture& courses, int seed) {
  const auto row = static_cast<int>(y / courses.size.y);
  // Odd rows shift by half a block. With blocks of 10 by 5, pixel (7, 6) is in row 1 at 12 along,
  // so in block 1.
  const double along = x + (row % 2) * courses.size.x / 2;
  if (std::fmod(y, courses.size.y) < 1 || std::fmod(along, courses.size.x) < 1) {
    return courses.amount;
  }
  return courses.amount * 0.7 * (Hash(static_cast<int>(along / courses.size.x), row, seed) - 0.5);
}

double TextureTone(int x, int y, const Brush& brush) {
  double tone = 0;
  if (const auto& [amount, size] = brush.noise; amount != 0) {
    tone += amount * Lumps(x / size.x, y / size.y, brush.seed);
  }
  if (const auto& [amount, size] = brush.facets; amount != 0) {
    tone += amount * PlateAt(x / size.x, y / size.y, brush.seed).tilt;
  }
  if (const auto& [amount, size] = brush.cracks; amount != 0) {
    const Plate plate = PlateAt(x / size.x, y / size.y, brush.seed);
    // Plates are measured in cells, so the distance is scaled back to pixels by the cell's smaller
    // side.
    if (plate.edge_distance * std::min(size.x, size.y) < 0.45) tone += amount;
  }
  if (brush.courses.amount != 0) tone += CourseTone(x, y, brush.courses, brush.seed);
  return tone;
}

}  // namespace

std::vector<Colour> Blend(const std::vector<Colour>& colours, int steps) {
  std::vector<Colour> blend(static_cast<std::size_t>(steps));
  for (const int shift : {0, 8, 16}) {
    std::vector<double> stops;
    stops.reserve(colours.size());
    for (const Colour colour : colours) stops.push_back((colour >> shift) & 0xFF);
    double step = 0;
    for (Colour& colour : blend) {
      // Five steps from 0 to 100 give 0, 25, 50, 75, 100; a single step gives the first colour,
      // without dividing by zero.
      const double level = Between(stops, step++ / std::max(steps - 1, 1));
      colour |= static_cast<Colour>(std::lround(level)) << shift;
    }
  }
  return blend;
}

void Canvas::Paint(const Stencil& stencil, const Brush& brush) {
  stencil.ForEachPixel([&](int x, int y) {
    Spot& spot = spots_.At(x, y);
    const double progress = Progress(x, y, brush);
    // Compares addresses, so a second ramp with the same colours does not match.
    if (brush.only != nullptr && spot.ramp != brush.only) return;
    if (Between(brush.covers, progress) <= DitherThreshold(x, y)) return;

    if (brush.reflection) {
      spot = Reflected(x, y, brush);
    } else if (brush.ink != nullptr) {
      spot = {brush.ink, 0};
    }
    spot.tone += Between(brush.tones, progress) + ReliefTone(stencil, x, y, brush) +
                 TextureTone(x, y, brush);
  });
}

Canvas::Spot Canvas::Reflected(int x, int y, const Brush& brush) const {
  const auto [axis, ripple] = brush.reflection.value_or(Brush::Reflection{});
  const double sway = ripple * Lumps(x / 24.0, y / 1.3, brush.seed);
  // Rows mirror about the axis: with the axis at 100, row 103 copies row 96. The ripple moves the
  // source sideways only.
  return spots_.At(static_cast<int>(std::clamp(x + 0.5 + sway, 0.0, kSceneWidth - 1.0)),
                   static_cast<int>(std::clamp(2 * axis - y - 1, 0.0, kSceneHeight - 1.0)));
}

Picture Canvas::Dithered() const {
  Picture picture(kSceneWidth, kSceneHeight, kGround);
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      const auto& [ramp, tone] = spots_.At(x, y);
      if (ramp == nullptr) continue;
      // At full dither a tone of 2.3 becomes colour 3 where the threshold is at most 0.3, on 5 of
      // 16 pixels, and colour 2 elsewhere. At 0 it is plain rounding.
      const double nudged = tone + 0.5 + ramp->dither * (0.5 - DitherThreshold(x, y));
      const auto last = static_cast<double>(ramp->colours.size() - 1);
      picture.At(x, y) = ramp->colours[static_cast<std::size_t>(std::clamp(nudged, 0.0, last))];
    }
  }
  return picture;
}

}  // namespace tools
