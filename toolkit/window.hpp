// The program's one window, its timers and its events.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flag.hpp"
#include "host.hpp"
#include "image.hpp"
#include "surface.hpp"

namespace toolkit {

class Timer;

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window() = default;

  // Raises the load event, then sleeps between events. Returns when the program has been ended.
  void Run();

  int ClientWidth() const { return pixels_.Width(); }
  int ClientHeight() const { return pixels_.Height(); }

 protected:
  explicit Window(const WindowDesign& design);

  virtual void WindowLoad() = 0;
  virtual void WindowMouseMove(int button, int shift, float x, float y) = 0;
  virtual void WindowPaint() = 0;  // the background has just been painted
  virtual void WindowUnload(Flag& cancel) = 0;

  void Show();
  void SetCaption(const std::string& caption) { host_.SetCaption(caption); }

  Image& Context() { return pixels_; }
  // Wipes all drawing, leaving the background.
  void Clear();
  // The background picture can be set only while auto-redraw is on; it outlasts the switch.
  void SetAutoRedraw(Flag on) { auto_redraw_ = on; }
  void SetBackground(const Picture& picture);

  // Handles every pending event. A handler may pump in its turn.
  void PumpEvents();
  // Hands what has been drawn to the screen. The pump never does, as it runs in the middle of
  // frames.
  void Present();

 private:
  friend class Timer;

  bool HandleNextEvent();
  void Dispatch(const Event& event);
  Timer* FirstTimerDue() const;
  std::optional<int> TimeToNextTimer() const;

  Host& host_;
  Image pixels_;
  Surface background_;
  std::vector<Timer*> timers_;
  bool auto_redraw_ = false;
  bool shown_ = false;
  bool needs_paint_ = false;
};

// Calls its handler from the window's event pump each time that its interval has passed.
// It is a member of its window, and lives as long.
class Timer {
 public:
  Timer(Window& window, int interval_ms, std::function<void()> handler);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  Flag Enabled() const { return enabled_; }
  void SetEnabled(Flag enabled);  // off and on again starts the interval afresh

 private:
  friend class Window;

  void StartInterval() { due_ = host_.Milliseconds() + interval_; }

  Host& host_;
  std::uint64_t interval_;
  std::function<void()> handler_;
  bool enabled_ = false;
  std::uint64_t due_ = 0;
};

// No further event or statement of the program runs, however deeply the pumps are nested.
[[noreturn]] void EndProgram();

}  // namespace toolkit
