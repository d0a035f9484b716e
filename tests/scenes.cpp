/*
 * Composes the pictures that the tests expect and compares them with the screen. A figure is a
 * sprite and a mask, and ForEachPixel alone decides which of its pixels count. Scene::With paints
 * those pixels over a level's background, while Shows looks for the same pixels on a screen and
 * ignores the rest. Scene::IsOn compares a finished scene pixel by pixel, so figures must be added
 * in the order in which they cover each other.
 */
#include "scenes.hpp"

#include "surface.hpp"

namespace tests {

using namespace toolkit;

namespace {

// Calls `visit(x, y, colour)` for each pixel of the figure that falls on the field.
template <typename Visit>
void ForEachPixel(const Figure& figure, int left, int top, Visit visit) {
  for (int y = std::max(top, 0); y < std::min(top + figure.sprite.Height(), 224); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + figure.sprite.Width(), 320); ++x) {
      const Colour colour = figure.sprite.Row(y - top)[x - left];
      // A pixel belongs to the figure where sprite and mask agree; elsewhere the background shows
      // through. Opaque passes one picture as both, so all of it counts.
      if (colour == figure.mask.Row(y - top)[x - left]) visit(x, y, colour);
    }
  }
}

Figure LargeDigit(int digit) {
  return {Held("picScoreNum" + std::to_string(digit)),
          Held("picScoreNum" + std::to_string(digit + 10))};
}

// The list counts from 1, with the ten masks after the ten sprites: digit 0 is pictures 1 and 11.
Figure SmallDigit(int digit) {
  return {Held("imglLifeNums", digit + 1), Held("imglLifeNums", digit + 11)};
}

}  // namespace

Image Held(const std::string& name) { return Surface(HeldPicture(name)).Context(); }

Image Held(const std::string& list, int number) {
  return Surface(ImageList(list).ListImages(number).Picture).Context();
}

Figure Opaque(const std::string& name) { return {Held(name), Held(name)}; }

Figure Pair(const std::string& surfaces) { return {Held(surfaces + '0'), Held(surfaces + '1')}; }

Figure Gorvo(int number, const std::string& list) {
  return {Held(list, number), Held(list, number + 5)};
}

Figure DeadGorvo(int number) {
  return {Held("imglGorvoDie0", number), Held("imglGorvoDie1", number)};
}

Figure Card(int level) { return {Held("imglTitleCards0", level), Held("imglTitleCards1", level)}; }

Scene& Scene::With(const Figure& figure, int left, int top) {
  ForEachPixel(figure, left, top, [&](int x, int y, Colour colour) { image_.Row(y)[x] = colour; });
  return *this;
}

Scene& Scene::WithDisplays(int score, int rings, int lives) {
  // Writes from the last digit leftwards, 8 pixels apart: 4200 at 119 puts its digits at 119, 111,
  // 103 and 95. The loop tests at its end so that 0 still shows one digit.
  const auto write = [&](int number, Figure (*digit)(int), int left, int top) {
    do {
      With(digit(number % 10), left, top);
      left -= 8;
      number /= 10;
    } while (number > 0);
  };
  With(Pair("picScore"), 16, 9).With(Pair("picRingsLBL"), 16, 41).With(Pair("picLifePic"), 16, 200);
  write(score, LargeDigit, 119, 9);
  write(rings, LargeDigit, 79, 41);
  write(lives, SmallDigit, 56, 209);
  return *this;
}

// Unlike the painting, this does not clip, so the area must lie within both pictures.
testing::AssertionResult Scene::IsOn(const Image& screen, Area area) const {
  for (int y = area.top; y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x) {
      if (screen.Row(y)[x] != image_.Row(y)[x]) {
        return testing::AssertionFailure() << "the screen differs first at " << x << ", " << y;
      }
    }
  }
  return testing::AssertionSuccess();
}

Scene GameOverScene(int level, int score, int dead_left, int paddle_left) {
  return Scene(level)
      .With(DeadGorvo(), dead_left, 184)
      .With(Opaque("picPaddle"), paddle_left, 208)
      .WithDisplays(score, 0, 0)
      .With(Pair("picGame"), 88, 104)
      .With(Pair("picOver"), 170, 104);
}

bool Shows(const Image& screen, const Figure& figure, int left, int top) {
  int same = 0;
  int different = 0;
  ForEachPixel(figure, left, top, [&](int x, int y, Colour colour) {
    ++(screen.Row(y)[x] == colour ? same : different);
  });
  // A figure wholly off the field has no pixels to differ, and must not count as shown.
  return same > 0 && different == 0;
}

}  // namespace tests
