// The advance to the next level, its background and its title card.
#include "frmTumbrix.hpp"

namespace game {
namespace {

constexpr int kTitleCardTop = 144;
constexpr int kTitleCardSpeed = 4;

}  // namespace

void frmTumbrix::NextLevel() {
  RingMark = Rings;
  MoveWithinField(Ball, BallStartLeft(), kBallStartTop);
  YSpeed = kBallSpeed;
  DrawBricks();
  DrawRings();
  if (++Level > imglBackgrounds.Count()) Level = 1;
  SetBackgroundPic(Level);
  ResetTitleCard(Level);
  CheckTitleCard();
  ChooseBallDirection();
  if (!SuperMode) StopMusic();  // the poll then starts the new level's track
}

// Nothing of it shows until the next pump, where the window repaints.
void frmTumbrix::SetBackgroundPic(std::int16_t BackgroundID) {
  picBackPic.SetPicture(imglBackgrounds.ListImages(BackgroundID).Picture);
  SetAutoRedraw(true);
  SetBackground(picBackPic.GetPicture());
  SetAutoRedraw(false);
}

void frmTumbrix::ResetTitleCard(std::int16_t TitleCardNum) {
  TitleCard.Visible = true;
  MoveFreely(TitleCard, ClientWidth(), kTitleCardTop);  // erases the old card at its own width
  const int width = TextToInteger(imglTitleCards[0].ListImages(TitleCardNum).Tag);
  for (std::size_t i = 0; i < picTitleCard.size(); ++i) {
    picTitleCard[i].SetPicture(imglTitleCards[i].ListImages(TitleCardNum).Picture);
    picTitleCard[i].SetWidth(width);
  }
  DrawObject(TitleCard, kOverdraw);
}

void frmTumbrix::CheckTitleCard() {
  // The game over can run in the middle of a pass, whose rest must not bring the card back.
  if (tmrDie.Enabled() || Quit) return;
  if (TitleCard.Right < 0) {
    TitleCard.Visible = false;
    return;
  }
  MoveFreely(TitleCard, TitleCard.Left - kTitleCardSpeed, TitleCard.Top);
  TitleCard.Visible = true;
}

}  // namespace game
