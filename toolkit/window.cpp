#include "window.hpp"

#include <algorithm>
#include <utility>

#include "application.hpp"

namespace toolkit {
namespace {

// Thrown up to Window::Run, so that everything is closed in order on the way out.
struct ProgramEnded {};

}  // namespace

void EndProgram() { throw ProgramEnded{}; }

Window::Window(const WindowDesign& design)
    : host_(Application::Current().host),
      pixels_(design.width, design.height),
      background_(design.width, design.height) {
  host_.OpenWindow(design);
}

void Window::Run() {
  try {
    WindowLoad();
    for (;;) {
      PumpEvents();
      Present();
      host_.WaitForEvent(TimeToNextTimer());
    }
  } catch (const ProgramEnded&) {
    // The one way out.
  }
}

void Window::Show() {
  shown_ = true;
  needs_paint_ = true;
  host_.ShowWindow();
}

void Window::Clear() { pixels_ = background_.Context(); }

void Window::SetBackground(const Picture& picture) {
  if (!auto_redraw_) throw Error("a background needs auto-redraw");
  background_.SetPicture(picture);
  needs_paint_ = true;
}

void Window::Present() {
  // With a paint still to come the pixels are no whole picture.
  if (shown_ && !needs_paint_) host_.Present(pixels_);
}

void Window::PumpEvents() {
  while (HandleNextEvent()) {
  }
}

// Each event is taken off the books before its handler runs, which is what lets handlers pump.
bool Window::HandleNextEvent() {
  if (const std::optional<Event> event = host_.PollEvent()) {
    Dispatch(*event);
    return true;
  }
  if (shown_ && needs_paint_) {
    needs_paint_ = false;
    Clear();
    WindowPaint();
    return true;
  }
  if (Timer* timer = FirstTimerDue(); timer != nullptr && timer->due_ <= host_.Milliseconds()) {
    timer->StartInterval();  // from now, so that missed ticks do not pile up
    timer->handler_();
    return true;
  }
  return false;
}

void Window::Dispatch(const Event& event) {
  switch (event.kind) {
    case Event::Kind::MouseMove:
      WindowMouseMove(event.buttons, event.shift_keys, event.x, event.y);
      break;
    case Event::Kind::Uncovered: needs_paint_ = true; break;
    case Event::Kind::Close: {
      Flag cancel;
      WindowUnload(cancel);
      if (!cancel) EndProgram();
      break;
    }
  }
}

Timer* Window::FirstTimerDue() const {
  Timer* first = nullptr;
  for (Timer* timer : timers_) {
    if (timer->enabled_ && (first == nullptr || timer->due_ < first->due_)) first = timer;
  }
  return first;
}

std::optional<int> Window::TimeToNextTimer() const {
  const Timer* timer = FirstTimerDue();
  if (timer == nullptr) return std::nullopt;
  return static_cast<int>(timer->due_ - std::min(timer->due_, host_.Milliseconds()));
}

Timer::Timer(Window& window, int interval_ms, std::function<void()> handler)
    : host_(window.host_),
      interval_(static_cast<std::uint64_t>(interval_ms)),
      handler_(std::move(handler)) {
  window.timers_.push_back(this);
}

void Timer::SetEnabled(Flag enabled) {
  if (enabled && !enabled_) StartInterval();
  enabled_ = enabled;
}

}  // namespace toolkit
