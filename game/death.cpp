// A death: the picture at once, the life after one second, the next life or the game over after
// two.
#include "frmTumbrix.hpp"

namespace game {
namespace {

constexpr int kNormalDeathPicture = 1;
constexpr int kWordsTop = 104;
constexpr int kSlideSteps = 150;

}  // namespace

// `NewTop` serves a ball that fell out below: it lifts the death picture to stand on the bottom
// edge. Without it the ball keeps its row.
void frmTumbrix::StartDeath(std::optional<float> NewTop) {
  LoadDeathPicture(SuperMode ? NextSuperDeathPicture() : kNormalDeathPicture);
  // This comes before the move, because an erase takes its size from the sprite: 33 by 40 at the
  // old spot covers the whole 30 by 30 ball.
  Ball.UsePictures(picGorvoDie[0], picGorvoDie[1]);
  // One pixel to the left makes this a real move, so the old ball is erased even when its row
  // stays.
  MoveFreely(Ball, Ball.Left - 1, NewTop ? RoundToNearest(*NewTop) : Ball.Top);
  PlayWave("DIED.WAV");

  StopDeathTimers();  // a second hazard in the same frame starts both intervals again
  tmrDieRemoveLife.SetEnabled(true);
  tmrDie.SetEnabled(true);
  Paused = true;
  DrawObject(Ball, kOverdraw);
  WindowPaint();
}

void frmTumbrix::LoadDeathPicture(int number) {
  picGorvoDie[0].SetPicture(imglGorvoDie[0].ListImages(number).Picture);
  picGorvoDie[1].SetPicture(imglGorvoDie[1].ListImages(number).Picture);
}

void frmTumbrix::StopDeathTimers() {
  tmrDieRemoveLife.SetEnabled(false);
  tmrDie.SetEnabled(false);
}

// Runs halfway to `DieTimerTick`, which then judges the count already lowered here.
void frmTumbrix::DieRemoveLifeTimerTick() {
  tmrDieRemoveLife.SetEnabled(false);
  --Lives;
  WindowPaint();
}

void frmTumbrix::DieTimerTick() {
  tmrDie.SetEnabled(false);
  Rings = 0;
  // Left at 150, the mark would keep the next life's first 150 rings from earning anything.
  RingMark = 0;
  SuperMode = false;
  if (Lives > 0) {
    StartNextLife();
  } else {
    RunGameOver();
  }
}

void frmTumbrix::StartNextLife() {
  StopMusic();
  DrawBricks();
  PlayTrack(CurrentTrack());
  ResetTitleCard(Level);
  Paused = false;
  RunGorvoTumbrix(/*RepositionGorvo=*/true);
}

void frmTumbrix::RunGameOver() {
  Quit = true;
  Paused = true;
  LoadDeathPicture(kNormalDeathPicture);
  DrawObject(Ball, kOverdraw);
  RefreshTumbrixObjects();

  GameOverWords[0].Place(picGame[0], picGame[1], -picGame[0].Width(), kWordsTop);
  GameOverWords[1].Place(picOver[0], picOver[1], ClientWidth(), kWordsTop);
  for (GameObject& brick : Bricks) HideObject(brick);
  for (GameObject& ring : RingObjects) HideObject(ring);
  HideObject(TitleCard);
  WindowPaint();

  StopMusic();
  PlayTrack("GAMEOVER");
  SlideInGameOverWords();
}

void frmTumbrix::SlideInGameOverWords() {
  auto& [game, over] = GameOverWords;
  // One pixel a step brings the words' inner edges from the window's sides to columns 150 and
  // `ClientWidth()` - 150. Clearing `Quit` ends the slide early.
  for (int step = 1; step <= kSlideSteps && Quit; ++step) {
    PresentAndWait();
    MoveFreely(game, game.Left + 1, game.Top);
    MoveFreely(over, over.Left - 1, over.Top);
    WindowPaint();
  }
}

}  // namespace game
