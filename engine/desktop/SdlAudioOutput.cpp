#include "engine/desktop/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/desktop/AlsaMessages.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr Uint16 kDeviceFrames = 1024;

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(Mixer& mixer) {
  close();
  mixer_ = &mixer;
  silenceAlsaLibraryMessages();
  if (openWithCurrentDriver()) {
    return true;
  }
  const std::string reason = SDL_GetError();
  // The hint at override priority wins over an SDL_AUDIODRIVER already in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool opened = openWithCurrentDriver();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (opened) {
    log("no audio device could be opened (%s); playing through SDL's dummy driver", reason.c_str());
    return true;
  }
  log("no audio output could be opened (%s; dummy driver: %s); sound stays silent", reason.c_str(), SDL_GetError());
  mixer_ = nullptr;
  return false;
}

bool SdlAudioOutput::openWithCurrentDriver() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return false;
  }
  subsystemStarted_ = true;
  SDL_AudioSpec wanted = {};
  wanted.freq = PcmBuffer::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = PcmBuffer::kChannels;
  wanted.samples = kDeviceFrames;
  wanted.callback = &SdlAudioOutput::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained = {};
  // No changes allowed: SDL converts to whatever the device wants, so the callback always
  // receives the mixer's own format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver != nullptr ? driver : "";
  name_ = "sdl:" + driver_;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::close() {
  if (device_ != 0) {
    // Closing waits for a running callback, so the mixer is free once this returns.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
  mixer_ = nullptr;
  driver_.clear();
  name_ = "sdl";
}

void SdlAudioOutput::fill(void* self, uint8_t* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * PcmBuffer::kChannels);
  output->mixer_->render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
