/*
 * Checks how a field of bricks is dealt, what each tested kind does when the ball hits it, and how
 * rings turn into lives. Dealing is steered by scripted random numbers or judged over many deals.
 * Hits are played as real frames, after which the score, rings, lives, effects and screen are
 * compared.
 */
#include <set>

#include "game_fixture.hpp"

namespace tests {
namespace {

using enum BrickKind;
using Bricks = GameFixture;

TEST_F(Bricks, TheLotDecidesTheKindAtExactBounds) {
  Begin();
  // A rare brick is not dealt where it stood in the field before, so the first slots are given
  // plain bricks to keep the old field from changing the result.
  PutBricks({{0, Rings}, {1, Rings}, {2, Rings}, {3, Rings}});
  // These are the first and last lots of the kinds, out of 15850. The lots for 8 and 9 come first
  // because those kinds are accepted only in the upper rows. The added half puts the number in the
  // middle of its lot, where rounding cannot push it over a bound.
  for (const int lot : {10850, 14850, 0, 99, 100, 599, 600, 2599, 2600, 4599, 4600, 6599, 6600,
                        8349, 8350, 9849, 9850, 10849}) {
    random.script.push_back((lot + 0.5) / 15850);
  }
  game.DrawBricks();
  EXPECT_EQ(Field().substr(0, 18), "890011223344556677");
}

TEST_F(Bricks, TheRareBricksKeepToTheirRowsAndNeverStandTwiceInOnePlace) {
  Begin();
  std::map<char, std::set<std::size_t>> slots;  // npos: a field without one
  // Over so many deals each permitted slot must turn up, and so must a field without the rare
  // brick. The latter is stored as npos, the largest value, and therefore comes last in the set.
  for (int deal = 0; deal < 500; ++deal) {
    const std::string before = Field();
    game.DrawBricks();
    for (const char rare : {'8', '9'}) {
      const std::size_t slot = Field().find(rare);
      // The same answer from both ends means that the kind stands there once at most.
      ASSERT_EQ(slot, Field().rfind(rare));
      ASSERT_TRUE(slot == std::string::npos || before[slot] != rare);
      slots[rare].insert(slot);
    }
  }
  EXPECT_THAT(slots['8'], testing::ElementsAre(0, 1, 2, 3, 4, 5, std::string::npos));
  EXPECT_THAT(slots['9'],
              testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, std::string::npos));
}

// A hazard takes the rings of plain Gorvo but does nothing to the super form. A super brick brings
// on that form at 50 rings, and pays 10000 if he has it already.
TEST_F(Bricks, EachKindActsAndGoes) {
  struct Case {
    BrickKind kind;
    int rings_before;
    bool super_before;
    int points_won, rings, lives_won;
    bool super;
    const char* effect;
  };
  BeginMidGame();
  for (const Case& hit : {
           Case{ExtraLife, 0, false, 0, 0, 1, false, "1UP.WAV"},
           Case{Hazard, 1, false, 0, 0, 0, false, "LOSERING.WAV"},
           Case{Hazard, 7, true, 0, 7, 0, true, "POINTS.WAV"},
           Case{Rings, 7, false, 0, 17, 0, false, "RING.WAV"},
           Case{Points100, 0, false, 100, 0, 0, false, "POINTS.WAV"},
           Case{Points200, 0, false, 200, 0, 0, false, "POINTS.WAV"},
           Case{Points500, 0, false, 500, 0, 0, false, "POINTS.WAV"},
           Case{Points1000, 0, false, 1000, 0, 0, false, "POINTS.WAV"},
           Case{Points5000, 0, false, 5000, 0, 0, false, "POINTS.WAV"},
           Case{Super, 50, false, 0, 50, 0, true, "POINTS.WAV"},
           Case{Super, 7, true, 10000, 7, 0, true, "POINTS.WAV"},
       }) {
    SCOPED_TRACE(static_cast<int>(hit.kind));
    game.Score = 4200;
    game.Lives = 6;
    // The mark lies above every ring count in the table, so no life for rings can mix with what
    // the brick gives.
    game.RingMark = 60;
    game.Rings = hit.rings_before;
    game.SuperMode = hit.super_before;
    Hit(hit.kind);
    EXPECT_EQ(std::tuple(game.Score, game.Rings, game.Lives, bool{game.SuperMode}),
              std::tuple(4200 + hit.points_won, hit.rings, 6 + hit.lives_won, hit.super));
    EXPECT_EQ(std::tuple(game.Level, game.RingMark), std::tuple(5, 60));
    EXPECT_EQ(TakeEffects(), Texts{hit.effect});
    EXPECT_EQ(Field()[kTargetSlot], '.');
    EXPECT_FALSE(Paused);
  }
}

// The ball ends at 88 down, inside the place of the brick that reaches to 96. Erasing the brick
// after drawing him would cut a piece out of the picture.
TEST_F(Bricks, AHitBrickLeavesTheBackgroundAndGorvoWhole) {
  Begin();
  PutBricks({{21, Points100}, {5, Rings}});
  PutBall(168, 90, 2, -2);
  Play();
  EXPECT_TRUE(Scene(1).With(Gorvo(5), 170, 88).IsOn(host.screen, {160, 72, 48, 48}));
}

TEST_F(Bricks, SuperBrickStaysBelowFiftyRings) {
  BeginMidGame();
  // One ring short of the 50 that the brick asks for.
  game.Rings = 49;
  PutBricks({{kTargetSlot, Super}});
  PutBall(80, 122, 2, -2);  // onto its corner: two sides, two refusals
  Play();
  EXPECT_EQ(TakeEffects(), (Texts{"NoBlock.WAV", "NoBlock.WAV"}));
  EXPECT_EQ(BallSpeed(), std::pair(-2, 2));
  EXPECT_TRUE(Shows(host.screen, Opaque("picBricks9"), 112, 96));
  EXPECT_EQ(std::tuple(game.Level, game.Score, game.Rings, game.Lives), std::tuple(5, 4200, 49, 6));
  EXPECT_FALSE(game.SuperMode);
}

// From 190 to 310 the count passes 200 and 300, which gives two lives but one sound. At 110 with a
// mark of 150 the hundred was paid for before. 1005 is cut to 999 before it is compared, so the
// thousand is not reached.
TEST_F(Bricks, OnlyANewHighestHundredOfRingsGivesALife) {
  struct Case {
    int mark, rings;
    int lives_won, mark_after;
  };
  BeginMidGame();
  for (const Case& step : {Case{95, 99, 0, 99}, Case{95, 100, 1, 100}, Case{150, 110, 0, 150},
                           Case{190, 310, 2, 310}, Case{995, 1005, 0, 999}}) {
    SCOPED_TRACE(step.rings);
    game.Lives = 6;
    game.RingMark = step.mark;
    game.Rings = step.rings;
    Hover(1);
    EXPECT_EQ(game.RingMark, step.mark_after);
    EXPECT_EQ(std::tuple(game.Level, game.Score, game.Rings),
              std::tuple(5, 4200, std::min(step.rings, 999)));
    EXPECT_EQ(TakeEffects(), step.lives_won > 0 ? Texts{"1UP.WAV"} : Texts{});
    // The score and rings lie outside the compared strip, so zeros will do for them.
    EXPECT_TRUE(SceneWithBricks()
                    .With(Opaque("picPaddle"), 0, 208)
                    .WithDisplays(0, 0, 6 + step.lives_won)
                    .IsOn(host.screen, {0, 200, 100, 24}));
  }
}

TEST_F(Bricks, AFieldRingWouldSpinAndBeCollected) {
  BeginMidGame();
  game::GameObject& ring = game.RingObjects.at(0);
  ring.Left = 40;
  ring.Top = 170;
  ring.Visible = true;
  Hover(3);
  EXPECT_TRUE(Shows(host.screen, {Held("imglRings", 2), Held("imglRings", 6)}, 40, 170));

  // Two frames bring the ball to 54, 164, where its left side meets the right side of the ring, 40
  // + 14. The ring is taken without turning the ball.
  PutBall(58, 160, -2, 2);
  Play(2);
  EXPECT_EQ(game.Rings, 31);
  EXPECT_EQ(TakeEffects(), Texts{"RING.WAV"});
  EXPECT_EQ(BallSpeed(), std::pair(-2, 2));
  EXPECT_TRUE(Scene(5).IsOn(host.screen, {40, 170, 14, 16}));
}

}  // namespace
}  // namespace tests
