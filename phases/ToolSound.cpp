/*
 * Guards one shared sound loop with a flag; stopping silences all other effects too.
 */
#include "phases/ToolSound.h"

#include "kit/VynSound.h"

bool ToolSound::start(const char* file) {
  if (on != 0) return false;
  VynSound::playEffect(file, true);
  on = 1;
  return true;
}

void ToolSound::stop() {
  VynSound::stopAllEffects();
  on = 0;
}
