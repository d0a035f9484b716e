#include <set>

#include "game_fixture.hpp"

namespace tests {
namespace {

class LongGame : public GameFixture {
 protected:
  // Catches the ball early or late, and with any part of the paddle: always caught alike, it would
  // go round the same path for ever.
  void Steer() {
    if (game.Ball.Top < 170) {
      aim_ = static_cast<int>(whims_() % 61) - 30;
      catch_at_ = 176 + static_cast<int>(whims_() % 12);
    }
    if (game.Ball.Top < catch_at_) return Dodge();
    host.MoveMouse(static_cast<float>(game.Ball.Left + 15 + aim_));
  }

  void Dodge() { host.MoveMouse(game.Ball.Left < 145 ? 320 : 0); }

  // False once the ball has stalled or left the field.
  bool Watch() {
    const game::GameObject& ball = game.Ball;
    frames_still_ = !Paused && BallPlace() == last_place_ ? frames_still_ + 1 : 0;
    last_place_ = BallPlace();
    const bool inside = ball.Left >= 0 && ball.Top >= 0 && ball.Right <= 320 && ball.Bottom <= 224;
    EXPECT_TRUE(Paused || inside) << ball.Left << ", " << ball.Top;
    EXPECT_LE(frames_still_, 2) << ball.Left << ", " << ball.Top;
    return !HasFailure();
  }

  std::mt19937 whims_{7};

 private:
  int aim_ = 0;
  int catch_at_ = 0;
  int frames_still_ = 0;
  std::pair<int, int> last_place_;
};

TEST_F(LongGame, GoesRoundAllLevelsAndThroughTheSuperFormToAGameOver) {
  host.now = (1ULL << 32) - 100'000;
  host.on_poll = [this] {
    if (whims_() % 400 == 0) host.Uncover();
  };
  Launch();

  std::set<int> levels;
  bool came_round = false;
  bool was_super = false;
  bool left_super = false;
  PlayUntil(
      [&] {
        // Played well, the super form wins rings faster than it burns them: so drop him.
        (game.SuperMode && game.Rings > 150) ? Dodge() : Steer();
        levels.insert(game.Level);
        came_round |= levels.size() == 13 && game.Level == 1;
        was_super |= game.SuperMode;
        left_super |= was_super && !game.SuperMode;
        return !Watch() || Quit || (came_round && left_super);
      },
      200'000);
  ASSERT_FALSE(Quit || HasFailure()) << "after " << levels.size() << " levels";
  EXPECT_GT(host.now, 1ULL << 32);

  PlayUntil(
      [&] {
        Dodge();
        return !Watch() || host.sleeps > 0;
      },
      100'000);
  host.on_poll = nullptr;
  EXPECT_EQ(game.Lives, 0);
  EXPECT_EQ(sequencers.commands.back(), "PLAY GAMEOVER FROM 0");
  EXPECT_TRUE(Shows(host.screen, Pair("picGame"), 88, 104));
  EXPECT_TRUE(Shows(host.screen, Pair("picOver"), 170, 104));
}

}  // namespace
}  // namespace tests
