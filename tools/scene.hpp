// Paints a level's background from its description (assets/backgrounds/README.md).
#pragma once

#include <filesystem>

#include "picture.hpp"

namespace tools {

Picture PaintScene(const std::filesystem::path& file);

}  // namespace tools
