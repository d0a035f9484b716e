// The whole game on the fake host. Its loop never returns to a caller, so it runs on a thread that
// takes turns with the test: the test sets a scene while the game rests between two pictures.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "brick_kind.hpp"
#include "fake_host.hpp"
#include "frmTumbrix.hpp"
#include "scenes.hpp"

namespace tests {

using game::BrickKind;
using modModule::Paused;
using modModule::Quit;

// Passes of 17 ms until each of a death's two timers has fired.
constexpr int kOneSecond = 59;
constexpr int kTwoSeconds = 118;

// A random fraction that deals a brick of this kind.
double Deals(BrickKind kind);

class GameFixture : public testing::Test, protected FakeMachine {
 protected:
  ~GameFixture() override;

  // Runs the program up to the showing of its window.
  void Launch();
  // Launches, plays the first frame, and forgets what has been heard so far.
  void Begin();
  // The same on level 5, with 4200 points, 30 rings and 6 lives: what is wrongly set back shows.
  void BeginMidGame();
  void Play(int pictures = 1);
  // `done` is asked after each picture. Fails the test if the limit is reached first.
  void PlayUntil(const std::function<bool()>& done, int limit = 10'000);
  bool Ended() const { return ended_; }

  // These set the scene, and show it.
  void PutBall(int left, int top, int x_speed, int y_speed);
  void PutBricks(const std::map<std::size_t, BrickKind>& bricks);  // and no others

  // Plays the frame in which the ball meets such a brick, in kTargetSlot, from below.
  void Hit(BrickKind kind);
  static constexpr std::size_t kTargetSlot = 26;
  // Plays the frame in which the ball is lost, at Left 200.
  void LoseBall();
  // Plays with the ball held still in the open.
  void Hover(int pictures);

  Texts TakeEffects() { return std::exchange(speaker.effects, {}); }
  Texts TakeCommands() { return std::exchange(sequencers.commands, {}); }
  std::pair<int, int> BallPlace() const { return {game.Ball.Left, game.Ball.Top}; }
  std::pair<int, int> BallSpeed() const { return {game.XSpeed, game.YSpeed}; }
  std::string Field() const;  // a digit for each standing brick, "." for the others
  Scene SceneWithBricks() const;

  game::frmTumbrix game;

 private:
  void Repaint();
  void GiveTurn(bool to_game);
  void AwaitTurn(bool of_game);

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  bool games_turn_ = true;
  bool ended_ = false;
  std::function<bool()> done_ = [] { return true; };
};

}  // namespace tests
