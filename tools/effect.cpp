#include "effect.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace tools {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPitch = 15000;  // partials above this are left out, so none can alias
constexpr double kEdge = 0.002;          // the shortest rise that does not click, in seconds

using Samples = std::vector<double>;

struct Partial {
  double ratio;  // to the voice's pitch
  double level;
};

struct Voice {
  std::vector<Partial> partials;  // none: the voice is noise
  double start, length, pitch, level, last_pitch, fade, wobble_rate, wobble_depth;
};

std::vector<Partial> PartialsOf(const Line& line) {
  const std::string& kind = line.Word(0);
  if (kind == "round") return {{1, 1}, {2, 0.2}, {3, 0.08}};
  if (kind == "reed") return {{1, 1}, {2, 0.35}, {3, 0.6}, {4, 0.2}, {5, 0.3}, {7, 0.14}};
  // The modes of a struck ring; the doubled lowest one beats, as no washer is perfectly round.
  if (kind == "steel") return {{1, 1}, {1.007, 0.35}, {2.83, 0.55}, {5.42, 0.3}};
  if (kind == "copper") return {{1, 1}, {1.51, 0.6}, {2.14, 0.55}, {2.92, 0.35}, {4.33, 0.25}};
  if (kind == "noise") return {};
  line.Fail("unknown voice '" + kind + "'");
}

double Within(const Line& line, const std::string& name, double value, int least, int most) {
  if (value < least || value > most) {
    line.Fail(name + " must be from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return value;
}

Voice ReadVoice(const Line& line) {
  line.ExpectWords(5);
  line.ExpectSettings({"to", "fade", "wobble"});
  const std::vector<double> wobble = line.Values("wobble", {0, 0});
  return {
      .partials = PartialsOf(line),
      .start = Within(line, "the start", line.Number(1), 0, 2000) / 1000,
      .length = Within(line, "the length", line.Number(2), 5, 2000) / 1000,
      .pitch = Within(line, "the pitch", line.Number(3), 40, 8000),
      .level = Within(line, "the level", line.Number(4), 1, 100),
      .last_pitch = Within(line, "'to'", line.Values("to", {line.Number(3)})[0], 40, 8000),
      .fade = Within(line, "'fade'", line.Values("fade", {24})[0], 0, 96),
      .wobble_rate = Within(line, "the wobble's rate", wobble[0], 0, 100),
      .wobble_depth = Within(line, "the wobble's depth", wobble[1], 0, 12),
  };
}

double PitchAt(const Voice& voice, double time) {
  const double glide = std::pow(voice.last_pitch / voice.pitch, time / voice.length);
  const double semitones = voice.wobble_depth * std::sin(kTurn * voice.wobble_rate * time);
  return voice.pitch * glide * std::exp2(semitones / 12);
}

// Rises from silence at once and returns to it over the last quarter of the voice.
double GateAt(const Voice& voice, double time) {
  return std::min({1.0, time / kEdge, 4 * (1 - time / voice.length)});
}

// Higher partials die sooner, as those of anything struck do.
double ToneAt(const Voice& voice, double pitch, double phase, double decay) {
  double sum = 0;
  for (const auto& [ratio, level] : voice.partials) {
    if (pitch * ratio > kHighestPitch) continue;
    sum += level * std::pow(decay, std::sqrt(ratio)) * std::sin(phase * ratio);
  }
  return sum;
}

// A band of noise around a pitch. The generator is our own so that every build sounds the same.
class Noise {
 public:
  double Next(double pitch) {
    seed_ = seed_ * 1664525U + 1013904223U;
    const double white = seed_ / 2147483648.0 - 1;
    const double step = std::min(1.0, kTurn * pitch / kSampleRate);
    low_ += step * band_;
    band_ += step * (white - low_ - 0.6 * band_);
    return band_ / std::sqrt(step) / 2;  // a narrow band is as loud as a wide one
  }

 private:
  std::uint32_t seed_ = 1;
  double low_ = 0;
  double band_ = 0;
};

void Mix(const Voice& voice, Samples& samples) {
  const auto first = static_cast<std::size_t>(voice.start * kSampleRate);
  const auto count = static_cast<std::size_t>(voice.length * kSampleRate);
  samples.resize(std::max(samples.size(), first + count + 1));
  Noise noise;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double pitch = PitchAt(voice, time);
    const double decay = std::pow(10, -voice.fade / 20 * time / voice.length);
    const double wave =
        voice.partials.empty() ? decay * noise.Next(pitch) : ToneAt(voice, pitch, phase, decay);
    samples[first + i] += voice.level * GateAt(voice, time) * wave;
    phase += kTurn * pitch / kSampleRate;
  }
}

void ScaleToPeak(Samples& samples, double peak) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const double scale = peak / std::max(highest, -lowest);
  for (double& sample : samples) sample *= scale;
}

Bytes ToWav(const Samples& samples) {
  const auto data_size = static_cast<std::uint32_t>(2 * samples.size());
  Bytes bytes;
  AppendText(bytes, "RIFF");
  AppendNumber(bytes, 36 + data_size, 4);
  AppendText(bytes, "WAVEfmt ");
  AppendNumber(bytes, 16, 4);  // size of the format chunk
  AppendNumber(bytes, 1, 2);   // PCM
  AppendNumber(bytes, 1, 2);   // channels
  AppendNumber(bytes, kSampleRate, 4);
  AppendNumber(bytes, 2 * kSampleRate, 4);  // bytes a second
  AppendNumber(bytes, 2, 2);                // bytes a sample
  AppendNumber(bytes, 16, 2);               // bits a sample
  AppendText(bytes, "data");
  AppendNumber(bytes, data_size, 4);
  for (const double sample : samples) {
    AppendNumber(bytes, static_cast<std::uint32_t>(std::lround(sample * 32767)), 2);
  }
  return bytes;
}

}  // namespace

Bytes RenderEffect(const std::filesystem::path& recipe) {
  Source source(recipe);
  if (source.AtEnd()) source.Fail("the recipe is empty");
  const Line& heading = source.Next();
  if (heading.Word(0) != "peak") heading.Fail("a recipe begins with 'peak'");
  heading.ExpectWords(2);
  heading.ExpectSettings({});
  // Below half of full scale: the rest is kept for the music that plays underneath.
  const double peak = heading.Integer(1, 1, 49) / 100.0;
  if (source.AtEnd()) source.Fail("the recipe has no voice");

  Samples samples;
  while (!source.AtEnd()) Mix(ReadVoice(source.Next()), samples);
  ScaleToPeak(samples, peak);
  return ToWav(samples);
}

}  // namespace tools
