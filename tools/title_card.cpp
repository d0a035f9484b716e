/*
 * Lays out a title card by painting each letter, sharing out the spare columns and pasting the
 * letters from left to right. LettersOf checks and paints the words, and marks where each begins.
 * SetTitleCard then fixes one letter gap and splits the remainder among the blanks, so that the
 * last letter ends exactly at the asked width.
 */
#include "title_card.hpp"

#include <algorithm>

namespace tools {
namespace {

constexpr int kPictureWidth = 297;
constexpr int kPictureHeight = 16;
constexpr int kWidestLetterGap = 3;
constexpr int kNarrowestBlank = 5;  // what a blank adds to the letter gap
constexpr int kWidestBlank = 11;

struct Letter {
  Picture figure;
  bool begins_word;
};

std::vector<Letter> LettersOf(const Line& line, const Sheet& lettering) {
  const std::string palette = line.Text("palette");
  if (line.Has("palette") && !lettering.HasPalette(palette))
    line.Fail("no palette '" + palette + "'");
  std::vector<Letter> letters;
  // Word 0 is the card's width, so the letters start at word 1.
  for (std::size_t i = 1; i < line.WordCount(); ++i) {
    bool first = true;
    for (const char name : line.Word(i)) {
      if (!lettering.HasGrid({name})) line.Fail(std::string("no letter '") + name + "'");
      letters.push_back({lettering.Paint({name}, palette), first});
      // Paste copies every row of a letter without a bounds check of its own, so the height must
      // match the card's.
      if (letters.back().figure.Height() != kPictureHeight) {
        line.Fail(std::string("the letter ") + name + " is not 16 high");
      }
      first = false;
    }
  }
  return letters;
}

void Paste(Picture& card, const Picture& letter, int left) {
  for (int y = 0; y < letter.Height(); ++y) {
    for (int x = 0; x < letter.Width(); ++x) card.At(left + x, y) = letter.At(x, y);
  }
}

}  // namespace

// All letters stand equally far apart, and the blanks between the words take up what is left.
TitleCard SetTitleCard(const Line& line, const Sheet& lettering) {
  line.ExpectSettings({"palette"});
  const int width = line.Integer(0, 1, kPictureWidth);
  const std::vector<Letter> letters = LettersOf(line, lettering);
  int blanks = static_cast<int>(line.WordCount()) - 2;
  if (blanks < 1) line.Fail("a card needs two words or more");

  int slack = width;
  for (const Letter& letter : letters) slack -= letter.figure.Width();
  if (slack < blanks * kNarrowestBlank) line.Fail("the words are too long for the card");
  const int gaps = static_cast<int>(letters.size()) - 1;
  // Two words hold at least two letters, so gaps is not zero. With 28 spare columns, one blank and
  // 9 gaps, (28 - 5) / 9 gives a gap of 2 and leaves 10 for the blank.
  const int gap = std::min((slack - blanks * kNarrowestBlank) / gaps, kWidestLetterGap);
  slack -= gaps * gap;
  if (slack > blanks * kWidestBlank) {
    line.Fail("the words leave " + std::to_string(slack - blanks * kWidestBlank) +
              " pixels that the blanks cannot take");
  }

  Picture card(kPictureWidth, kPictureHeight, kGround);
  int left = 0;
  for (const Letter& letter : letters) {
    if (letter.begins_word && left > 0) {
      // Dividing by the blanks still to come spreads the remainder: 20 over three blanks gives 6,
      // 7, 7.
      const int blank = slack / blanks--;
      slack -= blank;
      left += blank;
    }
    Paste(card, letter.figure, left);
    left += letter.figure.Width() + gap;
  }
  return {card, width};
}

}  // namespace tools
