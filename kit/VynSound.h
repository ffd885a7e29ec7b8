#pragma once

// Background music and sound effects. Every call goes straight to the engine's audio engine;
// nothing here looks at the sound switch: scenes mute by setting both volumes to 0.
class VynSound {
 public:
  static void applyPreloadMusic(const char* file);
  static void playMusic(const char* file, bool loop);
  static void playMusic(const char* file) { playMusic(file, false); }
  static void stopMusic(bool releaseData);
  static void stopMusic() { stopMusic(false); }
  static void pauseMusic();
  static void resumeMusic();
  static void rewindMusic();
  static bool checkPlayMusic();
  static bool checkMusicPlaying();
  static float fetchMusicVolume();
  static void applyMusicVolume(float volume);
  static float fetchEffectsVolume();
  static void applyEffectsVolume(float volume);

  static unsigned int playEffect(const char* file, bool loop);
  static unsigned int playEffect(const char* file) { return playEffect(file, false); }
  static void pauseEffect(unsigned int id);
  static void resumeEffect(unsigned int id);
  static void stopEffect(unsigned int id);
  static void pauseAllEffects();
  static void resumeAllEffects();
  static void stopAllEffects();
  // Stops every looping effect and lets one-shot effects finish (used when a scene is left).
  static void stopLoopingEffects();
  static void preloadEffect(const char* file);
  static void unloadEffect(const char* file);
};
