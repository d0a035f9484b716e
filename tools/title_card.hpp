// Sets the words of a level's title card in the display lettering.
#pragma once

#include "picture.hpp"
#include "sheet.hpp"
#include "source.hpp"

namespace tools {

struct TitleCard {
  Picture figure;
  int width;  // the words reach from column 0 to just before this one
};

// `line` reads: the card's width, then its words.
TitleCard SetTitleCard(const Line& line, const Sheet& lettering);

}  // namespace tools
