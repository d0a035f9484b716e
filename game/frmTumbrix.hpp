// The game's window: all its pictures, all its state and every rule.
//
// The frame loop runs inside the load handler. Frames, display updates and repaints all pump
// events, so any handler can run in the middle of any of them: nothing that was read before a pump
// may be trusted after it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "application.hpp"
#include "game_object.hpp"
#include "modModule.hpp"
#include "picture.hpp"
#include "surface.hpp"
#include "window.hpp"

namespace game {

using namespace modModule;
using namespace toolkit;

// The surfaces `name`0, `name`1 and so on, each with the picture that the program holds for it.
template <std::size_t Count>
std::array<Surface, Count> HeldSurfaces(const std::string& name) {
  return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
    return std::array{Surface(HeldPicture(name + std::to_string(Index)))...};
  }
  (std::make_index_sequence<Count>());
}

class frmTumbrix final : public Window {
 public:
  frmTumbrix();

  void RunGorvoTumbrix(Flag RepositionGorvo);
  void UpdateScore();
  void UpdateRings();
  void UpdateLives();
  void DrawBricks();
  void CheckMusicPlaying();
  void DrawRings();
  void InitGorvoTumbrix();
  void CheckTitleCard();
  void ResetTitleCard(std::int16_t TitleCardNum);
  void SetBackgroundPic(std::int16_t BackgroundID);
  void NextLevel();
  void RefreshTumbrixObjects();
  void CheckSuperGorvoDying();
  void CheckSuperGorvoLoseRings();

  // Pictures that never change. Of a pair, 0 is the sprite and 1 the mask.
  using Pair = std::array<Surface, 2>;
  const Surface picPaddle{HeldPicture("picPaddle")};
  const std::array<Surface, 10> picBricks = HeldSurfaces<10>("picBricks");
  const std::array<Surface, 20> picScoreNum = HeldSurfaces<20>("picScoreNum");
  const Pair picScore = HeldSurfaces<2>("picScore");
  const Pair picRingsLBL = HeldSurfaces<2>("picRingsLBL");
  const Pair picLifePic = HeldSurfaces<2>("picLifePic");
  const Pair picGame = HeldSurfaces<2>("picGame");
  const Pair picOver = HeldSurfaces<2>("picOver");
  const std::array<Surface, 1> picBlankLife{{{7, 7}}};

  const ImageList imglGorvo{"imglGorvo"};
  const std::array<ImageList, 3> imglSuperGorvo{
      ImageList("imglSuperGorvo0"), ImageList("imglSuperGorvo1"), ImageList("imglSuperGorvo2")};
  const std::array<ImageList, 2> imglGorvoDie{ImageList("imglGorvoDie0"),
                                              ImageList("imglGorvoDie1")};
  const ImageList imglRings{"imglRings"};
  const ImageList imglLifeNums{"imglLifeNums"};
  const ImageList imglBackgrounds{"imglBackgrounds"};
  const std::array<ImageList, 2> imglTitleCards{ImageList("imglTitleCards0"),
                                                ImageList("imglTitleCards1")};

  // Surfaces that are loaded from the image lists in play.
  Pair picGorvo{{{30, 30}, {30, 30}}};
  Pair picGorvoDie{{{33, 40}, {33, 40}}};
  Pair picRings{{{16, 16}, {16, 16}}};
  Pair picTitleCard{{{180, 16}, {180, 16}}};
  std::array<Surface, 4> picLives{{{7, 7}, {7, 7}, {7, 7, kWhite}, {7, 7, kWhite}}};
  Surface picBackPic{320, 224};  // the clean background, from which every erase is taken

  Timer tmrDieRemoveLife{*this, 1000, [this] { DieRemoveLifeTimerTick(); }};
  Timer tmrDie{*this, 2000, [this] { DieTimerTick(); }};  // enabled while a death is pending

  std::int16_t XSpeed = 0;
  std::int16_t YSpeed = 0;
  std::int32_t PaddleTargetX = 0;
  GameObject Ball;
  GameObject Paddle;
  std::vector<GameObject> RingObjects;
  std::vector<GameObject> Bricks;
  GameObject ScoreLabel;
  std::array<GameObject, 8> ScoreDigits;
  GameObject RingsLabel;
  std::array<GameObject, 3> RingDigits;
  GameObject LivesIcon;
  std::array<GameObject, 2> LivesDigits;
  std::array<GameObject, 2> GameOverWords;
  GameObject TitleCard;
  std::int16_t BallAnimStep = 0;
  std::int16_t RingAnimStep = 0;
  Flag SuperMode;
  std::int16_t SuperAnimStep = 0;
  std::int32_t RingDrainTick = 0;  // when the wait for the next drain began; 0 while none has
  std::int16_t Level = 0;
  std::int32_t FrameCount = 0;
  std::int32_t SecondCount = 0;
  std::int16_t FramesThisSecond = 0;
  float LastSecondTime = 0;
  std::int32_t Rings = 0;
  std::int32_t Score = 0;
  std::int32_t Lives = 0;
  std::int32_t RingMark = 0;  // the most rings held in this life and level; lives come above it

 private:
  static constexpr std::int16_t kBallSpeed = 2;  // pixels a frame, on each axis
  static constexpr int kBallStartTop = 144;
  static constexpr Flag kEraseFirst = true;
  static constexpr Flag kOverdraw = false;

  void WindowLoad() override;
  Flag MoveObject(GameObject& object, std::int32_t X, std::int32_t Y, Flag CheckBounds, Flag Redraw,
                  Flag EraseOnRedraw);
  void DrawObject(GameObject& object, Flag EraseFirst);
  void WindowMouseMove(int Button, int Shift, float X, float Y) override;
  void WindowPaint() override;
  void WindowUnload(Flag& Cancel) override;
  void DieTimerTick();
  void CollectRing(GameObject& ring);
  void HitBrick(GameObject& brick);
  void StartDeath(std::optional<float> NewTop = std::nullopt);
  void DieRemoveLifeTimerTick();

  // The steps that those are made of, by source file.

  // startup.cpp
  void SetUpNewGame();
  void SetUpBall();
  void SetUpPaddle();
  void RunFrameLoop();
  void PresentAndWait();
  void CountPass();

  // drawing.cpp
  Flag MoveWithinField(GameObject& object, std::int32_t x, std::int32_t y);  // true if refused
  void MoveFreely(GameObject& object, std::int32_t x, std::int32_t y);
  void HideObject(GameObject& object);

  // frame.cpp
  std::int32_t BallStartLeft() const;
  void ChooseBallDirection();
  void ReturnBallToStart();
  void KeepBallOnEvenPixels();
  void AnimateBall();
  void TurnBallAtEdges();
  void MovePaddleToTarget();
  void BounceOffPaddle();
  void BounceOffBrick(GameObject& brick);
  void AwardLivesForRings();

  // bricks.cpp
  void HitHazard();
  bool HitSuperBrick();  // false if it refuses

  // field_rings.cpp
  void CollectTouchedRings();
  void AnimateRings();

  // displays.cpp
  struct Display;
  void SetUpDisplays();
  void UpdateDisplay(const Display& display);
  void SetDigit(const Display& display, std::size_t cell, char digit);

  // death.cpp
  void LoadDeathPicture(int number);
  void StopDeathTimers();
  void StartNextLife();
  void RunGameOver();
  void SlideInGameOverWords();

  // super_form.cpp
  std::size_t NextSuperPhase();
  int NextSuperDeathPicture();

  // music.cpp
  static void OpenMusicDevices();
  static void PlayTrack(const std::string& alias);
  static void StopMusic();
  std::string CurrentTrack() const;
};

}  // namespace game
