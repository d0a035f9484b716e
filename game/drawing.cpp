// Objects are drawn straight onto the window, one by one. An erase restores only the background:
// whatever else lay there has to be drawn again by its owner.
#include "frmTumbrix.hpp"

namespace game {

Flag frmTumbrix::MoveObject(GameObject& object, std::int32_t X, std::int32_t Y, Flag CheckBounds,
                            Flag Redraw, Flag EraseOnRedraw) {
  const int width = object.Sprite->Width();
  const int height = object.Sprite->Height();
  const bool moves = !Redraw && (X != object.Left || Y != object.Top);
  const bool leaves_field =
      X < 0 || Y < 0 || X + width > ClientWidth() || Y + height > ClientHeight();
  if (moves && CheckBounds && leaves_field) return true;

  const bool already_erased = !object.Visible && object.NotDrawn;
  if ((moves || (Redraw && EraseOnRedraw)) && !already_erased) {
    BitBlt(Context(), object.Left, object.Top, width, height, picBackPic.Context(), object.Left,
           object.Top, SRCCOPY);
  }
  object.Left = X;
  object.Top = Y;
  if (object.Visible) {
    BitBlt(Context(), X, Y, width, height, object.Mask->Context(), 0, 0, SRCAND);
    BitBlt(Context(), X, Y, width, height, object.Sprite->Context(), 0, 0, SRCPAINT);
  }
  object.Right = X + width;
  object.Bottom = Y + height;
  object.NotDrawn = !object.Visible;
  return false;
}

void frmTumbrix::DrawObject(GameObject& object, Flag EraseFirst) {
  MoveObject(object, object.Left, object.Top, /*CheckBounds=*/false, /*Redraw=*/true, EraseFirst);
}

Flag frmTumbrix::MoveWithinField(GameObject& object, std::int32_t x, std::int32_t y) {
  return MoveObject(object, x, y, /*CheckBounds=*/true, /*Redraw=*/false, /*EraseOnRedraw=*/false);
}

void frmTumbrix::MoveFreely(GameObject& object, std::int32_t x, std::int32_t y) {
  MoveObject(object, x, y, /*CheckBounds=*/false, /*Redraw=*/false, /*EraseOnRedraw=*/false);
}

void frmTumbrix::HideObject(GameObject& object) {
  object.Visible = false;
  DrawObject(object, kEraseFirst);
}

}  // namespace game
