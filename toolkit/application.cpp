/*
 * Makes the services of the one running Application available to free functions for time, chance,
 * strings and numbers. Its constructor sets a pointer that the destructor clears, and whatever
 * needs a service goes through it, so those calls belong within the object's life. The number
 * conversions need no service.
 */
#include "application.hpp"

#include <charconv>
#include <chrono>
#include <cmath>

#include "error.hpp"

namespace toolkit {
namespace {

const Application* running = nullptr;

}  // namespace

Application::Application(const Services& services)
    : services_(services), started_(services.host.Milliseconds()) {
  running = this;
}

Application::~Application() { running = nullptr; }

const Application::Services& Application::Current() { return running->services_; }

std::uint32_t GetTickCount() {
  return static_cast<std::uint32_t>(Application::Current().host.Milliseconds());
}

float SecondsClock() {
  const std::uint64_t elapsed = Application::Current().host.Milliseconds() - running->started_;
  return static_cast<float>(static_cast<double>(elapsed) / 1000);
}

void SeedRandomFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  Application::Current().random.Seed(static_cast<std::uint32_t>(now.count()));
}

// Keeps the upper 24 of 32 bits: at most 16777215 / 16777216, just below 1.
float RandomFraction() {
  // No more bits than a float holds exactly, or the largest values would round up to 1.
  return static_cast<float>(Application::Current().random.NextBits() >> 8) * 0x1p-24F;
}

std::string ProgramFolder() { return Application::Current().host.ProgramFolder(); }

std::string TableString(int id) {
  for (const Resources::String& entry : Application::Current().resources.strings) {
    if (entry.id == id) return std::string(entry.text);
  }
  // An Error, so Attempt can pass over a missing id.
  throw Error("the string table has no id " + std::to_string(id));
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundToNearest(double value) { return static_cast<std::int32_t>(std::lrint(value)); }

std::int32_t TextToInteger(std::string_view text) {
  if (text.empty()) return 0;
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number in range: "12a", " 5" and "+5" all throw.
  if (error != std::errc{} || stop != end) throw Error("not a number: " + std::string(text));
  return value;
}

}  // namespace toolkit
