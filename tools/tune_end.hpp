// abc2midi adds a short silence to every track, which would be a stumble each time a tune loops.
#pragma once

#include <filesystem>

#include "source.hpp"

namespace tools {

// The bytes of a MIDI file fresh from abc2midi, without that silence.
Bytes EndedOnTheBarLine(const std::filesystem::path& midi);

}  // namespace tools
