// Mixes the effect over the music. The game's thread leaves requests, and the audio thread takes
// them up in Render; neither ever waits for the other's work.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "host.hpp"
#include "synthesiser.hpp"

namespace toolkit {

class Mixer : public Speaker {
 public:
  explicit Mixer(const std::string& sound_font) : synthesiser_(sound_font) {}

  void PlayTune(std::shared_ptr<const Tune> tune) override;
  void StopTune() override { PlayTune(nullptr); }
  bool TuneIsPlaying() override;
  bool PlayEffect(const std::filesystem::path& file) override;

  // Fills the buffer with left and right samples in turn.
  void Render(std::span<std::int16_t> samples);

 private:
  using Effect = std::vector<std::int16_t>;

  void TakeRequests();
  void CutOffEffect();
  float NextEffectSample(std::size_t channel);

  // Shared by the two threads.
  std::mutex mutex_;
  std::optional<std::shared_ptr<const Tune>> requested_tune_;
  std::optional<Effect> requested_effect_;
  bool tune_is_playing_ = false;

  // The audio thread's own.
  Synthesiser synthesiser_;
  std::vector<float> music_;
  Effect effect_;
  std::size_t effect_position_ = 0;
  std::array<float, kAudioChannels> cut_off_level_{};
};

}  // namespace toolkit
