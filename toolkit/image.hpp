#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace toolkit {

using Colour = std::uint32_t;  // 0xRRGGBB; icons alone carry an opacity in the top byte
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// A rectangle of pixels in memory, row by row from the top.
class Image {
 public:
  Image(int width, int height, Colour colour = kBlack)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), colour) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour* Row(int y) { return pixels_.data() + std::ptrdiff_t{y} * width_; }
  const Colour* Row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * width_; }

  bool operator==(const Image&) const = default;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace toolkit
