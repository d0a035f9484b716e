/*
 * Builds the host, the speaker and what rests on them, then runs the game window inside that
 * application. An exception that escapes becomes a message and exit code 1.
 */
#include <exception>
#include <iostream>

#include "frmTumbrix.hpp"
#include "held_resources.hpp"
#include "sdl_host.hpp"
#include "sdl_speaker.hpp"

int main() {
  try {
    const auto host = toolkit::OpenSdlHost();
    const auto speaker = toolkit::OpenSdlSpeaker();
    toolkit::Sequencers sequencers(*speaker);
    toolkit::RandomSource random;
    const toolkit::Application application({kHeldResources, *host, *speaker, sequencers, random});
    game::frmTumbrix().Run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "gorvo-tumbrix: " << error.what() << '\n';
    return 1;
  }
}
