// The score, rings and lives displays: each a label and a row of digit cells.
#include <cstdlib>
#include <span>

#include "frmTumbrix.hpp"

namespace game {
namespace {

constexpr int kLabelLeft = 16;
constexpr int kScoreTop = 9;
constexpr int kRingsTop = 41;
constexpr int kLivesCellsLeft = 48;  // in the icon's clear corner
constexpr int kMargin = 8;
constexpr int kCellPitch = 8;
constexpr int kToMask = 10;  // ten digits, then their masks

constexpr std::array<std::size_t, 3> kBricksUnderScore{0, 1, 2};
constexpr std::array<std::size_t, 6> kBricksUnderRings{6, 7, 8, 12, 13, 14};

void PlaceCells(std::span<GameObject> cells, int left, int top) {
  for (GameObject& cell : cells) {
    cell.Left = left;
    cell.Top = top;
    cell.Visible = true;
    left += kCellPitch;
  }
}

void PlaceCellsBeside(std::span<GameObject> cells, const GameObject& label) {
  PlaceCells(cells, label.Left + label.Sprite->Width() + kMargin, label.Top);
}

// A counter that has outgrown its cells is set back to the most that they can show.
std::string CappedDigits(std::int32_t& counter, std::size_t cell_count) {
  std::string digits = std::to_string(std::llabs(counter));
  if (digits.size() > cell_count) {
    digits.assign(cell_count, '9');
    counter = TextToInteger(digits);
  }
  return digits;
}

}  // namespace

struct frmTumbrix::Display {
  enum class Digits { Large, Small };

  std::int32_t& counter;
  GameObject& label;
  std::span<GameObject> cells;
  Digits digits;
  std::span<const std::size_t> bricks_beneath;
};

void frmTumbrix::SetUpDisplays() {
  ScoreLabel.Place(picScore[0], picScore[1], kLabelLeft, kScoreTop);
  PlaceCellsBeside(ScoreDigits, ScoreLabel);
  UpdateScore();

  RingsLabel.Place(picRingsLBL[0], picRingsLBL[1], kLabelLeft, kRingsTop);
  PlaceCellsBeside(RingDigits, RingsLabel);
  UpdateRings();

  const int bottom = ClientHeight() - kMargin;
  LivesIcon.Place(picLifePic[0], picLifePic[1], kLabelLeft, bottom - picLifePic[0].Height());
  PlaceCells(LivesDigits, kLivesCellsLeft, bottom - picBlankLife[0].Height());
  LivesDigits[0].UsePictures(picLives[0], picLives[1]);
  LivesDigits[1].UsePictures(picLives[2], picLives[3]);
}

void frmTumbrix::UpdateScore() {
  UpdateDisplay({Score, ScoreLabel, ScoreDigits, Display::Digits::Large, kBricksUnderScore});
}

void frmTumbrix::UpdateRings() {
  UpdateDisplay({Rings, RingsLabel, RingDigits, Display::Digits::Large, kBricksUnderRings});
}

void frmTumbrix::UpdateLives() {
  UpdateDisplay({Lives, LivesIcon, LivesDigits, Display::Digits::Small, {}});
}

void frmTumbrix::RefreshTumbrixObjects() {
  DrawObject(ScoreLabel, kOverdraw);
  UpdateScore();
  DrawObject(RingsLabel, kOverdraw);
  UpdateRings();
  DrawObject(LivesIcon, kOverdraw);
  UpdateLives();
}

void frmTumbrix::UpdateDisplay(const Display& display) {
  const std::string digits = CappedDigits(display.counter, display.cells.size());
  const std::size_t Hidden = display.cells.size() - digits.size();
  const std::string text = ZeroPad(digits, static_cast<std::int32_t>(display.cells.size()));
  // Read the label again each time: a pump may have run a repaint that already showed this text.
  const auto changed = [&] { return text != display.label.Kind; };

  if (changed()) {
    // A cell that has never shown a digit has no picture, and fails to be erased.
    for (GameObject& cell : display.cells.first(Hidden)) Attempt([&] { HideObject(cell); });
  }
  for (std::size_t i = Hidden; i < display.cells.size(); ++i) {
    Attempt([&] { SetDigit(display, i, text[i]); });
    display.cells[i].Visible = true;
    Attempt([&] { PumpEvents(); });
    Attempt([&] { DrawObject(display.cells[i], /*EraseFirst=*/changed()); });
  }
  if (!changed()) return;

  // The erases have cut into the bricks. Mending those covers the digits, so they are drawn again.
  for (const std::size_t slot : display.bricks_beneath) {
    Attempt([&] { DrawObject(Bricks[slot], kOverdraw); });
  }
  if (!display.bricks_beneath.empty()) Attempt([&] { PumpEvents(); });
  display.label.Kind = text;
  UpdateDisplay(display);
  Attempt([&] { DrawObject(display.label, kOverdraw); });
}

void frmTumbrix::SetDigit(const Display& display, std::size_t cell, char digit) {
  const int value = digit - '0';
  if (display.digits == Display::Digits::Large) {
    const auto sprite = static_cast<std::size_t>(value);
    display.cells[cell].UsePictures(picScoreNum[sprite], picScoreNum[sprite + kToMask]);
  } else {
    picLives[2 * cell].SetPicture(imglLifeNums.ListImages(value + 1).Picture);
    picLives[2 * cell + 1].SetPicture(imglLifeNums.ListImages(value + 1 + kToMask).Picture);
  }
}

}  // namespace game
