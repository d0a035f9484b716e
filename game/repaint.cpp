// Draws every object again over whatever the window shows, from the back to the front.
#include "frmTumbrix.hpp"

namespace game {

void frmTumbrix::WindowPaint() {
  // The display updates pass over their own errors.
  const auto redraw = [&](GameObject& object) { Attempt([&] { DrawObject(object, kOverdraw); }); };

  for (GameObject& ring : RingObjects) redraw(ring);
  for (GameObject& brick : Bricks) redraw(brick);
  redraw(Ball);
  UpdateLives();  // first, since a new count erases into the paddle's rows
  redraw(Paddle);
  redraw(LivesIcon);
  redraw(RingsLabel);
  redraw(ScoreLabel);
  UpdateRings();
  UpdateScore();
  UpdateLives();
  for (GameObject& word : GameOverWords) {
    if (word.Visible) redraw(word);
  }
  redraw(TitleCard);
}

}  // namespace game
