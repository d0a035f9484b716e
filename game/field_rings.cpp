// Loose rings on the field. They are placed, spun and tested like everything else, but no rule
// makes one visible, so the player never meets one.
#include "frmTumbrix.hpp"

namespace game {
namespace {

// Where a ring's top left corner can lie.
constexpr int kBandWidth = 304;
constexpr int kBandTop = 144;
constexpr int kBandHeight = 40;

constexpr int kSpinPictures = 4;  // the list holds their masks after them
constexpr int kFramesPerPicture = 2;

}  // namespace

void frmTumbrix::DrawRings() {
  for (GameObject& ring : RingObjects) {
    ring.UsePictures(picRings[0], picRings[1]);
    ring.Visible = false;
    const int x = RandomBelow(kBandWidth);
    const int y = RandomBelow(kBandHeight) + kBandTop;
    MoveWithinField(ring, x, y);
  }
}

void frmTumbrix::CollectTouchedRings() {
  for (GameObject& ring : RingObjects) {
    if (ring.Visible && Ball.Meets(ring)) CollectRing(ring);
  }
}

void frmTumbrix::CollectRing(GameObject& ring) {
  if (!ring.Visible) return;
  ++Rings;
  PlayWave("RING.WAV");
  HideObject(ring);
}

// All rings share one pair of surfaces, and so spin together.
void frmTumbrix::AnimateRings() {
  if (++RingAnimStep >= kSpinPictures * kFramesPerPicture) RingAnimStep = 0;
  const int sprite = RingAnimStep / kFramesPerPicture + 1;
  picRings[0].SetPicture(imglRings.ListImages(sprite).Picture);
  picRings[1].SetPicture(imglRings.ListImages(sprite + kSpinPictures).Picture);
}

}  // namespace game
