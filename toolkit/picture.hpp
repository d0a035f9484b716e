// The pictures that the program holds, read from its resources.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image.hpp"

namespace toolkit {

// A palette bitmap. It only points into the executable, so it is cheap to copy and to keep.
class Picture {
 public:
  Picture() = default;  // no picture: 0 by 0
  // `bitmap` begins with the info header. An icon's header counts its rows twice.
  explicit Picture(std::span<const std::uint8_t> bitmap, bool icon = false);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // From the image's top left corner, cropped to its size.
  void DrawOn(Image& image) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int bits_ = 0;
  const std::uint8_t* palette_ = nullptr;
  const std::uint8_t* rows_ = nullptr;
};

Picture HeldPicture(const std::string& name);
Image HeldIcon(const std::string& name);

struct ListImage {
  toolkit::Picture Picture;
  std::string_view Tag;
};

// The held pictures `name`-01, `name`-02 and so on.
class ImageList {
 public:
  explicit ImageList(std::string_view name);

  int Count() const { return static_cast<int>(images_.size()); }
  const ListImage& ListImages(int number) const;  // numbered from 1

 private:
  std::vector<ListImage> images_;
};

}  // namespace toolkit
