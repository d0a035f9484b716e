/*
 * Plays a tune's timed MIDI messages through FluidSynth and writes the sound as interleaved
 * floats. Render works in short steps: AdvanceTune sends the messages that are due, then
 * FluidSynth produces the next samples and the clock moves on by as much. After the last message
 * the echo is rendered until it has faded, and from then on the buffer is filled with zeros.
 * Nothing here locks, so calls must come from one thread at a time.
 */
#include "synthesiser.hpp"

#include <algorithm>
#include <new>
#include <utility>

namespace toolkit {
namespace {

constexpr double kGain = 0.5;  // the tunes are levelled to this, leaving room for an effect
constexpr int kVoices = 128;
constexpr int kMidiChannels = 16;
constexpr std::size_t kBlockSize = std::size_t{64} * kAudioChannels;  // FluidSynth's own step
// So long after the last note the reverb is inaudible, and the synthesiser can rest.
constexpr double kEchoSeconds = 4;

// The upper half of a status byte; the lower half is the channel. 0x93 is a NoteOn for channel 3,
// counted from 0.
enum Status {
  NoteOff = 0x80,
  NoteOn = 0x90,
  KeyPressure = 0xA0,
  ControlChange = 0xB0,
  ProgramChange = 0xC0,
  ChannelPressure = 0xD0,
  PitchBend = 0xE0,
};

enum Controller {
  Bank = 0,
  Volume = 7,
  Pan = 10,
  Sustain = 64,
  Sostenuto = 66,
  Reverb = 91,
  ResetControllers = 121,
  AllNotesOff = 123,
};

}  // namespace

std::string DefaultSoundFont() {
  const Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
  char* path = nullptr;
  fluid_settings_getstr_default(settings.get(), "synth.default-soundfont", &path);
  // The text belongs to the settings; it is copied into the result before they are deleted.
  return path != nullptr ? path : "";
}

Synthesiser::Synthesiser(const std::string& sound_font) {
  // Sound that fails is silent, on the terminal too.
  for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  settings_.reset(new_fluid_settings());
  fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings_.get(), "synth.gain", kGain);
  fluid_settings_setint(settings_.get(), "synth.polyphony", kVoices);
  fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
  // The synthesiser reads these settings as it is created, so they are set first. They must also
  // outlive it, which the order of the members ensures.
  synth_.reset(new_fluid_synth(settings_.get()));
  if (!synth_) throw std::bad_alloc();
  fluid_synth_sfload(synth_.get(), sound_font.c_str(), /*reset_presets=*/1);
}

void Synthesiser::Play(std::shared_ptr<const Tune> tune) {
  ReleaseNotes();
  // With no new tune the channels stay as they are, so that the dying notes keep their volume and
  // place.
  if (tune) CleanChannels();
  tune_ = std::move(tune);
  next_message_ = 0;
  seconds_ = 0;
}

void Synthesiser::ReleaseNotes() {
  for (int channel = 0; channel < kMidiChannels; ++channel) {
    // A pedal left down would hold notes beyond their release, so both are lifted too.
    for (const Controller controller : {Sustain, Sostenuto, AllNotesOff}) {
      fluid_synth_cc(synth_.get(), channel, controller, 0);
    }
  }
}

// Not a system reset: that would cut off the echo that carries a tune over its loop.
void Synthesiser::CleanChannels() {
  for (int channel = 0; channel < kMidiChannels; ++channel) {
    // The MIDI reset of controllers leaves bank, volume, pan and reverb alone, so each is set by
    // hand; 64 puts the pan in the middle.
    for (const auto& [controller, value] :
         {std::pair{ResetControllers, 0}, {Bank, 0}, {Volume, 100}, {Pan, 64}, {Reverb, 0}}) {
      fluid_synth_cc(synth_.get(), channel, controller, value);
    }
    // Bends reach two semitones either way, the usual MIDI range.
    fluid_synth_pitch_wheel_sens(synth_.get(), channel, 2);
    // Comes after the bank, which takes effect with the next program change.
    fluid_synth_program_change(synth_.get(), channel, 0);
  }
}

void Synthesiser::Render(std::span<float> samples) {
  while (!samples.empty() && (Playing() || echo_left_ > 0)) {
    // This may end the tune; the step is rendered all the same, as echo.
    if (Playing()) AdvanceTune();
    // Messages are sent between steps, so they are at most about 1.5 ms late: 64 frames at 44100 a
    // second. A buffer of 1024 floats takes eight steps.
    const std::size_t size = std::min(samples.size(), kBlockSize);
    const int frames = static_cast<int>(size) / kAudioChannels;
    // Both channels go into the same buffer, left from index 0 and right from index 1, two apart.
    fluid_synth_write_float(synth_.get(), frames, samples.data(), 0, kAudioChannels, samples.data(),
                            1, kAudioChannels);
    samples = samples.subspan(size);
    seconds_ += static_cast<double>(frames) / kSampleRate;
    echo_left_ -= static_cast<double>(frames) / kSampleRate;
  }
  // By now the span covers just what was not rendered.
  std::ranges::fill(samples, 0.0F);
}

void Synthesiser::AdvanceTune() {
  const std::vector<Tune::Message>& messages = tune_->messages;
  // Relies on messages sorted by time, as it stops at the first that is not yet due.
  while (next_message_ < messages.size() && messages[next_message_].seconds <= seconds_) {
    Send(messages[next_message_++]);
  }
  // Wound up again at each step of the tune, so the countdown really starts when the tune ends.
  echo_left_ = kEchoSeconds;
  // Must stay last: it lets go of the tune, and `messages` may then refer to nothing.
  if (seconds_ >= tune_->seconds) Play(nullptr);
}

void Synthesiser::Send(const Tune::Message& message) {
  fluid_synth_t* synth = synth_.get();
  const int channel = message.status & 0x0F;
  const int first = message.first;
  const int second = message.second;
  // Other statuses, such as system messages, are passed over.
  switch (message.status & 0xF0) {
    case NoteOff: fluid_synth_noteoff(synth, channel, first); break;
    case NoteOn: fluid_synth_noteon(synth, channel, first, second); break;
    case KeyPressure: fluid_synth_key_pressure(synth, channel, first, second); break;
    case ControlChange: fluid_synth_cc(synth, channel, first, second); break;
    case ProgramChange: fluid_synth_program_change(synth, channel, first); break;
    case ChannelPressure: fluid_synth_channel_pressure(synth, channel, first); break;
    // A bend has 14 bits, the low seven first: 0 and 64 make 8192, the middle, which is no bend.
    case PitchBend: fluid_synth_pitch_bend(synth, channel, second << 7 | first); break;
  }
}

}  // namespace toolkit
