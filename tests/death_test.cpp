/*
 * Loses lives to the bottom edge and to hazards, and follows what comes after, frame by frame. The
 * life goes after one second and a new start follows after two, or else the game-over words slide
 * in and the window goes to sleep. The tests move the fake clock and script the random numbers, so
 * both the moment of a change and the next field are known.
 */
#include "game_fixture.hpp"

namespace tests {
namespace {

using Death = GameFixture;

TEST_F(Death, CostsALifeAfterOneSecondAndStartsAfreshAfterTwo) {
  BeginMidGame();
  PutBricks({{5, BrickKind::Rings}});
  game.PaddleTargetX = 100;  // the frame ends with the loss, before the paddle follows
  LoseBall();
  host.MoveMouse(288);
  const auto dying = [&](int lives) {
    return SceneWithBricks()
        .With(DeadGorvo(), 199, 184)
        .With(Opaque("picPaddle"), 0, 208)
        .WithDisplays(4200, 30, lives)
        .With(Card(5), 316, 144);
  };
  EXPECT_EQ(TakeEffects(), Texts{"DIED.WAV"});
  // The count must still be the old one in the last frame before the second is over, and the new
  // one in the frame after.
  Play(kOneSecond - 1);
  EXPECT_TRUE(dying(6).IsOn(host.screen));
  Play();
  EXPECT_TRUE(dying(5).IsOn(host.screen));
  Play(kTwoSeconds - kOneSecond - 1);
  EXPECT_TRUE(dying(5).IsOn(host.screen));
  EXPECT_EQ(TakeCommands(), Texts{});

  // Thirty numbers deal the bricks and the next one chooses the direction, so the script has to be
  // ready before the frame that starts the new life.
  random.script.resize(30, Deals(BrickKind::Points500));
  random.script.push_back(0.49);  // rightwards
  Play();
  EXPECT_EQ(Field(), std::string(30, '5'));
  EXPECT_EQ(TakeCommands(), (Texts{"STOP ALL", "PLAY TRKE FROM 0"}));
  EXPECT_EQ(game.RingMark, 0);
  EXPECT_EQ(game.TitleCard.Left, 320);
  EXPECT_TRUE(SceneWithBricks()
                  .With(Gorvo(1), 146, 146)
                  .With(Opaque("picPaddle"), 256, 208)
                  .WithDisplays(4200, 0, 5)
                  .IsOn(host.screen));
  // The card moves 4 pixels a frame: 320 - 30 * 4 = 200.
  Hover(30);
  EXPECT_TRUE(Scene(5).With(Card(5), 200, 144).IsOn(host.screen, {0, 144, 320, 16}));
  EXPECT_EQ(game.Level, 5);
}

TEST_F(Death, TwoHazardsInOneFrameCostOneLife) {
  BeginMidGame();
  game.Rings = 0;
  PutBricks({{26, BrickKind::Hazard}, {27, BrickKind::Hazard}, {5, BrickKind::Rings}});
  PutBall(144, 64, 2, 2);
  host.on_poll = [this] {  // half a second goes by between the two
    if (speaker.effects.size() == 1) host.now = 5500;
  };
  Play();
  EXPECT_EQ(TakeEffects(), (Texts{"DIED.WAV", "DIED.WAV"}));
  EXPECT_TRUE(Shows(host.screen, DeadGorvo(), 144, 66));
  EXPECT_EQ(Field().substr(26, 2), "..");

  // The new life must replace this speed. From 144, 144 a ball sent left and down is at 142, 146
  // after its first frame; with the old speed it would be elsewhere.
  game.XSpeed = 2;
  game.YSpeed = -2;
  random.script.resize(31, Deals(BrickKind::Points1000));  // the last of these means leftwards
  Play(kTwoSeconds - 1);
  EXPECT_TRUE(Paused);
  Play();
  EXPECT_EQ(std::tuple(game.Level, game.Score, game.Lives), std::tuple(5, 4200, 5));
  EXPECT_EQ(BallPlace(), std::pair(142, 146));
}

// The ball's top side reaches the hazard and the exit together, so the level changes while he is
// dying. His dead picture then lies where the next ball appears and has to be erased first.
TEST_F(Death, InTheFrameOfALevelAdvanceLeavesNothingInTheNextLife) {
  Begin();
  PutBricks({{2, BrickKind::Hazard}, {3, BrickKind::Exit}, {5, BrickKind::Rings}});
  PutBall(142, 26, 2, -2);
  Play();
  ASSERT_EQ(game.Level, 2);
  ASSERT_TRUE(Shows(host.screen, DeadGorvo(), 144, 144));  // just where the next life starts

  PlayUntil([] { return !Paused; });
  EXPECT_TRUE(Scene(2)
                  .With(Gorvo(game.XSpeed > 0 ? 1 : 11), game.Ball.Left, 146)
                  .IsOn(host.screen, {0, 120, 320, 80}));
}

// The hazard stands right above the super brick, and the dead picture hangs over both places. The
// hazard must be gone and the brick below whole.
TEST_F(Death, MendsTheBricksThatItsLargerPictureHasErased) {
  Begin();
  PutBricks({{20, BrickKind::Hazard}, {26, BrickKind::Super}, {5, BrickKind::Rings}});
  PutBall(80, 58, 2, 2);
  Play();
  EXPECT_TRUE(SceneWithBricks().With(DeadGorvo(), 81, 60).IsOn(host.screen, {70, 56, 100, 64}));
}

TEST_F(Death, OfTheLastLifeSlidesGameOverInAndTheWindowFallsAsleep) {
  BeginMidGame();
  game.Lives = 1;
  LoseBall();
  host.now += 60'000;  // a suspended machine: both timers are overdue, and the life must go first
  Play();
  EXPECT_EQ(TakeCommands(), (Texts{"STOP ALL", "PLAY GAMEOVER FROM 0"}));
  const std::uint64_t slide_begins = host.now;

  Play(100);
  EXPECT_TRUE(Scene(5)
                  .With(Pair("picGame"), 38, 104)
                  .With(Pair("picOver"), 220, 104)
                  .IsOn(host.screen, {0, 60, 320, 120}));
  // With the 100 frames before, the slide takes 150 frames of 17 milliseconds, or 2550 in all.
  Play(50);
  EXPECT_EQ(host.now - slide_begins, 150 * 17);
  EXPECT_TRUE(GameOverScene(5, 4200, 199, 0).IsOn(host.screen));

  // A late clock, a moved mouse and an uncovered window must neither bring the game back nor start
  // the music again. Each frame now ends in one sleep.
  host.now += 60'000;
  host.MoveMouse(200);
  host.Uncover();
  Play(3);
  EXPECT_EQ(host.sleeps, 3);
  EXPECT_TRUE(GameOverScene(5, 4200, 199, 0).IsOn(host.screen));
  EXPECT_EQ(TakeCommands(), Texts{});
}

TEST_F(Death, InTheSuperFormLeavesNoTitleCardOverTheGameOver) {
  BeginMidGame();
  // Forty frames bring the title card well into the window, where a repaint during the game over
  // would show it if it were still there.
  Hover(40);
  game.Lives = 1;
  game.Rings = 50;
  game.SuperMode = true;
  LoseBall();
  PlayUntil([&] { return host.sleeps > 0; });
  host.Uncover();
  Play();
  EXPECT_TRUE(GameOverScene(5, 4200, 199, 0).IsOn(host.screen));
}

}  // namespace
}  // namespace tests
