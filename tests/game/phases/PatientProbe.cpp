/*
 * Reads a running scene from the outside and turns its state into answers a test can compare: the
 * patient's expression, whether the frame is out of view, and whether a sound is playing. The
 * expression is worked out from picture names first and from positions or running actions where
 * pictures are shared.
 */
#include "game/phases/PatientProbe.h"

#include <cmath>
#include <cstdlib>

#include "common/Layout.h"
#include "engine/audio/AudioEngine.h"
#include "kit/VynButton.h"
#include "kit/VynImage.h"

namespace {

// The number in a picture name after `word`, e.g. 5 for "Char3_Eyebrow5_L.png" and "Eyebrow".
int numberAfter(const std::string& name, const std::string& word) {
  // A missing word gives -1, while a word without digits after it gives 0.
  const size_t at = name.find(word);
  if (at == std::string::npos) return -1;
  return std::atoi(name.c_str() + at + word.size());
}

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

}  // namespace

namespace patient_probe {

std::string face(const FaceScene& scene) {
  if (scene.normalface == 1) return "normal";
  const int left = numberAfter(scene.lefteyebrow->textureName(), "Eyebrow");
  const int right = numberAfter(scene.righteyebrow->textureName(), "Eyebrow");
  const int lid = numberAfter(scene.lefteyelid->textureName(), "EyeClose");
  if (left == 6 && right == 6) return "tired";
  if (left == 5 && right == 1) return "confused";
  if (left == 5 && right == 3) return "leftEyeClose";
  if (left == 3 && right == 5) return "rightEyeClose";
  // Two faces share eyebrows 3/3; only the right eyebrow's x tells them apart.
  if (left == 3 && right == 3) return near(scene.righteyebrow->position().x, layout::refX(515)) ? "weired" : "hit";
  if (left == 5 && right == 5) {
    if (near(scene.nose->position().y, layout::refY(560))) return "happy";
    // Asked before the eyelid picture, so lid 6 with an action running counts as blinking, not
    // sad.
    if (scene.lefteyelid->numberOfRunningActions() > 0) return "blinkingEye";
    if (lid == 6) return "sad";
  }
  return "unknown (eyebrows " + std::to_string(left) + "/" + std::to_string(right) + ", eyelid " +
         std::to_string(lid) + ")";
}

bool frameHidden(const PhaseScene<FaceScene>& scene) {
  // Needs a scene that has a settingimage.
  return scene.nextmenu->position() == layout::refPoint(1500, 860) &&
         scene.settingimage->position() == layout::refPoint(-300, -300);
}

bool effectPlaying(const std::string& file) {
  const engine::AudioEngine& audio = engine::AudioEngine::shared();
  for (const auto& effect : audio.startedEffects()) {
    // One file may have been started several times; a single instance still playing is enough.
    if (effect.file == file && audio.isEffectPlaying(effect.id)) return true;
  }
  return false;
}

}  // namespace patient_probe
