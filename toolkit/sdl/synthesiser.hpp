// Turns one tune at a time into samples.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "owned.hpp"
#include "tune.hpp"

namespace toolkit {

constexpr int kSampleRate = 44100;
constexpr int kAudioChannels = 2;

// The General MIDI sound font that the system names as its default.
std::string DefaultSoundFont();

class Synthesiser {
 public:
  // Without a sound font tunes take their time in silence.
  explicit Synthesiser(const std::string& sound_font);

  // Releases the notes of the tune before; they die away under the new one, or under none.
  void Play(std::shared_ptr<const Tune> tune);
  bool Playing() const { return tune_ != nullptr; }
  // Fills the buffer with left and right samples in turn.
  void Render(std::span<float> samples);

 private:
  void ReleaseNotes();
  void CleanChannels();
  void AdvanceTune();
  void Send(const Tune::Message& message);

  Owned<fluid_settings_t, delete_fluid_settings> settings_;
  Owned<fluid_synth_t, delete_fluid_synth> synth_;
  std::shared_ptr<const Tune> tune_;
  std::size_t next_message_ = 0;
  double seconds_ = 0;  // into the tune
  double echo_left_ = 0;
};

}  // namespace toolkit
