#pragma once

#include <SDL.h>

namespace toolkit {

// Keeps one subsystem of SDL running, if it can be started. The last one to go shuts SDL down.
class Subsystem {
 public:
  explicit Subsystem(Uint32 which) : which_(which), started_(SDL_InitSubSystem(which) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (started_) SDL_QuitSubSystem(which_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  bool Started() const { return started_; }

 private:
  Uint32 which_;
  bool started_;
};

}  // namespace toolkit
