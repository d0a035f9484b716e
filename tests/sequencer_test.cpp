/*
 * Checks how MIDI files are read and how command strings play them. A small tune built byte by
 * byte goes straight to ReadTune in the first tests, whole, cut short or garbled. The later ones
 * write it to a scratch folder, make that the host's program folder and drive it through
 * mciSendStringA. Time passes there by adding to the host's clock, so nothing has to wait.
 */
#include <gtest/gtest.h>

#include "fake_host.hpp"
#include "modModule.hpp"
#include "scratch_folder.hpp"

namespace tests {
namespace {

using namespace std::string_literals;

// Two tracks at 100 ticks a beat. The tempo doubles after one beat; the notes use running status.
std::string SmallTune() {
  // The tempo event sets 0x03D090 = 250000 microseconds a beat, half of the format's default. The
  // delay \x81\x48 is 1 * 128 + 72 = 200 ticks. The suffix s keeps the zero bytes, at the first of
  // which a plain literal would end.
  return "MThd\0\0\0\6\0\1\0\2\0\x64"
         "MTrk\0\0\0\x0B"
         "\x64\xFF\x51\3\x03\xD0\x90"
         "\0\xFF\x2F\0"
         "MTrk\0\0\0\x14"
         "\0\xC0\5"
         "\0\xF0\2\1\xF7"
         "\0\x90\x3C\x40"
         "\x81\x48\x3C\0"
         "\x64\xFF\x2F\0"s;
}

std::optional<Tune> Read(const std::string& bytes) {
  return ReadTune(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST(MidiFile, IsTimedByItsTempoChanges) {
  // The note ends at tick 200: one beat of 0.5 seconds and one of 0.25 make 0.75. The track ends
  // 100 ticks later, at 1.0.
  const Tune tune = Read(SmallTune()).value_or(Tune{});
  ASSERT_EQ(tune.messages.size(), 3);
  const Tune::Message& last = tune.messages.back();
  EXPECT_EQ(std::tuple(last.seconds, last.status, last.first, last.second),
            std::tuple(0.75, 0x90, 0x3C, 0));
  EXPECT_EQ(tune.seconds, 1.0);
}

TEST(MidiFile, IsRefusedWhenCutShortAndHarmlessWhenGarbled) {
  const std::string whole = SmallTune();
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_FALSE(Read(whole.substr(0, i))) << i;
    for (const char byte : {'\0', '\x7F', '\x80', '\xF1', '\xFF'}) {
      std::string garbled = whole;
      garbled[i] = byte;
      // A garbled file may be read or refused, but a damaged delay or tempo must not yield an
      // absurd length.
      EXPECT_LT(Read(garbled).value_or(Tune{}).seconds, 1e9) << i;
    }
  }
}

class Sequencer : public testing::Test, protected FakeMachine {
 protected:
  static bool Open(const std::string& file, const std::string& alias) {
    return mciSendStringA("OPEN \"" + modModule::FullAppPath(file) + "\" TYPE SEQUENCER ALIAS " +
                          alias) == 0;
  }

  static std::string Mode(const std::string& alias) {
    // The filler survives when the command gives no reply, which tells an alias that is not open
    // from a stopped one.
    std::array<char, 16> reply{"untouched"};
    mciSendStringA("STATUS " + alias + " MODE", reply.data(), reply.size());
    return reply.data();
  }

  ScratchFolder scratch;
};

TEST_F(Sequencer, PlaysUntilTheTuneEndsOrIsStopped) {
  host.folder = scratch.Write("A.MID", SmallTune()).parent_path().string();
  ASSERT_TRUE(Open("A.MID", "A") && Open("A.MID", "B"));
  EXPECT_FALSE(Open("MISSING.MID", "C"));

  mciSendStringA("PLAY A FROM 0");
  EXPECT_NE(mciSendStringA("PLAY C FROM 0"), 0);
  host.now += 999;
  EXPECT_EQ((Texts{Mode("A"), Mode("B"), Mode("C")}), (Texts{"playing", "stopped", "untouched"}));
  host.now += 1;
  EXPECT_EQ(Mode("A"), "stopped");

  mciSendStringA("PLAY B FROM 0");
  mciSendStringA("STOP ALL");
  EXPECT_EQ(Mode("B"), "stopped");
  mciSendStringA("CLOSE ALL");
  EXPECT_EQ(Mode("B"), "untouched");
}

TEST_F(Sequencer, WorksFromAFolderOfAnyName) {
  for (const std::string name :
       {"two words", "say \"ALIAS\"", "x\" TYPE SEQUENCER ALIAS EVIL ", "back\\slash\\", "Größe"}) {
    SCOPED_TRACE(name);
    scratch.Write(name + "/A.WAV", "");
    host.folder = scratch.Write(name + "/A.MID", SmallTune()).parent_path().string() + '/';
    EXPECT_TRUE(Open("A.MID", "A"));
    EXPECT_EQ(Mode("A"), "stopped");
    modModule::PlayWave("A.WAV");
    EXPECT_EQ(std::exchange(speaker.effects, {}), Texts{"A.WAV"});
    // Frees the alias, which the next round opens again.
    mciSendStringA("CLOSE ALL");
  }
}

}  // namespace
}  // namespace tests
