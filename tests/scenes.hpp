// What the player ought to see, put together from the held pictures without the game's help.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "picture.hpp"

namespace tests {

using toolkit::Image;

struct Area {
  int left;
  int top;
  int width;
  int height;
};
constexpr Area kWholeField{0, 0, 320, 224};

Image Held(const std::string& name);
Image Held(const std::string& list, int number);

struct Figure {
  Image sprite;
  Image mask;
};
Figure Opaque(const std::string& name);
Figure Pair(const std::string& surfaces);
Figure Gorvo(int number, const std::string& list = "imglGorvo");
Figure DeadGorvo(int number = 1);
Figure Card(int level);

class Scene {
 public:
  explicit Scene(int level) : image_(Held("imglBackgrounds", level)) {}

  Scene& With(const Figure& figure, int left, int top);
  Scene& WithDisplays(int score, int rings, int lives);

  testing::AssertionResult IsOn(const Image& screen, Area area = kWholeField) const;

 private:
  Image image_;
};

Scene GameOverScene(int level, int score, int dead_left, int paddle_left);

// Whatever lies around the figure.
bool Shows(const Image& screen, const Figure& figure, int left, int top);

}  // namespace tests
