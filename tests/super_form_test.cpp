/*
 * Checks the super form: its colours, the rings it burns and the ways it ends. SetUp starts a game
 * in its middle, gives it 50 rings, hits the Super brick and takes the music commands, so each
 * test begins in the form with no commands left over. The tests then advance by passes and look at
 * the rings, the music and the screen.
 */
#include "game_fixture.hpp"

namespace tests {
namespace {

class SuperForm : public GameFixture {
 protected:
  void SetUp() override {
    host.now = (1ULL << 32) - 500;  // the first drain spans the tick counter's wrap
    BeginMidGame();
    game.Rings = 50;
    Hit(BrickKind::Super);
    EXPECT_EQ(TakeCommands(), (Texts{"STOP ALL", "PLAY VEVAREVE FROM 0"}));
  }
};

TEST_F(SuperForm, ShowsEachColourForFiveFrames) {
  // Eight pictures repeat while the colour, the last digit of the list's name, changes every five
  // frames. The two cycles run independently, so both are followed for 16 frames.
  constexpr std::array kTumble{2, 5, 3, 5, 4, 5, 1, 5};
  for (std::size_t frame = 0; const char phase : std::string("0000111112222200")) {
    Hover(1);
    const Figure gorvo = Gorvo(kTumble[frame++ % 8], std::string("imglSuperGorvo") + phase);
    EXPECT_TRUE(Shows(host.screen, gorvo, 202, 166)) << frame;
  }
}

TEST_F(SuperForm, BurnsARingASecondAcrossLevelsAndEndsWithTheLast) {
  game.Rings = 2;
  Hit(BrickKind::Exit);
  Hover(kOneSecond - 2);
  EXPECT_EQ(game.Rings, 2);
  Hover(1);
  EXPECT_EQ(game.Rings, 1);
  Hover(kOneSecond - 1);
  // The Exit brick has been hit and a ring burnt, yet the super tune plays on: no command was
  // sent.
  EXPECT_EQ(TakeCommands(), Texts{});

  Hover(1);
  EXPECT_EQ(game.Rings, 0);
  EXPECT_FALSE(game.SuperMode);
  EXPECT_EQ(TakeCommands(), (Texts{"STOP ALL", "PLAY TRKF FROM 0"}));
  Hover(1);
  EXPECT_EQ(game.RingDrainTick, 0);
  EXPECT_EQ(std::tuple(game.Score, game.Lives), std::tuple(4200, 6));
}

TEST_F(SuperForm, BurnsARingOnlyAfterMoreThanASecond) {
  for (const auto& [waited, rings] : {std::pair{1000U, 50}, {1001U, 49}}) {
    // The cast keeps the low 32 bits, as a tick counter that wraps does, so the waited time still
    // comes out right.
    game.RingDrainTick = static_cast<std::int32_t>(host.now - waited);
    game.CheckSuperGorvoLoseRings();
    EXPECT_EQ(game.Rings, rings);
  }
  EXPECT_EQ(game.RingMark, 50) << "rings won back must not count as new";
}

TEST_F(SuperForm, DiesInItsColoursAndComesBackPlain) {
  Hover(30);  // so that a ring goes long before the life does
  game.SuperAnimStep = 11;
  LoseBall();  // the frame, the death and the pass each take a step
  // Picture 2 lasts its full five frames, between the last frame of 4 and the first of 3.
  for (const int picture : {4, 2, 2, 2, 2, 2, 3}) {
    EXPECT_TRUE(Shows(host.screen, DeadGorvo(picture), 199, 184));
    Play();
  }
  Play(30);
  // Just the top 120 rows are compared, which hold the score and the rings but not the dead
  // figure.
  EXPECT_TRUE(SceneWithBricks().WithDisplays(4200, 49, 6).IsOn(host.screen, {0, 0, 320, 120}));

  PlayUntil([] { return !Paused; });
  EXPECT_FALSE(game.SuperMode);
  EXPECT_EQ(TakeCommands(), (Texts{"STOP ALL", "PLAY TRKE FROM 0"}));
  EXPECT_TRUE(SceneWithBricks().WithDisplays(4200, 0, 5).IsOn(host.screen, {0, 0, 320, 120}));
}

}  // namespace
}  // namespace tests
