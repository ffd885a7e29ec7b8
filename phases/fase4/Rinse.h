#pragma once

#include <functional>

#include "phases/WaterRinse.h"
#include "phases/fase4/Fase4Steps.h"

namespace fase4 {

class Foam;

// The rinse after the brushing: the scene's shower and water remover (WaterTools) with what they
// do here. The shower's stream washes away every foamy bubble it points at while the mouth fills,
// then the water remover drains the mouth. Each pick, move, finish and release adds the patient's
// faces and the frame's tool-hold mode to the shared tools' own steps.
class Rinse final : public WaterRinse {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound.
  Rinse(Scene& scene, WaterTools& water, Foam& foam, int& toolsoundon)
      : WaterRinse(scene, water), foam_(foam), toolsoundon_(toolsoundon) {}

  // What the scene does once the foam is washed away, and once the mouth is drained.
  void whenWashed(std::function<void()> next) { washed_ = std::move(next); }
  void whenDrained(std::function<void()> next) { drained_ = std::move(next); }

  // The shower's or the water remover's button slides in to the panel with the arrival sound.
  void showerArrives();
  void waterRemoverArrives();

 private:
  void pickShower() override;
  void dragShower() override;
  void finishShower();
  void releaseShower() override;
  void pickWaterRemover() override;
  void dragWaterRemover() override;
  void finishWaterRemover();
  void releaseWaterRemover() override;

  Foam& foam_;
  int& toolsoundon_;
  std::function<void()> washed_;
  std::function<void()> drained_;
};

}  // namespace fase4
