// A clock, a screen, a mouse and a speaker in memory. The real toolkit and the real game run on
// them unchanged, and never wait in real time.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "application.hpp"
#include "held_resources.hpp"

namespace tests {

using namespace toolkit;
using Texts = std::vector<std::string>;

class FakeHost final : public Host {
 public:
  // Time stands still unless the program does nothing but read the clock.
  std::uint64_t Milliseconds() override {
    if (++idle_readings_ % kReadingsPerMillisecond == 0) ++now;
    return now;
  }
  std::string ProgramFolder() override { return folder; }

  void OpenWindow(const WindowDesign& design) override { caption = design.caption; }
  void ShowWindow() override { Rest(); }
  void SetCaption(const std::string& text) override { caption = text; }
  void Present(const Image& pixels) override {
    screen = pixels;
    ++presented;
    Rest();
  }

  std::optional<Event> PollEvent() override {
    idle_readings_ = 0;
    if (on_poll) on_poll();
    if (events.empty()) return std::nullopt;
    const Event event = events.front();
    events.pop_front();
    return event;
  }
  void WaitForEvent(std::optional<int> timeout) override {
    ++sleeps;
    if (events.empty()) now += static_cast<std::uint64_t>(timeout.value_or(0));
  }

  void MoveMouse(float x) { events.push_back({.kind = Event::Kind::MouseMove, .x = x}); }
  void Uncover() { events.push_back({Event::Kind::Uncovered}); }
  void Close() { events.push_back({Event::Kind::Close}); }

  std::uint64_t now = 5000;
  std::string folder = BUILD_FOLDER;
  std::string caption;
  Image screen{0, 0};
  int presented = 0;
  int sleeps = 0;
  std::deque<Event> events;
  std::function<void()> on_poll;
  std::function<void()> on_rest;  // when the window shows, and after each picture

 private:
  static constexpr unsigned kReadingsPerMillisecond = 8;

  void Rest() {
    if (on_rest) on_rest();
    idle_readings_ = 0;
  }

  unsigned idle_readings_ = 0;
};

class FakeSpeaker final : public Speaker {
 public:
  explicit FakeSpeaker(const FakeHost& host) : host_(host) {}

  void PlayTune(std::shared_ptr<const Tune> tune) override {
    tune_ends_ = host_.now + static_cast<std::uint64_t>(tune->seconds * 1000);
  }
  void StopTune() override { tune_ends_ = 0; }
  bool TuneIsPlaying() override { return host_.now < tune_ends_; }
  bool PlayEffect(const std::filesystem::path& file) override {
    if (!std::filesystem::exists(file)) return false;
    effects.push_back(file.filename().string());
    return true;
  }

  Texts effects;

 private:
  const FakeHost& host_;
  std::uint64_t tune_ends_ = 0;
};

class RecordedSequencers final : public Sequencers {
 public:
  using Sequencers::Sequencers;

  std::optional<std::string> Obey(std::string_view command) override {
    if (!command.starts_with("STATUS ")) {
      commands.emplace_back(command);
    } else if (forced_mode) {
      return forced_mode;
    }
    return Sequencers::Obey(command);
  }

  Texts commands;  // all but the polls
  std::optional<std::string> forced_mode;
};

// Gives the scripted fractions first, and then the same sequence on every run.
class ScriptedRandom final : public RandomSource {
 public:
  void Seed(std::uint32_t seed) override { seeds.push_back(seed); }
  std::uint32_t NextBits() override {
    if (script.empty()) return RandomSource::NextBits();
    const double fraction = script.front();
    script.pop_front();
    return static_cast<std::uint32_t>(fraction * 0x1p32);
  }

  std::deque<double> script;
  std::vector<std::uint32_t> seeds;  // noted, not used
};

struct FakeMachine {
  FakeHost host;
  FakeSpeaker speaker{host};
  RecordedSequencers sequencers{speaker};
  ScriptedRandom random;
  Application application{{kHeldResources, host, speaker, sequencers, random}};
};

}  // namespace tests
