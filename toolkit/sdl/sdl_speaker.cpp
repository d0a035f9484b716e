#include "sdl_speaker.hpp"

#include <SDL.h>

#include "mixer.hpp"
#include "subsystem.hpp"

namespace toolkit {
namespace {

constexpr int kBufferFrames = 512;  // 12 ms, so that an effect is heard with its frame

class SdlSpeaker final : public Mixer {
 public:
  SdlSpeaker() : Mixer(DefaultSoundFont()) {
    if (!audio_.Started()) return;
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = kAudioChannels;
    format.samples = kBufferFrames;
    format.callback = Fill;
    format.userdata = static_cast<Mixer*>(this);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    SDL_PauseAudioDevice(device_, 0);
  }

  // Waits for the audio thread, which must be gone before the mixer is.
  ~SdlSpeaker() override { SDL_CloseAudioDevice(device_); }

 private:
  static void Fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(bytes),
                                        static_cast<std::size_t>(size) / sizeof(std::int16_t)});
  }

  Subsystem audio_{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> OpenSdlSpeaker() { return std::make_unique<SdlSpeaker>(); }

}  // namespace toolkit
