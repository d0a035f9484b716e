#pragma once

#include <cstdint>
#include <string>

#include "flag.hpp"
#include "surface.hpp"

namespace game {

// Anything that is shown over the background: ball, paddle, brick, label, digit, title card.
struct GameObject {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;      // the first column beside it, as of its last move or redraw
  std::int32_t Bottom = 0;     // the first row below it, likewise
  toolkit::SurfaceRef Sprite;  // the figure on black; its size is the object's
  toolkit::SurfaceRef Mask;    // the figure on white
  toolkit::Flag Visible;
  toolkit::Flag NotDrawn;  // it was hidden at its last move or redraw, so there is nothing to erase
  std::string Kind;        // a brick's kind as a digit; the text that a label's display last showed

  void UsePictures(const toolkit::Surface& sprite, const toolkit::Surface& mask) {
    Sprite = sprite;
    Mask = mask;
  }

  // Makes it a visible object at that point. Nothing is erased or drawn.
  void Place(const toolkit::Surface& sprite, const toolkit::Surface& mask, std::int32_t left,
             std::int32_t top) {
    UsePictures(sprite, mask);
    Left = left;
    Top = top;
    Visible = true;
  }

  // Touching counts.
  bool Meets(const GameObject& other) const {
    return Bottom >= other.Top && Top <= other.Bottom && Right >= other.Left && Left <= other.Right;
  }
};

}  // namespace game
