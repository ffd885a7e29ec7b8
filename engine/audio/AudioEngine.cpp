/*
 * Keeps two views of a sound in step: the mixer voice that is heard, and a record on the game
 * clock that decides when the sound counts as ended. For effects, the registry answers first and
 * the mixer is told only when the registry accepts the change; effectVoices_ links the two ids.
 * Music has a single slot, with its state in music_ and a countdown in musicRemaining_. update()
 * drives both clocks and stops the voice of whatever runs out.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/SilentAudioOutput.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

float clampVolume(float volume, const char* what) {
  // NaN must be caught before std::clamp, whose comparisons are all false for NaN and would let it
  // through into the mix.
  if (std::isnan(volume)) {
    log("%s volume is not a number; using 0", what);
    return 0.0f;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine& AudioEngine::shared() {
  static AudioEngine instance;
  return instance;
}

// Starting with the silent output keeps output_ non-null, so other methods use it unchecked.
AudioEngine::AudioEngine() : output_(std::make_unique<SilentAudioOutput>()) { output_->open(mixer_); }

AudioEngine::~AudioEngine() { output_->close(); }

bool AudioEngine::setOutput(std::unique_ptr<AudioOutput> output) {
  // The old output closes before the new one opens, so two outputs never pull from the mixer at
  // once.
  output_->close();
  output_ = output ? std::move(output) : std::make_unique<SilentAudioOutput>();
  return output_->open(mixer_);
}

// Music.

std::shared_ptr<const PcmBuffer> AudioEngine::loadMusic(const std::string& file) {
  // Clearing on a different name keeps one piece of music cached. A file that failed to load also
  // counts as contained, so asking for it again does not retry it.
  if (!musicSounds_.contains(file)) {
    musicSounds_.clear();
  }
  return musicSounds_.get(file);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) { loadMusic(file); }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  // Ending the old music first means that a file that fails to load leaves silence, with its name
  // and loop flag recorded but playing false.
  endMusic();
  music_.file = file;
  music_.loop = loop;
  std::shared_ptr<const PcmBuffer> sound = loadMusic(file);
  if (!sound) {
    return;
  }
  musicVoice_ = mixer_.play(sound, music_.volume, loop);
  musicLength_ = sound->seconds();
  musicRemaining_ = musicLength_;
  music_.playing = true;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  endMusic();
  if (releaseData) {
    musicSounds_.clear();
  }
}

void AudioEngine::pauseBackgroundMusic() {
  if (music_.playing) {
    mixer_.pause(musicVoice_);
    music_.playing = false;
    music_.paused = true;
  }
}

void AudioEngine::resumeBackgroundMusic() {
  if (music_.paused) {
    mixer_.resume(musicVoice_);
    music_.paused = false;
    music_.playing = true;
  }
}

void AudioEngine::rewindBackgroundMusic() {
  if (music_.playing || music_.paused) {
    mixer_.rewind(musicVoice_);
    // The countdown must go back along with the voice, or update() would end the music before its
    // replay finished.
    musicRemaining_ = musicLength_;
  }
}

bool AudioEngine::willPlayBackgroundMusic() const { return music_.playing || music_.paused; }

bool AudioEngine::isBackgroundMusicPlaying() const { return music_.playing; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
  music_.volume = clampVolume(volume, "music");
  // With no music musicVoice_ is 0, an id the mixer never gives out, so only the stored volume
  // changes and the next play uses it.
  mixer_.setVolume(musicVoice_, music_.volume);
}

void AudioEngine::endMusic() {
  mixer_.stop(musicVoice_);
  musicVoice_ = 0;
  musicLength_ = 0;
  musicRemaining_ = 0;
  music_.playing = false;
  music_.paused = false;
}

// Effects.

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
  std::shared_ptr<const PcmBuffer> sound = effectSounds_.get(file);
  // An unusable file is registered with length 0: it gets an id and a record but never becomes
  // active, so the check below gives it no voice.
  const unsigned id = effects_.start(file, loop, sound ? sound->seconds() : 0.0);
  if (sound && effects_.isPlaying(id)) {
    effectVoices_[id] = mixer_.play(std::move(sound), effectsVolume_, loop);
  }
  return id;
}

void AudioEngine::pauseEffect(unsigned id) {
  if (effects_.pause(id)) {
    mixer_.pause(voiceOf(id));
  }
}

void AudioEngine::resumeEffect(unsigned id) {
  if (effects_.resume(id)) {
    mixer_.resume(voiceOf(id));
  }
}

void AudioEngine::stopEffect(unsigned id) {
  if (effects_.stop(id)) {
    endEffect(id);
  }
}

void AudioEngine::pauseAllEffects() {
  for (unsigned id : effects_.playing()) {
    pauseEffect(id);
  }
}

void AudioEngine::resumeAllEffects() {
  for (unsigned id : effects_.playing()) {
    resumeEffect(id);
  }
}

void AudioEngine::stopAllEffects() {
  // playing() returns its own list of ids, so stopping effects inside the loop cannot disturb the
  // iteration.
  for (unsigned id : effects_.playing()) {
    stopEffect(id);
  }
}

void AudioEngine::stopLoopingEffects() {
  for (unsigned id : effects_.playing()) {
    if (effects_.isLooping(id)) stopEffect(id);
  }
}

void AudioEngine::preloadEffect(const std::string& file) { effectSounds_.get(file); }

void AudioEngine::unloadEffect(const std::string& file) { effectSounds_.remove(file); }

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume, "effects");
  for (const auto& entry : effectVoices_) {
    mixer_.setVolume(entry.second, effectsVolume_);
  }
}

Mixer::VoiceId AudioEngine::voiceOf(unsigned id) const {
  const auto voice = effectVoices_.find(id);
  return voice == effectVoices_.end() ? 0 : voice->second;
}

void AudioEngine::endEffect(unsigned id) {
  const auto voice = effectVoices_.find(id);
  if (voice != effectVoices_.end()) {
    // The mixer may already have dropped a finished one-shot voice while rendering; stopping it
    // again does nothing.
    mixer_.stop(voice->second);
    effectVoices_.erase(voice);
  }
}

// The game clock.

void AudioEngine::update(float dt) {
  // Written as a negation so that NaN is turned away too; a step of 0 returns without a log line.
  if (!(dt > 0)) {
    if (dt < 0 || std::isnan(dt)) {
      log("audio clock step %f ignored", static_cast<double>(dt));
    }
    return;
  }
  for (unsigned id : effects_.advance(dt)) {
    endEffect(id);
  }
  if (music_.playing && !music_.loop) {
    // A 2-second piece with steps of 0.5 goes 1.5, 1.0, 0.5, 0 and ends on the fourth update.
    musicRemaining_ -= dt;
    if (musicRemaining_ <= 0) {
      endMusic();
    }
  }
}

void AudioEngine::reset() {
  mixer_.stopAll();
  effects_.clear();
  // Effect ids start again at 1 after the clear above, so a leftover entry could tie a new effect
  // to an old voice.
  effectVoices_.clear();
  effectSounds_.clear();
  effectsVolume_ = 1.0f;
  musicSounds_.clear();
  musicVoice_ = 0;
  musicLength_ = 0;
  musicRemaining_ = 0;
  music_ = MusicState();
}

}  // namespace engine
