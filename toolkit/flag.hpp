#pragma once

#include <cstdint>

namespace toolkit {

// A truth value of 16 bits, -1 or 0, that reads like `bool`.
class Flag {
 public:
  constexpr Flag(bool set = false) : value_(set ? -1 : 0) {}
  constexpr operator bool() const { return value_ != 0; }

 private:
  std::int16_t value_;
};

}  // namespace toolkit
