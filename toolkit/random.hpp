#pragma once

#include <cstdint>
#include <random>

namespace toolkit {

// Random bits, 32 at a time.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  virtual void Seed(std::uint32_t seed) { engine_.seed(seed); }
  virtual std::uint32_t NextBits() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace toolkit
