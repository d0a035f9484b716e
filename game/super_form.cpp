// Super Gorvo: his colours, his dying, and the rings that he burns.
#include "frmTumbrix.hpp"

namespace game {
namespace {

constexpr int kPhases = 3;
constexpr int kStepsPerPhase = 5;
constexpr int kFirstSuperDeathPicture = 2;
constexpr std::uint32_t kDrainMilliseconds = 1000;

}  // namespace

// One counter serves him living and dying, so the colours never jump.
std::size_t frmTumbrix::NextSuperPhase() {
  if (++SuperAnimStep >= kPhases * kStepsPerPhase) SuperAnimStep = 0;
  return static_cast<std::size_t>(SuperAnimStep / kStepsPerPhase);
}

int frmTumbrix::NextSuperDeathPicture() {
  return kFirstSuperDeathPicture + static_cast<int>(NextSuperPhase());
}

void frmTumbrix::CheckSuperGorvoDying() {
  if (!SuperMode || !(tmrDie.Enabled() || Quit)) return;
  LoadDeathPicture(NextSuperDeathPicture());
  DrawObject(Ball, kOverdraw);
  RefreshTumbrixObjects();  // the rings go on draining
}

void frmTumbrix::CheckSuperGorvoLoseRings() {
  if (!SuperMode || Rings == 0) {
    SuperMode = false;
    RingDrainTick = 0;
    return;
  }
  if (RingDrainTick == 0) RingDrainTick = static_cast<std::int32_t>(GetTickCount());
  if (GetTickCount() - static_cast<std::uint32_t>(RingDrainTick) > kDrainMilliseconds) {
    if (--Rings == 0) SuperMode = false;
    RingDrainTick = static_cast<std::int32_t>(GetTickCount());
  }
}

}  // namespace game
