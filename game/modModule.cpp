/*
 * Holds the shared flags, plays waves from the program's folder, silently skipping missing ones,
 * and supplies random numbers and padded digits.
 */
#include "modModule.hpp"

#include "application.hpp"
#include "sound.hpp"

namespace modModule {

toolkit::Flag Paused;
toolkit::Flag Quit;

std::string FullAppPath(std::string_view FileName) {
  std::string path = toolkit::ProgramFolder();
  if (!path.ends_with('\\')) path += '\\';
  return path.append(FileName);
}

void PlayWave(std::string_view FileName) {
  toolkit::sndPlaySoundA(FullAppPath(FileName), toolkit::SND_ASYNC | toolkit::SND_NODEFAULT);
}

int RandomBelow(int bound) { return static_cast<int>(double{toolkit::RandomFraction()} * bound); }

std::string ZeroPad(std::string_view Text, std::int32_t Length) {
  // "57" at length 3 grows to "00057" and loses two characters: "057". "1234" is cut to "234".
  return std::string(static_cast<std::size_t>(Length), '0').append(Text).substr(Text.size());
}

}  // namespace modModule
