#include "sound.hpp"

#include <algorithm>
#include <fstream>
#include <vector>

#include "application.hpp"

namespace toolkit {
namespace {

// Only the last backslash parts folder from file: elsewhere it may belong to a folder's name.
std::filesystem::path NativePath(std::string_view path) {
  std::u8string text(path.begin(), path.end());
  if (const std::size_t join = text.rfind('\\'); join != std::u8string::npos) text[join] = '/';
  return text;
}

// Empty when the file cannot be read.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::vector<std::uint8_t> bytes(error ? 0 : size);
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) bytes.clear();
  return bytes;
}

// What stands between the two, if the text begins and ends so.
std::optional<std::string_view> Between(std::string_view before, std::string_view text,
                                        std::string_view after) {
  if (!text.starts_with(before)) return std::nullopt;
  text.remove_prefix(before.size());
  if (!text.ends_with(after)) return std::nullopt;
  text.remove_suffix(after.size());
  return text;
}

}  // namespace

int mciSendStringA(const std::string& command, char* reply, std::size_t reply_length) {
  const std::optional<std::string> answer = Application::Current().sequencers.Obey(command);
  if (!answer) return 1;
  if (reply_length > 0) reply[answer->copy(reply, reply_length - 1)] = '\0';
  return 0;
}

bool sndPlaySoundA(const std::string& path, unsigned flags) {
  return flags == (SND_ASYNC | SND_NODEFAULT) &&
         Application::Current().speaker.PlayEffect(NativePath(path));
}

std::optional<std::string> Sequencers::Obey(std::string_view command) {
  if (const auto alias = Between("STATUS ", command, " MODE"); alias && devices_.contains(*alias)) {
    return *alias == last_played_ && speaker_.TuneIsPlaying() ? "playing" : "stopped";
  }
  if (const auto alias = Between("PLAY ", command, " FROM 0"); alias && devices_.contains(*alias)) {
    last_played_ = *alias;
    speaker_.PlayTune(devices_.at(last_played_));
    return "";
  }
  if (command == "STOP ALL" || command == "CLOSE ALL") {
    speaker_.StopTune();
    if (command == "CLOSE ALL") devices_.clear();
    return "";
  }
  if (const auto arguments = Between("OPEN \"", command, ""); arguments && Open(*arguments)) {
    return "";
  }
  return std::nullopt;
}

bool Sequencers::Open(std::string_view arguments) {
  // The path reaches to the last quote, so nothing in a folder's name is ever taken for a keyword.
  const std::size_t quote = arguments.rfind('"');
  if (quote == std::string_view::npos) return false;
  const auto alias = Between("\" TYPE SEQUENCER ALIAS ", arguments.substr(quote), "");
  if (!alias) return false;
  std::optional<Tune> tune = ReadTune(ReadFile(NativePath(arguments.substr(0, quote))));
  return tune && devices_.emplace(*alias, std::make_shared<const Tune>(std::move(*tune))).second;
}

}  // namespace toolkit
