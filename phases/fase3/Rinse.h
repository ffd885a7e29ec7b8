#pragma once

#include <functional>

#include "phases/fase3/Fase3Steps.h"

class WaterTools;

namespace fase3 {

// Fase3's first two steps: the scene's shower and water remover (WaterTools) with what they do
// here. The shower fills the patient's mouth with water, then the water remover drains it. Each
// pick, finish and release adds the patient's faces and the frame's tool-hold mode to the shared
// tools' own steps.
class Rinse {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound.
  Rinse(Scene& scene, WaterTools& water, int& toolsoundon) : scene_(scene), water_(water), toolsoundon_(toolsoundon) {}
  Rinse(const Rinse&) = delete;
  Rinse& operator=(const Rinse&) = delete;

  // The touch steps, which test the two water tools' own states only: the shower can be picked
  // while it waits in the panel, the water remover once the shower is done.
  void onTouchBegan();
  void onTouchMoved();
  void onTouchEnded();
  // What the scene does once the mouth is drained.
  void whenDrained(std::function<void()> next) { drained_ = std::move(next); }

  // The shower's button slides in to the panel with the arrival sound.
  void showerArrives();

 private:
  void pickShower();
  void dragShower();
  void finishShower();
  void releaseShower();
  void pickWaterRemover();
  void dragWaterRemover();
  void finishWaterRemover();
  void releaseWaterRemover();

  Scene& scene_;
  WaterTools& water_;
  int& toolsoundon_;
  std::function<void()> drained_;
};

}  // namespace fase3
