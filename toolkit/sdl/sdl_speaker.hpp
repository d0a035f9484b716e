// The real speaker.
#pragma once

#include <memory>

#include "host.hpp"

namespace toolkit {

// Without an audio device it takes every request and stays silent.
std::unique_ptr<Speaker> OpenSdlSpeaker();

}  // namespace toolkit
