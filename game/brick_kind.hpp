#pragma once

namespace game {

// A kind's number is the index of its picture in `picBricks`, and the digit in a brick's `Kind`.
enum class BrickKind {
  ExtraLife,
  Hazard,
  Rings,
  Points100,
  Points200,
  Points500,
  Points1000,
  Points5000,
  Exit,
  Super,
};

}  // namespace game
