// What a scene is painted on. A pixel is a ramp of colours and a tone on it, so that light and
// shadow stay within the scene's palette; tones between two colours are dithered at the very end.
#pragma once

#include <optional>
#include <vector>

#include "picture.hpp"
#include "stencil.hpp"

namespace tools {

struct Ramp {
  std::vector<Colour> colours;
  double dither;  // how much of the way from one colour to the next is dithered, 0 to 1
};

// `steps` colours, evenly spaced along the line through the given ones.
std::vector<Colour> Blend(const std::vector<Colour>& colours, int steps);

// How a shape is painted; assets/backgrounds/README.md tells each setting.
struct Brush {
  struct Relief {
    double amount = 0;
    double reach = 1;
  };
  struct Texture {
    double amount = 0;
    Point size{1, 1};
  };
  struct Reflection {
    double axis;
    double ripple;
  };

  const Ramp* ink = nullptr;  // none: the tone is added to what is there
  const Ramp* only = nullptr;
  std::vector<double> tones{0};
  std::vector<double> covers{1};
  // Tones and covers run from `from` by `span`: along it, or outwards with it as the two radii.
  Point from;
  Point span{0, 1};
  bool radial = false;
  Point light{0, -1};
  Relief bevel, rim, shadow;
  double outline = 0;
  Texture noise, facets, cracks, courses;
  std::optional<Reflection> reflection;
  int seed = 0;
};

class Canvas {
 public:
  void Paint(const Stencil& stencil, const Brush& brush);
  // Pixels that no ink has reached are ground.
  Picture Dithered() const;

 private:
  struct Spot {
    const Ramp* ramp = nullptr;
    double tone = 0;
  };

  Spot Reflected(int x, int y, const Brush& brush) const;

  Raster<Spot> spots_{kSceneWidth, kSceneHeight, Spot{}};
};

}  // namespace tools
