/*
 * Passes music and effect requests to the one shared audio engine and keeps no state here, so a
 * volume set through this class is the volume of that engine. File names go through name() on the
 * way, while volumes, flags and effect ids are handed over unchanged. The overloads without a loop
 * or release flag end up in these functions with false.
 */
#include "kit/VynSound.h"

#include <string>

#include "engine/audio/AudioEngine.h"

namespace {
engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
// Building a std::string from a null pointer is undefined, so null becomes an empty name first.
std::string name(const char* file) { return file ? file : ""; }
}  // namespace

void VynSound::applyPreloadMusic(const char* file) { audio().preloadBackgroundMusic(name(file)); }
void VynSound::playMusic(const char* file, bool loop) { audio().playBackgroundMusic(name(file), loop); }
void VynSound::stopMusic(bool releaseData) { audio().stopBackgroundMusic(releaseData); }
void VynSound::pauseMusic() { audio().pauseBackgroundMusic(); }
void VynSound::resumeMusic() { audio().resumeBackgroundMusic(); }
void VynSound::rewindMusic() { audio().rewindBackgroundMusic(); }
bool VynSound::checkPlayMusic() { return audio().willPlayBackgroundMusic(); }
bool VynSound::checkMusicPlaying() { return audio().isBackgroundMusicPlaying(); }
float VynSound::fetchMusicVolume() { return audio().backgroundMusicVolume(); }
void VynSound::applyMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }
float VynSound::fetchEffectsVolume() { return audio().effectsVolume(); }
void VynSound::applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }

// The engine's id is returned as is; a caller that wants to pause or stop this one effect later
// has to keep it.
unsigned int VynSound::playEffect(const char* file, bool loop) { return audio().playEffect(name(file), loop); }
void VynSound::pauseEffect(unsigned int id) { audio().pauseEffect(id); }
void VynSound::resumeEffect(unsigned int id) { audio().resumeEffect(id); }
void VynSound::stopEffect(unsigned int id) { audio().stopEffect(id); }
void VynSound::pauseAllEffects() { audio().pauseAllEffects(); }
void VynSound::resumeAllEffects() { audio().resumeAllEffects(); }
void VynSound::stopAllEffects() { audio().stopAllEffects(); }
void VynSound::stopLoopingEffects() { audio().stopLoopingEffects(); }
void VynSound::preloadEffect(const char* file) { audio().preloadEffect(name(file)); }
void VynSound::unloadEffect(const char* file) { audio().unloadEffect(name(file)); }
