// A picture while the build works on it, and the files that it can become.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "source.hpp"

namespace tools {

template <typename Cell>
class Raster {
 public:
  Raster(int width, int height, Cell fill)
      : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height), fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Cell& At(int x, int y) { return cells_[Index(x, y)]; }
  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }
  const std::vector<Cell>& Cells() const { return cells_; }

 private:
  std::size_t Index(int x, int y) const {
    const int index = y * width_ + x;
    return static_cast<std::size_t>(index);
  }

  int width_;
  int height_;
  std::vector<Cell> cells_;
};

using Colour = std::uint32_t;  // 0xRRGGBB, or kGround
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGround = 0xFF000000;  // where the background shows through

using Picture = Raster<Colour>;

Picture Mirrored(const Picture& figure);
// On black a figure is its sprite, on white its mask.
Picture OnGround(const Picture& figure, Colour ground);

// A BMP file with a full palette. `origin` names the source, should it use too many colours.
Bytes EncodeBitmap(const Picture& picture, int bits, const std::string& origin);
// An ICO file of one image, transparent where the figure has ground.
Bytes EncodeIcon(const Picture& figure, int bits, const std::string& origin);

}  // namespace tools
