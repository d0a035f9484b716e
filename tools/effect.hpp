// Turns the recipe of a sound effect (assets/effects/README.md) into a sound.
#pragma once

#include <filesystem>

#include "source.hpp"

namespace tools {

// The bytes of a WAV file: 16-bit PCM, one channel, 44100 samples a second.
Bytes RenderEffect(const std::filesystem::path& recipe);

}  // namespace tools
