/*
 * Writes counters straight into the resting game, plays a frame, and compares parts of the fake
 * host's screen with a scene built from the expected score, rings and lives. Begin has to run
 * first, since it launches the game's thread and plays the opening frame. Two tests also hook the
 * host's poll callback, one to count the pumps and one to ask for a repaint at a chosen moment.
 */
#include "game_fixture.hpp"

namespace tests {
namespace {

class Displays : public GameFixture {
 protected:
  void SetUp() override {
    // The paddle is 64 wide and centred on the mouse, so it starts at 256, clear of the corner
    // where the lives are compared.
    host.MoveMouse(288);
    Begin();
  }

  void ExpectShown(int score, int rings, int lives) {
    Scene scene = SceneWithBricks();
    scene.WithDisplays(score, rings, lives);
    EXPECT_TRUE(scene.IsOn(host.screen, {0, 0, 320, 120})) << score << ", " << rings;
    EXPECT_TRUE(scene.IsOn(host.screen, {0, 200, 100, 24})) << lives;
  }
};

TEST_F(Displays, GrowAndShrinkWithoutLeavingATraceOnTheBricks) {
  game.RingMark = 999;
  for (const auto& [score, rings, lives] :
       {std::tuple{345, 7, 9}, {12345678, 100, 10}, {90, 99, 9}, {0, 0, 0}, {600, 5, -4}}) {
    std::tie(game.Score, game.Rings, game.Lives) = std::tie(score, rings, lives);
    Play();
    // Lives of -4 show as 4, while the counter keeps its sign.
    ExpectShown(score, rings, std::abs(lives));
    EXPECT_EQ(game.Lives, lives);
  }
}

TEST_F(Displays, HoldTheirCountersToWhatTheyCanShow) {
  game.RingMark = 999;
  game.Score = 100'000'000;
  game.Rings = 1005;
  game.Lives = 100;
  Play();
  EXPECT_EQ(std::tuple(game.Score, game.Rings, game.Lives), std::tuple(99'999'999, 999, 99));
  ExpectShown(99'999'999, 999, 99);
}

TEST_F(Displays, PumpOnceForEachDigitAndOnceMoreAfterAChange) {
  int pumps = 0;
  host.on_poll = [&] { ++pumps; };
  const auto pumps_of = [&](void (game::frmTumbrix::*update)()) {
    pumps = 0;
    (game.*update)();
    return pumps;
  };
  game.Score = 345;
  game.Lives = 12;
  EXPECT_EQ(pumps_of(&game::frmTumbrix::UpdateScore), 3 + 1 + 3);
  // The score has not changed since the call before, so only its three digits pump.
  EXPECT_EQ(pumps_of(&game::frmTumbrix::UpdateScore), 3);
  EXPECT_EQ(pumps_of(&game::frmTumbrix::UpdateLives), 2 + 2);

  pumps = 0;
  Play();
  // Score 345, rings 0 and lives 12 have 3 + 1 + 2 digits; two more pumps make 8.
  EXPECT_EQ(pumps, 3 + 1 + 2 + 2) << "the digits, then the frame's own pump and the loop's";
  // The callback refers to a local of this test, and the game's thread gets one more turn after
  // the test body, in the fixture's destructor.
  host.on_poll = nullptr;
}

TEST_F(Displays, StayInFrontOfTheBall) {
  PutBricks({});
  PutBall(30, 18, 2, 2);
  Play();
  EXPECT_TRUE(
      Scene(1).With(Gorvo(5), 32, 20).WithDisplays(0, 0, 3).IsOn(host.screen, {0, 0, 320, 120}));
}

TEST_F(Displays, ComeOutRightWhereverARepaintInterruptsThem) {
  for (int moment = 1; moment <= 12; ++moment) {
    host.on_poll = [this, polls = moment]() mutable {
      // The event is queued before the host looks at its queue, so this same poll delivers it.
      // With moment 3 it is the third poll; later ones count below zero and add nothing.
      if (--polls == 0) host.Uncover();
    };
    game.Score += 1111;
    game.Rings += 7;
    Play();
    ExpectShown(game.Score, game.Rings, 3);
  }
}

TEST_F(Displays, ARepaintGoesOnPastAnObjectThatCannotBeDrawn) {
  game.Bricks[3].Sprite = {};
  host.Uncover();
  Play();
  // Hidden only after the frame was played, so that the expected scene leaves it out too.
  game.Bricks[3].Visible = false;
  ExpectShown(0, 0, 3);
}

TEST(ZeroPad, KeepsTheRightmostCharacters) {
  EXPECT_EQ(modModule::ZeroPad("42", 8), "00000042");
  EXPECT_EQ(modModule::ZeroPad("345", 2), "45");
  EXPECT_EQ(modModule::ZeroPad("", 2), "00");
}

}  // namespace
}  // namespace tests
