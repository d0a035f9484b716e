// The real synthesiser and mixer, rendered into memory.
#include "mixer.hpp"

#include <gtest/gtest.h>

#include "scratch_folder.hpp"
#include "sound_levels.hpp"

namespace tests {
namespace {

using namespace toolkit;

// Tunes must come within 1.5 of this, and effects must rise more than 6 above it.
constexpr double kMusicLoudness = -25;

// Rendering is what moves the mixer's time on, so a second passes by asking for a second of
// samples. The length is cut to whole steps before it is multiplied by the channels, so the buffer
// never ends between two channels.
Samples Listen(Mixer& mixer, double seconds) {
  Samples samples(static_cast<std::size_t>(seconds * kSampleRate) * kAudioChannels);
  mixer.Render(samples);
  return samples;
}

// An organ note that nothing ends, with the sustain pedal down.
std::shared_ptr<Tune> Drone(double seconds) {
  // 0xC0 picks the instrument, 0xB0 with 64 presses the pedal and 0x90 strikes the note. The
  // instrument has to come before the note that is to use it.
  return std::make_shared<Tune>(
      Tune{{{0, 0xC0, 16, 0}, {0, 0xB0, 64, 127}, {0, 0x90, 60, 127}}, seconds});
}

class Mixing : public testing::Test {
 protected:
  Mixer mixer{DefaultSoundFont()};
};

TEST_F(Mixing, StopLeavesNoNoteHanging) {
  mixer.PlayTune(Drone(100));
  EXPECT_GT(Loudness(Listen(mixer, 1)), -45);
  mixer.StopTune();
  EXPECT_FALSE(mixer.TuneIsPlaying());
  // A second for the released note to die away; only the one after it has to be silent.
  Listen(mixer, 1);
  EXPECT_LT(Loudness(Listen(mixer, 1)), -80);
}

TEST_F(Mixing, ATuneEndsOnTimeRingsOutAndPlaysAgainFromItsStart) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    mixer.PlayTune(Drone(1));
    EXPECT_TRUE(mixer.TuneIsPlaying());
    // 0.5 and 0.49 seconds stop just short of the tune's one second, and 0.015 more goes just past
    // it. The last 0.01 must still be heard, as the note fades instead of breaking off.
    Listen(mixer, 0.5);
    EXPECT_GT(Loudness(Listen(mixer, 0.49)), -45);
    EXPECT_TRUE(mixer.TuneIsPlaying());
    Listen(mixer, 0.015);
    EXPECT_FALSE(mixer.TuneIsPlaying());
    EXPECT_GT(Loudness(Listen(mixer, 0.01)), -60);
  }
}

TEST_F(Mixing, ATuneStartsFromCleanChannels) {
  const auto bare_note = std::make_shared<Tune>(Tune{{{0, 0x90, 60, 127}}, 100});
  Mixer fresh(DefaultSoundFont());
  fresh.PlayTune(bare_note);

  // Another instrument, turned down and bent.
  mixer.PlayTune(std::make_shared<Tune>(
      Tune{{{0, 0xC0, 16, 0}, {0, 0xB0, 7, 0}, {0, 0xB0, 11, 0}, {0, 0xE0, 0, 0}}, 100}));
  // Lets the messages take effect. Controllers 7 and 11 are volume and expression, and 0xE0 with
  // two zeros bends the pitch fully down. If the volume stayed at 0, the bare note would be silent
  // here but not on the fresh mixer.
  Listen(mixer, 0.1);
  mixer.PlayTune(bare_note);
  EXPECT_NEAR(Loudness(Listen(mixer, 2)), Loudness(Listen(fresh, 2)), 0.05);
}

TEST_F(Mixing, AnEffectSoundsOverTheMusicAndCutsOffTheOneBefore) {
  // The same music without effects, to compare with. Both mixers must be asked for the same
  // lengths in the same order, or their samples no longer line up.
  Mixer music_alone(DefaultSoundFont());
  music_alone.PlayTune(Drone(100));
  mixer.PlayTune(Drone(100));
  mixer.PlayEffect(Built("DIED.WAV"));
  EXPECT_GT(Loudness(Listen(mixer, 0.1)), Loudness(Listen(music_alone, 0.1)) + 3);
  mixer.PlayEffect(Built("POINTS.WAV"));
  EXPECT_NE(Listen(mixer, 0.2), Listen(music_alone, 0.2));
  // Equal to the last sample: the second effect is over, and nothing of the first goes on beneath
  // it.
  EXPECT_EQ(Listen(mixer, 0.2), Listen(music_alone, 0.2));
}

TEST_F(Mixing, CuttingOffAnEffectDoesNotClick) {
  mixer.PlayEffect(Built("NoBlock.WAV"));
  int last = 0;
  // One step at a time, until the first channel is loud. The 1.5 is cut down to 1, where a plain 1
  // could be rounded to just below it and give no samples at all.
  for (int i = 0; i < kSampleRate && last < 8000; ++i) last = Listen(mixer, 1.5 / kSampleRate)[0];
  ASSERT_GE(last, 8000);
  mixer.PlayEffect(Built("POINTS.WAV"));
  // The old effect has to fade from where it was. A drop straight to zero would be heard as a
  // click.
  EXPECT_GT(Listen(mixer, 0.01)[0], last / 2);
}

TEST_F(Mixing, ABrokenEffectIsSilent) {
  const ScratchFolder scratch;
  const std::string whole = Contents(Built("DIED.WAV"));
  EXPECT_FALSE(mixer.PlayEffect(scratch.Path() / "MISSING.WAV"));
  // Bytes 24 to 27 of a plain WAV header hold the sample rate, low byte first. Writing 1 and 0 to
  // the lower two gives a rate of 1, as the upper two are zero for rates below 65536.
  const std::string one_sample_a_second = std::string(whole).replace(24, 2, {'\1', '\0'});
  for (const std::string& broken : {std::string(), whole.substr(0, 30), whole.substr(0, 20'000),
                                    whole.substr(100), one_sample_a_second}) {
    EXPECT_FALSE(mixer.PlayEffect(scratch.Write("BROKEN.WAV", broken))) << broken.size();
  }
  EXPECT_EQ(Peak(Listen(mixer, 0.1)), 0);
}

TEST(WithoutASoundFont, ATuneIsSilent) {
  Mixer mixer("no such font");
  mixer.PlayTune(Drone(1));
  // The tune makes no sound, but its time still runs out, so a game that waits for its end is not
  // held up.
  EXPECT_EQ(Peak(Listen(mixer, 1.01)), 0);
  EXPECT_FALSE(mixer.TuneIsPlaying());
}

// Tunes and effects each keep to half of full scale, so together they never clip.
TEST_F(Mixing, EveryEffectIsHeardOverTheMusicWithoutAClick) {
  for (const std::string name :
       {"1UP", "RING", "POINTS", "LOSERING", "LVLADV", "NoBlock", "DIED"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(mixer.PlayEffect(Built(name + ".WAV")));
    const Samples sound = Listen(mixer, 1.5);
    constexpr std::size_t kTenthOfASecond = 8820;
    double loudest = -100;
    // The window moves on by a tenth of its length, 882 samples. A short effect is thus judged
    // where it is loudest, not averaged with the silence around it.
    for (std::size_t i = 0; i + kTenthOfASecond <= sound.size(); i += kTenthOfASecond / 10) {
      loudest = std::max(loudest, Loudness(std::span(sound).subspan(i, kTenthOfASecond)));
    }
    EXPECT_GT(loudest, kMusicLoudness + 6);
    EXPECT_LT(Peak(sound), 0.5);
    // Searched from the back, past the silence after the effect. A large first or last sample
    // would be a jump from or to zero, which clicks.
    const auto last = std::find_if(sound.rbegin(), sound.rend(), [](int s) { return s != 0; });
    EXPECT_LT(std::abs(sound.front()) + std::abs(*last), 100);
    EXPECT_EQ(sound.back(), 0);
  }
}

class EveryTune : public Mixing, public testing::WithParamInterface<std::string> {};

TEST_P(EveryTune, IsAsLoudAsTheOthersAndLoopsWithoutAHole) {
  const std::string file = Contents(Built(GetParam() + ".MID"));
  const Tune tune = ReadTune(std::vector<std::uint8_t>(file.begin(), file.end())).value_or(Tune{});
  const bool loops = GetParam() != "GAMEOVER";
  ASSERT_GE(tune.seconds, loops ? 30 : 6);
  ASSERT_LE(tune.seconds, loops ? 60 : 10);

  mixer.PlayTune(std::make_shared<Tune>(tune));
  const Samples sound = Listen(mixer, tune.seconds);
  EXPECT_NEAR(Loudness(sound), kMusicLoudness, 1.5);
  EXPECT_LT(Peak(sound), 0.5);
  // A tune that repeats needs sound at both ends, or each round would bring a gap. Its last
  // message must come within 2 ms of the end, and its first and last stretch of 8820 samples must
  // not be much quieter than the whole.
  if (loops) {
    EXPECT_NEAR(tune.messages.back().seconds, tune.seconds, 0.002)
        << "silence follows the last bar";
    EXPECT_GT(Loudness(std::span(sound).first(8820)), kMusicLoudness - 10);
    EXPECT_GT(Loudness(std::span(sound).last(8820)), kMusicLoudness - 20);
  }
}

// Twelve tracks serve thirteen levels, since level 13 plays TRKH again.
INSTANTIATE_TEST_SUITE_P(Music, EveryTune,
                         testing::Values("TRKA", "TRKB", "TRKC", "TRKD", "TRKE", "TRKF", "TRKG",
                                         "TRKH", "TRKI", "TRKJ", "TRKK", "TRKL", "VEVAREVE",
                                         "GAMEOVER"));

}  // namespace
}  // namespace tests
