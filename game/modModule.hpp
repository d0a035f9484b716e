// The two program-wide flags, and the helpers that need nothing of the window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "flag.hpp"

namespace modModule {

// All that the frame loop and the event handlers agree through.
extern toolkit::Flag Paused;  // no frame is played and the paddle stays
extern toolkit::Flag Quit;    // the game is over, and the frame loop ends

std::string FullAppPath(std::string_view FileName);

// Returns at once, and cuts off the effect before.
void PlayWave(std::string_view FileName);

// A fresh random fraction of the bound, rounded down.
int RandomBelow(int bound);

// The rightmost `Length` characters of the text, filled up with zeros on the left.
std::string ZeroPad(std::string_view Text, std::int32_t Length);

}  // namespace modModule
