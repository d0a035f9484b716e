/*
 * Sets up bricks, ball and counters so that a frame or two brings about a change of level, a
 * sliding title card or a restart of the music. The results are read from the game's fields, the
 * screen, and the lists of effects and commands. Taking a list empties it, so each check covers
 * only what came since the last one.
 */
#include "game_fixture.hpp"

namespace tests {
namespace {

using Levels = GameFixture;

TEST_F(Levels, TheExitLeadsThroughAllThirteenAndRoundToTheFirst) {
  host.MoveMouse(288);
  BeginMidGame();
  // The first exit leads from level 5 to 6, and the thirteenth back to 5. Level 13 shares track H
  // with level 8.
  for (int level = 6; const char track : std::string("FGHIJKLHABCDE")) {
    SCOPED_TRACE(level);
    random.script.assign(30, Deals(BrickKind::Points200));
    const int direction = level % 2 == 0 ? 2 : -2;
    // The last of the three fractions after the bricks picks the side: 0.1 sends the ball right,
    // 0.9 left.
    random.script.insert(random.script.end(), {0.5, 0.5, direction > 0 ? 0.1 : 0.9});
    Hit(BrickKind::Exit);
    EXPECT_EQ(game.Level, level);
    EXPECT_EQ(Field(), std::string(30, '4'));
    EXPECT_EQ(BallPlace(), std::pair(145, 144));
    EXPECT_EQ(TakeEffects(), Texts{"LVLADV.WAV"});
    EXPECT_EQ(TakeCommands(),
              (Texts{"STOP ALL", "STOP ALL", std::string("PLAY TRK") + track + " FROM 0"}));

    Play(7);  // with the frame before, one whole tumble
    EXPECT_TRUE(SceneWithBricks()
                    .With(Gorvo(direction > 0 ? 1 : 11), 146 + 7 * direction, 158)
                    .With(Opaque("picPaddle"), 256, 208)
                    .WithDisplays(4200, 30, 6)
                    .With(Card(level), 284, 144)
                    .IsOn(host.screen));
    level = level % 13 + 1;
  }
}

TEST_F(Levels, EndWhenOnlyHazardExitAndSuperBricksAreLeft) {
  BeginMidGame();
  PutBricks({{0, BrickKind::ExtraLife}, {kTargetSlot, BrickKind::Hazard}});
  game.Rings = 5;
  PutBall(120, 122, 2, -2);
  Play();
  // The hazard is gone, but the extra life brick still holds the level open.
  EXPECT_EQ(game.Level, 5);

  game.Rings = game.RingMark = 95;
  PutBricks({{0, BrickKind::Hazard},
             {1, BrickKind::Exit},
             {2, BrickKind::Super},
             {kTargetSlot, BrickKind::Rings}});
  PutBall(120, 64, 2, 2);  // from above, so that the hit turns it upwards
  Play(2);
  // The hit alone would have left the ball going up, so 2 shows that the new level set its speed.
  EXPECT_EQ(game.YSpeed, 2);
  EXPECT_EQ(game.Level, 6);
  EXPECT_EQ(game.Score, 4200);
  EXPECT_EQ(game.Rings, 105);
  EXPECT_EQ(game.Lives, 6) << "a hundred crossed in the advance gives no life";
  EXPECT_EQ(TakeEffects(), (Texts{"LOSERING.WAV", "RING.WAV"}));
}

TEST_F(Levels, TheTitleCardSlidesUntilItIsWhollyGone) {
  Begin();
  game.ResetTitleCard(13);  // 148 wide: its right edge comes to exactly 0, and moves once more
  Hover(118);
  // The card is wholly off the screen here but still visible; the next two frames hide it without
  // moving it further.
  EXPECT_EQ(game.TitleCard.Right, -4);
  EXPECT_TRUE(game.TitleCard.Visible);
  Hover(2);
  EXPECT_EQ(game.TitleCard.Right, -4);
  EXPECT_FALSE(game.TitleCard.Visible);
}

using Music = GameFixture;

TEST_F(Music, StartsAgainAtTheFirstPollAfterItsEnd) {
  BeginMidGame();
  Hover(5);
  EXPECT_EQ(TakeCommands(), Texts{});
  // Longer than a level's tune, which the mixer tests hold to 60 seconds at most.
  host.now += 61'000;
  Hover(5);
  EXPECT_EQ(TakeCommands(), (Texts{"STOP ALL", "PLAY TRKE FROM 0"}));
}

TEST_F(Music, RestartsOnlyOnTheReplyStopped) {
  Begin();
  // Neither the spaces around the reply nor its case matter, and an empty reply is not taken for
  // an end.
  for (const auto& [reply, restarts] :
       {std::pair{"  StopPed ", true}, {"paused", false}, {"not ready", false}, {"", false}}) {
    sequencers.forced_mode = reply;
    Play();
    EXPECT_EQ(!TakeCommands().empty(), restarts) << reply;
  }
}

TEST_F(Music, WithoutItsFilesTheGamePlaysOnInSilence) {
  // Has to come before Launch, during which the OPEN commands are sent with this folder in them.
  host.folder = "nowhere\\";
  Launch();
  EXPECT_EQ(TakeCommands().front(), R"(OPEN "nowhere\TRKA.MID" TYPE SEQUENCER ALIAS TRKA)");
  Hit(BrickKind::Points100);
  Play(5);
  EXPECT_EQ(game.Score, 100);
  EXPECT_EQ(TakeCommands(), Texts{});
}

}  // namespace
}  // namespace tests
