#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace toolkit {

// A MIDI file, ready to play: the channel messages of all its tracks in the order of their times.
struct Tune {
  struct Message {
    double seconds;
    std::uint8_t status;
    std::uint8_t first;
    std::uint8_t second;
  };

  std::vector<Message> messages;
  double seconds = 0;  // where the longest track ends
};

// Nothing, unless the bytes are a whole standard MIDI file.
std::optional<Tune> ReadTune(std::span<const std::uint8_t> file);

}  // namespace toolkit
