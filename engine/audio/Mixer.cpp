/*
 * Holds the playing voices in a map by id and sums them on request. Control calls from one thread
 * and render() from another meet at mutex_, so a change takes effect between two rendered blocks,
 * never inside one. Voices leave the map through stop(), stopAll() or at the end of the render in
 * which they finish.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Below the knee the signal passes unchanged; above it a tanh curve with matching slope
// bends it towards full scale, so overlapping voices saturate smoothly instead of wrapping.
constexpr float kKnee = 0.8f;

float softClip(float sample) {
  const float magnitude = std::fabs(sample);
  if (magnitude <= kKnee) {
    return sample;
  }
  // A magnitude of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952.
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, sample);
}

}  // namespace

Mixer::VoiceId Mixer::play(std::shared_ptr<const PcmBuffer> sound, float volume, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  const VoiceId id = nextId_;
  // The counter skips 0 on wrapping, so callers can use 0 for "no voice".
  nextId_ = nextId_ == UINT32_MAX ? 1 : nextId_ + 1;
  voices_.insert_or_assign(id, Voice(std::move(sound), volume, loop));
  return id;
}

void Mixer::stop(VoiceId voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.erase(voice);
}

void Mixer::stopAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.clear();
}

void Mixer::pause(VoiceId voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An id whose voice has finished and been dropped is simply not found, so late calls are
  // harmless.
  if (Voice* found = find(voice)) {
    found->setPaused(true);
  }
}

void Mixer::resume(VoiceId voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Voice* found = find(voice)) {
    found->setPaused(false);
  }
}

void Mixer::rewind(VoiceId voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Voice* found = find(voice)) {
    found->rewind();
  }
}

void Mixer::setVolume(VoiceId voice, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Voice* found = find(voice)) {
    found->setVolume(volume);
  }
}

bool Mixer::isActive(VoiceId voice) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = voices_.find(voice);
  return found != voices_.end() && !found->second.finished();
}

size_t Mixer::activeVoices() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const auto& entry) { return !entry.second.finished(); }));
}

void Mixer::render(float* out, size_t frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  const size_t count = frames * PcmBuffer::kChannels;
  // Zeroing first means that with no voices the output is silence, not whatever the buffer held
  // before.
  std::fill(out, out + count, 0.0f);
  for (auto entry = voices_.begin(); entry != voices_.end();) {
    entry->second.mixInto(out, frames);
    entry = entry->second.finished() ? voices_.erase(entry) : std::next(entry);
  }
  // Limiting comes after the sum, since voices that are fine alone can exceed full scale together:
  // 0.6 + 0.6 = 1.2 becomes about 0.993.
  std::transform(out, out + count, out, softClip);
  framesRendered_ += frames;
}

uint64_t Mixer::framesRendered() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return framesRendered_;
}

// The caller must already hold mutex_, which is not recursive, and must not keep the pointer after
// unlocking, because render() may erase the voice.
Voice* Mixer::find(VoiceId voice) {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
