/*
 * Puts the ball at a chosen place and speed, plays frames of the real game and checks where it is,
 * where it is heading and what the screen shows. Most bounces are rows of a table that Bouncing
 * plays for one frame each. The numbers rest on a ball 30 pixels wide and high in a field 320
 * wide, and on bricks of 48 by 24 that stand six to a row from 16 across.
 */
#include "game_fixture.hpp"

namespace tests {
namespace {

using BallAndPaddle = GameFixture;
using Two = std::pair<int, int>;

// One frame: the place and speed before it, and both after it.
struct Bounce {
  const char* what;
  Two from, speed;
  Two to, speed_after;
};

class Bouncing : public GameFixture {
 protected:
  // The bricks and the paddle must be set up by the caller, since only the ball is placed here.
  void Expect(const Bounce& bounce) {
    SCOPED_TRACE(bounce.what);
    PutBall(bounce.from.first, bounce.from.second, bounce.speed.first, bounce.speed.second);
    Play();
    EXPECT_EQ(BallPlace(), bounce.to);
    EXPECT_EQ(BallSpeed(), bounce.speed_after);
  }
};

// At 288 the ball still moves to 290, where its right side is at 320. The next frame leaves it
// there and turns just the speed. A ball on odd pixels comes back to even ones: 145 - 2 = 143
// becomes 144, and 131 + 2 = 133 becomes 134.
TEST_F(Bouncing, AnEdgeHoldsTheBallForOneFrameAndTurnsIt) {
  Begin();
  PutBricks({});
  for (const Bounce& bounce : {
           Bounce{"arriving", {288, 130}, {2, 2}, {290, 132}, {2, 2}},
           Bounce{"right", {290, 130}, {2, 2}, {290, 130}, {-2, 2}},
           Bounce{"left", {0, 130}, {-2, -2}, {0, 130}, {2, -2}},
           Bounce{"top", {100, 0}, {-2, -2}, {100, 0}, {-2, 2}},
           Bounce{"corner", {0, 0}, {-2, -2}, {0, 0}, {2, 2}},
           Bounce{"from odd pixels", {145, 131}, {-2, 2}, {144, 134}, {-2, 2}},
       }) {
    Expect(bounce);
  }
}

// The ball touches the paddle's top at 178, as 178 + 30 = 208. At 70 its right side just meets the
// paddle's left end at 100, which counts as a hit; at 68 it falls past.
TEST_F(Bouncing, ThePaddleSendsTheBallUpAndItsEndsSendItOutwards) {
  host.MoveMouse(132);  // the paddle covers 100 to 164
  Begin();
  for (const Bounce& bounce : {
           Bounce{"middle", {118, 176}, {2, 2}, {120, 178}, {2, -2}},
           Bounce{"left corner", {68, 176}, {2, 2}, {70, 178}, {-2, -2}},
           Bounce{"flush left", {98, 176}, {2, 2}, {100, 178}, {-2, -2}},
           Bounce{"flush right", {136, 176}, {-2, 2}, {134, 178}, {2, -2}},
           Bounce{"right corner", {166, 176}, {-2, 2}, {164, 178}, {2, -2}},
           Bounce{"just beside", {66, 176}, {2, 2}, {68, 178}, {2, 2}},
           Bounce{"too late", {118, 192}, {2, 2}, {120, 194}, {2, 2}},
       }) {
    Expect(bounce);
  }
  EXPECT_EQ(TakeEffects(), Texts{});
}

TEST_F(Bouncing, EverySideOfABrickThatTheBallReachesAcrossTurnsIt) {
  Begin();
  for (const Bounce& bounce : {
           // The brick covers 160 to 208 across and 72 to 96 down.
           Bounce{"from below", {168, 98}, {2, -2}, {170, 96}, {2, 2}},
           Bounce{"from above", {172, 40}, {-2, 2}, {170, 42}, {-2, -2}},
           Bounce{"left, low", {128, 82}, {2, -2}, {130, 80}, {-2, 2}},
           Bounce{"right, high", {210, 58}, {-2, 2}, {208, 60}, {2, -2}},
           Bounce{"flush left", {158, 98}, {2, -2}, {160, 96}, {-2, 2}},
           Bounce{"flush right", {180, 98}, {-2, -2}, {178, 96}, {2, 2}},
           Bounce{"flush bottom", {128, 68}, {2, -2}, {130, 66}, {-2, 2}},
           Bounce{"across top and bottom", {128, 72}, {2, -2}, {130, 70}, {-2, 2}},
       }) {
    // The brick that was hit is gone, so the field is laid again for each row.
    PutBricks({{21, BrickKind::Points100}, {5, BrickKind::Rings}});
    Expect(bounce);
    EXPECT_EQ(TakeEffects(), Texts{"POINTS.WAV"}) << bounce.what;
  }
  // The ball covers 146 to 176, across the joint at 160, so both bricks pay: 200 + 500. The speed
  // is turned once all the same, since a second turn would undo the first.
  PutBricks({{20, BrickKind::Points200}, {21, BrickKind::Points500}, {5, BrickKind::Rings}});
  game.Score = 0;
  Expect({"two at once", {144, 98}, {2, -2}, {146, 96}, {-2, 2}});
  EXPECT_EQ(game.Score, 700);
}

// There are no rings yet, so the super brick stays and turns the ball again and again. Eight
// frames can carry the ball 16 pixels; one caught between brick and edge would swing to and fro
// and stay within 6.
TEST_F(BallAndPaddle, NeitherASuperBrickNorThePaddleHoldsTheBallAgainstAnEdge) {
  struct Trap {
    std::size_t slot;
    Two place, speed;
  };
  Begin();
  for (const auto& [slot, place, speed] :
       {Trap{0, {0, 24}, {-2, -2}}, Trap{7, {34, 0}, {2, -2}}, Trap{11, {290, 48}, {2, -2}},
        Trap{3, {0, 178}, {-2, 2}}}) {  // the last one is on the paddle, in its corner
    PutBricks({{slot, BrickKind::Super}, {26, BrickKind::Rings}});
    PutBall(place.first, place.second, speed.first, speed.second);
    Play(8);
    EXPECT_GE(std::abs(game.Ball.Left - place.first), 6) << "slot " << slot;
  }
}

TEST_F(BallAndPaddle, GorvoTumblesAndLeavesNoTrail) {
  Begin();
  PutBricks({});
  PutBall(200, 60, 2, 2);
  Play();
  // Picture 5 comes between any two of the others, and leftwards ten is added. The turn after
  // picture 1 goes on with 15 and 12, so a change of direction does not restart the tumbling.
  for (const int picture : {2, 5, 3, 5, 4, 5, 1, 15, 12, 15}) {
    game.XSpeed = picture > 10 ? -2 : 2;
    Play();
    EXPECT_TRUE(Scene(1)
                    .With(Gorvo(picture), game.Ball.Left, game.Ball.Top)
                    .IsOn(host.screen, {140, 0, 180, 140}))
        << picture;
  }
}

TEST_F(BallAndPaddle, ThePaddleIsCentredOnTheMouseWithinTheField) {
  Begin();
  // The paddle is 64 wide, so its left side is the mouse less 32, kept from 0 to 256. Halves go to
  // the even number: 100.5 becomes 100 and gives 68, 101.5 becomes 102 and gives 70.
  for (const auto& [mouse, left] : {std::pair{100.0F, 68},
                                    {100.5F, 68},
                                    {101.5F, 70},
                                    {288.0F, 256},
                                    {10.0F, 0},
                                    {319.0F, 256}}) {
    host.MoveMouse(mouse);
    Play();
    EXPECT_TRUE(Scene(1).With(Opaque("picPaddle"), left, 208).IsOn(host.screen, {0, 216, 320, 8}))
        << mouse;
  }
}

}  // namespace
}  // namespace tests
