// Hidden picture surfaces, and the block copy between them and the window.
#pragma once

#include "error.hpp"
#include "image.hpp"
#include "picture.hpp"

namespace toolkit {

enum RasterOperation { SRCCOPY, SRCAND, SRCPAINT };

// Copies a rectangle between two different drawing contexts; what lies outside either is left out.
void BitBlt(Image& target, int x, int y, int width, int height, const Image& source, int source_x,
            int source_y, RasterOperation operation);

// Keeps a picture in memory, drawn from its top left corner and cropped to its size.
class Surface {
 public:
  explicit Surface(const Picture& picture);                // as large as the picture
  Surface(int width, int height, Colour colour = kBlack);  // plain until it is given a picture

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  void SetWidth(int width);

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);  // at least as large as the surface

  const Image& Context() const { return pixels_; }

 private:
  Colour colour_;
  Picture picture_;
  Image pixels_;
};

// Refers to a surface, or to none. Using none is an Error, which error continuation can pass over.
class SurfaceRef {
 public:
  SurfaceRef() = default;
  SurfaceRef(const Surface& surface) : surface_(&surface) {}

  const Surface* operator->() const {
    if (surface_ == nullptr) throw Error("no surface");
    return surface_;
  }

 private:
  const Surface* surface_ = nullptr;
};

}  // namespace toolkit
