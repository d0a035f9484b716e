// The start of the program, a new game, the frame loop and the end.
#include "frmTumbrix.hpp"

namespace game {
namespace {

constexpr const char* kTitle = "Gorvo Tumbrix";
constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr int kFirstLives = 3;
constexpr std::size_t kBrickCount = 30;

void CountUpAndWrap(std::int32_t& counter) {
  counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1);
}

}  // namespace

frmTumbrix::frmTumbrix()
    : Window({.caption = kTitle,
              .width = 320,
              .height = 224,
              .icon = HeldIcon("30001"),
              .pointer = HeldIcon("pointer")}) {}

void frmTumbrix::WindowLoad() {
  SeedRandomFromClock();
  OpenMusicDevices();
  InitGorvoTumbrix();
}

void frmTumbrix::InitGorvoTumbrix() {
  SetUpNewGame();
  StopMusic();
  CheckMusicPlaying();
  Show();
  Paused = false;
  Quit = false;
  LastSecondTime = SecondsClock();
  RunFrameLoop();
}

void frmTumbrix::SetUpNewGame() {
  Clear();
  Level = 1;
  SetBackgroundPic(Level);
  Score = 0;
  Rings = 0;
  Lives = kFirstLives;
  SetUpBall();
  SetUpPaddle();
  RingObjects.assign(1, {});
  DrawRings();
  Bricks.assign(kBrickCount, {});
  DrawBricks();
  SetUpDisplays();
  TitleCard.UsePictures(picTitleCard[0], picTitleCard[1]);
  ResetTitleCard(Level);
  BallAnimStep = -1;
  RingAnimStep = -1;
}

void frmTumbrix::SetUpBall() {
  Ball.UsePictures(picGorvo[0], picGorvo[1]);
  Ball.Visible = true;
  Ball.Left = BallStartLeft();
  if (Ball.Left % 2 == 1) --Ball.Left;
  Ball.Top = kBallStartTop;
  ChooseBallDirection();
  YSpeed = kBallSpeed;
}

void frmTumbrix::SetUpPaddle() {
  const std::int32_t left = RoundToNearest(ClientWidth() / 2.0 - picPaddle.Width());
  Paddle.Place(picPaddle, picPaddle, left, ClientHeight() - picPaddle.Height());
}

void frmTumbrix::RunFrameLoop() {
  for (;;) {
    PresentAndWait();
    if (!Paused) RunGorvoTumbrix(/*RepositionGorvo=*/false);
    CheckSuperGorvoDying();
    CheckTitleCard();
    CheckSuperGorvoLoseRings();
    PumpEvents();
    CountPass();
    if (Quit) return;  // before the poll, which would drown the game-over tune
    CheckMusicPlaying();
  }
}

// The picture is whole only here, between two frames. Showing it is part of the wait, so that a
// slow screen does not slow the game.
void frmTumbrix::PresentAndWait() {
  const std::uint32_t start = GetTickCount();
  Present();
  while (GetTickCount() - start < kFrameMilliseconds) {
  }
}

void frmTumbrix::CountPass() {
  CountUpAndWrap(FrameCount);
  ++FramesThisSecond;
  if (SecondsClock() <= LastSecondTime + 1) return;

  ++SecondCount;
  LastSecondTime = SecondsClock();
  SetCaption(std::string(kTitle) + " - " + std::to_string(FramesThisSecond) + " " +
             std::to_string(FrameCount / SecondCount));
  FramesThisSecond = 0;
}

void frmTumbrix::WindowUnload(Flag& /*Cancel*/) {
  Paused = true;
  Quit = true;
  StopDeathTimers();
  StopMusic();
  mciSendStringA("CLOSE ALL");
  EndProgram();
}

}  // namespace game
