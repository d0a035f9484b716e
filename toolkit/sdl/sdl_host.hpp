// The real clock, screen and input.
#pragma once

#include <memory>

#include "host.hpp"

namespace toolkit {

// Throws std::runtime_error when there is no display to open a window on.
std::unique_ptr<Host> OpenSdlHost();

}  // namespace toolkit
