// One frame of play: the ball, the paddle and what the ball meets.
#include <algorithm>

#include "frmTumbrix.hpp"

namespace game {
namespace {

// Gorvo's lists hold five sprites, their five masks, and then both again facing left. The whirl,
// the fifth, comes between any two quarter turns.
constexpr std::array kTumble{1, 5, 2, 5, 3, 5, 4, 5};
constexpr int kToMask = 5;
constexpr int kToLeftwards = 10;

constexpr int kRingsPerLife = 100;

}  // namespace

void frmTumbrix::RunGorvoTumbrix(Flag RepositionGorvo) {
  if (RepositionGorvo) ReturnBallToStart();
  KeepBallOnEvenPixels();
  AnimateBall();

  const bool refused = MoveWithinField(Ball, Ball.Left + XSpeed, Ball.Top + YSpeed);
  if (refused) {
    TurnBallAtEdges();
    if (Ball.Bottom >= ClientHeight()) {
      StartDeath(static_cast<float>(ClientHeight() - picGorvoDie[0].Height()));
      return;
    }
  }

  if (Paddle.Left != PaddleTargetX) MovePaddleToTarget();
  BounceOffPaddle();
  CollectTouchedRings();
  for (GameObject& brick : Bricks) {
    if (brick.Visible) BounceOffBrick(brick);
  }
  // The edge has the last word: the paddle or a refusing super brick may have turned the ball back
  // into it, and would hold it there for good.
  if (refused) TurnBallAtEdges();

  AnimateRings();
  RefreshTumbrixObjects();
  AwardLivesForRings();
  PumpEvents();
}

std::int32_t frmTumbrix::BallStartLeft() const {
  return RoundToNearest((ClientWidth() - Ball.Sprite->Width()) / 2.0);
}

void frmTumbrix::ChooseBallDirection() { XSpeed = RandomBelow(2) == 0 ? kBallSpeed : -kBallSpeed; }

// The death picture is erased first. The move would not do it when a level advance has already put
// the ball at its start.
void frmTumbrix::ReturnBallToStart() {
  HideObject(Ball);
  MoveWithinField(Ball, BallStartLeft(), kBallStartTop);
  ChooseBallDirection();
  BallAnimStep = -1;
  RingAnimStep = -1;
  YSpeed = kBallSpeed;
  Ball.UsePictures(picGorvo[0], picGorvo[1]);
  DrawObject(Ball, kEraseFirst);
  Ball.Visible = true;
  WindowPaint();
}

// On odd pixels the ball would stop one short of an edge, and never be turned by it.
void frmTumbrix::KeepBallOnEvenPixels() {
  if (Ball.Left % 2 == 1) ++Ball.Left;
  if (Ball.Top % 2 == 1) ++Ball.Top;
}

void frmTumbrix::AnimateBall() {
  if (++BallAnimStep >= std::ssize(kTumble)) BallAnimStep = 0;
  const int sprite =
      kTumble[static_cast<std::size_t>(BallAnimStep)] + (XSpeed < 0 ? kToLeftwards : 0);
  const ImageList& list = SuperMode ? imglSuperGorvo[NextSuperPhase()] : imglGorvo;
  picGorvo[0].SetPicture(list.ListImages(sprite).Picture);
  picGorvo[1].SetPicture(list.ListImages(sprite + kToMask).Picture);
}

void frmTumbrix::TurnBallAtEdges() {
  if (Ball.Left <= 0) XSpeed = kBallSpeed;
  if (Ball.Right >= ClientWidth()) XSpeed = -kBallSpeed;
  if (Ball.Top <= 0) YSpeed = kBallSpeed;
}

void frmTumbrix::MovePaddleToTarget() { MoveWithinField(Paddle, PaddleTargetX, Paddle.Top); }

void frmTumbrix::BounceOffPaddle() {
  if (!Ball.Meets(Paddle)) return;
  if (Ball.Top <= Paddle.Top) YSpeed = -kBallSpeed;
  if (Ball.Bottom >= Paddle.Bottom) YSpeed = kBallSpeed;  // too late to save it
  if (Ball.Left <= Paddle.Left) XSpeed = -kBallSpeed;
  if (Ball.Right >= Paddle.Right) XSpeed = kBallSpeed;
}

// Each side that the ball reaches across turns it and counts as a hit. A hit can start a death or
// a level, and so move the ball: every test looks at it afresh.
void frmTumbrix::BounceOffBrick(GameObject& brick) {
  const auto bounce = [&](std::int16_t& speed, std::int16_t away) {
    speed = away;
    HitBrick(brick);
  };
  if (Ball.Meets(brick)) {
    if (Ball.Bottom >= brick.Top && Ball.Top <= brick.Top) bounce(YSpeed, -kBallSpeed);
    if (Ball.Top <= brick.Bottom && Ball.Bottom >= brick.Bottom) bounce(YSpeed, kBallSpeed);
  }
  if (Ball.Meets(brick)) {
    if (Ball.Right >= brick.Left && Ball.Left <= brick.Left) bounce(XSpeed, -kBallSpeed);
    if (Ball.Left <= brick.Right && Ball.Right >= brick.Right) bounce(XSpeed, kBallSpeed);
  }
}

void frmTumbrix::AwardLivesForRings() {
  if (Rings <= RingMark) return;
  if (const int earned = Rings / kRingsPerLife - RingMark / kRingsPerLife; earned > 0) {
    Lives += earned;
    PlayWave("1UP.WAV");
    WindowPaint();
  }
  RingMark = Rings;
}

void frmTumbrix::WindowMouseMove(int /*Button*/, int /*Shift*/, float X, float /*Y*/) {
  PaddleTargetX =
      std::clamp(RoundToNearest(X - picPaddle.Width() / 2.0), 0, ClientWidth() - picPaddle.Width());
  if (!Paused) MovePaddleToTarget();
}

}  // namespace game
