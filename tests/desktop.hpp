// A real X server without a monitor, real processes on it, and a pair of eyes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image.hpp"
#include "scratch_folder.hpp"

namespace tests {

// Tries again and again. The limit is only there to end a test that has failed.
bool Eventually(const std::function<bool()>& condition);

// A program that runs until it ends or this goes. Its output and its errors go to the log.
class Process {
 public:
  Process(std::vector<std::string> command, const std::filesystem::path& log);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Interrupt() const;
  // Watches its main thread for half a second: true if that slept and used no processor time.
  bool Sleeps() const;
  // Waits for the end. Nothing if the program was killed, or does not end.
  std::optional<int> ExitStatus();

 private:
  pid_t id_ = 0;
  std::optional<int> wait_status_;
};

class Desktop {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  Desktop();
  ~Desktop();

  const std::string& Name() const { return name_; }
  void PointAt(int x, int y) const;
  bool PointerShows() const;

  // The rest is about the one window that shows on the desktop.
  bool AwaitWindow();
  struct Frame {
    int left, top, width, height;
    bool resizable;
    bool operator==(const Frame&) const = default;
  };
  Frame WindowFrame() const;
  std::string Caption() const;
  bool HasIcon() const;
  toolkit::Image Screenshot() const;
  void Cover();
  void Uncover();
  void CloseWindow();  // as its close button does

 private:
  struct Connection;

  ScratchFolder scratch_;
  Process server_;
  std::string name_;
  std::unique_ptr<Connection> x_;
};

}  // namespace tests
