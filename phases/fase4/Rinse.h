#pragma once

#include <functional>

#include "phases/fase4/Fase4Steps.h"

class WaterTools;

namespace fase4 {

class Foam;

// The rinse after the brushing: the scene's shower and water remover (WaterTools) with what they
// do here. The shower's stream washes away every foamy bubble it points at while the mouth fills,
// then the water remover drains the mouth. Each pick, move, finish and release adds the patient's
// faces and the frame's tool-hold mode to the shared tools' own steps.
class Rinse {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound.
  Rinse(Scene& scene, WaterTools& water, Foam& foam, int& toolsoundon)
      : scene_(scene), water_(water), foam_(foam), toolsoundon_(toolsoundon) {}
  Rinse(const Rinse&) = delete;
  Rinse& operator=(const Rinse&) = delete;

  // The touch steps, which test the two water tools' own states only: the shower can be picked
  // while it waits in the panel, the water remover once the shower is done.
  void onTouchBegan();
  void onTouchMoved();
  void onTouchEnded();
  // What the scene does once the foam is washed away, and once the mouth is drained.
  void whenWashed(std::function<void()> next) { washed_ = std::move(next); }
  void whenDrained(std::function<void()> next) { drained_ = std::move(next); }

  // The shower's or the water remover's button slides in to the panel with the arrival sound.
  void showerArrives();
  void waterRemoverArrives();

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
  Foam& foam_;
  int& toolsoundon_;
  std::function<void()> washed_;
  std::function<void()> drained_;
};

}  // namespace fase4
