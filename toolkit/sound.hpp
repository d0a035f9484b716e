// Music by MCI command strings, and sound effects. Paths are UTF-8, with a backslash before the
// file's name on every system.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host.hpp"
#include "tune.hpp"

namespace toolkit {

// Understands these commands, and answers 0 when one has succeeded:
//   OPEN "path" TYPE SEQUENCER ALIAS name     PLAY name FROM 0     STATUS name MODE
//   STOP ALL                                  CLOSE ALL
// A command that fails leaves the reply buffer as it was.
int mciSendStringA(const std::string& command, char* reply = nullptr, std::size_t reply_length = 0);

constexpr unsigned SND_ASYNC = 1;
constexpr unsigned SND_NODEFAULT = 2;

// Starts a WAV file and returns at once. Both flags are required: nothing here waits for a sound,
// and there is no default one.
bool sndPlaySoundA(const std::string& path, unsigned flags);

// The open sequencer devices. They share one speaker, so one of them plays at a time.
class Sequencers {
 public:
  explicit Sequencers(Speaker& speaker) : speaker_(speaker) {}
  virtual ~Sequencers() = default;

  // The command's reply, often empty; nothing when it fails.
  virtual std::optional<std::string> Obey(std::string_view command);

 private:
  bool Open(std::string_view arguments);

  Speaker& speaker_;
  std::map<std::string, std::shared_ptr<const Tune>, std::less<>> devices_;
  std::string last_played_;
};

}  // namespace toolkit
