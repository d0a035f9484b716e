/*
 * Runs the game on its own thread and passes a single turn between that thread and the test. The
 * game stops at a rest of the host when done_ says so, and goes on when the test gives the turn
 * back. The game's and the host's fields are used without a lock because only the side that has
 * the turn touches them. Launch comes first, and PlayUntil carries each later step.
 */
#include "game_fixture.hpp"

namespace tests {

double Deals(BrickKind kind) {
  // The kind is the index: kind 4 gives 5000 / 15850, about 0.315. A kind past the tenth entry
  // throws.
  constexpr std::array kLots{50, 300, 1000, 3000, 5000, 7000, 9000, 10000, 12000, 15000};
  return kLots.at(static_cast<std::size_t>(kind)) / 15850.0;
}

GameFixture::~GameFixture() {
  if (!thread_.joinable()) return;
  host.Close();
  // The old condition may refer to locals of a PlayUntil that has returned. One that is never true
  // also keeps the game from resting again, which would leave join waiting for ever.
  done_ = [] { return false; };
  GiveTurn(true);
  thread_.join();
}

void GameFixture::GiveTurn(bool to_game) {
  const std::scoped_lock lock(mutex_);
  games_turn_ = to_game;
  turn_changed_.notify_one();
}

void GameFixture::AwaitTurn(bool of_game) {
  std::unique_lock lock(mutex_);
  // The condition covers a wakeup without cause and a turn that was given before this wait began.
  turn_changed_.wait(lock, [&] { return games_turn_ == of_game; });
}

void GameFixture::Launch() {
  host.on_rest = [this] {
    if (!done_()) return;
    GiveTurn(false);
    AwaitTurn(true);
  };
  thread_ = std::thread([this] {
    game.Run();
    // Set before the turn is given, so that the lock makes it visible to the test. Without that
    // last turn the test would wait for ever on a game that has ended.
    ended_ = true;
    GiveTurn(false);
  });
  AwaitTurn(false);
}

void GameFixture::Begin() {
  Launch();
  Play();
  TakeCommands();
}

void GameFixture::BeginMidGame() {
  Launch();
  game.Level = 5;
  game.SetBackgroundPic(game.Level);
  game.ResetTitleCard(game.Level);
  game.Score = 4200;
  game.Rings = game.RingMark = 30;
  game.Lives = 6;
  Play();
  TakeCommands();
}

void GameFixture::PlayUntil(const std::function<bool()>& done, int limit) {
  ASSERT_FALSE(ended_);
  bool gave_up = false;
  // Runs on the game's thread. `done` is asked first, so success on the last allowed picture is no
  // failure: Play(3) is done at its third picture, when the limit still stands at 1.
  done_ = [&] { return done() || (gave_up = --limit == 0); };
  GiveTurn(true);
  AwaitTurn(false);
  EXPECT_FALSE(gave_up) << "it never came to that";
}

void GameFixture::Play(int pictures) {
  PlayUntil([&] { return --pictures == 0; }, pictures);
}

// At once, not in the next frame, where it would cover up whatever that frame fails to draw.
void GameFixture::Repaint() {
  host.Uncover();
  game.UpdateLives();  // for its pump
}

void GameFixture::PutBall(int left, int top, int x_speed, int y_speed) {
  game.Ball.Left = left;
  game.Ball.Top = top;
  game.Ball.Right = left + 30;
  game.Ball.Bottom = top + 30;
  game.XSpeed = static_cast<std::int16_t>(x_speed);
  game.YSpeed = static_cast<std::int16_t>(y_speed);
  Repaint();
}

void GameFixture::PutBricks(const std::map<std::size_t, BrickKind>& bricks) {
  for (game::GameObject& brick : game.Bricks) brick.Visible = false;
  for (const auto& [slot, kind] : bricks) {
    const auto number = static_cast<std::size_t>(kind);
    game.Bricks[slot].Visible = true;
    game.Bricks[slot].Kind = std::to_string(number);
    game.Bricks[slot].UsePictures(game.picBricks[number], game.picBricks[number]);
  }
  Repaint();
}

// Slot 26 is column 2 of row 4, so the brick's left is 16 + 48 * 2 = 112 and its bottom 24 * 5 =
// 120. One step takes the top of the ball from 122 to 120.
void GameFixture::Hit(BrickKind kind) {
  PutBricks({{kTargetSlot, kind}, {5, BrickKind::Points100}});  // the second holds the level open
  PutBall(120, 122, 2, -2);
  Play();
}

void GameFixture::LoseBall() {
  // The lower edge starts at 194 + 30 = 224, the height of the field, and heads down.
  PutBall(200, 194, 2, 2);
  Play();
}

void GameFixture::Hover(int pictures) {
  for (int i = 0; i < pictures; ++i) {
    // Put back before each picture, so the ball never gets more than one step away.
    PutBall(200, 164, 2, 2);
    Play();
  }
}

std::string GameFixture::Field() const {
  std::string field;
  for (const game::GameObject& brick : game.Bricks) field += brick.Visible ? brick.Kind : ".";
  return field;
}

Scene GameFixture::SceneWithBricks() const {
  Scene scene(game.Level);
  for (int slot = 0; const char kind : Field()) {
    if (kind != '.') {
      scene.With(Opaque(std::string("picBricks") + kind), 16 + 48 * (slot % 6), 24 * (slot / 6));
    }
    ++slot;
  }
  return scene;
}

}  // namespace tests
