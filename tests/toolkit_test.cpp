/*
 * Checks the toolkit without the game: block copies, painting, timers, the event loop, errors and
 * random fractions. NotingWindow writes down each handler that runs, and the tests compare these
 * notes in order. The fake host's clock and event queue are set by hand, and PumpEvents or Run
 * then makes the window act on them.
 */
#include <gtest/gtest.h>

#include "fake_host.hpp"
#include "window.hpp"

namespace tests {
namespace {

// Rows of hex digits, one for each pixel.
Image Pixels(const Texts& rows) {
  // The first row sets the width, so there must be one and all rows must be as long.
  Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; const std::string& row : rows) {
    std::transform(row.begin(), row.end(), image.Row(y++), [](char digit) {
      return static_cast<Colour>(std::stoi(std::string{digit}, nullptr, 16));
    });
  }
  return image;
}

// A 2 by 2 source is laid on a 3 by 3 target of sixes. SRCAND turns the source's 1 into 6 & 1 = 0,
// and SRCPAINT turns it into 6 | 1 = 7. Pixels that fall outside the source or the target leave
// the target as it was.
TEST(BlockCopy, CombinesPixelsAndIsClippedOnAllSides) {
  struct Case {
    RasterOperation operation;
    int x, y, source_x, source_y;
    Texts result;
  };
  for (const Case& copy : {
           Case{SRCCOPY, 0, 0, 0, 0, {"126", "346", "666"}},
           Case{SRCAND, 1, 0, 0, 0, {"602", "624", "666"}},
           Case{SRCPAINT, 0, 1, 0, 0, {"666", "766", "766"}},
           Case{SRCCOPY, -1, -1, 0, 0, {"466", "666", "666"}},
           Case{SRCCOPY, 2, 2, 0, 0, {"666", "666", "661"}},
           Case{SRCCOPY, 0, 0, 1, -1, {"666", "266", "666"}},
           Case{SRCCOPY, 5, 0, 0, 0, {"666", "666", "666"}},
           Case{SRCCOPY, 0, -5, 0, 0, {"666", "666", "666"}},
       }) {
    Image target(3, 3, 6);
    BitBlt(target, copy.x, copy.y, 2, 2, Pixels({"12", "34"}), copy.source_x, copy.source_y,
           copy.operation);
    EXPECT_EQ(target, Pixels(copy.result)) << copy.x << ", " << copy.y;
  }
}

// Notes its events, and runs a script as its load handler.
class NotingWindow final : public Window {
 public:
  NotingWindow() : Window({"", 4, 4, {1, 1}, {1, 1}}) {}

  using Window::Present;
  using Window::PumpEvents;
  using Window::SetAutoRedraw;
  using Window::SetBackground;
  using Window::Show;

  // Hands over the notes and empties them, so each call reports what happened since the last.
  Texts Pumped() {
    PumpEvents();
    return std::exchange(noted, {});
  }

  Texts noted;
  std::function<void()> on_load;
  // Declared before the quick timer although it falls due later, so firing in order of declaration
  // would fail the test.
  Timer slow{*this, 2000, [this] { noted.emplace_back("slow"); }};
  Timer quick{*this, 1000, [this] { noted.emplace_back("quick"); }};

 private:
  // An empty std::function throws when called, so a test sets on_load before it calls Run.
  void WindowLoad() override { on_load(); }
  void WindowMouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) override {
    noted.emplace_back("move");
    // Pumps again inside the handler. The end of the program must pass through Attempt here, and
    // then "moved" is not noted.
    Attempt([this] { PumpEvents(); });
    noted.emplace_back("moved");
  }
  void WindowPaint() override { noted.emplace_back("paint"); }
  void WindowUnload(Flag& /*cancel*/) override { noted.emplace_back("unload"); }
};

class Toolkit : public testing::Test, protected FakeMachine {
 protected:
  NotingWindow window;
};

TEST_F(Toolkit, NothingIsPaintedWhileHiddenAndNothingPresentedBeforeThePaint) {
  window.SetAutoRedraw(true);
  window.SetBackground(HeldPicture("picPaddle"));
  host.Uncover();
  EXPECT_EQ(window.Pumped(), Texts{});
  window.Show();
  window.Present();
  EXPECT_EQ(window.Pumped(), Texts{"paint"});
  EXPECT_EQ(host.presented, 0);
  window.Present();
  EXPECT_EQ(host.presented, 1);
}

TEST_F(Toolkit, OverdueTimersFireOnceEachInTheOrderInWhichTheyFellDue) {
  window.slow.SetEnabled(true);
  window.quick.SetEnabled(true);
  host.now += 60'000;
  // After a minute the timers are overdue many times over, but each fires once.
  EXPECT_EQ(window.Pumped(), (Texts{"quick", "slow"}));

  host.now += 1500;
  window.quick.SetEnabled(false);
  window.quick.SetEnabled(true);  // starts afresh
  window.slow.SetEnabled(true);   // does not
  // 2499 milliseconds after the last firing the slow timer is past its 2000. The quick one,
  // started afresh at 1500, is due at 2500.
  host.now += 999;
  EXPECT_EQ(window.Pumped(), Texts{"slow"});
  host.now += 1;
  EXPECT_EQ(window.Pumped(), Texts{"quick"});
}

TEST_F(Toolkit, TheIdleLoopWakesForATimer) {
  window.on_load = [&] {
    window.Show();
    window.quick.SetEnabled(true);
  };
  host.on_poll = [&] {
    // Closing at the second sleep ends the loop after it has woken for the timer once.
    if (host.sleeps == 2) host.Close();
  };
  window.Run();
  EXPECT_EQ(window.noted, (Texts{"paint", "quick", "unload"}));
}

TEST_F(Toolkit, AClosePassesThroughNestedPumpsAndErrorContinuation) {
  host.MoveMouse(1);
  host.MoveMouse(2);
  host.Close();
  window.on_load = [&] { window.PumpEvents(); };
  window.Run();
  // The second move is handled inside the first, and the close inside the second. Neither handler
  // gets to its closing note.
  EXPECT_EQ(window.noted, (Texts{"move", "move", "unload"}));
}

TEST_F(Toolkit, ErrorContinuationPassesOverItsOwnErrorsOnly) {
  EXPECT_THROW(ImageList("imglRings").ListImages(0), Error);
  EXPECT_THROW(ImageList("imglRings").ListImages(9), Error);
  EXPECT_NO_THROW(Attempt([] { SurfaceRef()->Width(); }));
  // std::runtime_error is the base of Error, so a handler for Error does not catch it.
  EXPECT_THROW(Attempt([] { throw std::runtime_error("another"); }), std::runtime_error);
}

TEST_F(Toolkit, TheRandomFractionIsNeverOne) {
  // The largest fraction that 32 bits can give, which a float would round up to 1.
  random.script = {1 - 0x1p-32};
  EXPECT_LT(RandomFraction(), 1.0F);
}

}  // namespace
}  // namespace tests
