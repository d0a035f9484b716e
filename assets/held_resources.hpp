#pragma once

#include "resources.hpp"

// The pictures and the string table of this folder, as the build embeds them in the program.
extern const toolkit::Resources kHeldResources;
