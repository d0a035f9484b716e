/*
 * Decodes effects to the output format and adds them to the synthesised music, one buffer per
 * Render. Requests wait under the mutex until the next Render moves them out; a newer one replaces
 * one of its kind that is still waiting. Decoding and synthesis run with the mutex free, so it is
 * held just for short exchanges.
 */
#include "mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "owned.hpp"

namespace toolkit {
namespace {

constexpr float kFullScale = 32767;
// A rate outside these is garbage, on which SDL's resampler stalls or crashes.
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
// An effect that is cut off glides to rest in a few milliseconds; a jump would click.
constexpr float kCutOffDecay = 0.98F;

std::optional<std::vector<std::int16_t>> LoadEffect(const std::filesystem::path& file) {
  // Must come before the load: a file cut short then fails instead of playing in part.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  const std::u8string name = file.u8string();
  if (SDL_LoadWAV(reinterpret_cast<const char*>(name.c_str()), &format, &bytes, &size) == nullptr) {
    return std::nullopt;
  }
  const Owned<Uint8, SDL_FreeWAV> wave(bytes);
  if (format.freq < kLowestRate || format.freq > kHighestRate) return std::nullopt;
  const Owned<SDL_AudioStream, SDL_FreeAudioStream> stream(SDL_NewAudioStream(
      format.format, format.channels, format.freq, AUDIO_S16SYS, kAudioChannels, kSampleRate));
  if (!stream || SDL_AudioStreamPut(stream.get(), wave.get(), static_cast<int>(size)) != 0) {
    return std::nullopt;
  }
  // The resampler holds back its last samples until it is flushed; without this the effect would
  // lose its end.
  SDL_AudioStreamFlush(stream.get());
  const int available = SDL_AudioStreamAvailable(stream.get());
  std::vector<std::int16_t> samples(static_cast<std::size_t>(available) / sizeof(std::int16_t));
  SDL_AudioStreamGet(stream.get(), samples.data(), available);
  return samples;
}

}  // namespace

void Mixer::PlayTune(std::shared_ptr<const Tune> tune) {
  const std::scoped_lock lock(mutex_);
  // Set at once, so that a caller who asks right after PlayTune hears of the new tune before the
  // audio thread has taken it up. It must be read before the move empties the pointer.
  tune_is_playing_ = tune != nullptr;
  requested_tune_ = std::move(tune);
}

bool Mixer::TuneIsPlaying() {
  const std::scoped_lock lock(mutex_);
  return tune_is_playing_;
}

bool Mixer::PlayEffect(const std::filesystem::path& file) {
  // Decoded before the lock is taken, so a slow file cannot hold up the audio thread. On failure
  // the effect now playing goes on.
  std::optional<Effect> effect = LoadEffect(file);
  if (!effect) return false;
  const std::scoped_lock lock(mutex_);
  requested_effect_ = std::move(effect);
  return true;
}

void Mixer::Render(std::span<std::int16_t> samples) {
  TakeRequests();
  music_.resize(samples.size());
  synthesiser_.Render(music_);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Music comes as fractions of full scale, effects in 16-bit units already. Music at 0.9 gives
    // about 29490; with an effect sample of 10000 the sum is clamped to 32767 rather than wrapping
    // round.
    const float mix = music_[i] * kFullScale + NextEffectSample(i % kAudioChannels);
    samples[i] = static_cast<std::int16_t>(std::clamp(mix, -kFullScale, kFullScale));
  }

  const std::scoped_lock lock(mutex_);
  // A request left during this rendering has already set the flag for its own tune, and the state
  // of the old one must not overwrite it.
  if (!requested_tune_) tune_is_playing_ = synthesiser_.Playing();
}

void Mixer::TakeRequests() {
  std::unique_lock lock(mutex_);
  auto tune = std::exchange(requested_tune_, std::nullopt);
  auto effect = std::exchange(requested_effect_, std::nullopt);
  lock.unlock();

  // An empty optional means no request, while one that holds a null pointer asks for silence.
  if (tune) synthesiser_.Play(std::move(*tune));
  if (effect) {
    // Must run while effect_ still holds the old samples, for it reads the next one on each
    // channel.
    CutOffEffect();
    effect_ = std::move(*effect);
    effect_position_ = 0;
  }
}

void Mixer::CutOffEffect() {
  for (std::size_t channel = 0; channel < kAudioChannels; ++channel) {
    cut_off_level_[channel] = NextEffectSample(channel);
  }
}

float Mixer::NextEffectSample(std::size_t channel) {
  float& level = cut_off_level_[channel];
  // From 10000 the level falls below 1 after some 456 frames, about 10 ms, and is then set to
  // exactly 0.
  level = std::abs(level) < 1 ? 0 : level * kCutOffDecay;
  if (effect_position_ == effect_.size()) return level;
  return level + static_cast<float>(effect_[effect_position_++]);
}

}  // namespace toolkit
