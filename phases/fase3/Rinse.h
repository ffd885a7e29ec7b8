#pragma once

#include <functional>

#include "phases/WaterRinse.h"
#include "phases/fase3/Fase3Steps.h"

namespace fase3 {

// Fase3's first two steps: the scene's shower and water remover (WaterTools) with what they do
// here. The shower fills the patient's mouth with water, then the water remover drains it. Each
// pick, finish and release adds the patient's faces and the frame's tool-hold mode to the shared
// tools' own steps.
class Rinse final : public WaterRinse {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound.
  Rinse(Scene& scene, WaterTools& water, int& toolsoundon) : WaterRinse(scene, water), toolsoundon_(toolsoundon) {}

  // What the scene does once the mouth is drained.
  void whenDrained(std::function<void()> next) { drained_ = std::move(next); }

  // The shower's button slides in to the panel with the arrival sound.
  void showerArrives();

 private:
  void pickShower() override;
  void dragShower() override;
  void finishShower();
  void releaseShower() override;
  void pickWaterRemover() override;
  void dragWaterRemover() override;
  void finishWaterRemover();
  void releaseWaterRemover() override;

  int& toolsoundon_;
  std::function<void()> drained_;
};

}  // namespace fase3
