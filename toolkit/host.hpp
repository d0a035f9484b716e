// The little that the toolkit needs from outside: a clock, a screen, input and a speaker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "image.hpp"
#include "tune.hpp"

namespace toolkit {

// A window of this size that cannot be resized, in the middle of the screen.
struct WindowDesign {
  std::string caption;
  int width;
  int height;
  Image icon;
  Image pointer;
};

struct Event {
  enum class Kind { MouseMove, Uncovered, Close };

  Kind kind;
  // Of a mouse move: the buttons and the shift keys held, 0 for none, and where the pointer is.
  int buttons = 0;
  int shift_keys = 0;
  float x = 0;
  float y = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;

  // One tune and one effect sound at a time; each takes the place of the one before.
  virtual void PlayTune(std::shared_ptr<const Tune> tune) = 0;
  virtual void StopTune() = 0;
  virtual bool TuneIsPlaying() = 0;
  // False, and no sound, unless the file is a whole WAV file.
  virtual bool PlayEffect(const std::filesystem::path& file) = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual std::uint64_t Milliseconds() = 0;  // never goes back
  virtual std::string ProgramFolder() = 0;   // UTF-8

  virtual void OpenWindow(const WindowDesign& design) = 0;  // hidden at first
  virtual void ShowWindow() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void Present(const Image& pixels) = 0;

  virtual std::optional<Event> PollEvent() = 0;
  // Sleeps until there is an event to poll, or at most so many milliseconds.
  virtual void WaitForEvent(std::optional<int> timeout) = 0;
};

}  // namespace toolkit
