/*
 * Copies clipped blocks between images and keeps a picture drawn in memory, ready to be such a
 * source. BitBlt clips columns and rows separately with the same arithmetic, then combines the
 * pixels row by row. A Surface remembers its picture and fill colour, so it can be drawn afresh at
 * a new width.
 */
#include "surface.hpp"

#include <algorithm>
#include <functional>

namespace toolkit {
namespace {

// On one axis: the stretch of a block that lies inside both its target and its source.
struct Stretch {
  int target;
  int source;
  int length;
};

Stretch Clip(Stretch block, int target_size, int source_size) {
  // Ten pixels aimed at -3, from the start of a source of 8, skip 3 and end at 8: five pixels go
  // from 3 to 0. Without overlap the length is zero or negative.
  const int skipped = std::max({0, -block.target, -block.source});
  const int end = std::min({block.length, target_size - block.target, source_size - block.source});
  return {block.target + skipped, block.source + skipped, end - skipped};
}

}  // namespace

void BitBlt(Image& target, int x, int y, int width, int height, const Image& source, int source_x,
            int source_y, RasterOperation operation) {
  const Stretch columns = Clip({x, source_x, width}, target.Width(), source.Width());
  const Stretch rows = Clip({y, source_y, height}, target.Height(), source.Height());
  // A negative length would put `end` before `from`. Rows need no such test, as their loop then
  // never runs.
  if (columns.length <= 0) return;

  for (int row = 0; row < rows.length; ++row) {
    const Colour* from = source.Row(rows.source + row) + columns.source;
    const Colour* end = from + columns.length;
    Colour* to = target.Row(rows.target + row) + columns.target;
    switch (operation) {
      case SRCCOPY: std::copy(from, end, to); break;
      case SRCAND: std::transform(from, end, to, to, std::bit_and()); break;
      case SRCPAINT: std::transform(from, end, to, to, std::bit_or()); break;
    }
  }
}

Surface::Surface(const Picture& picture) : Surface(picture.Width(), picture.Height()) {
  SetPicture(picture);
}

Surface::Surface(int width, int height, Colour colour)
    : colour_(colour), pixels_(width, height, colour) {}

void Surface::SetWidth(int width) {
  // The new image starts in the fill colour, which shows wherever the picture does not reach.
  pixels_ = Image(width, Height(), colour_);
  picture_.DrawOn(pixels_);
}

void Surface::SetPicture(const Picture& picture) {
  picture_ = picture;
  // Nothing is cleared first, so a smaller picture would leave parts of the old one showing.
  picture_.DrawOn(pixels_);
}

}  // namespace toolkit
