// Every track is opened once. From then on a poll starts the one that ought to be playing whenever
// it is not, which both loops a track and changes it.
#include <algorithm>
#include <cctype>

#include "frmTumbrix.hpp"

namespace game {
namespace {

// Ids in the string table; a level's or a track's number is added.
constexpr int kLevelTrackId = 99;
constexpr int kTrackListId = 300;  // by itself, the number of tracks

constexpr std::size_t kReplyLength = 255;

void OpenTrack(const std::string& name) {
  mciSendStringA("OPEN \"" + FullAppPath(name + ".MID") + "\" TYPE SEQUENCER ALIAS " + name);
}

// In capitals, without blanks around it. Empty for a track that could not be opened.
std::string ModeOf(const std::string& alias) {
  std::string reply(kReplyLength, ' ');
  mciSendStringA("STATUS " + alias + " MODE", reply.data(), reply.size());
  reply.resize(std::min(reply.find('\0'), reply.size()));
  reply.erase(reply.find_last_not_of(' ') + 1);
  reply.erase(0, reply.find_first_not_of(' '));
  for (char& letter : reply) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  return reply;
}

}  // namespace

void frmTumbrix::OpenMusicDevices() {
  const int count = TextToInteger(TableString(kTrackListId));
  for (int i = 1; i <= count; ++i) OpenTrack(TableString(kTrackListId + i));
  OpenTrack("GAMEOVER");
}

void frmTumbrix::CheckMusicPlaying() {
  const std::string alias = CurrentTrack();
  if (ModeOf(alias) != "STOPPED") return;
  StopMusic();
  PlayTrack(alias);
}

std::string frmTumbrix::CurrentTrack() const {
  return SuperMode ? "VEVAREVE" : TableString(kLevelTrackId + Level);
}

void frmTumbrix::PlayTrack(const std::string& alias) {
  mciSendStringA("PLAY " + alias + " FROM 0");
}

void frmTumbrix::StopMusic() { mciSendStringA("STOP ALL"); }

}  // namespace game
