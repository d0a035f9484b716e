// The running program, and the services that need no window.
#pragma once

#include <cstdint>
#include <string>

#include "host.hpp"
#include "random.hpp"
#include "resources.hpp"
#include "sound.hpp"

namespace toolkit {

// While one of these lives, the toolkit's windows and functions stand on its services.
class Application {
 public:
  struct Services {
    const Resources& resources;
    Host& host;
    Speaker& speaker;
    Sequencers& sequencers;
    RandomSource& random;
  };

  explicit Application(const Services& services);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  static const Services& Current();

 private:
  friend float SecondsClock();

  Services services_;
  std::uint64_t started_;
};

// Milliseconds; wraps past 2^32.
std::uint32_t GetTickCount();
// Seconds since the program started.
float SecondsClock();

void SeedRandomFromClock();
// From 0 up to, but never, 1.
float RandomFraction();

std::string ProgramFolder();
std::string TableString(int id);

// Halves go to the even neighbour.
std::int32_t RoundToNearest(double value);
std::int32_t TextToInteger(std::string_view text);  // an empty text reads as 0

}  // namespace toolkit
