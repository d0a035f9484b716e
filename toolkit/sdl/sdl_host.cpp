/*
 * Puts SDL's window, events and clock behind the Host interface. OpenSdlHost sets the driver hint
 * before the constructor starts video, and OpenWindow must come before the calls that use the
 * window. Images reach SDL as temporary surfaces over their own pixels, and events pass through
 * Translate, which drops those the toolkit has no use for.
 */
#include "sdl_host.hpp"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <string_view>

#include "owned.hpp"
#include "subsystem.hpp"

namespace toolkit {
namespace {

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// The same pixels, as SDL sees them. It only reads from such a surface.
OwnedSurface ViewOf(const Image& image, SDL_PixelFormatEnum format) {
  constexpr int kPixelSize = sizeof(Colour);
  // The surface borrows the pixels and does not free them, so the image must outlive it. The row
  // length is given in bytes: 640 pixels make 2560.
  return OwnedSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(image.Row(0)),
                                                         image.Width(), image.Height(), 32,
                                                         image.Width() * kPixelSize, format));
}

std::optional<Event> Translate(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return Event{Event::Kind::Close};  // Ctrl-C too
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
    return Event{Event::Kind::Uncovered};
  }
  if (event.type == SDL_MOUSEMOTION) {
    // The state is SDL's mask of the buttons held during the move. Of the modifiers just Shift,
    // Ctrl and Alt are kept, so Caps Lock and Num Lock do not show.
    return Event{Event::Kind::MouseMove, static_cast<int>(event.motion.state),
                 SDL_GetModState() & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT),
                 static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
  }
  return std::nullopt;
}

// Members are destroyed in reverse order, so the window and the cursor go while video_ still keeps
// SDL running. Keep video_ first.
class SdlHost final : public Host {
 public:
  SdlHost();

  std::uint64_t Milliseconds() override;
  std::string ProgramFolder() override { return folder_; }

  void OpenWindow(const WindowDesign& design) override;
  void ShowWindow() override { SDL_ShowWindow(window_.get()); }
  void SetCaption(const std::string& caption) override {
    SDL_SetWindowTitle(window_.get(), caption.c_str());
  }
  void Present(const Image& pixels) override;

  std::optional<Event> PollEvent() override;
  // Given no place to put the event, SDL leaves it in the queue for PollEvent. A timeout of -1
  // waits without limit.
  void WaitForEvent(std::optional<int> timeout) override {
    SDL_WaitEventTimeout(nullptr, timeout.value_or(-1));
  }

 private:
  Subsystem video_{SDL_INIT_VIDEO};
  std::string folder_ = ".";
  Owned<SDL_Cursor, SDL_FreeCursor> pointer_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
};

SdlHost::SdlHost() {
  // Without a display SDL falls back on a driver that draws into nothing.
  const std::string_view driver = video_.Started() ? SDL_GetCurrentVideoDriver() : "offscreen";
  // Throwing here still destroys video_, which shuts its subsystem down again.
  if (driver == "offscreen") throw std::runtime_error("there is no display to open a window on");

  // Left alone, SDL sends even a plain surface through OpenGL, at four times the memory.
  if (driver == "x11" || driver == "windows") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Where SDL shows the surface through a renderer, Present then need not wait for the screen's
  // refresh.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // By default SDL asks X11 window managers to bypass their compositor, which can disturb the rest
  // of the desktop.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL holds the screen saver off unless told otherwise.
  SDL_EnableScreenSaver();

  // SDL's path ends with a separator, and the "." that remains when it finds none does not.
  if (const Owned<char, SDL_free> folder{SDL_GetBasePath()}) folder_ = folder.get();
}

std::uint64_t SdlHost::Milliseconds() {
  // This clock never runs backwards, but its starting point is arbitrary: use differences between
  // two readings.
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::floor<std::chrono::milliseconds>(now).count());
}

void SdlHost::OpenWindow(const WindowDesign& design) {
  window_.reset(SDL_CreateWindow(design.caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, design.width, design.height,
                                 SDL_WINDOW_HIDDEN));
  // The surface is fetched now so that a failure shows here and not at the first Present.
  if (!window_ || SDL_GetWindowSurface(window_.get()) == nullptr) {
    throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
  }
  // The ARGB format makes SDL read the top byte as opacity. SDL copies the pixels for the icon and
  // the cursor, so both views may go at the end of their statements.
  SDL_SetWindowIcon(window_.get(), ViewOf(design.icon, SDL_PIXELFORMAT_ARGB8888).get());
  pointer_.reset(
      SDL_CreateColorCursor(ViewOf(design.pointer, SDL_PIXELFORMAT_ARGB8888).get(), 0, 0));
  SDL_SetCursor(pointer_.get());
}

void SdlHost::Present(const Image& pixels) {
  // The top byte is ignored here. The window's surface is fetched anew each time because SDL
  // invalidates it when the window changes size.
  SDL_BlitSurface(ViewOf(pixels, SDL_PIXELFORMAT_XRGB8888).get(), nullptr,
                  SDL_GetWindowSurface(window_.get()), nullptr);
  SDL_UpdateWindowSurface(window_.get());
}

std::optional<Event> SdlHost::PollEvent() {
  // Unwanted events are skipped within the loop, so an empty answer means that the queue has run
  // dry.
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (const std::optional<Event> ours = Translate(event)) return ours;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Host> OpenSdlHost() {
  // Asked where it cannot be running, Wayland complains on the terminal; so it is not asked.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,windows,cocoa");
  }
  return std::make_unique<SdlHost>();
}

}  // namespace toolkit
