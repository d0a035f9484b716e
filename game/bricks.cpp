// The deal of the brick field, and what each kind of brick does when it is hit.
#include <algorithm>
#include <span>

#include "brick_kind.hpp"
#include "frmTumbrix.hpp"

namespace game {
namespace {

constexpr int kFieldLeft = 16;
constexpr int kBrickWidth = 48;
constexpr int kBrickHeight = 24;

constexpr int kRingsPerBrick = 10;
constexpr int kSuperFormPrice = 50;  // rings that must be held; none are taken
constexpr int kSuperBrickPoints = 10000;

// A field holds one exit brick and one super brick at most, and only in its first slots.
constexpr std::size_t kExitSlots = 6;
constexpr std::size_t kSuperSlots = 12;

struct BrickOdds {
  BrickKind kind;
  int weight;
};

constexpr std::array kBrickOdds{
    BrickOdds{BrickKind::ExtraLife, 100},   BrickOdds{BrickKind::Hazard, 500},
    BrickOdds{BrickKind::Rings, 2000},      BrickOdds{BrickKind::Points100, 2000},
    BrickOdds{BrickKind::Points200, 2000},  BrickOdds{BrickKind::Points500, 1750},
    BrickOdds{BrickKind::Points1000, 1500}, BrickOdds{BrickKind::Points5000, 1000},
    BrickOdds{BrickKind::Exit, 4000},       BrickOdds{BrickKind::Super, 1000},
};

constexpr int kTotalWeight = [] {
  int total = 0;
  for (const BrickOdds& odds : kBrickOdds) total += odds.weight;
  return total;
}();

BrickKind KindOf(const GameObject& brick) {
  return static_cast<BrickKind>(TextToInteger(brick.Kind));
}

BrickKind RandomKind() {
  int lot = RandomBelow(kTotalWeight);
  auto odds = kBrickOdds.begin();
  for (; lot >= odds->weight; ++odds) lot -= odds->weight;
  return odds->kind;
}

// The slot itself is searched too. It still holds its brick of the last field, so neither rare
// brick ever stands in the same place twice running.
bool MayStand(BrickKind kind, std::size_t slot, std::span<const GameObject> field) {
  if (kind != BrickKind::Exit && kind != BrickKind::Super) return true;
  return slot < (kind == BrickKind::Exit ? kExitSlots : kSuperSlots) &&
         std::ranges::count(field.first(slot + 1), kind, KindOf) == 0;
}

bool HoldsLevelOpen(const GameObject& brick) {
  const BrickKind kind = KindOf(brick);
  return brick.Visible && kind != BrickKind::Hazard && kind != BrickKind::Exit &&
         kind != BrickKind::Super;
}

}  // namespace

void frmTumbrix::DrawBricks() {
  int x = kFieldLeft;
  int y = 0;
  for (std::size_t slot = 0; slot < Bricks.size(); ++slot) {
    BrickKind kind = RandomKind();
    while (!MayStand(kind, slot, Bricks)) kind = RandomKind();

    const auto number = static_cast<std::size_t>(kind);
    GameObject& brick = Bricks[slot];
    brick.Place(picBricks[number], picBricks[number], x, y);
    brick.Kind = std::to_string(number);
    DrawObject(brick, kOverdraw);

    x += kBrickWidth;
    if (x >= ClientWidth() - kBrickWidth) {
      x = kFieldLeft;
      y += kBrickHeight;
    }
  }
}

void frmTumbrix::HitBrick(GameObject& brick) {
  if (!brick.Visible) return;

  const auto gain = [](std::int32_t& counter, int amount, std::string_view sound) {
    counter += amount;
    PlayWave(sound);
  };
  switch (KindOf(brick)) {
    case BrickKind::ExtraLife: gain(Lives, 1, "1UP.WAV"); break;
    case BrickKind::Hazard: HitHazard(); break;
    case BrickKind::Rings: gain(Rings, kRingsPerBrick, "RING.WAV"); break;
    case BrickKind::Points100: gain(Score, 100, "POINTS.WAV"); break;
    case BrickKind::Points200: gain(Score, 200, "POINTS.WAV"); break;
    case BrickKind::Points500: gain(Score, 500, "POINTS.WAV"); break;
    case BrickKind::Points1000: gain(Score, 1000, "POINTS.WAV"); break;
    case BrickKind::Points5000: gain(Score, 5000, "POINTS.WAV"); break;
    case BrickKind::Exit:
      PlayWave("LVLADV.WAV");
      NextLevel();
      return;  // the slot already holds a brick of the new field
    case BrickKind::Super:
      if (!HitSuperBrick()) return;
      break;
  }

  HideObject(brick);
  if (std::ranges::none_of(Bricks, HoldsLevelOpen)) NextLevel();
  DrawObject(Ball, kOverdraw);  // the erase may have cut into it
}

void frmTumbrix::HitHazard() {
  if (SuperMode) {
    PlayWave("POINTS.WAV");
    return;
  }
  if (Rings != 0) {
    Rings = 0;
    PlayWave("LOSERING.WAV");
  } else {
    StartDeath();
  }
  UpdateRings();
}

bool frmTumbrix::HitSuperBrick() {
  if (SuperMode) {
    Score += kSuperBrickPoints;
  } else if (Rings >= kSuperFormPrice) {
    SuperMode = true;
  } else {
    PlayWave("NoBlock.WAV");
    return false;
  }
  PlayWave("POINTS.WAV");
  return true;
}

}  // namespace game
