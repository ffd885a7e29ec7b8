#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/EffectRegistry.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundCache.h"

namespace engine {

// Background music (one stream) and sound effects (by id), mixed by one mixer and sent to one
// output. Besides playing, it keeps on the game clock the record of what plays: update(dt)
// moves it on once per frame, a one-shot sound ends once its decoded length has passed in
// game time (time while paused does not count), a looping one plays until stopped.
// Main thread only; the output's own thread reaches only the mixer.
class AudioEngine {
 public:
  struct MusicState {
    std::string file;  // the last music started, "" before any
    bool playing = false;  // started, not paused, not stopped, not run out
    bool paused = false;
    bool loop = false;
    float volume = 1.0f;
  };
  using EffectRecord = EffectRegistry::Record;

  static AudioEngine& shared();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Replaces the output (the old one is closed first) and opens the new one on the mixer.
  // Null selects the silent output. Returns whether the new output opened.
  bool setOutput(std::unique_ptr<AudioOutput> output);
  const AudioOutput& output() const { return *output_; }
  // The mixer, to pull samples by hand when the output is silent.
  Mixer& mixer() { return mixer_; }

  // Music.
  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = false);
  // Stops the music; with releaseData the decoded music is freed too.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // Moves a playing or paused music back to its start; a stopped one stays stopped.
  void rewindBackgroundMusic();
  // Whether there is music that plays or would play on resume: playing or paused.
  bool willPlayBackgroundMusic() const;
  bool isBackgroundMusicPlaying() const;
  float backgroundMusicVolume() const { return music_.volume; }
  void setBackgroundMusicVolume(float volume);
  const MusicState& music() const { return music_; }

  // Effects. playEffect always records the effect and returns a fresh id, never 0, even at
  // volume 0 (the effect is then inaudible) or when the file is unusable (it ends at once).
  unsigned playEffect(const std::string& file, bool loop = false);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopEffect(unsigned id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  // Stops the effects started looping; one-shot effects play on to their end.
  void stopLoopingEffects();
  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);
  float effectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);
  // Every effect started since launch (or the last reset), in order.
  const std::vector<EffectRecord>& startedEffects() const { return effects_.started(); }
  // Ids of effects not yet stopped or run out, paused ones included, in start order.
  std::vector<unsigned> playingEffects() const { return effects_.playing(); }
  bool isEffectPlaying(unsigned id) const { return effects_.isPlaying(id); }

  // Moves the game clock on by `dt` seconds; the director calls it once per frame while running.
  void update(float dt);

  // Stops all sound and forgets every record, cached sound and volume; the output stays.
  void reset();

 private:
  AudioEngine();
  std::shared_ptr<const PcmBuffer> loadMusic(const std::string& file);
  void endMusic();
  void endEffect(unsigned id);
  Mixer::VoiceId voiceOf(unsigned id) const;  // 0 when the effect has no voice

  Mixer mixer_;
  std::unique_ptr<AudioOutput> output_;
  SoundCache effectSounds_;
  EffectRegistry effects_;
  std::map<unsigned, Mixer::VoiceId> effectVoices_;
  float effectsVolume_ = 1.0f;

  MusicState music_;
  SoundCache musicSounds_;  // holds the last music played or preloaded only
  Mixer::VoiceId musicVoice_ = 0;
  double musicLength_ = 0;
  double musicRemaining_ = 0;
};

}  // namespace engine
