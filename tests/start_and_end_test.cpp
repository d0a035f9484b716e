/*
 * Follows the game from launch to close, by the commands it sends, the pictures it presents and
 * the time it takes. The fixture's fake host supplies the clock, the events and the screen, and a
 * script can stand in for chance. Play advances the game by passes, so that tests can set the
 * clock or queue events between them.
 */
#include "game_fixture.hpp"

namespace tests {
namespace {

using StartAndEnd = GameFixture;

TEST_F(StartAndEnd, EveryTrackIsOpenedAndTheFirstOnePlays) {
  Launch();
  Texts expected;
  for (const char* track : {"TRKA", "TRKB", "TRKC", "TRKD", "TRKE", "TRKF", "TRKG", "TRKH", "TRKI",
                            "TRKJ", "TRKK", "TRKL", "VEVAREVE", "GAMEOVER"}) {
    expected.push_back("OPEN \"" + host.folder + "\\" + track + ".MID\" TYPE SEQUENCER ALIAS " +
                       track);
  }
  // The order counts as well: fourteen tracks are opened before anything is stopped or played.
  expected.insert(expected.end(), {"STOP ALL", "STOP ALL", "PLAY TRKA FROM 0"});
  EXPECT_EQ(TakeCommands(), expected);
}

TEST_F(StartAndEnd, TheDealIsSeededOnceFromTheClock) {
  Launch();
  ASSERT_EQ(random.seeds.size(), 1);
  SeedRandomFromClock();
  EXPECT_NE(random.seeds[0], random.seeds[1]);
}

TEST_F(StartAndEnd, TheFirstPictureIsAWholeNewGame) {
  random.script = {0.5, 0.5, 0.5};  // the ball's direction, then the ring's place
  // Three numbers are scripted above, and the other 30 deal one brick each.
  random.script.resize(33, Deals(BrickKind::Rings));
  Launch();
  EXPECT_EQ(BallPlace(), std::pair(144, 144));
  EXPECT_EQ(BallSpeed(), std::pair(-2, 2));
  EXPECT_EQ(game.Paddle.Left, 96);
  EXPECT_EQ(game.RingObjects.at(0).Left, 152);
  EXPECT_EQ(game.RingObjects.at(0).Top, 164);
  EXPECT_EQ(Field(), std::string(30, '2'));

  // One pass moves the ball from 144, 144 by -2, 2, hence the figure at 142, 146 below.
  Play();
  EXPECT_EQ(host.presented, 1);
  EXPECT_TRUE(SceneWithBricks()
                  .With(Gorvo(11), 142, 146)
                  .With(Opaque("picPaddle"), 0, 208)  // where it goes until the mouse has moved
                  .WithDisplays(0, 0, 3)
                  .With(Card(1), 316, 144)
                  .IsOn(host.screen));
}

TEST_F(StartAndEnd, APassTakesSeventeenMillisecondsAlsoWhereTheTickCounterTurnsOver) {
  Begin();
  for (const std::uint64_t turn : {1ULL << 31, 1ULL << 32}) {
    // The clock has leapt ahead, so the first pass is overdue and waits for nothing. The next
    // three take 3 * 17 = 51 milliseconds and cross the turn, from 8 before it to 9 after it.
    host.now = turn - 25;
    Play();
    Play(3);
    EXPECT_EQ(host.now, turn - 25 + 51);
  }
}

TEST_F(StartAndEnd, TheCaptionCountsPassesPausedOrNot) {
  Begin();
  Hover(kOneSecond - 2);
  EXPECT_EQ(host.caption, "Gorvo Tumbrix");
  LoseBall();
  EXPECT_EQ(host.caption, "Gorvo Tumbrix - 59 59");

  Play(9);
  // Nine passes of 17 milliseconds and these 900 make 1053, just over a second. The caption then
  // gives 10 passes, and 34 for the mean of 59 and 10.
  host.now += 900;
  Play();
  EXPECT_EQ(host.caption, "Gorvo Tumbrix - 10 34");

  game.FrameCount = std::numeric_limits<std::int32_t>::max();
  Play();
  EXPECT_LT(game.FrameCount, 0);
}

class Closing : public GameFixture, public testing::WithParamInterface<int> {};

TEST_P(Closing, EndsTheProgramAtOnce) {
  Begin();
  game.Lives = 1;
  if (GetParam() > 0) {
    LoseBall();
    Play(GetParam());
  }
  TakeCommands();
  const int presented = host.presented;
  host.Close();
  // Queued behind the close, this move must not be handled any more, so the paddle's target stays
  // at 0.
  host.MoveMouse(200);
  Play();
  EXPECT_TRUE(Ended());
  EXPECT_EQ(TakeCommands(), (Texts{"STOP ALL", "CLOSE ALL"}));
  EXPECT_EQ(host.presented, presented);
  EXPECT_EQ(game.PaddleTargetX, 0);
}

// So many pictures after the last ball is lost: in play, in the death, in the slide, after it.
INSTANTIATE_TEST_SUITE_P(AtAnyTime, Closing, testing::Values(0, 30, 200, 300));

}  // namespace
}  // namespace tests
