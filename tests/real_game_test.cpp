// The finished program, in a real window, with a real pointer and its sound recorded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "desktop.hpp"
#include "fake_host.hpp"
#include "scenes.hpp"
#include "sound_levels.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

class RealGame : public testing::Test {
 protected:
  // Runs the program through env, which clears the environment and moves to the scratch folder.
  // The game therefore sees just the variables given here, and a relative file name such as
  // "sound" lands among the test's files.
  Process Start(Texts settings, const fs::path& program = Built("gorvo-tumbrix")) const {
    // With no session bus named, SDL would try to start one.
    settings.insert(settings.begin(), {"env", "-i", "-C", scratch.Path().string(),
                                       "DBUS_SESSION_BUS_ADDRESS=disabled:"});
    // The first argument that is no option and has no equals sign is env's command, so the program
    // goes last.
    settings.push_back(program.string());
    return {settings, scratch.Path() / "log"};
  }

  Texts RecordingOn(const Desktop& desktop) const {
    return {"DISPLAY=" + desktop.Name(), "SDL_AUDIODRIVER=disk",
            "SDL_DISKAUDIOFILE=" + (scratch.Path() / "sound").string()};
  }

  // Reads the file as 16-bit samples. An odd last byte, as a file still being written may have, is
  // dropped: 5 bytes give 2 samples.
  Samples Recording() const {
    const std::string bytes = Contents(scratch.Path() / "sound");
    Samples samples(bytes.size() / 2);
    // An empty vector may hand out a null pointer, which memcpy must not be given even for no
    // bytes.
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

  std::string Log() const { return Contents(scratch.Path() / "log"); }

  ScratchFolder scratch;
  FakeMachine for_the_held_pictures;
};

TEST_F(RealGame, PlaysToTheGameOverAndCloses) {
  Desktop desktop;
  desktop.PointAt(0, 0);
  Process game = Start(RecordingOn(desktop));
  ASSERT_TRUE(desktop.AwaitWindow()) << Log();
  // The frame's middle is 240 + 160 = 400 across and 188 + 112 = 300 down, the centre of an 800 by
  // 600 screen.
  constexpr Desktop::Frame kCentred{240, 188, 320, 224, false};
  EXPECT_EQ(desktop.WindowFrame(), kCentred);
  EXPECT_TRUE(desktop.HasIcon());
  EXPECT_TRUE(desktop.PointerShows());

  // Out there the paddle misses every ball.
  desktop.PointAt(kCentred.left + 280, kCentred.top + 100);
  EXPECT_TRUE(
      Eventually([&] { return Shows(desktop.Screenshot(), Opaque("picPaddle"), 248, 208); }));
  EXPECT_TRUE(Eventually([&] { return !desktop.PointerShows(); }));
  EXPECT_TRUE(Eventually([&] { return desktop.Caption() != "Gorvo Tumbrix"; }));
  EXPECT_THAT(desktop.Caption(), testing::MatchesRegex("Gorvo Tumbrix - [0-9]+ [0-9]+"));

  // Chance is not scripted in this run, so the dead figure may lie at either of two places.
  const std::array endings{GameOverScene(1, 0, 93, 248), GameOverScene(1, 0, 193, 248)};
  const auto game_is_over = [&] {
    const Image screen = desktop.Screenshot();
    return endings[0].IsOn(screen) || endings[1].IsOn(screen);
  };
  ASSERT_TRUE(Eventually(game_is_over));
  EXPECT_TRUE(Eventually([&] { return game.Sleeps(); }));
  desktop.Cover();
  // Proves that the cover hides the ending, so that the match after uncovering means the picture
  // has come back.
  EXPECT_FALSE(game_is_over());
  desktop.Uncover();
  EXPECT_TRUE(Eventually(game_is_over));

  desktop.CloseWindow();
  EXPECT_EQ(game.ExitStatus(), 0) << Log();
  // Full scale is 0 decibels, so -30 is a thousandth of its power. Silence gives minus infinity
  // and an empty recording gives NaN, and both fail here.
  EXPECT_GT(Loudness(Recording()), -30);
  EXPECT_LT(Peak(Recording()), 0.999);
}

TEST_F(RealGame, SoundsItsMusicOrItsEffectsAloneFromAnOddFolderUntilCtrlC) {
  for (const std::string only : {"TRKA.MID", "DIED.WAV"}) {
    SCOPED_TRACE(only);
    const fs::path folder = scratch.Path() / ("my \"ALIAS\" größe " + only);
    fs::create_directories(folder);
    fs::copy(Built("gorvo-tumbrix"), folder);
    fs::copy(Built(only), folder);
    // Otherwise the second round could pass on the recording of the first.
    fs::remove(scratch.Path() / "sound");

    Desktop desktop;
    desktop.PointAt(0, 0);
    Process game = Start(RecordingOn(desktop), folder / "gorvo-tumbrix");
    EXPECT_TRUE(Eventually([&] { return Peak(Recording()) > 0.1; }));
    // A status of 0 means that the game ends in order on the interrupt instead of being killed by
    // it.
    game.Interrupt();
    EXPECT_EQ(game.ExitStatus(), 0) << Log();
  }
}

// A raw recording is the same at any rate. ALSA can record to a WAV file, whose header tells.
TEST_F(RealGame, OpensTheAudioDeviceInTheFormatOfItsSound) {
  Desktop desktop;
  const Process game =
      Start({"DISPLAY=" + desktop.Name(), "SDL_AUDIODRIVER=alsa", "AUDIODEV=file:sound,wav"});
  // Laid over the first 32 bytes of a WAV file: the channels stand at byte 22, the rate at 24 and
  // the bytes a second at 28. The order and sizes of the members leave no padding between them.
  struct {
    std::array<char, 22> opening;
    std::uint16_t channels;
    std::uint32_t rate, bytes_a_second;
  } header{};
  ASSERT_TRUE(Eventually([&] {
    std::ifstream sound(scratch.Path() / "sound", std::ios::binary);
    return sound.read(reinterpret_cast<char*>(&header), sizeof header).good();
  })) << Log();
  EXPECT_EQ(header.channels, 2);
  EXPECT_EQ(header.rate, 44100);
  EXPECT_EQ(header.bytes_a_second, 44100 * 2 * 2);
}

TEST_F(RealGame, PlaysWithoutAnAudioDevice) {
  Desktop desktop;
  Process game = Start({"DISPLAY=" + desktop.Name(), "SDL_AUDIODRIVER=none"});
  ASSERT_TRUE(desktop.AwaitWindow()) << Log();
  EXPECT_TRUE(Eventually([&] { return desktop.Caption() != "Gorvo Tumbrix"; }));
  desktop.CloseWindow();
  EXPECT_EQ(game.ExitStatus(), 0) << Log();
}

TEST_F(RealGame, SaysSoWhenThereIsNoDisplay) {
  // With no settings the cleared environment has no DISPLAY. The log is compared whole, so any
  // further output fails the test too.
  Process game = Start({});
  EXPECT_EQ(game.ExitStatus(), 1);
  EXPECT_EQ(Log(), "gorvo-tumbrix: there is no display to open a window on\n");
}

}  // namespace
}  // namespace tests
